// The complete analysis of a draw: every value each subset of the plates can make, and from there
// the guaranteed optimum of a target, its distinct solutions, the map of the draw and the atlas of
// the game. Unlike the staged search, nothing is ever dropped. No toolkit here.
//
// This header is the engine's contract with its callers (the command line and the workshop).
//
// Two solutions are the same (one distinct solution) when they differ only by the order of the
// operands of + and *, by regrouping a chain of + and - or a chain of * and : (a + (b - c) is
// (a + b) - c, a - (b - c) is (a + c) - b, a * (b : c) is (a * b) : c), or by swapping equal
// plates. Solutions are ranked simplest first: fewest plates, then the lowest cost of doing them in
// one's head (see Ensembles.h for the weights), then the lower value.
#pragma once

#include "jeu/Regles.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace analyse {

using jeu::CibleMax;
using jeu::CibleMin;
using jeu::Jeu;
using jeu::NbCibles;
using jeu::NbPlaques;
using jeu::Tirage;

// One way of reaching a value, written as the window writes an answer: one line per operation,
// operands first ("75 * 6 = 450"), with +, -, * and :. A distinct solution is written as one of
// its members: within a chain, the terms added or multiplied first, then those subtracted or
// divided, so that every step stays a positive whole number; on each side the worked-out terms
// first, then the plates, largest first.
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

// The guaranteed closest value to `cible` (exact when possible) and its simplest solution. The
// plates may come in any order.
Optimum ChercherOptimum(const Tirage &plaques, std::int32_t cible);

// Every distinct solution of the closest value (of both values when one below and one above the
// target are equally close).
struct Toutes
{
    std::int32_t Cible = 0;
    std::int32_t Difference = 0;
    std::int64_t Nombre = 0; // all of them, even when Solutions is cut short
    std::vector<Solution> Solutions; // simplest first, at most `max`
};

Toutes ChercherToutes(const Tirage &plaques, std::int32_t cible,
    std::size_t max = std::numeric_limits<std::size_t>::max());

// The map of a draw, one point per target from 100 to 999.
struct PointCarte
{
    std::int32_t Cible = 0;
    std::int32_t Difference = 0; // of the closest value
    int PlaquesMin = 0; // fewest plates of an exact solution; 0: none
    std::int64_t NbSolutions = 0; // distinct exact solutions, when counted
};

// With `compter`, NbSolutions is filled in as well, at a much higher price.
std::vector<PointCarte> DresserCarte(const Tirage &plaques, bool compter = false);

// The targets from 100 to 999 a draw reaches exactly (bit t - 100).
using Atteintes = std::bitset<NbCibles>;
Atteintes CiblesAtteintes(const Tirage &plaques);

struct LigneAtlas
{
    Tirage Plaques {};
    Atteintes Cibles;
};

// Called now and then from the calling thread while the atlas is drawn up.
using Avancement = std::function<void(std::size_t faits, std::size_t total)>;

// The whole game: one line per draw, in the order of jeu::TousLesTirages, on `nbFils` threads, the
// calling thread among them (at least one; fewer when the system refuses to start some); the result
// does not depend on their number. What the work throws, such as std::bad_alloc, is thrown here.
std::vector<LigneAtlas> DresserAtlas(Jeu jeu, int nbFils, const Avancement &avancement = {});

// The same for the given draws, in their order.
std::vector<LigneAtlas> DresserAtlas(
    const std::vector<Tirage> &tirages, int nbFils, const Avancement &avancement = {});

} // namespace analyse
