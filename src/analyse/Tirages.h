// Drawing a game for the workshop and the command line: at random, with a chosen number of large
// plates, or the draw of the day, the same for everyone on a calendar date. No toolkit here.
#pragma once

#include "jeu/Regles.h"

#include <cstdint>
#include <random>

namespace analyse {

struct Donne
{
    jeu::Tirage Plaques {}; // non-decreasing
    std::int32_t Cible = 0;

    bool operator==(const Donne &) const = default;
};

// Any number of large plates: the six are drawn from the whole set.
inline constexpr int GrandesAuHasard = -1;

// A number from 0 to n - 1 (n > 0), the same on every platform: the generator's 32-bit output
// modulo n, drawn again while it falls in the incomplete last band.
std::uint32_t Uniforme(std::mt19937 &generateur, std::uint32_t n);

// Six plates drawn without replacement from the plates of `regles`, `nbGrandes` of them (0 to 4)
// among the large ones and the rest among the small ones, or all six from the whole set with
// GrandesAuHasard; then a target. Each set is walked in increasing order (jeu::Reserve), each
// plate chosen by a partial Fisher-Yates shuffle with Uniforme.
Donne TirerAuHasard(std::mt19937 &generateur, jeu::Jeu regles, int nbGrandes);

// TirerAuHasard again and again until the puzzle's difficulty (EvaluerDifficulte) is `niveau`; any
// level with NiveauAuHasard. Each level holds about a fifth of the deals: a few draws, a few
// milliseconds.
inline constexpr int NiveauAuHasard = 0;
Donne TirerDuNiveau(std::mt19937 &generateur, jeu::Jeu regles, int nbGrandes, int niveau);

// The draw of the day: TirerAuHasard with any number of large plates, from an MT19937 seeded with
// the date written as the number YYYYMMDD (20261216 for 16 December 2026).
Donne TirageDuJour(int annee, int mois, int jour, jeu::Jeu regles);

} // namespace analyse
