// The staged search: seeding level 1, the nine level crossings and the stage driver.
//
// A crossing visits only the pairs that can change something. A pair that shares a plate forms
// nothing, so for each plate set of the left level the crossing first lists, in index order, the
// right records that use none of those plates; the left record then walks its list. The pairs are
// met in the same order as in the full i, j square, so every result, drop and tie-break is the
// same. Results of six plates are only counted and compared: a record is built only for a pair
// that may come closer than the best-so-far. Records of one level with the same value and plate
// sets of the same values form the same results with their lists, so the crossings from levels 3
// and 4 evaluate each pair of such groups once, and take the records a left record formed (a block)
// at once through that record's group; levels 3 and 4 copy the blocks of a plate set and value
// they already formed.
#include "Resultats.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace solveur {

bool GroupesPermis = true;

namespace {

    using stockage::NbEnsembles;
    using stockage::ToutesLesPlaques;

    // The plate sets that group records together (`stockage::TablesGroupes::Semblable`), and
    // the sums of their values.
    void DresserSemblables()
    {
        stockage::TablesGroupes &groupes = stockage::Tables->Groupes;
        const std::array<std::int32_t, NbPositions + 1> plaques = Plaques;
        groupes.Semblable[0] = 0;
        groupes.Somme[0] = 0;
        for (unsigned ensemble = 1; ensemble < NbEnsembles; ++ensemble) {
            // Built from the set without its last plate, which takes the first plate of the same
            // value that it lacks.
            const int derniere = std::bit_width(ensemble);
            const unsigned reste = ensemble ^ (1U << (derniere - 1));
            unsigned semblable = groupes.Semblable[reste];
            for (int position = 1; position <= NbPositions; ++position) {
                const unsigned plaque = 1U << (position - 1);
                if (plaques[position] == plaques[derniere] && (semblable & plaque) == 0) {
                    semblable |= plaque;
                    break;
                }
            }
            groupes.Semblable[ensemble] = static_cast<EnsemblePlaques>(semblable);
            groupes.Somme[ensemble] = groupes.Somme[reste] + plaques[derniere];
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

    // True when |v - cible| < meilleure, for meilleure >= 1.
    inline bool PlusProche(std::int64_t v, std::int64_t cible, std::int64_t meilleure)
    {
        return static_cast<std::uint64_t>(v - cible + meilleure - 1)
            < static_cast<std::uint64_t>(2 * meilleure - 1);
    }

    // Crossing whose results have 2 to 4 plates: every result is stored until the table is full.
    // While a pair's four results surely fit, each candidate is written at the end of the table
    // and the count moves on only when it exists; the last pairs go through the store itself.
    // What each left record forms is noted as a block (`stockage::Bloc`). Left records of one
    // plate set and value form the same block, plate sets included: from level 3 on, a left record
    // whose plate set and value formed a whole block earlier in the crossing copies it, each
    // origin naming the new left record, and compares nothing, since the earlier block was
    // compared against a best-so-far no closer than now.
    void CroiserVersTable(int niveauGauche, int niveauDroite)
    {
        stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        const int niveau = niveauGauche + niveauDroite;
        assert(niveau <= stockage::NiveauStocke);
        const std::int32_t capacite = CapaciteNiveau[niveau];
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int32_t positionZero = stockage::Debut[niveau] - 1; // of entry 0
        const std::int32_t cible = NombreAAtteindre;
        std::int32_t n = NbCombinaisons[niveau];
        stockage::Bloc *const blocs = tables.Blocs + stockage::DebutBlocs[niveau];
        std::int32_t &nbBlocs = tables.NbBlocs[niveau];
        stockage::TablesGroupes &groupes = tables.Groupes;
        const bool copier = GroupesPermis && niveau >= 3;
        if (copier)
            stockage::ViderGroupes(groupes);
        for (std::int32_t i = 0; i < nbGauche; ++i) {
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            assert(stockage::DebutBlocs[niveau] + nbBlocs < stockage::DebutBlocs[niveau + 1]);
            stockage::Bloc &bloc = blocs[nbBlocs++];
            bloc = {premier + i, n, n};
            const std::uint64_t cle = stockage::CleGroupe(masque, a);
            const std::uint32_t h = copier ? stockage::CaseGroupe(groupes, cle) : 0;
            if (copier && stockage::CaseOccupee(groupes, h)) {
                const stockage::Bloc &modele = blocs[groupes.Blocs[h]];
                const std::int32_t taille = modele.Fin - modele.Debut;
                if (n + taille <= capacite) {
                    const auto decalage
                        = static_cast<std::uint32_t>(premier + i - modele.PositionGauche);
                    const std::int32_t source = positionZero + 1 + modele.Debut;
                    const std::int32_t destination = positionZero + 1 + n;
                    for (std::int32_t t = 0; t < taille; ++t) {
                        tables.Valeurs[destination + t] = tables.Valeurs[source + t];
                        tables.Masques[destination + t] = tables.Masques[source + t];
                        tables.Origines[destination + t] = tables.Origines[source + t] + decalage;
                    }
                    n += taille;
                    bloc.Fin = n;
                    continue;
                }
            }
            for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
                const auto utilisees = static_cast<EnsemblePlaques>(masque | listes.Masque[k]);
                const std::int32_t b = listes.Valeur[k];
                const std::uint32_t paire
                    = stockage::origine::Paire(niveauGauche, i + 1, niveauDroite, listes.Indice[k]);
                const stockage::Resultats r(a, b);
                if (n + NbOperationsParPaire > capacite) {
                    NbCombinaisons[niveau] = n;
                    stockage::RangerResultats(r, utilisees, paire, niveau);
                    n = NbCombinaisons[niveau];
                    if (MeilleureDifference == 0 || n == capacite) {
                        bloc = {-1, bloc.Debut, n};
                        return; // nothing later in this crossing can be stored
                    }
                    continue;
                }
                for (int op = 0; op < NbOperationsParPaire; ++op) {
                    const auto valeur = static_cast<std::int32_t>(r.Valeur[op]);
                    const std::int32_t position = positionZero + n + 1;
                    const std::uint32_t origine
                        = stockage::origine::Resultat(paire, op, op != 0 && r.Echange);
                    stockage::Poser(tables, position, valeur, utilisees, origine);
                    n += r.Forme[op];
                    if (r.Forme[op])
                        stockage::RetenirSiPlusProche(
                            Ecart(valeur, cible), {static_cast<std::uint8_t>(niveau), n});
                }
                if (MeilleureDifference == 0) {
                    NbCombinaisons[niveau] = n;
                    bloc = {-1, bloc.Debut, n};
                    return;
                }
            }
            bloc.Fin = n;
            if (copier && !stockage::CaseOccupee(groupes, h)) {
                stockage::OccuperCase(groupes, h, cle);
                groupes.Blocs[h] = nbBlocs - 1;
            }
        }
        NbCombinaisons[niveau] = n;
    }

    // Crossing whose results use all six plates: each right record in a list is the exact
    // complement of the left one. Results are only counted, and a pair that may come closer than
    // the best-so-far goes through the full record path, which counts and compares them itself.
    void CroiserVersSix(int niveauGauche, int niveauDroite, std::int32_t debut)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int64_t cible = NombreAAtteindre;
        std::int64_t meilleure = MeilleureDifference;
        std::int32_t examinees = 0;
        for (std::int32_t i = debut; i < nbGauche; ++i) {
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

    // What a pair of values gives a six-plate crossing: the number of results it forms, and the
    // smallest distance of those to the target, capped at `EcartPlafond`.
    struct Bilan
    {
        std::int32_t Formes = 0;
        std::int32_t Ecart = stockage::groupe::EcartPlafond;
    };

    inline Bilan BilanPaire(std::int32_t a, std::int32_t b, std::int64_t cible)
    {
        const stockage::Resultats r(a, b);
        Bilan bilan;
        std::int64_t ecart = bilan.Ecart;
        for (int op = 0; op < NbOperationsParPaire; ++op) {
            bilan.Formes += r.Forme[op];
            const std::int64_t distance
                = r.Valeur[op] >= cible ? r.Valeur[op] - cible : cible - r.Valeur[op];
            ecart = std::min(ecart, r.Forme[op] ? distance : ecart);
        }
        bilan.Ecart = static_cast<std::int32_t>(ecart);
        return bilan;
    }

    // What a crossing makes of a block offered whole.
    enum class Suite {
        Prise, // taken whole
        Refusee, // its records are to be taken one by one
    };

    // Hands the left records of level `niveau` (its first `nb`) to a crossing in order: each
    // block that is whole to `bloc`, and each record not taken with its block to `enregistrement`,
    // which returns false to end the walk.
    template <typename PrendreBloc, typename PrendreEnregistrement>
    void ParcourirParBlocs(
        int niveau, std::int32_t nb, PrendreBloc &&bloc, PrendreEnregistrement &&enregistrement)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        std::int32_t i = 0;
        const auto jusqua = [&](std::int32_t fin) {
            for (; i < std::min(fin, nb); ++i)
                if (!enregistrement(i))
                    return false;
            return true;
        };
        if (niveau >= 2 && niveau <= stockage::NiveauStocke) {
            const stockage::Bloc *const blocs = tables.Blocs + stockage::DebutBlocs[niveau];
            for (std::int32_t b = 0; b < tables.NbBlocs[niveau]; ++b) {
                const stockage::Bloc &suivant = blocs[b];
                if (suivant.Fin <= i || suivant.Fin > nb)
                    continue;
                if (!jusqua(suivant.Debut))
                    return;
                if (suivant.PositionGauche >= 0 && suivant.Debut == i && suivant.Fin > i
                    && bloc(suivant) == Suite::Prise) {
                    i = suivant.Fin;
                    continue;
                }
                if (!jusqua(suivant.Fin))
                    return;
            }
        }
        jusqua(nb);
    }

    // The key of the group of the block's left record.
    inline std::uint64_t CleBloc(const stockage::Bloc &bloc)
    {
        const stockage::Memoire &tables = *stockage::Tables;
        return stockage::CleSemblable(tables.Groupes, tables.Masques[bloc.PositionGauche],
            tables.Valeurs[bloc.PositionGauche]);
    }

    // Adds the summary `resume` of a record to that of its block.
    inline void AjouterAuBloc(stockage::Resume &bloc, const stockage::Resume &resume)
    {
        assert(
            bloc.Formes + resume.Formes <= 0xFFFF && bloc.FormesSix + resume.FormesSix <= 0xFFFF);
        bloc.Formes = static_cast<std::uint16_t>(bloc.Formes + resume.Formes);
        bloc.Ecart = std::min(bloc.Ecart, resume.Ecart);
        bloc.FormesSix = static_cast<std::uint16_t>(bloc.FormesSix + resume.FormesSix);
        bloc.EcartSix = std::min(bloc.EcartSix, resume.EcartSix);
    }

    constexpr stockage::Resume ResumeVide {
        0, stockage::groupe::EcartPlafond, 0, stockage::groupe::EcartPlafond};

    // The summary of a whole block: the sum of those of its records' groups (`resumeDe(i)` for
    // left record i, null when there are too many groups), kept in the table of groups under the
    // key of its left record's group at its first block. Null when there are too many groups.
    template <typename ResumeDe>
    const stockage::Resume *ResumeDuBloc(
        const stockage::Bloc &bloc, std::int32_t &nbGroupes, ResumeDe &&resumeDe)
    {
        stockage::TablesGroupes &groupes = stockage::Tables->Groupes;
        const std::uint64_t cle = CleBloc(bloc);
        std::uint32_t h = stockage::CaseGroupe(groupes, cle);
        if (!stockage::CaseOccupee(groupes, h)) {
            stockage::Resume somme = ResumeVide;
            for (std::int32_t i = bloc.Debut; i < bloc.Fin; ++i) {
                const stockage::Resume *resume = resumeDe(i);
                if (resume == nullptr)
                    return nullptr;
                AjouterAuBloc(somme, *resume);
            }
            if (++nbGroupes > stockage::groupe::NbGroupesMax)
                return nullptr;
            h = stockage::CaseGroupe(groupes, cle); // the records' groups may have taken its slot
            stockage::OccuperCase(groupes, h, cle);
            groupes.Resumes[h] = somme;
        }
        return &groupes.Resumes[h];
    }

    // The right groups of each left plate set: the distinct records (by `CleSemblable`) of its
    // list, with their numbers of records. A group's plate set may then meet the left one: only
    // its values are read.
    void DresserGroupesDroite()
    {
        const stockage::ListesDisjointes &listes = stockage::Tables->Listes;
        stockage::TablesGroupes &groupes = stockage::Tables->Groupes;
        std::int32_t n = 0;
        for (unsigned ensemble = 0; ensemble < NbEnsembles; ++ensemble) {
            const std::int32_t debut = n;
            groupes.Debut[ensemble] = debut;
            const std::int32_t premier = listes.Debut[ensemble];
            const std::int32_t nb = listes.Fin[ensemble] - premier;
            std::uint64_t *cles = groupes.CleDroite + debut;
            for (std::int32_t k = 0; k < nb; ++k)
                cles[k] = stockage::CleSemblable(
                    groupes, listes.Masque[premier + k], listes.Valeur[premier + k]);
            std::sort(cles, cles + nb);
            for (std::int32_t j = 0; j < nb; ++j) {
                const std::uint64_t cle = cles[j];
                if (n > debut && groupes.CleDroite[n - 1] == cle) {
                    ++groupes.Nombre[n - 1];
                } else {
                    groupes.CleDroite[n] = cle;
                    groupes.Nombre[n] = 1;
                    ++n;
                }
            }
            groupes.Fin[ensemble] = n;
        }
    }

    // The six-plate crossing counted by groups. The left records are walked in order, a whole
    // block at a time where none of its records comes closer, each finding its group (evaluated
    // against the right groups at its first record); the count runs on, and the first record whose
    // group comes closer than all before it is noted with the count before it. Only that record's
    // list is then walked pair by pair, to the first pair at the smallest distance, which goes
    // through the full record path: it is the answer the pair-by-pair crossing keeps. An exact hit
    // ends that crossing after the hit pair, so the count is then the results of the pairs before
    // it and those of that pair. When the left records have too many groups, what was walked is
    // taken into the search as above and the crossing goes on pair by pair: the result is the left
    // record to go on from, `NbCombinaisons[niveauGauche]` when the crossing is done.
    std::int32_t CroiserVersSixParGroupes(int niveauGauche, int niveauDroite)
    {
        namespace groupe = stockage::groupe;
        const stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        stockage::TablesGroupes &groupes = stockage::Tables->Groupes;
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int64_t cible = NombreAAtteindre;

        DresserGroupesDroite();
        stockage::ViderGroupes(groupes);
        std::int32_t nbGroupes = 0;

        std::int64_t total = 0;
        std::int32_t meilleure = MeilleureDifference;
        std::int32_t premierPlusProche = -1; // the first record that comes closer
        std::int64_t avantPremier = 0; // results of the pairs before its list
        std::int32_t i = 0; // the first left record not counted

        // The summary of left record j's group, worked out at its first record; null when there
        // are too many groups.
        const auto resumeDe = [&](std::int32_t j) -> const stockage::Resume * {
            const EnsemblePlaques masque = tables.Masques[premier + j];
            const std::int32_t a = tables.Valeurs[premier + j];
            const std::uint64_t cle = stockage::CleSemblable(groupes, masque, a);
            const std::uint32_t h = stockage::CaseGroupe(groupes, cle);
            if (!stockage::CaseOccupee(groupes, h)) {
                if (++nbGroupes > groupe::NbGroupesMax)
                    return nullptr;
                Bilan bilan;
                for (std::int32_t d = groupes.Debut[masque]; d < groupes.Fin[masque]; ++d) {
                    const Bilan paire
                        = BilanPaire(a, stockage::ValeurGroupe(groupes.CleDroite[d]), cible);
                    bilan.Formes += paire.Formes * groupes.Nombre[d];
                    bilan.Ecart = std::min(bilan.Ecart, paire.Ecart);
                }
                stockage::OccuperCase(groupes, h, cle);
                groupes.Resumes[h] = ResumeVide;
                groupes.Resumes[h].Formes = static_cast<std::uint16_t>(bilan.Formes);
                groupes.Resumes[h].Ecart = static_cast<std::uint16_t>(bilan.Ecart);
            }
            return &groupes.Resumes[h];
        };

        const auto compter = [&](std::int32_t j) {
            const stockage::Resume *resume = resumeDe(j);
            if (resume == nullptr)
                return false;
            if (resume->Ecart < meilleure) {
                meilleure = resume->Ecart;
                premierPlusProche = j;
                avantPremier = total;
                if (meilleure == 0) {
                    i = nbGauche;
                    return false;
                }
            }
            total += resume->Formes;
            i = j + 1;
            return true;
        };
        // A block none of whose records comes closer only adds its results.
        const auto compterBloc = [&](const stockage::Bloc &bloc) {
            const stockage::Resume *resume = ResumeDuBloc(bloc, nbGroupes, resumeDe);
            if (resume == nullptr || resume->Ecart < meilleure)
                return Suite::Refusee;
            total += resume->Formes;
            i = bloc.Fin;
            return Suite::Prise;
        };
        ParcourirParBlocs(niveauGauche, nbGauche, compterBloc, compter);
        if (premierPlusProche < 0) {
            NbCombinaisons[NiveauMax] += static_cast<std::int32_t>(total);
            return i;
        }

        const EnsemblePlaques masque = tables.Masques[premier + premierPlusProche];
        const std::int32_t a = tables.Valeurs[premier + premierPlusProche];
        std::int64_t avant = 0;
        std::int32_t k = listes.Debut[masque];
        Bilan bilan = BilanPaire(a, listes.Valeur[k], cible);
        for (; bilan.Ecart != meilleure; bilan = BilanPaire(a, listes.Valeur[++k], cible))
            avant += bilan.Formes;
        assert(k < listes.Fin[masque]);
        // The replayed pair counts its own results.
        const std::int64_t compte = meilleure == 0 ? avantPremier + avant : total - bilan.Formes;
        NbCombinaisons[NiveauMax] += static_cast<std::int32_t>(compte);
        stockage::FormerResultats({static_cast<std::uint8_t>(niveauGauche), premierPlusProche + 1},
            a, {static_cast<std::uint8_t>(niveauDroite), listes.Indice[k]}, listes.Valeur[k],
            ToutesLesPlaques, stockage::ExaminerSix);
        return i;
    }

    // What a pair of values gives a crossing into level 5, added to `bilan`: its results, and the
    // six-plate results that each of them forms with `manquante`, the plate the pair lacks.
    struct BilanCinq
    {
        Bilan Cinq;
        Bilan Six;
    };

    // `nombre` such pairs. Without `avecSix`, the six-plate part is left as it is.
    inline void AjouterPaireCinq(BilanCinq &bilan, std::int32_t a, std::int32_t b,
        std::int32_t manquante, std::int32_t nombre, std::int32_t cible, bool avecSix)
    {
        const stockage::Resultats r(a, b);
        for (int op = 0; op < NbOperationsParPaire; ++op) {
            if (!r.Forme[op])
                continue;
            const auto valeur = static_cast<std::int32_t>(r.Valeur[op]);
            bilan.Cinq.Formes += nombre;
            bilan.Cinq.Ecart = std::min(bilan.Cinq.Ecart, Ecart(valeur, cible));
            if (!avecSix)
                continue;
            const Bilan six = BilanPaire(valeur, manquante, cible);
            bilan.Six.Formes += six.Formes * nombre;
            bilan.Six.Ecart = std::min(bilan.Six.Ecart, six.Ecart);
        }
    }

    // Crossing into level 5. Nothing is stored: each result is counted, compared and crossed at
    // once with the plate it lacks (`stockage::Ranger`). Counted by groups: a left record whose
    // group, with the whole list, can come neither closer than the best-so-far nor closer than
    // the six-plate candidate, nor fill the level, only adds its group's counts; the others go
    // pair by pair, which keeps every drop and tie-break.
    void CroiserVersCinq(int niveauGauche, int niveauDroite)
    {
        namespace groupe = stockage::groupe;
        stockage::Memoire &tables = *stockage::Tables;
        const stockage::ListesDisjointes &listes = tables.Listes;
        stockage::TablesGroupes &groupes = tables.Groupes;
        const stockage::EtatCinq &cinq = tables.Cinq;
        constexpr int niveau = stockage::NiveauCinq;
        const std::int32_t capacite = CapaciteNiveau[niveau];
        const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
        const std::int32_t premier = stockage::Position(niveauGauche, 1);
        const std::int32_t cible = NombreAAtteindre;
        // A left and a right plate set leave one plate out. Its value is what their sums leave
        // of the six, since a right group's plate set may be another one of the same values.
        const std::int64_t sommeSix = groupes.Somme[ToutesLesPlaques];
        const auto manquante = [&groupes, sommeSix](EnsemblePlaques gauche, std::uint64_t droite) {
            return static_cast<std::int32_t>(
                sommeSix - groupes.Somme[gauche] - groupes.Somme[stockage::MasqueGroupe(droite)]);
        };

        bool parGroupes = GroupesPermis;
        std::int32_t nbGroupes = 0;
        if (parGroupes) {
            DresserGroupesDroite();
            stockage::ViderGroupes(groupes);
        }
        // What the group counts read and write, kept here while no pair goes through the store:
        // the level's count, the six-plate results not yet added, and the distances to beat,
        // which only a pair taken through the store can lower.
        std::int32_t n = NbCombinaisons[niveau];
        std::int32_t sixEnAttente = 0;
        bool exactSix = false;
        std::int32_t seuilCinq = 0;
        std::int32_t seuilSix = 0; // 0 once the crossing with the lacking plate is exact
        const auto lireEtat = [&] {
            n = NbCombinaisons[niveau];
            exactSix = cinq.Exact;
            seuilCinq = MeilleureDifference;
            seuilSix = exactSix ? 0 : std::min(cinq.EcartSix, seuilCinq);
        };
        const auto rendreEtat = [&] {
            NbCombinaisons[niveau] = n;
            tables.Cinq.NbSix += sixEnAttente;
            sixEnAttente = 0;
        };
        lireEtat();

        // The summary of left record i's group, worked out at its first record; null when there
        // are too many groups, and from then on. Once the crossing with the lacking plate is
        // exact, its count has stopped and nothing beats its candidate: the summaries worked out
        // from then on leave out the six-plate part, which nothing reads any more (`prendre`
        // neither compares nor adds it), and their blocks' sums of it are meaningless.
        const auto resumeDe = [&](std::int32_t i) -> const stockage::Resume * {
            if (!parGroupes)
                return nullptr;
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            const std::uint64_t cle = stockage::CleSemblable(groupes, masque, a);
            const std::uint32_t h = stockage::CaseGroupe(groupes, cle);
            if (!stockage::CaseOccupee(groupes, h)) {
                parGroupes = ++nbGroupes <= groupe::NbGroupesMax;
                if (!parGroupes)
                    return nullptr;
                BilanCinq bilan;
                for (std::int32_t d = groupes.Debut[masque]; d < groupes.Fin[masque]; ++d) {
                    const std::uint64_t droite = groupes.CleDroite[d];
                    AjouterPaireCinq(bilan, a, stockage::ValeurGroupe(droite),
                        manquante(masque, droite), groupes.Nombre[d], cible, !exactSix);
                }
                stockage::OccuperCase(groupes, h, cle);
                groupes.Resumes[h] = {static_cast<std::uint16_t>(bilan.Cinq.Formes),
                    static_cast<std::uint16_t>(bilan.Cinq.Ecart),
                    static_cast<std::uint16_t>(bilan.Six.Formes),
                    static_cast<std::uint16_t>(bilan.Six.Ecart)};
            }
            return &groupes.Resumes[h];
        };
        // Takes the records a summary stands for by their counts, when none of them can come
        // closer, nor fill the level.
        const auto prendre = [&](const stockage::Resume *resume) {
            if (resume == nullptr || resume->Formes > capacite - n || resume->Ecart < seuilCinq
                || resume->EcartSix < seuilSix)
                return false;
            n += resume->Formes;
            sixEnAttente += exactSix ? 0 : resume->FormesSix;
            return true;
        };

        bool termine = false; // by a pair taken through the store
        const auto enregistrement = [&](std::int32_t i) {
            if (prendre(resumeDe(i)))
                return true;
            rendreEtat();
            const EnsemblePlaques masque = tables.Masques[premier + i];
            const std::int32_t a = tables.Valeurs[premier + i];
            for (std::int32_t k = listes.Debut[masque]; k < listes.Fin[masque]; ++k) {
                const auto utilisees = static_cast<EnsemblePlaques>(masque | listes.Masque[k]);
                const std::uint32_t paire
                    = stockage::origine::Paire(niveauGauche, i + 1, niveauDroite, listes.Indice[k]);
                stockage::RangerResultats(
                    stockage::Resultats(a, listes.Valeur[k]), utilisees, paire, niveau);
                termine = MeilleureDifference == 0 || NbCombinaisons[niveau] == capacite;
                if (termine)
                    return false; // nothing later in this crossing can be stored
            }
            lireEtat();
            return true;
        };
        const auto bloc = [&](const stockage::Bloc &unBloc) {
            if (!parGroupes)
                return Suite::Refusee;
            const stockage::Resume *resume = ResumeDuBloc(unBloc, nbGroupes, resumeDe);
            parGroupes = parGroupes && nbGroupes <= groupe::NbGroupesMax;
            return prendre(resume) ? Suite::Prise : Suite::Refusee;
        };
        ParcourirParBlocs(niveauGauche, nbGauche, bloc, enregistrement);
        if (!termine)
            rendreEtat();
    }

} // namespace

namespace stockage {

