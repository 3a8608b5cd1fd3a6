// The solver's storage, shared by its routines and by nothing else.
//
// A stored record is kept as three fields in three arrays: its value, its plate set and where it
// comes from (`Origine`, which pair and which operation made it). That is 9 bytes a record, and
// the crossings scan a level's values and plate sets without touching anything else. The operand
// values of a record are read back through its operands when a solution is written. Each thread's
// tables are one block, reserved at its first search.
//
// Level 5 has no table. Its records are used by one crossing only, the one with the plate each of
// them lacks, so that crossing runs on each of them as it is formed, and only the records an answer
// may name are kept (`EtatCinq`).
#pragma once

#ifndef CALCIVORE_STOCKAGE_SOLVEUR
#error "solver/Stockage.h is private to the solver"
#endif

#include "Solveur.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solveur::stockage {

constexpr int NiveauStocke = 4; // levels with a table
constexpr int NiveauCinq = 5; // counted, not stored
// Level 6 is one slot.

// Room after the last entry, so that a vector load of four entries that starts at any valid
// entry stays inside the arrays.
constexpr int NbVoies = 4; // pairs examined at once by the vector crossings
constexpr std::int32_t Marge = NbVoies;

// Debut[n] is where level n's slice starts; Debut[5] is the total.
constexpr std::array<std::int32_t, NiveauStocke + 2> Debut = [] {
    std::array<std::int32_t, NiveauStocke + 2> debut {};
    for (int niveau = 1; niveau <= NiveauStocke; ++niveau)
        debut[niveau + 1] = debut[niveau] + CapaciteNiveau[niveau];
    return debut;
}();

constexpr std::int32_t CapaciteTotale = Debut[NiveauStocke + 1];
static_assert(CapaciteTotale == 28927);

// Where a stored record comes from, in 32 bits: the index of its operand of the higher level
// (15 bits: at most 27,000), that of its operand of the lower level (7 bits: at most 120), the
// two levels, the operation, and whether the operand of the lower level is on the left. Of two
// operands of the same level, the "higher" one is the crossing's left record. A plate has indices
// 0: no operands.
namespace origine {
    constexpr int BitsHaut = 15;
    constexpr int BitsBas = 7;
    constexpr int DecalageBas = BitsHaut;
    constexpr int DecalageNiveauHaut = DecalageBas + BitsBas;
    constexpr int DecalageNiveauBas = DecalageNiveauHaut + 3;
    constexpr int DecalageOperation = DecalageNiveauBas + 3;
    constexpr int DecalageEchange = DecalageOperation + 2;
    static_assert(DecalageEchange < 32);
    static_assert(CapaciteNiveau[4] < (1 << BitsHaut) && CapaciteNiveau[2] < (1 << BitsBas));

    // The part common to the results of one pair.
    inline std::uint32_t Paire(
        int niveauHaut, std::int32_t indiceHaut, int niveauBas, std::int32_t indiceBas)
    {
        assert(indiceHaut >= 0 && indiceHaut < (1 << BitsHaut));
        assert(indiceBas >= 0 && indiceBas < (1 << BitsBas));
        return static_cast<std::uint32_t>(indiceHaut)
            | static_cast<std::uint32_t>(indiceBas) << DecalageBas
            | static_cast<std::uint32_t>(niveauHaut) << DecalageNiveauHaut
            | static_cast<std::uint32_t>(niveauBas) << DecalageNiveauBas;
    }

    // One result of the pair: operation `op` (0 to 3), with the operands exchanged or not.
    inline std::uint32_t Resultat(std::uint32_t paire, int op, bool echange)
    {
        return paire | static_cast<std::uint32_t>(op) << DecalageOperation
            | static_cast<std::uint32_t>(echange) << DecalageEchange;
    }
} // namespace origine

constexpr EnsemblePlaques ToutesLesPlaques = (1U << NbPositions) - 1;
constexpr int NbEnsembles = 1 << NbPositions;

constexpr int Binomial(int n, int k)
{
    int resultat = 1;
    for (int i = 1; i <= k; ++i)
        resultat = resultat * (n - k + i) / i;
    return resultat;
}

// A right record of plate set r sits in the list of every left set of `gauche` plates taken among
// the 6 - |r| others, so the lists of one crossing never hold more entries than this.
constexpr int TailleListes = [] {
    int taille = 0;
    for (int gauche = 1; gauche < NiveauMax; ++gauche)
        for (int droite = 1; droite <= gauche && gauche + droite <= NiveauMax; ++droite)
            taille
                = std::max(taille, Binomial(NbPositions - droite, gauche) * CapaciteNiveau[droite]);
    return taille;
}();

