#include "Serie.h"

namespace analyse {

std::vector<EpreuveSerie> EpreuvesDe(const Serie &serie)
{
    std::mt19937 generateur(serie.Graine);
    std::vector<EpreuveSerie> epreuves;
    for (const int niveau : serie.Niveaux)
        epreuves.push_back(
            {TirerDuNiveau(generateur, serie.Regle, GrandesAuHasard, niveau), niveau});
    return epreuves;
}

Serie SerieDuJour(int annee, int mois, int jour)
{
    return {jeu::Jeu::Plaques28, {2, 3, 4}, 60,
        static_cast<std::uint32_t>(100000000 + annee * 10000 + mois * 100 + jour)};
}

} // namespace analyse
