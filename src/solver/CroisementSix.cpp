// The six-plate crossings pair by pair: a result that uses all six plates is only counted and
// compared, and a record is built only for a pair that may come closer than the best-so-far. (The
// crossing of level 5 with the plate each record lacks runs with the crossing into level 5.)
#include "Croisements.h"
#include "Resultats.h"

namespace solveur::stockage {

namespace {

    // True when |v - cible| < meilleure, for meilleure >= 1.
    inline bool PlusProche(std::int64_t v, std::int64_t cible, std::int64_t meilleure)
    {
        return static_cast<std::uint64_t>(v - cible + meilleure - 1)
            < static_cast<std::uint64_t>(2 * meilleure - 1);
    }

} // namespace

// Crossing whose results use all six plates: each right record in a list is the exact
// complement of the left one. Results are only counted, and a pair that may come closer than
// the best-so-far goes through the full record path, which counts and compares them itself.
void CroiserVersSix(int niveauGauche, int niveauDroite, std::int32_t debut)
{
    const Memoire &tables = *Tables;
    const ListesDisjointes &listes = tables.Listes;
    const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
    const std::int32_t premier = Position(niveauGauche, 1);
    const std::int64_t cible = NombreAAtteindre;
    std::int64_t meilleure = MeilleureDifference;
    std::int32_t examinees = 0;
    for (std::int32_t i = debut; i < nbGauche; ++i) {
        const EnsemblePlaques masque = tables.Masques[premier + i];
        const std::int32_t a = tables.Valeurs[premier + i];
        for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
            const std::int32_t b = listes.Valeur[k];
            const Resultats r(a, b);
            const bool peutAmeliorer = (r.Forme[0] & PlusProche(r.Valeur[0], cible, meilleure))
                | (r.Forme[1] & PlusProche(r.Valeur[1], cible, meilleure))
                | (r.Forme[2] & PlusProche(r.Valeur[2], cible, meilleure))
                | (r.Forme[3] & PlusProche(r.Valeur[3], cible, meilleure));
            if (!peutAmeliorer) {
                examinees += r.Forme[0] + r.Forme[1] + r.Forme[2] + r.Forme[3];
                continue;
            }
            NbCombinaisons[NiveauMax] += examinees;
            examinees = 0;
            RejouerPaireSix(niveauGauche, i, a, niveauDroite, k);
            meilleure = MeilleureDifference;
            if (meilleure == 0)
                return;
        }
    }
    NbCombinaisons[NiveauMax] += examinees;
}

void RejouerPaireSix(
    int niveauGauche, std::int32_t i, std::int32_t a, int niveauDroite, std::int32_t k)
{
    const ListesDisjointes &listes = Tables->Listes;
    FormerResultats({static_cast<std::uint8_t>(niveauGauche), i + 1}, a,
        {static_cast<std::uint8_t>(niveauDroite), listes.Indice[k]}, listes.Valeur[k],
        ToutesLesPlaques, ExaminerSix);
}

} // namespace solveur::stockage
