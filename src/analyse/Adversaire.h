// The computer as an opponent: what a player of a given strength would find on a puzzle, and when.
// No toolkit here.
//
// It plays like a person rather than like the engine: it looks for the simplest counts first
// (fewer plates, cheaper steps, as ChercherToutes ranks them), each one costing it a time drawn
// from a log-normal law whose median grows with the solution's plates and cost and shrinks with
// strength; it may overlook a solution altogether, the more likely the more plates it takes and
// the weaker it is; and while no exact count comes it keeps the nearest value it has seen. The
// model and its calibration: docs/adversaire.md.
#pragma once

#include "Analyse.h"

#include <cstdint>
#include <vector>

namespace analyse {

inline constexpr int ForceMin = 1; // "Débutant"
inline constexpr int ForceMax = 5; // "Champion"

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

// What it answers when the clock stops after `secondes`: the last trouvaille found by then
// (nullptr when none).
const Trouvaille *ReponseA(const PlanAdversaire &plan, double secondes);

} // namespace analyse