// For a crossing, the right records disjoint from each left plate set, in index order: entries
// Debut[m] to Fin[m] - 1 of the arrays below. Rebuilt at the start of each crossing.
struct ListesDisjointes
{
    std::int32_t Debut[NbEnsembles];
    std::int32_t Fin[NbEnsembles];
    std::int32_t Indice[TailleListes + Marge];
    std::int32_t Valeur[TailleListes + Marge];
    EnsemblePlaques Masque[TailleListes + Marge];
    std::uint64_t Inverse[TailleListes + Marge]; // of Valeur, see Inverse()
};

// A level-5 record kept for the write-out: its index (0: none) and its three fields.
struct ChampsStockes
{
    std::int32_t Indice = 0;
    std::int32_t Valeur = 0;
    EnsemblePlaques Masque = 0;
    std::uint32_t Origine = 0;
};

// Level 5 while stage 5 forms it, and the crossing of each record with the plate it lacks, run
// ahead as each record is formed. That crossing's count and first closest result are taken into
// the search at the start of stage 6 (`FusionnerCinqUn`), so the notifications, the counters and
// the answer are those of the crossing run in its turn. An exact hit in stage 5 ends the search,
// and what was run ahead is dropped with it.
struct EtatCinq
{
    ChampsStockes Meilleur; // the level-5 record that was last the best-so-far
    ChampsStockes Dernier; // the level-5 record last stored
    ChampsStockes GaucheSix; // the level-5 record of `CandidatSix`
    std::int32_t NbSix = 0; // six-plate results counted
    std::int32_t EcartSix = EcartAucun; // distance of `CandidatSix`; EcartAucun: none yet
    bool Exact = false; // a pair reached the target: the crossing ends there
    Combinaison CandidatSix; // the first result at the smallest distance, when it may win
};

// Crossings counted by groups. Records of one level with the same value whose plate sets hold
// the same plate values behave alike as partners: their lists hold the same values, with the same
// plates left over. What a left record gives with its whole list is worked out once for its group
// (`Resume`), evaluating each (left group, right group) once, with the right group's number of
// records. A group is keyed by its value and the plate set of the same values that takes the
// first plates of the draw with each value (`Semblable`, `CleSemblable`): with a pair of equal
// plates, the records using one or the other fall in one group. The right groups of each left
// plate set are entries Debut[m] to Fin[m] - 1 of CleDroite and Nombre. A left group is found
// through `Cles`, by open addressing on its key; its summary is in the slot of the same number in
// `Resumes`. A slot holds its key with the number of the crossing that filled it (`Generation`),
// so that a new crossing empties the table by moving to the next number rather than by clearing
// it.
namespace groupe {
    constexpr int BitsCases = 13;
    constexpr std::int32_t NbCases = 1 << BitsCases;
    // Beyond this many groups the probes get long, and groups so many are little shared: the
    // rest of the crossing runs pair by pair. With blocks, 1.5 % of random draws had more than
    // 3,072 in a crossing (at most 3,075 among 4,000 draws).
    constexpr std::int32_t NbGroupesMax = NbCases / 4 * 3;
    constexpr std::int32_t EcartPlafond = 1023; // farther than any best-so-far
} // namespace groupe

// What a left record gives with its whole list: the number of results and their smallest
// distance to the target, capped at `EcartPlafond`; in the crossings into level 5, also the
// number and the smallest distance of the six-plate results that those form in their turn with
// the plate each lacks.
struct Resume
{
    std::uint16_t Formes;
    std::uint16_t Ecart;
    std::uint16_t FormesSix;
    std::uint16_t EcartSix;
};
static_assert(NbOperationsParPaire * NbOperationsParPaire * TailleListes <= 0xFFFF);

inline std::uint64_t CleGroupe(EnsemblePlaques masque, std::int32_t valeur)
{
    return static_cast<std::uint64_t>(valeur) << NbPositions | masque; // values are positive
}

inline std::int32_t ValeurGroupe(std::uint64_t cle)
{
    return static_cast<std::int32_t>(cle >> NbPositions);
}

inline EnsemblePlaques MasqueGroupe(std::uint64_t cle)
{
    return static_cast<EnsemblePlaques>(cle & ToutesLesPlaques);
}

