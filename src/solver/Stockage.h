// The solver's storage, shared by its routines and by nothing else.
//
// A stored record is kept as three fields in three arrays: its value, its plate set and where it
// comes from (`Origine`, which pair and which operation made it). That is 9 bytes a record, and
// the crossings scan a level's values and plate sets without touching anything else. The operand
// values of a record are read back through its operands when a solution is written. Each thread's
// tables are one block, reserved at its first search.
#pragma once

#ifndef CALCIVORE_STOCKAGE_SOLVEUR
#error "solver/Stockage.h is private to the solver"
#endif

#include "Solveur.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solveur::stockage {

constexpr int NiveauStocke = NiveauMax - 1; // levels with a table; level 6 is one slot
constexpr int NiveauCinq = 5;

// Room after the last entry, so that a vector load of four entries that starts at any valid
// entry stays inside the arrays.
constexpr int NbVoies = 4; // pairs examined at once by the vector crossings
constexpr std::int32_t Marge = NbVoies;

// Level-5 records are used by one crossing only, the one with the plate each of them lacks, so
// they are not kept: that crossing runs on them while they are formed, a chunk at a time, and
// only the records an answer may need are kept beyond their chunk (`NiveauCinq`). A chunk's slice
// has room for the three results that a pair may add beyond a full chunk.
constexpr std::int32_t TailleTroncon = 4096;

constexpr std::int32_t TailleTranche(int niveau)
{
    return niveau == NiveauCinq ? TailleTroncon + NbOperationsParPaire - 1 : CapaciteNiveau[niveau];
}

// Debut[n] is where level n's slice starts; Debut[6] is the total.
constexpr std::array<std::int32_t, NiveauMax + 1> Debut = [] {
    std::array<std::int32_t, NiveauMax + 1> debut {};
    for (int niveau = 1; niveau <= NiveauStocke; ++niveau)
        debut[niveau + 1] = debut[niveau] + TailleTranche(niveau);
    return debut;
}();

constexpr std::int32_t CapaciteTotale = Debut[NiveauMax];
static_assert(CapaciteTotale == 28927 + TailleTroncon + 3);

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

// A level-5 record kept beyond its chunk: its index (0: none) and its three fields.
struct ChampsStockes
{
    std::int32_t Indice = 0;
    std::int32_t Valeur = 0;
    EnsemblePlaques Masque = 0;
    std::uint32_t Origine = 0;
};

// Level 5 while stage 5 forms it, and the crossing of each record with the plate it lacks, run
// ahead on each chunk. That crossing's count and first closest result are taken into the search
// at the start of stage 6 (`FusionnerCinqUn`), so the notifications, the counters and the answer
// are those of the crossing run in its turn. An exact hit in stage 5 ends the search, and what was
// run ahead is dropped with it.
struct EtatCinq
{
    std::int32_t DebutTroncon = 0; // records before the chunk in the slice
    ChampsStockes Meilleur; // the level-5 record that was last the best-so-far
    ChampsStockes GaucheSix; // the level-5 record of `CandidatSix`
    std::int32_t NbSix = 0; // six-plate results counted
    std::int32_t EcartSix = 1000; // distance of `CandidatSix`; 1000: none yet
    bool Exact = false; // a pair reached the target: the crossing ends there
    Combinaison CandidatSix; // the first result at the smallest distance, when it may win
};

// A six-plate crossing counted by groups. Records of one level with the same plate set and the
// same value behave alike as partners, so each (left group, right group) is evaluated once, with
// its multiplicities. The right groups of each left plate set are entries Debut[m] to Fin[m] - 1
// of Valeur and Nombre. A left group is found through `Cases`, open addressing: a slot holds its
// key (plate set, bits 0 to 5; value, bits 6 to 36), the number of results a record of the group
// forms with its whole list (bits 37 to 49) and their smallest distance to the target, capped
// (bits 50 to 59); 0 is an empty slot.
namespace groupe {
    constexpr int BitsCle = NbPositions + 31;
    constexpr int BitsFormes = 13;
    constexpr int BitsEcart = 10;
    constexpr std::uint64_t MasqueCle = (std::uint64_t {1} << BitsCle) - 1;
    constexpr std::int32_t EcartPlafond = (1 << BitsEcart) - 1; // farther than any best-so-far
    constexpr int BitsCases = 12;
    constexpr std::int32_t NbCases = 1 << BitsCases;
    // Beyond this many left groups the probes get long, and groups so many are little shared:
    // the rest of the crossing runs pair by pair.
    constexpr std::int32_t NbGroupesMax = NbCases / 4 * 3;
    static_assert(NbOperationsParPaire * TailleListes < (1 << BitsFormes));
    static_assert(BitsCle + BitsFormes + BitsEcart <= 64);
} // namespace groupe

