// The puzzles of a lesson: for each technique, deals that need it, from easy to hard, drawn on a
// fixed seed so that every player meets the same ones. No toolkit here.
#pragma once

#include "Difficulte.h"
#include "Techniques.h"

#include <vector>

namespace analyse {

// Whether the puzzle needs the technique: an exact count exists, and its simplest solution uses
// the technique, or every one of its distinct solutions does.
bool DemandeTechnique(const Tirage &plaques, std::int32_t cible, Technique technique);

struct Exercice
{
    Probleme Enonce;
    int Niveau = NiveauFacile; // Difficulte.h
};

// At most this many puzzles a lesson, one a level.
inline constexpr int NbExercicesMax = NiveauExpert - NiveauFacile + 1;

// The lesson's puzzles in the game `jeu`, by increasing level, each needing the technique: random
// deals of the game drawn from the lesson's own seed, the first found at each level kept. A level
// none of the deals tried reaches is left out (a technique seldom needed on easy puzzles). The
// same on every machine; about a second, to be worked out off the interface thread.
std::vector<Exercice> ExercicesDeLecon(Technique technique, Jeu jeu);

} // namespace analyse