    void ExaminerPaireCinq(const ChampsStockes &champs)
    {
        EtatCinq &cinq = Tables->Cinq;
        const int manquante
            = std::countr_zero(static_cast<unsigned>(ToutesLesPlaques ^ champs.Masque)) + 1;
        const Resultats r(champs.Valeur, Plaques[manquante]);
        std::int32_t seuil = std::min(cinq.EcartSix, MeilleureDifference);
        for (int op = 0; op < NbOperationsParPaire; ++op) {
            if (!r.Forme[op])
                continue;
            ++cinq.NbSix;
            const std::int32_t ecart
                = Ecart(static_cast<std::int32_t>(r.Valeur[op]), NombreAAtteindre);
            if (ecart < seuil) {
                seuil = cinq.EcartSix = ecart;
                cinq.CandidatSix = r.Enregistrement(
                    op, {NiveauCinq, champs.Indice}, {1, manquante}, ToutesLesPlaques);
                cinq.GaucheSix = champs;
            }
        }
        cinq.Exact = cinq.EcartSix == 0;
    }

    void FusionnerCinqUn()
    {
        EtatCinq &cinq = Tables->Cinq;
        NbCombinaisons[NiveauMax] += cinq.NbSix;
        RetenirSixSiPlusProche(cinq.EcartSix, cinq.CandidatSix);
    }

} // namespace stockage

void InitialiserUnePlaque()
{
    NbCombinaisons.fill(0);
    stockage::Tables->Cinq = {};
    std::fill_n(stockage::Tables->NbBlocs, stockage::NiveauStocke + 1, 0);
    DresserSemblables();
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
    if (niveauGauche + niveauDroite <= stockage::NiveauStocke)
        CroiserVersTable(niveauGauche, niveauDroite);
    else if (niveauGauche + niveauDroite == stockage::NiveauCinq)
        CroiserVersCinq(niveauGauche, niveauDroite);
    else {
        const std::int32_t debut
            = GroupesPermis ? CroiserVersSixParGroupes(niveauGauche, niveauDroite) : 0;
        if (debut < NbCombinaisons[niveauGauche]
            && !stockage::CroiserVersSixAvx2(niveauGauche, niveauDroite, debut))
            CroiserVersSix(niveauGauche, niveauDroite, debut);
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
