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
#include <utility>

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

// Forms the results of two disjoint records, in the order and with the operand exchange of
// `CombinerDeux`, and hands each to `ranger`.
template <typename Ranger>
inline void FormerResultats(RefCombinaison gauche, std::int32_t valeurGauche, RefCombinaison droite,
    std::int32_t valeurDroite, EnsemblePlaques utilisees, Ranger &&ranger)
{
    Combinaison n {
        gauche, droite, utilisees, valeurGauche, CodeOperation::Addition, valeurDroite, 0};
    const std::int64_t somme = std::int64_t {valeurGauche} + valeurDroite;
    if (somme <= ValeurMax) {
        n.Valeur = static_cast<std::int32_t>(somme);
        ranger(n);
    }
    // From the subtraction on, the larger operand is on the left.
    if (n.ValeurDroite > n.ValeurGauche) {
        std::swap(n.Gauche, n.Droite);
        std::swap(n.ValeurGauche, n.ValeurDroite);
    }
    if (n.ValeurGauche != n.ValeurDroite) {
        n.Operation = CodeOperation::Soustraction;
        n.Valeur = n.ValeurGauche - n.ValeurDroite;
        ranger(n);
    }
    const std::int64_t produit = std::int64_t {n.ValeurGauche} * n.ValeurDroite;
    if (produit <= ValeurMax) {
        n.Operation = CodeOperation::Multiplication;
        n.Valeur = static_cast<std::int32_t>(produit);
        ranger(n);
    }
    if (n.ValeurGauche % n.ValeurDroite == 0) {
        n.Operation = CodeOperation::Division;
        n.Valeur = n.ValeurGauche / n.ValeurDroite;
        ranger(n);
    }
}

} // namespace solveur::stockage
