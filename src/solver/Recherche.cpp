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
#include <bit>
#include <limits>

namespace solveur {

namespace {

    using stockage::NbEnsembles;
    using stockage::ToutesLesPlaques;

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

    // True when |v - cible| < meilleure, for meilleure >= 1.
    inline bool PlusProche(std::int64_t v, std::int64_t cible, std::int64_t meilleure)
    {
        return static_cast<std::uint64_t>(v - cible + meilleure - 1)
            < static_cast<std::uint64_t>(2 * meilleure - 1);
    }

    // Crossing whose results have 2 to 5 plates: every result is stored until the table is full.
    // While a pair's four results surely fit, each candidate is written at the end of the table
    // and the count moves on only when it exists; the last pairs go through the store itself.
    void CroiserVersTable(int niveauGauche, int niveauDroite)
    {
        stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        const int niveau = niveauGauche + niveauDroite;
        const bool versCinq = niveau == stockage::NiveauCinq;
        const std::int32_t capacite = CapaciteNiveau[niveau];
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        // Position of entry 0; for level 5, of the entry before the chunk's first.
        const auto base = [&tables, niveau, versCinq] {
            return stockage::Debut[niveau] - 1 - (versCinq ? tables.Cinq.DebutTroncon : 0);
        };
        std::int32_t positionZero = base();
        // The count at which a level-5 chunk is full and must be examined.
        const auto finTroncon = [&tables, versCinq] {
            return versCinq ? tables.Cinq.DebutTroncon + stockage::TailleTroncon
                            : std::numeric_limits<std::int32_t>::max();
        };
        std::int32_t avance = finTroncon();
        const std::int32_t cible = NombreAAtteindre;
        std::int32_t n = NbCombinaisons[niveau];
        for (std::int32_t i = 0; i < nbGauche; ++i) {
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
                const auto utilisees = static_cast<EnsemblePlaques>(masque | listes.Masque[k]);
                const std::int32_t b = listes.Valeur[k];
                const std::uint32_t paire
                    = stockage::origine::Paire(niveauGauche, i + 1, niveauDroite, listes.Indice[k]);
                const stockage::Resultats r(a, b);
                if (n + NbOperationsParPaire > capacite) {
                    NbCombinaisons[niveau] = n;
                    for (int op = 0; op < NbOperationsParPaire; ++op)
                        if (r.Forme[op])
                            stockage::Ranger(static_cast<std::int32_t>(r.Valeur[op]), utilisees,
                                stockage::origine::Resultat(paire, op, op != 0 && r.Echange),
                                niveau);
                    n = NbCombinaisons[niveau];
                    if (MeilleureDifference == 0 || n == capacite)
                        return; // nothing later in this crossing can be stored
                    positionZero = base();
                    avance = finTroncon();
                    continue;
                }
                for (int op = 0; op < NbOperationsParPaire; ++op) {
                    const auto valeur = static_cast<std::int32_t>(r.Valeur[op]);
                    const std::int32_t position = positionZero + n + 1;
                    const std::uint32_t origine
                        = stockage::origine::Resultat(paire, op, op != 0 && r.Echange);
                    tables.Valeurs[position] = valeur;
                    tables.Masques[position] = utilisees;
                    tables.Origines[position] = origine;
                    n += r.Forme[op];
                    if (r.Forme[op] && Ecart(valeur, cible) < MeilleureDifference) {
                        MeilleureDifference = Ecart(valeur, cible);
                        MeilleureCombinaison = {static_cast<std::uint8_t>(niveau), n};
                        if (versCinq)
                            tables.Cinq.Meilleur = {n, valeur, utilisees, origine};
                    }
                }
                if (MeilleureDifference == 0) {
                    NbCombinaisons[niveau] = n;
                    return;
                }
                if (n >= avance) {
                    stockage::AvancerTroncon(n);
                    positionZero = base();
                    avance = finTroncon();
                }
            }
        }
        NbCombinaisons[niveau] = n;
    }

