// The crossings counted by groups and blocks: into level 5, with the crossing of each level-5
// record with the plate it lacks, run ahead as the record is formed, and into six plates.
//
// Records of one level with the same value and plate sets of the same values form the same results
// with their lists, so these crossings evaluate each pair of such groups once, with the number of
// records of the right group, and take the records a left record formed at once (a block) through
// that record's group. Where a group may come closer than the best-so-far, the crossing goes back
// to pairs, which keeps every drop and tie-break.
#include "Croisements.h"
#include "Resultats.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace solveur::stockage {

namespace {

    // What a pair of values gives a six-plate crossing: the number of results it forms, and the
    // smallest distance of those to the target, capped at `EcartPlafond`.
    struct Bilan
    {
        std::int32_t Formes = 0;
        std::int32_t Ecart = groupe::EcartPlafond;
    };

    inline Bilan BilanPaire(std::int32_t a, std::int32_t b, std::int64_t cible)
    {
        const Resultats r(a, b);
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
        const Memoire &tables = *Tables;
        std::int32_t i = 0;
        const auto jusqua = [&](std::int32_t fin) {
            for (; i < std::min(fin, nb); ++i)
                if (!enregistrement(i))
                    return false;
            return true;
        };
        if (niveau >= 2 && niveau <= NiveauStocke) {
            const Bloc *const blocs = tables.Blocs + DebutBlocs[niveau];
            for (std::int32_t b = 0; b < tables.NbBlocs[niveau]; ++b) {
                const Bloc &suivant = blocs[b];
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
    inline std::uint64_t CleBloc(const Bloc &bloc)
    {
        const Memoire &tables = *Tables;
        return CleSemblable(tables.Groupes, tables.Masques[bloc.PositionGauche],
            tables.Valeurs[bloc.PositionGauche]);
    }

    // Adds the summary `resume` of a record to that of its block.
    inline void AjouterAuBloc(Resume &bloc, const Resume &resume)
    {
        assert(
            bloc.Formes + resume.Formes <= 0xFFFF && bloc.FormesSix + resume.FormesSix <= 0xFFFF);
        bloc.Formes = static_cast<std::uint16_t>(bloc.Formes + resume.Formes);
        bloc.Ecart = std::min(bloc.Ecart, resume.Ecart);
        bloc.FormesSix = static_cast<std::uint16_t>(bloc.FormesSix + resume.FormesSix);
        bloc.EcartSix = std::min(bloc.EcartSix, resume.EcartSix);
    }

    constexpr Resume ResumeVide {0, groupe::EcartPlafond, 0, groupe::EcartPlafond};

    // The summary of a whole block: the sum of those of its records' groups (`resumeDe(i)` for
    // left record i, null when there are too many groups), kept in the table of groups under the
    // key of its left record's group at its first block. Null when there are too many groups.
    template <typename ResumeDe>
    const Resume *ResumeDuBloc(const Bloc &bloc, std::int32_t &nbGroupes, ResumeDe &&resumeDe)
    {
        TablesGroupes &groupes = Tables->Groupes;
        const std::uint64_t cle = CleBloc(bloc);
        std::uint32_t h = CaseGroupe(groupes, cle);
        if (!CaseOccupee(groupes, h)) {
            Resume somme = ResumeVide;
            for (std::int32_t i = bloc.Debut; i < bloc.Fin; ++i) {
                const Resume *resume = resumeDe(i);
                if (resume == nullptr)
                    return nullptr;
                AjouterAuBloc(somme, *resume);
            }
            if (++nbGroupes > groupe::NbGroupesMax)
                return nullptr;
            h = CaseGroupe(groupes, cle); // the records' groups may have taken its slot
            OccuperCase(groupes, h, cle);
            groupes.Resumes[h] = somme;
        }
        return &groupes.Resumes[h];
    }

    // The right groups of each left plate set: the distinct records (by `CleSemblable`) of its
    // list, with their numbers of records. A group's plate set may then meet the left one: only
    // its values are read.
    void DresserGroupesDroite()
    {
        const ListesDisjointes &listes = Tables->Listes;
        TablesGroupes &groupes = Tables->Groupes;
        std::int32_t n = 0;
        for (unsigned ensemble = 0; ensemble < NbEnsembles; ++ensemble) {
            const std::int32_t debut = n;
            groupes.Debut[ensemble] = debut;
            const std::int32_t premier = listes.Debut[ensemble];
            const std::int32_t nb = listes.Fin[ensemble] - premier;
            std::uint64_t *cles = groupes.CleDroite + debut;
            for (std::int32_t k = 0; k < nb; ++k)
                cles[k]
                    = CleSemblable(groupes, listes.Masque[premier + k], listes.Valeur[premier + k]);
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
        const Resultats r(a, b);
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

} // namespace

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
    const Memoire &tables = *Tables;
    const ListesDisjointes &listes = tables.Listes;
    TablesGroupes &groupes = Tables->Groupes;
    const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
    const std::int32_t premier = Position(niveauGauche, 1);
    const std::int64_t cible = NombreAAtteindre;

    DresserGroupesDroite();
    ViderGroupes(groupes);
    std::int32_t nbGroupes = 0;

    std::int64_t total = 0;
    std::int32_t meilleure = MeilleureDifference;
    std::int32_t premierPlusProche = -1; // the first record that comes closer
    std::int64_t avantPremier = 0; // results of the pairs before its list
    std::int32_t i = 0; // the first left record not counted

    // The summary of left record j's group, worked out at its first record; null when there
    // are too many groups.
    const auto resumeDe = [&](std::int32_t j) -> const Resume * {
        const EnsemblePlaques masque = tables.Masques[premier + j];
        const std::int32_t a = tables.Valeurs[premier + j];
        const std::uint64_t cle = CleSemblable(groupes, masque, a);
        const std::uint32_t h = CaseGroupe(groupes, cle);
        if (!CaseOccupee(groupes, h)) {
            if (++nbGroupes > groupe::NbGroupesMax)
                return nullptr;
            Bilan bilan;
            for (std::int32_t d = groupes.Debut[masque]; d < groupes.Fin[masque]; ++d) {
                const Bilan paire = BilanPaire(a, ValeurGroupe(groupes.CleDroite[d]), cible);
                bilan.Formes += paire.Formes * groupes.Nombre[d];
                bilan.Ecart = std::min(bilan.Ecart, paire.Ecart);
            }
            OccuperCase(groupes, h, cle);
            groupes.Resumes[h] = ResumeVide;
            groupes.Resumes[h].Formes = static_cast<std::uint16_t>(bilan.Formes);
            groupes.Resumes[h].Ecart = static_cast<std::uint16_t>(bilan.Ecart);
        }
        return &groupes.Resumes[h];
    };

    const auto compter = [&](std::int32_t j) {
        const Resume *resume = resumeDe(j);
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
    const auto compterBloc = [&](const Bloc &bloc) {
        const Resume *resume = ResumeDuBloc(bloc, nbGroupes, resumeDe);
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
    RejouerPaireSix(niveauGauche, premierPlusProche, a, niveauDroite, k);
    return i;
}

// Crossing into level 5. Nothing is stored: each result is counted, compared and crossed at
// once with the plate it lacks (`Ranger`). Counted by groups: a left record whose
// group, with the whole list, can come neither closer than the best-so-far nor closer than
// the six-plate candidate, nor fill the level, only adds its group's counts; the others go
// pair by pair, which keeps every drop and tie-break.
void CroiserVersCinq(int niveauGauche, int niveauDroite)
{
    Memoire &tables = *Tables;
    const ListesDisjointes &listes = tables.Listes;
    TablesGroupes &groupes = tables.Groupes;
    const EtatCinq &cinq = tables.Cinq;
    constexpr int niveau = NiveauCinq;
    const std::int32_t capacite = CapaciteNiveau[niveau];
    const std::int32_t nbGauche = NbCombinaisons[niveauGauche];
    const std::int32_t premier = Position(niveauGauche, 1);
    const std::int32_t cible = NombreAAtteindre;
    // A left and a right plate set leave one plate out. Its value is what their sums leave
    // of the six, since a right group's plate set may be another one of the same values.
    const std::int64_t sommeSix = groupes.Somme[ToutesLesPlaques];
    const auto manquante = [&groupes, sommeSix](EnsemblePlaques gauche, std::uint64_t droite) {
        return static_cast<std::int32_t>(
            sommeSix - groupes.Somme[gauche] - groupes.Somme[MasqueGroupe(droite)]);
    };

    bool parGroupes = GroupesPermis;
    std::int32_t nbGroupes = 0;
    if (parGroupes) {
        DresserGroupesDroite();
        ViderGroupes(groupes);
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
    const auto resumeDe = [&](std::int32_t i) -> const Resume * {
        if (!parGroupes)
            return nullptr;
        const EnsemblePlaques masque = tables.Masques[premier + i];
        const std::int32_t a = tables.Valeurs[premier + i];
        const std::uint64_t cle = CleSemblable(groupes, masque, a);
        const std::uint32_t h = CaseGroupe(groupes, cle);
        if (!CaseOccupee(groupes, h)) {
            parGroupes = ++nbGroupes <= groupe::NbGroupesMax;
            if (!parGroupes)
                return nullptr;
            BilanCinq bilan;
            for (std::int32_t d = groupes.Debut[masque]; d < groupes.Fin[masque]; ++d) {
                const std::uint64_t droite = groupes.CleDroite[d];
                AjouterPaireCinq(bilan, a, ValeurGroupe(droite), manquante(masque, droite),
                    groupes.Nombre[d], cible, !exactSix);
            }
            OccuperCase(groupes, h, cle);
            groupes.Resumes[h] = {static_cast<std::uint16_t>(bilan.Cinq.Formes),
                static_cast<std::uint16_t>(bilan.Cinq.Ecart),
                static_cast<std::uint16_t>(bilan.Six.Formes),
                static_cast<std::uint16_t>(bilan.Six.Ecart)};
        }
        return &groupes.Resumes[h];
    };
    // Takes the records a summary stands for by their counts, when none of them can come
    // closer, nor fill the level.
    const auto prendre = [&](const Resume *resume) {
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
                = origine::Paire(niveauGauche, i + 1, niveauDroite, listes.Indice[k]);
            RangerResultats(Resultats(a, listes.Valeur[k]), utilisees, paire, niveau);
            termine = MeilleureDifference == 0 || NbCombinaisons[niveau] == capacite;
            if (termine)
                return false; // nothing later in this crossing can be stored
        }
        lireEtat();
        return true;
    };
    const auto bloc = [&](const Bloc &unBloc) {
        if (!parGroupes)
            return Suite::Refusee;
        const Resume *resume = ResumeDuBloc(unBloc, nbGroupes, resumeDe);
        parGroupes = parGroupes && nbGroupes <= groupe::NbGroupesMax;
        return prendre(resume) ? Suite::Prise : Suite::Refusee;
    };
    ParcourirParBlocs(niveauGauche, nbGauche, bloc, enregistrement);
    if (!termine)
        rendreEtat();
}

// Level 5's crossing with level 1 runs on each level-5 record as the store takes it (`Ranger`),
// that is, within the crossing above: it is written next to it.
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
        const std::int32_t ecart = Ecart(static_cast<std::int32_t>(r.Valeur[op]), NombreAAtteindre);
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

} // namespace solveur::stockage
