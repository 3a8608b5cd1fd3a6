#include "Defi.h"

namespace atelier {

std::array<Epreuve, NbEpreuves> DefiDuJour(int annee, int mois, int jour)
{
    std::mt19937 generateur(
        static_cast<std::mt19937::result_type>(100000000 + annee * 10000 + mois * 100 + jour));
    std::array<Epreuve, NbEpreuves> epreuves;
    for (std::size_t i = 0; i < epreuves.size(); ++i)
        epreuves[i] = {
            TirerDuNiveau(generateur, RegleDefi, GrandesAuHasard, NiveauxDefi[i]), NiveauxDefi[i]};
    return epreuves;
}

} // namespace atelier
