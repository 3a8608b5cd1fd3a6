// What the program prints for a draw: the answer block as text, or one JSON object per line.
#pragma once

#include "Tirage.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Each line followed by a newline.
std::string EnLignes(const std::vector<std::string> &lignes);

// A JSON object on one line, without the newline. Invalid UTF-8 becomes U+FFFD instead of an
// exception, whatever a text holds.
std::string EcrireJson(const nlohmann::ordered_json &objet);

// The answer block, each line ended by a newline.
std::string RepondreTexte(const commandes::Reponse &reponse);

// The JSON object of the draw and its answer, on one line without the newline: plaques, cible,
// exact, difference, etapes, notifications.
std::string RepondreJson(const Donnees &donnees, const commandes::Reponse &reponse);

// The JSON object, on one line without the newline, that stands for a refused batch line.
std::string RefusJson(std::uintmax_t ligne, std::string_view message);

// A notification as one line of text, without the newline: the stage title, then " — " and the
// count line when the notification carries a total.
std::string TexteProgression(const solveur::Progression &progression);

} // namespace cli
