// The complete analysis of a draw: every value each subset of the plates can make, and from there
// the guaranteed optimum of a target, its distinct solutions, the map of the draw and the atlas of
// the game. Unlike the staged search, nothing is ever dropped. No toolkit here.
//
// This header is the engine's contract with its callers (the command line and the workshop). The
// first implementation is a plain exhaustive walk; the engine proper replaces it behind the same
// declarations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace analyse {

inline constexpr int NbPlaques = 6;
using Tirage = std::array<std::int32_t, NbPlaques>;

// The two common rule sets: two of each of 1 to 10, 25, 50, 75, 100 (28 plates, the window's),
// or two of each of 1 to 10 and one each of 25, 50, 75, 100 (24 plates).
enum class Jeu { Plaques28 = 28, Plaques24 = 24 };

// True when the six values can be drawn under `jeu`.
bool TiragePossible(const Tirage &plaques, Jeu jeu);

// One way of reaching a value, written as the window writes an answer: one line per operation,
// operands first ("75 * 6 = 450"), with +, -, * and :.
struct Solution
{
    std::vector<std::string> Etapes;
    std::int32_t Valeur = 0;
    int NbPlaques = 0; // plates used
    int Cout = 0; // cost of doing it in one's head: lower is simpler
};

// The best a draw can do for a target.
struct Optimum
{
    std::int32_t Cible = 0;
    std::int32_t Difference = 0; // 0: exact
    Solution LaPlusSimple; // the simplest solution of the closest value
};

// The guaranteed closest value to `cible` (exact when possible) and its simplest solution.
Optimum ChercherOptimum(const Tirage &plaques, std::int32_t cible);

} // namespace analyse
