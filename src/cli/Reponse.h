// What the program prints for a draw: the answer block as text, or one JSON object per line.
#pragma once

#include "Tirage.h"
#include "solver/Solveur.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

// Solves the draw and returns its answer block, each line ended by a newline.
std::string RepondreTexte(const Donnees &donnees, const solveur::PuitsProgression &progression);

// Solves the draw and returns its JSON object on one line, without the newline: plaques, cible,
// exact, difference, etapes, notifications. `progression` receives the notifications as well.
std::string RepondreJson(const Donnees &donnees, const solveur::PuitsProgression &progression);

// The JSON object, on one line without the newline, that stands for a refused batch line.
std::string RefusJson(std::uintmax_t ligne, std::string_view message);

// A notification as one line of text, without the newline: the stage title, then " — " and the
// count line when the notification carries a total.
std::string TexteProgression(const solveur::Progression &progression);

} // namespace cli