struct TablesGroupes
{
    std::int32_t Debut[NbEnsembles];
    std::int32_t Fin[NbEnsembles];
    std::uint64_t CleDroite[TailleListes];
    std::int32_t Nombre[TailleListes];
    std::uint64_t Cles[groupe::NbCases];
    Resume Resumes[groupe::NbCases];
    // While a level forms, keyed by `CleGroupe`: the first whole block of each plate set and value.
    std::int32_t Blocs[groupe::NbCases];
    std::uint64_t Generation = 0; // 0: the slots hold anything
    // Of each plate set, for this draw: the set of the same plate values that takes the first
    // plates with each value, and the sum of its plates' values.
    EnsemblePlaques Semblable[NbEnsembles];
    std::int64_t Somme[NbEnsembles]; // plates may be any positive 32-bit value
};

// The key of the group of a record of plate set `masque` and value `valeur`.
inline std::uint64_t CleSemblable(
    const TablesGroupes &groupes, EnsemblePlaques masque, std::int32_t valeur)
{
    return CleGroupe(groupes.Semblable[masque], valeur);
}

namespace groupe {
    constexpr int DecalageGeneration = 40; // keys take 37 bits
    constexpr std::uint64_t GenerationMax = (std::uint64_t {1} << (64 - DecalageGeneration)) - 1;
} // namespace groupe

// Empties the table of groups for a new crossing.
inline void ViderGroupes(TablesGroupes &groupes)
{
    if (groupes.Generation == 0 || groupes.Generation == groupe::GenerationMax) {
        std::fill_n(groupes.Cles, groupe::NbCases, 0);
        groupes.Generation = 0;
    }
    ++groupes.Generation;
}

// Whether the slot `h` holds a group of this crossing.
inline bool CaseOccupee(const TablesGroupes &groupes, std::uint32_t h)
{
    return groupes.Cles[h] >> groupe::DecalageGeneration == groupes.Generation;
}

inline void OccuperCase(TablesGroupes &groupes, std::uint32_t h, std::uint64_t cle)
{
    groupes.Cles[h] = groupes.Generation << groupe::DecalageGeneration | cle;
}

// The slot of the group of key `cle` in `Cles`: its own, or the empty one where it goes.
inline std::uint32_t CaseGroupe(const TablesGroupes &groupes, std::uint64_t cle)
{
    const std::uint64_t marquee = groupes.Generation << groupe::DecalageGeneration | cle;
    std::uint64_t h = (cle * 0x9E3779B97F4A7C15U) >> (64 - groupe::BitsCases);
    while (CaseOccupee(groupes, static_cast<std::uint32_t>(h)) && groupes.Cles[h] != marquee)
        h = (h + 1) % groupe::NbCases;
    return static_cast<std::uint32_t>(h);
}

// The records of levels 2 to 4 by blocks: a block is what one left record formed with its whole
// list, in order. The left records of one plate set and value form blocks alike, record for
// record, and those of one group form blocks of the same summary, so a crossing can take a whole
// block through the group of its left record (`CleSemblable`). The blocks of level n are entries
// DebutBlocs[n] to DebutBlocs[n] + NbBlocs[n] - 1 of `Blocs`, in the order of the level's records.
struct Bloc
{
    std::int32_t PositionGauche; // of its left record in the tables; -1: cut short by a full table
    std::int32_t Debut; // its first record (0-based) and the one after its last
    std::int32_t Fin;
};

// A level's blocks come from the left records of its crossings, at most the capacity of each
// left level.
constexpr std::array<std::int32_t, NiveauStocke + 2> DebutBlocs = [] {
    std::array<std::int32_t, NiveauStocke + 2> debut {};
    for (int niveau = 2; niveau <= NiveauStocke; ++niveau) {
        debut[niveau + 1] = debut[niveau];
        for (int gauche = (niveau + 1) / 2; gauche < niveau; ++gauche)
            debut[niveau + 1] += CapaciteNiveau[gauche];
    }
    return debut;
}();

struct Memoire
{
    std::int32_t Valeurs[CapaciteTotale + Marge];
    EnsemblePlaques Masques[CapaciteTotale + Marge];
    std::uint32_t Origines[CapaciteTotale];
    ListesDisjointes Listes;
    EtatCinq Cinq;
    TablesGroupes Groupes;
    Bloc Blocs[DebutBlocs[NiveauStocke + 1]];
    std::int32_t NbBlocs[NiveauStocke + 1];
};

// This thread's tables, once `ReserverTables` has reserved them.
extern constinit thread_local Memoire *Tables;

// Maps all of this thread's tables at once, the first time a search needs more than a few pages
// of them (from stage 3 on); later calls do nothing.
void PreparerPages();

// The level-6 slot: the best six-plate record met so far, whole.
extern constinit thread_local Combinaison MeilleureSix;

