// The staged search: seeding level 1, the nine level crossings and the stage driver.
//
// A crossing visits only the pairs that can change something. A pair that shares a plate forms
// nothing, so for each plate set of the left level the crossing first lists, in index order, the
// right records that use none of those plates; the left record then walks its list. The pairs are
// met in the same order as in the full i, j square, so every result, drop and tie-break is the
// same. Results of six plates are only counted and compared: a record is built only for a pair
// that may come closer than the best-so-far.
#include "Stockage.h"

#include <algorithm>
#include <limits>

namespace solveur {

namespace {

    using stockage::Tables;

    constexpr EnsemblePlaques ToutesLesPlaques = (1U << NbPositions) - 1;
    constexpr int NbEnsembles = 1 << NbPositions;

    constexpr int Binomial(int n, int k)
    {
        int resultat = 1;
        for (int i = 1; i <= k; ++i)
            resultat = resultat * (n - k + i) / i;
        return resultat;
    }

    // A right record of plate set r sits in the list of every left set of `gauche` plates taken
    // among the 6 - |r| others, so a list never holds more entries than this.
    constexpr int TailleListes = [] {
        int taille = 0;
        for (int gauche = 1; gauche < NiveauMax; ++gauche)
            for (int droite = 1; droite <= gauche && gauche + droite <= NiveauMax; ++droite)
                taille = std::max(taille, Binomial(NbPositions - droite, gauche) * CapaciteNiveau[droite]);
        return taille;
    }();

    // The right records disjoint from each left plate set, in index order: entries Debut[m] to
    // Fin[m] - 1 of the arrays below. Rebuilt at the start of each crossing.
    struct ListesDisjointes
    {
        std::int32_t Debut[NbEnsembles];
        std::int32_t Fin[NbEnsembles];
        std::int32_t Indice[TailleListes];
        std::int32_t Valeur[TailleListes];
        EnsemblePlaques Masque[TailleListes];
        std::uint64_t Inverse[TailleListes]; // 2^64 / Valeur, rounded up: an exact division test
    };
    ListesDisjointes Listes;

    int Cardinal(unsigned ensemble)
    {
        int cardinal = 0;
        for (; ensemble != 0; ensemble &= ensemble - 1)
            ++cardinal;
        return cardinal;
    }

    void DresserListes(int niveauGauche, int niveauDroite)
    {
        const std::int32_t nbDroite = NbCombinaisons[niveauDroite];
        const std::int32_t premier = stockage::Position(niveauDroite, 1);
        std::int32_t n = 0;
        for (unsigned ensemble = 0; ensemble < NbEnsembles; ++ensemble) {
            Listes.Debut[ensemble] = n;
            if (Cardinal(ensemble) == niveauGauche) {
                for (std::int32_t j = 0; j < nbDroite; ++j) {
                    const EnsemblePlaques masque = Tables.Masques[premier + j];
                    if ((masque & ensemble) != 0)
                        continue;
                    const auto valeur = static_cast<std::uint32_t>(Tables.Valeurs[premier + j]);
                    Listes.Indice[n] = j + 1;
                    Listes.Valeur[n] = Tables.Valeurs[premier + j];
                    Listes.Masque[n] = masque;
                    Listes.Inverse[n] = std::numeric_limits<std::uint64_t>::max() / valeur + 1;
                    ++n;
                }
            }
            Listes.Fin[ensemble] = n;
        }
    }

    // Crossing whose results have 2 to 5 plates: every result is stored until the table is full.
    void CroiserVersTable(int niveauGauche, int niveauDroite)
    {
        const int niveau = niveauGauche + niveauDroite;
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const auto ranger = [niveau](const Combinaison &c) { stockage::Ranger(c, niveau); };
        for (std::int32_t i = 0; i < nbGauche; ++i) {
            const EnsemblePlaques masque = Tables.Masques[premier + i];
            const std::int32_t valeur = Tables.Valeurs[premier + i];
            const RefCombinaison gauche {static_cast<std::uint8_t>(niveauGauche), i + 1};
            for (std::int32_t k = Listes.Debut[masque]; k < Listes.Fin[masque]; ++k) {
                stockage::FormerResultats(gauche, valeur,
                    {static_cast<std::uint8_t>(niveauDroite), Listes.Indice[k]}, Listes.Valeur[k],
                    static_cast<EnsemblePlaques>(masque | Listes.Masque[k]), ranger);
                if (MeilleureDifference == 0)
                    return;
                if (NbCombinaisons[niveau] == CapaciteNiveau[niveau])
                    return; // nothing later in this crossing can be stored
            }
        }
    }

