// calcivore-solve --difficulte: the level of a puzzle, 1 (facile) to 5 (expert), with what it
// rests on.
#pragma once

#include "analyse/Analyse.h"

#include <cstdint>
#include <string>

namespace cli {

// The text form (each line ended by a newline) or the JSON object on one line (without the
// newline). The plates are allowed by the game `regle`, whose levels they are rated on.
std::string EcrireDifficulte(
    const jeu::Tirage &plaques, std::int32_t cible, jeu::Jeu regle, bool json);

} // namespace cli
