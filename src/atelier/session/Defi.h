// The daily challenge: three timed puzzles of rising level, the same for everyone on a date. No
// toolkit here.
//
// The rule of a date: an MT19937 seeded with the number 1YYYYMMDD (120261217 for 17 December 2026)
// draws puzzles of the 28-plate game as TirerAuHasard does with any number of large plates; the
// first puzzle is the first one drawn of level NiveauxDefi[0], the second the next one of level
// NiveauxDefi[1], the third the next one of level NiveauxDefi[2], the same generator going on.
// The puzzles of a date change only if the draws or the levels' thresholds do.
#pragma once

#include "Tirages.h"

#include <array>

namespace atelier {

inline constexpr int NbEpreuves = 3;
inline constexpr std::array<int, NbEpreuves> NiveauxDefi {2, 3, 4};
// Each puzzle's countdown, the same for everyone.
inline constexpr int SecondesEpreuve = 60;
inline constexpr jeu::Jeu RegleDefi = jeu::Jeu::Plaques28;

struct Epreuve
{
    Donne Probleme;
    int Niveau = 0;
};

std::array<Epreuve, NbEpreuves> DefiDuJour(int annee, int mois, int jour);

} // namespace atelier