struct TablesGroupes
{
    std::int32_t Debut[NbEnsembles];
    std::int32_t Fin[NbEnsembles];
    std::int32_t Valeur[TailleListes];
    std::int32_t Nombre[TailleListes];
    std::uint64_t Cases[groupe::NbCases];
};

struct Memoire
{
    std::int32_t Valeurs[CapaciteTotale + Marge];
    EnsemblePlaques Masques[CapaciteTotale + Marge];
    std::uint32_t Origines[CapaciteTotale];
    ListesDisjointes Listes;
    EtatCinq Cinq;
    TablesGroupes Groupes;
};

// This thread's tables, once `ReserverTables` has reserved them.
extern constinit thread_local Memoire *Tables;

// Maps all of this thread's tables at once, the first time a search needs more than a few pages
// of them (from stage 4 on); later calls do nothing.
void PreparerPages();

// The level-6 slot: the best six-plate record met so far, whole.
extern constinit thread_local Combinaison MeilleureSix;

// Position of entry `indice` (1-based) of level `niveau` (1 to 5) in the arrays of the tables. A
// level-5 entry must lie in the current chunk.
inline std::int32_t Position(int niveau, std::int32_t indice)
{
    assert(niveau >= 1 && niveau <= NiveauStocke);
    assert(indice >= 1 && indice <= CapaciteNiveau[niveau]);
    if (niveau == NiveauCinq) {
        const std::int32_t rang = indice - 1 - Tables->Cinq.DebutTroncon;
        assert(rang >= 0 && rang < TailleTranche(NiveauCinq));
        return Debut[NiveauCinq] + rang;
    }
    return Debut[niveau] + indice - 1;
}

// The fields of the record of index `indice` at `position`.
inline ChampsStockes Garder(const Memoire &tables, std::int32_t indice, std::int32_t position)
{
    return {indice, tables.Valeurs[position], tables.Masques[position], tables.Origines[position]};
}

inline ChampsStockes Garder(const Memoire &tables, std::int32_t indice)
{
    return Garder(tables, indice, Position(NiveauCinq, indice));
}

// Runs the crossing of level 5 with level 1 ahead on the chunk's first `nb` records, which then
// make room for the next ones: `EtatCinq` takes their count and closest result.
void ExaminerTroncon(std::int32_t nb);

// Once the chunk holds a whole chunk of records, examines them and moves the rest (at most three)
// to its start. `nbCinq` is the number of level-5 records so far.
inline void AvancerTroncon(std::int32_t nbCinq)
{
    EtatCinq &cinq = Tables->Cinq;
    if (nbCinq - cinq.DebutTroncon < TailleTroncon)
        return;
    ExaminerTroncon(TailleTroncon);
    Memoire &tables = *Tables;
    const std::int32_t debut = Debut[NiveauCinq];
    for (std::int32_t k = TailleTroncon; k < nbCinq - cinq.DebutTroncon; ++k) {
        tables.Valeurs[debut + k - TailleTroncon] = tables.Valeurs[debut + k];
        tables.Masques[debut + k - TailleTroncon] = tables.Masques[debut + k];
        tables.Origines[debut + k - TailleTroncon] = tables.Origines[debut + k];
    }
    cinq.DebutTroncon += TailleTroncon;
}

// Examines what is left in the chunk and takes the crossing of level 5 with level 1 into the
// search: its count, and its closest result when strictly closer than the best-so-far.
void FusionnerCinqUn();

// The pair of the level-5 record at `position` (index `indice`) and the plate it lacks, as the
// crossing of level 5 with level 1 meets it: counted, and kept when it may come closer.
void ExaminerPaireCinq(const Memoire &tables, std::int32_t position, std::int32_t indice);

// The same crossing on four records at a time with AVX2, where the processor has it and
// `Avx2Permis` is set; false when it did nothing.
bool ExaminerTronconAvx2(std::int32_t nb);

// ceil(2^64 / d). A 32-bit n is a multiple of d exactly when n * Inverse(d) <= Inverse(d) - 1,
// modulo 2^64: a divisibility test with multiplications only.
inline std::uint64_t Inverse(std::int32_t d)
{
    return ~std::uint64_t {0} / static_cast<std::uint32_t>(d) + 1;
}

// Runs a six-plate crossing from its left record `debut` (0-based) on with AVX2 when the processor
// has it, `Avx2Permis` is set and the values allow; false when it did nothing and the plain
// crossing must run. Both give the same results; the switch lets the tests run the plain one on
// any machine.
bool CroiserVersSixAvx2(int niveauGauche, int niveauDroite, std::int32_t debut);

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

