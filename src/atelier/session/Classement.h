// The player's rating: Glicko-2 (Mark Glickman, "Example of the Glicko-2 system"), a rating, its
// uncertainty and its volatility, updated after each timed round and each duel. Pure C++: only the
// workshop keeps a rating, but nothing here needs Qt. The method and its mapping:
// docs/classement.md.
#pragma once

#include <vector>

namespace atelier {

struct Cote
{
    double Valeur = 1500; // the rating
    double Ecart
        = 350; // its deviation: twice it either side holds the true rating, 95 times in 100
    double Volatilite = 0.06; // how much the rating is expected to move

    bool operator==(const Cote &) const = default;
};

// One result of a rating period: the opponent's rating and deviation, and the player's score
// against it (0 lost, 0.5 drawn, 1 won, or any share in between).
struct Rencontre
{
    double ValeurAdverse = 1500;
    double EcartAdverse = 0;
    double Score = 0;
};

// The system's constraint on the change of volatility over time: Glickman suggests 0.3 to 1.2.
inline constexpr double TauParDefaut = 0.5;

// The rating after one period holding `rencontres` (all played against the rating before it). With
// none, only the deviation grows, as it does for a player who has not played.
Cote MettreAJour(
    const Cote &cote, const std::vector<Rencontre> &rencontres, double tau = TauParDefaut);

// A timed round as a game: the puzzle is an opponent whose rating follows its level (1 to 5), and
// the round's points (0 to 10, the television rule less the hints) are the score, a tenth a point.
Rencontre RencontrePuzzle(int niveau, int points);

// A duel as a game: the computer at strength `force` (1 to 5) as an opponent, `score` the player's
// share of the match (1 won, 0.5 drawn, 0 lost).
Rencontre RencontreDuel(int force, double score);

} // namespace atelier
