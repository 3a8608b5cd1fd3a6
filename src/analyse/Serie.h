// A series: puzzles everyone plays alike, from a short code that a club passes on by hand. No
// toolkit here.
//
// A series is a rule, a list of levels, a countdown and a seed: puzzle k is the next draw of level
// Niveaux[k] (TirerDuNiveau with any number of large plates), from one MT19937 seeded with the
// seed and going on from puzzle to puzzle. The daily challenge is the series of the day.
#pragma once

#include "Difficulte.h"
#include "Tirages.h"
#include "jeu/Code.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace analyse {

inline constexpr int SerieMin = 5, SerieMax = 20;
// Levels rising from 1 to 5 across the series.
inline constexpr int NiveauxCroissants = 0;
// The countdowns a created series may have, in seconds.
inline constexpr std::array<int, 6> DureesSerie {30, 40, 45, 60, 90, 120};

struct Serie
{
    jeu::Jeu Regle = jeu::Jeu::Plaques28;
    std::vector<int> Niveaux; // one per puzzle
    int Secondes = 60; // each puzzle's countdown
    std::uint32_t Graine = 0;
};

struct EpreuveSerie
{
    Donne Probleme;
    int Niveau = 0;
};

std::vector<EpreuveSerie> EpreuvesDe(const Serie &serie);

// What a series' code holds: 5 to 20 puzzles of one level (1 to 5) or of rising levels, a
// countdown of DureesSerie, a rule and a seed.
struct ParametresSerie
{
    int Nombre = 10;
    int Niveau = NiveauxCroissants;
    int Secondes = 60;
    jeu::Jeu Regle = jeu::Jeu::Plaques28;
    std::uint32_t Graine = 0;

    bool operator==(const ParametresSerie &) const = default;
};

// True when every field is one a code can hold.
bool ParametresValides(const ParametresSerie &parametres);

// The levels spread evenly from 1 to 5 for NiveauxCroissants.
Serie SerieDe(const ParametresSerie &parametres);

inline constexpr std::size_t LongueurCodeSerie = 10;

// The code of valid parameters: LongueurCodeSerie letters and digits of jeu::AlphabetCode, the
// first nine writing in base 32 ((((Nombre − 5) × 6 + Niveau) × 6 + the countdown's rank in
// DureesSerie) × 2 + rule, 0 for 28 plates) × 2³² + Graine, the last a check character computed as
// a puzzle's is (jeu::Controle); empty for invalid parameters.
std::string CoderSerie(const ParametresSerie &parametres);

// The parameters that `code` writes, or why it is none (AucunTirage: a number that is no series).
// Small letters read as capitals, O as 0, I and L as 1.
std::variant<ParametresSerie, jeu::RefusCode> DecoderSerie(std::string_view code);

// The sentence that refuses `code` for that reason, in the reader's language.
std::string ExpliquerRefusSerie(
    jeu::RefusCode motif, std::string_view code, jeu::Traduction traduction = jeu::EnFrancais);

// The daily challenge, the same for everyone on a date: three puzzles of rising levels of the
// 28-plate game, a minute each, from the seed 1YYYYMMDD (120261217 for 17 December 2026). The
// puzzles of a date change only if the draws or the levels' thresholds do.
inline constexpr std::array<int, 3> NiveauxDuJour {2, 3, 4};
inline constexpr int SecondesDuJour = 60;
inline constexpr jeu::Jeu RegleDuJour = jeu::Jeu::Plaques28;
Serie SerieDuJour(int annee, int mois, int jour);

} // namespace analyse