// Stores a record of level `niveau` (1 to 5), as `EnregistrerCombinaison` does: the one path by
// which a record enters a table, except for the crossings' own unrolled copy of it.
inline void Ranger(std::int32_t valeur, EnsemblePlaques masque, std::uint32_t origine, int niveau)
{
    if (NbCombinaisons[niveau] >= CapaciteNiveau[niveau])
        return; // full: dropped, not counted, not compared
    const std::int32_t indice = ++NbCombinaisons[niveau];
    const std::int32_t position = Position(niveau, indice);
    Memoire &tables = *Tables;
    tables.Valeurs[position] = valeur;
    tables.Masques[position] = masque;
    tables.Origines[position] = origine;
    const std::int32_t difference = Ecart(valeur, NombreAAtteindre);
    if (difference < MeilleureDifference) {
        MeilleureDifference = difference;
        MeilleureCombinaison = {static_cast<std::uint8_t>(niveau), indice};
        if (niveau == NiveauCinq)
            tables.Cinq.Meilleur = Garder(tables, indice);
    }
    if (niveau == NiveauCinq)
        AvancerTroncon(indice);
}

inline void Ranger(const Combinaison &c, int niveau)
{
    Ranger(c.Valeur, c.Utilisees, OrigineDe(c.Gauche, c.Droite, c.Operation), niveau);
}

// Counts the six-plate record `c` and keeps it in the single slot when it is strictly closer.
inline void ExaminerSix(const Combinaison &c)
{
    ++NbCombinaisons[NiveauMax];
    const std::int32_t difference = Ecart(c.Valeur, NombreAAtteindre);
    if (difference < MeilleureDifference) {
        MeilleureSix = c;
        MeilleureDifference = difference;
        MeilleureCombinaison = {NiveauMax, 1};
    }
}

constexpr std::int64_t ValeurMax = 2147483647; // results above are not formed

// The results of one pair of values, as `CombinerDeux` forms them: the sum, the larger minus the
// smaller, the product and the exact quotient, each existing only when it is a positive 32-bit
// value. They are worked out without branching on the values, which the crossings need.
struct Resultats
{
    std::int32_t A, B; // the left and right values, as given
    std::int64_t Grand, Petit;
    std::int64_t Valeur[NbOperationsParPaire]; // sum, difference, product, quotient
    bool Forme[NbOperationsParPaire];
    bool Echange; // the right operand is the larger

    Resultats(std::int32_t a, std::int32_t b)
        : A(a)
        , B(b)
    {
        Echange = b > a;
        Grand = Echange ? b : a;
        Petit = Echange ? a : b;
        const auto grand = static_cast<std::uint32_t>(Grand);
        const auto petit = static_cast<std::uint32_t>(Petit);
        Valeur[0] = std::int64_t {a} + b;
        Valeur[1] = Grand - Petit;
        Valeur[2] = std::int64_t {a} * b;
        Valeur[3] = grand / petit; // one division gives both quotient and remainder
        Forme[0] = Valeur[0] <= ValeurMax;
        Forme[1] = Valeur[1] != 0;
        Forme[2] = Valeur[2] <= ValeurMax;
        Forme[3] = grand % petit == 0;
    }

    // The record of result `op` (0 to 3) of the operands `gauche` and `droite`: the addition
    // keeps them as given; from the subtraction on, the larger is on the left.
    Combinaison Enregistrement(
        int op, RefCombinaison gauche, RefCombinaison droite, EnsemblePlaques utilisees) const
    {
        constexpr CodeOperation Operations[NbOperationsParPaire] = {CodeOperation::Addition,
            CodeOperation::Soustraction, CodeOperation::Multiplication, CodeOperation::Division};
        const auto valeur = static_cast<std::int32_t>(Valeur[op]);
        return op == 0 ? Combinaison {gauche, droite, utilisees, A, Operations[op], B, valeur}
                       : Combinaison {Echange ? droite : gauche, Echange ? gauche : droite,
                           utilisees, static_cast<std::int32_t>(Grand), Operations[op],
                           static_cast<std::int32_t>(Petit), valeur};
    }
};

// Forms the results of two disjoint records, in the order of `CombinerDeux`, and hands each that
// exists to `ranger`.
template <typename Ranger>
inline void FormerResultats(RefCombinaison gauche, std::int32_t valeurGauche, RefCombinaison droite,
    std::int32_t valeurDroite, EnsemblePlaques utilisees, Ranger &&ranger)
{
    const Resultats r(valeurGauche, valeurDroite);
    for (int op = 0; op < NbOperationsParPaire; ++op)
        if (r.Forme[op])
            ranger(r.Enregistrement(op, gauche, droite, utilisees));
}

} // namespace solveur::stockage
