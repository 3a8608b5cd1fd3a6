// The solver's storage, shared by its routines and by nothing else.
//
// A stored record is kept as three fields in three arrays: its value, its plate set and where it
// comes from (`Origine`, which pair and which operation made it). That is 9 bytes a record, and
// the crossings scan a level's values and plate sets without touching anything else. The operand
// values of a record are read back through its operands when a solution is written. Each thread's
// tables are one block, reserved at its first search.
#pragma once

#include "Solveur.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solveur::stockage {

constexpr int NiveauStocke = NiveauMax - 1; // levels with a table; level 6 is one slot

// Debut[n] is where level n's slice starts; Debut[6] is the total.
constexpr std::array<std::int32_t, NiveauMax + 1> Debut = [] {
    std::array<std::int32_t, NiveauMax + 1> debut {};
    for (int niveau = 1; niveau <= NiveauStocke; ++niveau)
        debut[niveau + 1] = debut[niveau] + CapaciteNiveau[niveau];
    return debut;
}();

constexpr std::int32_t CapaciteTotale = Debut[NiveauMax];
static_assert(CapaciteTotale == 298927);

// Room after the last entry, so that a vector load of four entries that starts at any valid
// entry stays inside the arrays.
constexpr int NbVoies = 4; // pairs examined at once by the vector crossings
constexpr std::int32_t Marge = NbVoies;

// Position of entry `indice` (1-based) of level `niveau` (1 to 5) in the arrays of the tables.
inline std::int32_t Position(int niveau, std::int32_t indice)
{
    assert(niveau >= 1 && niveau <= NiveauStocke);
    assert(indice >= 1 && indice <= CapaciteNiveau[niveau]);
    return Debut[niveau] + indice - 1;
}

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

struct Memoire
{
    std::int32_t Valeurs[CapaciteTotale + Marge];
    EnsemblePlaques Masques[CapaciteTotale + Marge];
    std::uint32_t Origines[CapaciteTotale];
    ListesDisjointes Listes;
};

// This thread's tables, once `ReserverTables` has reserved them.
extern constinit thread_local Memoire *Tables;

// The level-6 slot: the best six-plate record met so far, whole.
extern constinit thread_local Combinaison MeilleureSix;

// ceil(2^64 / d). A 32-bit n is a multiple of d exactly when n * Inverse(d) <= Inverse(d) - 1,
// modulo 2^64: a divisibility test with multiplications only.
inline std::uint64_t Inverse(std::int32_t d)
{
    return ~std::uint64_t {0} / static_cast<std::uint32_t>(d) + 1;
}

// Runs a six-plate crossing with AVX2 when the processor has it, `Avx2Permis` is set and the
// values allow; false when it did nothing and the plain crossing must run. Both give the same
// results; the switch lets the tests run the plain one on any machine.
bool CroiserVersSixAvx2(int niveauGauche, int niveauDroite);
extern bool Avx2Permis;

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
    }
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