// Position of entry `indice` (1-based) of level `niveau` (1 to 4) in the arrays of the tables.
inline std::int32_t Position(int niveau, std::int32_t indice)
{
    assert(niveau >= 1 && niveau <= NiveauStocke);
    assert(indice >= 1 && indice <= CapaciteNiveau[niveau]);
    return Debut[niveau] + indice - 1;
}

// The fields of the record of index `indice` at `position`.
inline ChampsStockes Garder(const Memoire &tables, std::int32_t indice, std::int32_t position)
{
    return {indice, tables.Valeurs[position], tables.Masques[position], tables.Origines[position]};
}

// Writes the fields of a record at `position`.
inline void Poser(Memoire &tables, std::int32_t position, std::int32_t valeur,
    EnsemblePlaques masque, std::uint32_t origine)
{
    tables.Valeurs[position] = valeur;
    tables.Masques[position] = masque;
    tables.Origines[position] = origine;
}

// The pair of the level-5 record `cinq` and the plate it lacks, as the crossing of level 5 with
// level 1 meets it: counted, and kept when it may come closer.
void ExaminerPaireCinq(const ChampsStockes &cinq);

// ceil(2^64 / d). A 32-bit n is a multiple of d exactly when n * Inverse(d) <= Inverse(d) - 1,
// modulo 2^64: a divisibility test with multiplications only.
inline std::uint64_t Inverse(std::int32_t d)
{
    return ~std::uint64_t {0} / static_cast<std::uint32_t>(d) + 1;
}

// The origin of a record built from the stored records `gauche` and `droite` by `operation`.
inline std::uint32_t OrigineDe(
    RefCombinaison gauche, RefCombinaison droite, CodeOperation operation)
{
    const bool echange = gauche.Niveau < droite.Niveau;
    const RefCombinaison haut = echange ? droite : gauche;
    const RefCombinaison bas = echange ? gauche : droite;
    return origine::Resultat(origine::Paire(haut.Niveau, haut.Indice, bas.Niveau, bas.Indice),
        static_cast<int>(operation), echange);
}

// Makes the record of index `indice` of level `niveau`, at `difference` from the target, the
// best-so-far when it is strictly closer; true when it did. Every record met goes through here:
// the first met at the smallest distance stays the answer.
inline bool RetenirSiPlusProche(std::int32_t difference, int niveau, std::int32_t indice)
{
    if (difference >= MeilleureDifference)
        return false;
    MeilleureDifference = difference;
    MeilleureCombinaison = {static_cast<std::uint8_t>(niveau), indice};
    return true;
}

// The same for a six-plate record, which is kept whole in the level-6 slot.
inline void RetenirSixSiPlusProche(std::int32_t difference, const Combinaison &c)
{
    if (RetenirSiPlusProche(difference, NiveauMax, 1))
        MeilleureSix = c;
}

// Stores a record of level `niveau` (1 to 5), as `EnregistrerCombinaison` does: the one path by
// which a record enters a table, except for the storing crossings' own unrolled copy of it. A
// level-5 record is counted, compared, kept when an answer may name it, and crossed at once with
// the plate it lacks.
inline void Ranger(std::int32_t valeur, EnsemblePlaques masque, std::uint32_t origine, int niveau)
{
    if (NbCombinaisons[niveau] >= CapaciteNiveau[niveau])
        return; // full: dropped, not counted, not compared
    const std::int32_t indice = ++NbCombinaisons[niveau];
    Memoire &tables = *Tables;
    const ChampsStockes champs {indice, valeur, masque, origine};
    if (niveau == NiveauCinq)
        tables.Cinq.Dernier = champs;
    else
        Poser(tables, Position(niveau, indice), valeur, masque, origine);
    if (RetenirSiPlusProche(Ecart(valeur, NombreAAtteindre), niveau, indice)
        && niveau == NiveauCinq)
        tables.Cinq.Meilleur = champs;
    if (niveau == NiveauCinq && !tables.Cinq.Exact)
        ExaminerPaireCinq(champs);
}

inline void Ranger(const Combinaison &c, int niveau)
{
    Ranger(c.Valeur, c.Utilisees, OrigineDe(c.Gauche, c.Droite, c.Operation), niveau);
}

// Counts the six-plate record `c` and keeps it in the single slot when it is strictly closer.
inline void ExaminerSix(const Combinaison &c)
{
    ++NbCombinaisons[NiveauMax];
    RetenirSixSiPlusProche(Ecart(c.Valeur, NombreAAtteindre), c);
}

} // namespace solveur::stockage
