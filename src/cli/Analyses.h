// The analysis modes of calcivore-solve, over the complete analysis engine: the guaranteed optimum
// (--optimal), every distinct solution (--toutes), the map of a draw (--carte) and the atlas of the
// game (--atlas). Each one-draw mode turns its texts, or one batch line, into its output, so that
// any batch loop can run it line by line.
#pragma once

#include "analyse/Analyse.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class ModeAnalyse { Optimal, Toutes, Carte };

struct OptionsAnalyse
{
    ModeAnalyse Mode = ModeAnalyse::Optimal;
    analyse::Jeu Jeu = analyse::Jeu::Plaques28;
    std::size_t Max = static_cast<std::size_t>(-1); // --toutes: solutions written at most
    bool Compter = false; // --carte: count the distinct exact solutions of each target
};

inline constexpr std::string_view MessageChampsCarte
    = "Une ligne doit contenir six nombres séparés par des blancs : les six plaques.";

// How many texts a draw takes: seven, or six for the map, which has no target.
std::size_t NbChampsAnalyse(const OptionsAnalyse &options);

// The output of one draw given as NbChampsAnalyse texts: the text form (each line ended by a
// newline) or the JSON object on one line (without the newline); or the message that refuses the
// draw.
std::variant<std::string, std::string_view> Analyser(
    const OptionsAnalyse &options, std::span<const std::string_view> textes, bool json);

// One batch line: its JSON object, or its refusal object (and `refusee` set), without the newline.
std::string AnalyserLigne(
    const OptionsAnalyse &options, std::string_view ligne, std::uintmax_t numero, bool &refusee);

// The atlas as one JSON line per draw, each ended by a newline.
std::string AtlasJson(const std::vector<analyse::LigneAtlas> &atlas);

// The atlas summed up: draws, those that reach every target, the share of (draw, target) pairs
// solved, the ten hardest targets.
std::string AtlasTexte(const std::vector<analyse::LigneAtlas> &atlas);

// The live progress line of the atlas: done/total, rate, time left, rewritten in place.
std::string LigneAvancement(std::size_t faits, std::size_t total, double secondes);

} // namespace cli