    // Crossing whose results use all six plates: each right record in a list is the exact
    // complement of the left one. Results are counted here; a pair that may beat the best-so-far
    // goes through the full record path, which counts and compares them itself.
    void CroiserVersSix(int niveauGauche, int niveauDroite)
    {
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int64_t cible = NombreAAtteindre;
        for (std::int32_t i = 0; i < nbGauche; ++i) {
            const EnsemblePlaques masque = Tables.Masques[premier + i];
            const std::int64_t a = Tables.Valeurs[premier + i];
            for (std::int32_t k = Listes.Debut[masque]; k < Listes.Fin[masque]; ++k) {
                const std::int64_t b = Listes.Valeur[k];
                const std::int64_t grand = std::max(a, b);
                const std::int64_t petit = std::min(a, b);
                const std::int64_t somme = a + b;
                const std::int64_t produit = a * b;
                const bool exacte = b <= a
                    ? static_cast<std::uint64_t>(a) * Listes.Inverse[k] <= Listes.Inverse[k] - 1
                    : b % a == 0;

                // |v - cible| < MeilleureDifference; a quotient is only worked out if it may be.
                const std::int64_t meilleure = MeilleureDifference;
                const auto proche
                    = [&](std::int64_t v) { return v > cible - meilleure && v < cible + meilleure; };
                const bool peutAmeliorer = proche(somme) || (a != b && proche(grand - petit))
                    || proche(produit) || (exacte && grand < petit * (cible + meilleure));
                if (peutAmeliorer) {
                    stockage::FormerResultats({static_cast<std::uint8_t>(niveauGauche), i + 1},
                        static_cast<std::int32_t>(a),
                        {static_cast<std::uint8_t>(niveauDroite), Listes.Indice[k]},
                        static_cast<std::int32_t>(b), ToutesLesPlaques, stockage::ExaminerSix);
                    if (MeilleureDifference == 0)
                        return;
                } else {
                    NbCombinaisons[NiveauMax] += (somme <= stockage::ValeurMax) + (a != b)
                        + (produit <= stockage::ValeurMax) + exacte;
                }
            }
        }
    }

} // namespace

void InitialiserUnePlaque()
{
    NbCombinaisons.fill(0);
    MeilleureDifference = 1000;
    MeilleureCombinaison = {1, 0};
    for (int position = 1; position <= NbPositions; ++position) {
        Combinaison plaque;
        plaque.Gauche = plaque.Droite = {1, 0};
        plaque.Utilisees = static_cast<EnsemblePlaques>(1U << (position - 1));
        plaque.Valeur = Plaques[position];
        EnregistrerCombinaison(plaque);
    }
}

void CroiserNiveaux(int niveauGauche, int niveauDroite)
{
    if (NbCombinaisons[niveauGauche] == 0 || NbCombinaisons[niveauDroite] == 0)
        return;
    if (MeilleureDifference == 0) {
        // Entered after an exact hit, a crossing makes its first call and returns.
        CombinerDeux({static_cast<std::uint8_t>(niveauGauche), 1},
            {static_cast<std::uint8_t>(niveauDroite), 1});
        return;
    }
    DresserListes(niveauGauche, niveauDroite);
    if (niveauGauche + niveauDroite == NiveauMax)
        CroiserVersSix(niveauGauche, niveauDroite);
    else
        CroiserVersTable(niveauGauche, niveauDroite);
}

std::int32_t NbOperationsExaminees()
{
    std::int32_t total = 0;
    for (int niveau = 2; niveau <= NiveauMax; ++niveau)
        total += NbCombinaisons[niveau];
    return total;
}

void RechercherSolution(const PuitsProgression &puits)
{
    const auto annoncer = [&puits](int nbPlaques) { puits({nbPlaques, std::nullopt}); };
    const auto compter = [&puits](int nbPlaques) { puits({nbPlaques, NbOperationsExaminees()}); };
    const auto trouve = [] { return MeilleureDifference == 0; };

    annoncer(1);
    InitialiserUnePlaque();
    if (trouve())
        return;

    annoncer(2);
    CroiserNiveaux(1, 1);
    if (trouve())
        return;

    annoncer(3);
    CroiserNiveaux(2, 1);
    if (trouve())
        return;

    annoncer(4);
    CroiserNiveaux(3, 1);
    CroiserNiveaux(2, 2);
    compter(4);
    if (trouve())
        return;

    annoncer(5);
    CroiserNiveaux(4, 1);
    CroiserNiveaux(3, 2);
    compter(5);
    if (trouve())
        return;

    compter(6);
    CroiserNiveaux(5, 1);
    compter(6);
    CroiserNiveaux(4, 2);
    compter(6);
    CroiserNiveaux(3, 3);
    compter(6);
}

} // namespace solveur
