// The computer as an opponent: what a player of a given strength would find on a puzzle, and when.
// No toolkit here.
//
// It plays like a person rather than like the engine. It looks at the target and at the values
// near it; it finds a value through one of its simplest solutions (fewer plates, cheaper steps, as
// ChercherToutes ranks them), each after a time drawn from a log-normal law whose median grows
// with the solution's plates and cost and shrinks with strength; it may overlook a value's
// solutions of many plates altogether, the more likely the more plates and the weaker it is; while
// no exact count comes it keeps the nearest value it has found. The model and its calibration:
// docs/adversaire.md.
#pragma once

#include "Analyse.h"

#include <cstdint>
#include <vector>

namespace analyse {

inline constexpr int ForceMin = 1; // "Débutant"
inline constexpr int ForceMax = 5; // "Champion"

// "Débutant", "Amateur", "Confirmé", "Maître", "Champion" (jeu::phrases::NomsForces).
const char *NomForce(int force);

// One result the computer found: a calculation (as Solution writes it), its distance to the
// target, and when it found it, in seconds from the start of the round.
struct Trouvaille
{
    Solution Calcul;
    std::int32_t Difference = 0;
    double Secondes = 0;
};

// Everything a computer of strength `force` would find on a puzzle with unlimited time, in the
// order it finds it (increasing Secondes), each one strictly closer to the target than the one
// before; the first exact count ends the list.
struct PlanAdversaire
{
    std::vector<Trouvaille> Trouvailles;
};

// Seeded: the same arguments give the same plan. The plates may come in any order; `force` is
// brought into ForceMin..ForceMax. A few milliseconds.
PlanAdversaire PlanifierAdversaire(
    const Tirage &plaques, std::int32_t cible, int force, std::uint64_t graine);

// What it answers when the clock stops after `secondes`: the last trouvaille found by then, in
// `plan`, which must outlive it (nullptr when none).
const Trouvaille *ReponseA(const PlanAdversaire &plan, double secondes);
const Trouvaille *ReponseA(PlanAdversaire &&, double) = delete; // would point into a temporary

// ---- The same in two stages, to plan one puzzle at several strengths or seeds -------------------

// The values the computer may find on a puzzle: the closest one (at any distance) and every value
// made exactly within EcartVoisin of the target, each with its few simplest solutions.
inline constexpr std::int32_t EcartVoisin = 10;
inline constexpr std::size_t SolutionsParValeur = 4;

struct ValeurVisee
{
    std::int32_t Difference = 0;
    std::vector<Solution> Solutions; // simplest first, 1 to SolutionsParValeur
};

// In a fixed order: the closest value first, then by increasing distance, below before above.
std::vector<ValeurVisee> ValeursVisees(const Tirage &plaques, std::int32_t cible);

PlanAdversaire PlanifierAdversaire(
    const std::vector<ValeurVisee> &valeurs, int force, std::uint64_t graine);

} // namespace analyse
