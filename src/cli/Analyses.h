// The analysis modes of calcivore-solve on a draw, over the complete analysis engine: the
// guaranteed optimum (--optimal), every distinct solution (--toutes) and the map of a draw
// (--carte), and the difficulty of a puzzle (--difficulte). Each mode turns its texts, or one batch
// line, into its output, so that any batch loop can run it line by line.
#pragma once

#include "Sorties.h"
#include "analyse/Analyse.h"
#include "jeu/Textes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class ModeAnalyse { Optimal, Toutes, Carte, Difficulte };

struct OptionsAnalyse
{
    ModeAnalyse Mode = ModeAnalyse::Optimal;
    jeu::Jeu Jeu = jeu::Jeu::Plaques28;
    std::size_t Max = static_cast<std::size_t>(-1); // --toutes: solutions written at most
    bool Compter = false; // --carte: count the distinct exact solutions of each target
    bool JeuDonne = false; // --batch: --jeu was given, and a line's code must be of that game

    bool operator==(const OptionsAnalyse &) const = default;
};

// One draw given on the command line.
struct CommandeAnalyse
{
    OptionsAnalyse Options;
    std::vector<std::string> Textes; // NbChampsAnalyse of them, as written
    bool Json = false;

    bool operator==(const CommandeAnalyse &) const = default;
};

inline constexpr jeu::PhraseFixe PhraseChampsCarte {
    "Une ligne doit contenir %1 nombres séparés par des blancs : les %1 plaques.",
    {jeu::MotDuNombre(jeu::NbPlaques)}};
inline constexpr std::string_view MessageChampsCarte = PhraseChampsCarte;

// How many texts a draw takes: seven, or six for the map, which has no target.
std::size_t NbChampsAnalyse(const OptionsAnalyse &options);

// The output of one draw given as NbChampsAnalyse texts: the text form (each line ended by a
// newline) or the JSON object on one line (without the newline); or the message that refuses the
// draw (a draw the game does not allow: which plate it lacks), with status 2.
Sortie Analyser(const OptionsAnalyse &options, std::span<const std::string_view> textes, bool json);

// One batch line, its draw's numbers or a code: its JSON object, or its refusal object (and
// `refusee` set), without the newline.
std::string AnalyserLigne(
    OptionsAnalyse options, std::string_view ligne, std::uintmax_t numero, bool &refusee);

// Analyses the draw and writes its output, or why the draw is refused; the exit status.
int Executer(const CommandeAnalyse &commande);

} // namespace cli
