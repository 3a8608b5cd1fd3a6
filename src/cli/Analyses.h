// The analysis modes of calcivore-solve on a draw, over the complete analysis engine: the
// guaranteed optimum (--optimal), every distinct solution (--toutes) and the map of a draw
// (--carte), the difficulty of a puzzle (--difficulte), and what the computer opponent would
// answer (--adversaire). Each mode turns its texts, or one batch
// line, into its output, so that any batch loop can run it line by line.
#pragma once

#include "Sorties.h"
#include "analyse/Analyse.h"
#include "jeu/Textes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class ModeAnalyse { Optimal, Toutes, Carte, Difficulte, Adversaire };

// --adversaire's round when --duree does not say.
inline constexpr int SecondesAdversaire = 45;

struct OptionsAnalyse
{
    ModeAnalyse Mode = ModeAnalyse::Optimal;
    jeu::Jeu Jeu = jeu::Jeu::Plaques28;
    std::size_t Max = static_cast<std::size_t>(-1); // --toutes: solutions written at most
    bool Compter = false; // --carte: count the distinct exact solutions of each target
    bool JeuDonne = false; // --batch: --jeu was given, and a line's code must be of that game
    int Force = 0; // --adversaire: ForceMin to ForceMax
    std::optional<std::uint64_t> Graine
        = std::nullopt; // --adversaire: no value, one drawn each time
    int Secondes = SecondesAdversaire; // --adversaire: the round's clock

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

// A solution's lines, as --toutes writes them and as JSON gives them: a plate alone has no step and
// is written as itself.
std::vector<std::string> LignesSolution(const analyse::Solution &solution);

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
