// The solver's fixed storage, shared by its routines and by nothing else.
//
// Every level's table is a slice of one reservation made once for the life of the process. Beside
// the records themselves, each stored record's value and plate set are kept in two compact arrays,
// so that the crossings can scan a level without touching the full records.
#pragma once

#include "Solveur.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace solveur::stockage {

// Debut[n] is where level n's slice starts; Debut[7] is the total.
constexpr std::array<std::int32_t, NiveauMax + 2> Debut = [] {
    std::array<std::int32_t, NiveauMax + 2> debut {};
    for (int niveau = 1; niveau <= NiveauMax; ++niveau)
        debut[niveau + 1] = debut[niveau] + CapaciteNiveau[niveau];
    return debut;
}();

constexpr std::int32_t CapaciteTotale = Debut[NiveauMax + 1];
static_assert(CapaciteTotale == 298928);

// Room after the last entry, so that a vector load of four entries that starts at any valid
// entry stays inside the arrays.
constexpr std::int32_t Marge = 4;

struct Memoire
{
    Combinaison Enregistrements[CapaciteTotale];
    std::int32_t Valeurs[CapaciteTotale + Marge];
    EnsemblePlaques Masques[CapaciteTotale + Marge];
};

// The one reservation, made before main.
extern Memoire &Tables;

// Position of entry `indice` (1-based) of level `niveau` in the arrays of `Tables`.
inline std::int32_t Position(int niveau, std::int32_t indice)
{
    assert(niveau >= 1 && niveau <= NiveauMax);
    assert(indice >= 1 && indice <= CapaciteNiveau[niveau]);
    return Debut[niveau] + indice - 1;
}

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
extern ListesDisjointes Listes;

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

// Stores `c`, whose level is `niveau` (1 to 5), as `EnregistrerCombinaison` does.
inline void Ranger(const Combinaison &c, int niveau)
{
    if (NbCombinaisons[niveau] >= CapaciteNiveau[niveau])
        return; // full: dropped, not counted, not compared
    const std::int32_t indice = ++NbCombinaisons[niveau];
    const std::int32_t position = Position(niveau, indice);
    Tables.Enregistrements[position] = c;
    Tables.Valeurs[position] = c.Valeur;
    Tables.Masques[position] = c.Utilisees;
    const std::int32_t difference = Ecart(c.Valeur, NombreAAtteindre);
    if (difference < MeilleureDifference) {
        MeilleureDifference = difference;
        MeilleureCombinaison = {static_cast<std::uint8_t>(niveau), indice};
    }
}

// Counts the six-plate record `c` and keeps it in the single slot when it is strictly closer.
inline void ExaminerSix(const Combinaison &c)
{
    ++NbCombinaisons[NiveauMax];
    const std::int32_t difference = Ecart(c.Valeur, NombreAAtteindre);
    if (difference < MeilleureDifference) {
        Tables.Enregistrements[Position(NiveauMax, 1)] = c;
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
    std::int64_t Valeur[4]; // sum, difference, product, quotient
    bool Forme[4];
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
        constexpr CodeOperation Operations[4] = {CodeOperation::Addition,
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
    for (int op = 0; op < 4; ++op)
        if (r.Forme[op])
            ranger(r.Enregistrement(op, gauche, droite, utilisees));
}

} // namespace solveur::stockage
