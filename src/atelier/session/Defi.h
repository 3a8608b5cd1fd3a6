// The daily challenge: three timed puzzles of rising level, the same for everyone on a date, the
// series of the day (analyse::SerieDuJour). No toolkit here.
#pragma once

#include "Tirages.h"
#include "analyse/Serie.h"

#include <array>

namespace atelier {

inline constexpr int NbEpreuves = static_cast<int>(analyse::NiveauxDuJour.size());
inline constexpr std::array<int, NbEpreuves> NiveauxDefi = analyse::NiveauxDuJour;
// Each puzzle's countdown, the same for everyone.
inline constexpr int SecondesEpreuve = analyse::SecondesDuJour;
inline constexpr jeu::Jeu RegleDefi = analyse::RegleDuJour;

using Epreuve = analyse::EpreuveSerie;

std::array<Epreuve, NbEpreuves> DefiDuJour(int annee, int mois, int jour);

} // namespace atelier
