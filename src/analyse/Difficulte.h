// How hard a puzzle (a draw and a target) is, on five levels from 1 "facile" to 5 "expert", from
// what the engine knows of it: the closest value (its difference to the target), the fewest plates
// that reach it, how many distinct solutions do, and the cost of doing the simplest in one's head.
//
// The four are added into a score (see ScoreDifficulte), and the score is cut into five levels by
// thresholds calibrated on each game itself: each level holds about a fifth of the game's random
// deals (six plates drawn from its 28 or 24, a target uniform from 100 to 999). The thresholds are
// computed by scripts/calibrer-difficulte (docs/difficulte.md).
#pragma once

#include "Analyse.h"
#include "Generateur.h"
#include "Hasard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace analyse {

inline constexpr int NiveauFacile = 1;
inline constexpr int NiveauExpert = 5;

struct Difficulte
{
    int Niveau = NiveauFacile; // NiveauFacile to NiveauExpert
    int PlaquesMin = 0; // plates of the simplest solution of the closest value
    std::int64_t Solutions = 0; // distinct solutions of the closest value
    int Cout = 0; // of the simplest of them (see Ensembles.h)
    std::int32_t Difference = 0; // 0: exact
    int Score = 0; // higher is harder
    std::vector<std::string> Raisons; // short French phrases: "une seule solution", ...
};

// The score of the four measures, in tenths of a point: 10 points a plate, 2 a unit of cost, 4 for
// each halving of the number of solutions below 1024, and, without an exact count, 60 points and 5
// more for each unit of difference up to 10.
int ScoreDifficulte(int plaquesMin, std::int64_t solutions, int cout, std::int32_t difference);

// The thresholds of levels 2 to 5 in a game: a score reaches level k + 2 from its [k] on.
const std::array<int, NiveauExpert - 1> &SeuilsDifficulte(Jeu jeu = Jeu::Plaques28);

// Increasing with the score.
int NiveauDuScore(int score, Jeu jeu = Jeu::Plaques28);

// "facile", "abordable", "moyen", "difficile", "expert".
const char *NomNiveau(int niveau);

// The rating of a puzzle of the game `jeu`; the plates in any order. A few tenths of a
// millisecond.
Difficulte EvaluerDifficulte(const Tirage &plaques, std::int32_t cible, Jeu jeu = Jeu::Plaques28);

// A random deal as the game makes one: six plates drawn from the game's, without replacement, and
// a target uniform from 100 to 999. The plates come sorted.
Probleme DonneAuHasard(Hasard &hasard, Jeu jeu = Jeu::Plaques28);

} // namespace analyse
