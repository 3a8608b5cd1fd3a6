// The staged search: seeding level 1, the level crossings in their order, and the stage driver.
//
// A crossing visits only the pairs that can change something. A pair that shares a plate forms
// nothing, so for each plate set of the left level the crossing first lists, in index order, the
// right records that use none of those plates; the left record then walks its list. The pairs are
// met in the same order as in the full i, j square, so every result, drop and tie-break is the
// same. Each crossing then runs in its own file: into a table (levels 2 to 4), into level 5 by
// groups and blocks, into six plates by groups and blocks, four pairs at a time, or pair by pair.
#include "Croisements.h"

#include <algorithm>
#include <bit>

namespace solveur {

bool GroupesPermis = true;

namespace {

    using stockage::NbEnsembles;

    // The plate sets that group records together (`stockage::TablesGroupes::Semblable`): each
    // set's canonical form among equal plates; and the sums of their values.
    void DresserSemblables()
    {
        stockage::TablesGroupes &groupes = stockage::Tables->Groupes;
        jeu::Tirage plaques {};
        std::copy(Plaques.begin() + 1, Plaques.end(), plaques.begin()); // plate p + 1 is bit p
        groupes.Somme[0] = 0;
        for (unsigned ensemble = 0; ensemble < NbEnsembles; ++ensemble) {
            groupes.Semblable[ensemble]
                = static_cast<EnsemblePlaques>(jeu::MasqueCanonique(plaques, ensemble));
            if (ensemble == 0)
                continue;
            const int derniere = std::bit_width(ensemble);
            const unsigned reste = ensemble ^ (1U << (derniere - 1));
            groupes.Somme[ensemble] = groupes.Somme[reste] + Plaques[derniere];
        }
    }

    int Cardinal(unsigned ensemble)
    {
        int cardinal = 0;
        for (; ensemble != 0; ensemble &= ensemble - 1)
            ++cardinal;
        return cardinal;
    }

    void DresserListes(int niveauGauche, int niveauDroite)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        stockage::ListesDisjointes &listes = stockage::Tables->Listes;
        const std::int32_t nbDroite = NbCombinaisons[niveauDroite];
        const std::int32_t premier = stockage::Position(niveauDroite, 1);
        const bool versSix = niveauGauche + niveauDroite == NiveauMax; // only they test divisors
        std::int32_t n = 0;
        for (unsigned ensemble = 0; ensemble < NbEnsembles; ++ensemble) {
            listes.Debut[ensemble] = n;
            if (Cardinal(ensemble) == niveauGauche) {
                for (std::int32_t j = 0; j < nbDroite; ++j) {
                    const EnsemblePlaques masque = tables.Masques[premier + j];
                    if ((masque & ensemble) != 0)
                        continue;
                    listes.Indice[n] = j + 1;
                    listes.Valeur[n] = tables.Valeurs[premier + j];
                    listes.Masque[n] = masque;
                    if (versSix)
                        listes.Inverse[n] = stockage::Inverse(listes.Valeur[n]);
                    ++n;
                }
            }
            listes.Fin[ensemble] = n;
        }
    }

} // namespace

void InitialiserUnePlaque()
{
    NbCombinaisons.fill(0);
    stockage::Tables->Cinq = {};
    std::fill_n(stockage::Tables->NbBlocs, stockage::NiveauStocke + 1, 0);
    DresserSemblables();
    // The first plate always becomes the best, and the best-so-far designates a stored record
    // from then on.
    MeilleureDifference = EcartAucun;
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
        // Entered after an exact hit in an earlier crossing of the same stage, a crossing still
        // makes its first call, then sees the hit and returns. That pair, entry 1 of each level,
        // always shares plate 1 (entry 1 of level k uses plates 1 to k), so the call stores
        // nothing and changes no count: it is made only to keep the crossing's shape.
        CombinerDeux({static_cast<std::uint8_t>(niveauGauche), 1},
            {static_cast<std::uint8_t>(niveauDroite), 1});
        return;
    }
    if (niveauGauche == stockage::NiveauCinq) {
        stockage::FusionnerCinqUn(); // run ahead while level 5 was formed
        return;
    }
    DresserListes(niveauGauche, niveauDroite);
    if (niveauGauche + niveauDroite <= stockage::NiveauStocke)
        stockage::CroiserVersTable(niveauGauche, niveauDroite);
    else if (niveauGauche + niveauDroite == stockage::NiveauCinq)
        stockage::CroiserVersCinq(niveauGauche, niveauDroite);
    else {
        const std::int32_t debut
            = GroupesPermis ? stockage::CroiserVersSixParGroupes(niveauGauche, niveauDroite) : 0;
        if (debut < NbCombinaisons[niveauGauche]
            && !stockage::CroiserVersSixAvx2(niveauGauche, niveauDroite, debut))
            stockage::CroiserVersSix(niveauGauche, niveauDroite, debut);
    }
}

std::int32_t NbOperationsExaminees()
{
    std::int32_t total = 0;
    for (int niveau = 2; niveau <= NiveauMax; ++niveau)
        total += NbCombinaisons[niveau];
    return total;
}

bool RechercherSolution(const PuitsProgression &puits)
{
    if (!ReserverTables())
        return false;
    const auto annoncer = [&puits](int nbPlaques) { puits({nbPlaques, std::nullopt}); };
    const auto compter = [&puits](int nbPlaques) { puits({nbPlaques, NbOperationsExaminees()}); };
    const auto trouve = [] { return MeilleureDifference == 0; };

    annoncer(1);
    InitialiserUnePlaque();
    if (trouve())
        return true;

    annoncer(2);
    CroiserNiveaux(1, 1);
    if (trouve())
        return true;

    annoncer(3);
    stockage::PreparerPages();
    CroiserNiveaux(2, 1);
    if (trouve())
        return true;

    annoncer(4);
    CroiserNiveaux(3, 1);
    CroiserNiveaux(2, 2);
    compter(4);
    if (trouve())
        return true;

    annoncer(5);
    CroiserNiveaux(4, 1);
    CroiserNiveaux(3, 2);
    compter(5);
    if (trouve())
        return true;

    compter(6);
    CroiserNiveaux(5, 1);
    compter(6);
    CroiserNiveaux(4, 2);
    compter(6);
    CroiserNiveaux(3, 3);
    compter(6);
    return true;
}

} // namespace solveur