    // Crossing whose results use all six plates: each right record in a list is the exact
    // complement of the left one. Results are only counted, and a pair that may come closer than
    // the best-so-far goes through the full record path, which counts and compares them itself.
    void CroiserVersSix(int niveauGauche, int niveauDroite)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int64_t cible = NombreAAtteindre;
        std::int64_t meilleure = MeilleureDifference;
        std::int32_t examinees = 0;
        for (std::int32_t i = 0; i < nbGauche; ++i) {
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
                const std::int32_t b = listes.Valeur[k];
                const stockage::Resultats r(a, b);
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
                stockage::FormerResultats({static_cast<std::uint8_t>(niveauGauche), i + 1}, a,
                    {static_cast<std::uint8_t>(niveauDroite), listes.Indice[k]}, b,
                    ToutesLesPlaques, stockage::ExaminerSix);
                meilleure = MeilleureDifference;
                if (meilleure == 0)
                    return;
            }
        }
        NbCombinaisons[NiveauMax] += examinees;
    }

} // namespace

namespace stockage {

    void ExaminerPaireCinq(const Memoire &tables, std::int32_t position, std::int32_t indice)
    {
        EtatCinq &cinq = Tables->Cinq;
        const EnsemblePlaques masque = tables.Masques[position];
        const std::int32_t a = tables.Valeurs[position];
        const int manquante
            = std::countr_zero(static_cast<unsigned>(ToutesLesPlaques ^ masque)) + 1;
        const Resultats r(a, Plaques[manquante]);
        std::int32_t seuil = std::min(cinq.EcartSix, MeilleureDifference);
        for (int op = 0; op < NbOperationsParPaire; ++op) {
            if (!r.Forme[op])
                continue;
            ++cinq.NbSix;
            const std::int32_t ecart
                = Ecart(static_cast<std::int32_t>(r.Valeur[op]), NombreAAtteindre);
            if (ecart < seuil) {
                seuil = cinq.EcartSix = ecart;
                cinq.CandidatSix
                    = r.Enregistrement(op, {NiveauCinq, indice}, {1, manquante}, ToutesLesPlaques);
                cinq.GaucheSix = Garder(tables, indice);
            }
        }
        cinq.Exact = cinq.EcartSix == 0;
    }

    void ExaminerTroncon(std::int32_t nb)
    {
        const Memoire &tables = *Tables;
        const EtatCinq &cinq = tables.Cinq;
        if (cinq.Exact || ExaminerTronconAvx2(nb))
            return;
        for (std::int32_t k = 0; k < nb && !cinq.Exact; ++k)
            ExaminerPaireCinq(tables, Debut[NiveauCinq] + k, cinq.DebutTroncon + k + 1);
    }

    void FusionnerCinqUn()
    {
        EtatCinq &cinq = Tables->Cinq;
        ExaminerTroncon(NbCombinaisons[NiveauCinq] - cinq.DebutTroncon);
        NbCombinaisons[NiveauMax] += cinq.NbSix;
        if (cinq.EcartSix < MeilleureDifference) {
            MeilleureSix = cinq.CandidatSix;
            MeilleureDifference = cinq.EcartSix;
            MeilleureCombinaison = {NiveauMax, 1};
        }
    }

} // namespace stockage

void InitialiserUnePlaque()
{
    NbCombinaisons.fill(0);
    stockage::Tables->Cinq = {};
    // Farther than any plate can be from any target (at most 998: plate 1, target 999), so the
    // first plate always becomes the best and the best-so-far designates a stored record from
    // then on.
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
    if (niveauGauche + niveauDroite < NiveauMax)
        CroiserVersTable(niveauGauche, niveauDroite);
    else if (!stockage::CroiserVersSixAvx2(niveauGauche, niveauDroite))
        CroiserVersSix(niveauGauche, niveauDroite);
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
