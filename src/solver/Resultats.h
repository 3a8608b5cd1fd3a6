// Forming the results of one pair of values, and the two ways they go on: into the store, or one
// record at a time to a routine of the caller's.
#pragma once

#include "Stockage.h"

namespace solveur::stockage {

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

// Stores through `Ranger`, in their order, the results of `r` that exist, as the pair `paire`
// (`origine::Paire`) formed them, into level `niveau`.
inline void RangerResultats(
    const Resultats &r, EnsemblePlaques utilisees, std::uint32_t paire, int niveau)
{
    for (int op = 0; op < NbOperationsParPaire; ++op)
        if (r.Forme[op])
            Ranger(static_cast<std::int32_t>(r.Valeur[op]), utilisees,
                origine::Resultat(paire, op, op != 0 && r.Echange), niveau);
}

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
