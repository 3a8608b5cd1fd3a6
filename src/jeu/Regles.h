// The rules of the numbers game, which every program and library of Calcivore takes from here:
// the plates and their copies in the 28-plate and 24-plate games, which plates are large, the
// target range, what a draw is and which draws a game allows. No toolkit here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace jeu {

// ---- Plates ----------------------------------------------------------------------------------

inline constexpr int NbPlaques = 6;

// Six plate values, in any order unless a routine says otherwise.
using Tirage = std::array<std::int32_t, NbPlaques>;

// The small plates are 1 to 10; the large ones these four.
inline constexpr std::int32_t PlusGrandePetite = 10;
inline constexpr std::array<std::int32_t, 4> ValeursGrandes {25, 50, 75, 100};

// Every plate value, increasing: the small ones, then the large ones.
inline constexpr std::array<std::int32_t, PlusGrandePetite + ValeursGrandes.size()> Valeurs = [] {
    std::array<std::int32_t, PlusGrandePetite + ValeursGrandes.size()> valeurs {};
    for (std::int32_t v = 1; v <= PlusGrandePetite; ++v)
        valeurs[static_cast<std::size_t>(v - 1)] = v;
    for (std::size_t i = 0; i < ValeursGrandes.size(); ++i)
        valeurs[PlusGrandePetite + i] = ValeursGrandes[i];
    return valeurs;
}();

constexpr bool EstGrande(std::int32_t valeur)
{
    for (const std::int32_t grande : ValeursGrandes)
        if (valeur == grande)
            return true;
    return false;
}

constexpr bool EstPlaque(std::int32_t valeur)
{
    return (valeur >= 1 && valeur <= PlusGrandePetite) || EstGrande(valeur);
}

// ---- Games -----------------------------------------------------------------------------------

// The two common games, named by their number of plates: two of each value (28 plates, the
// window's), or two of each small value and one of each large one (24 plates).
enum class Jeu { Plaques28 = 28, Plaques24 = 24 };

// Both, in the order a list of the games offers them.
inline constexpr std::array<Jeu, 2> Jeux {Jeu::Plaques28, Jeu::Plaques24};

// The game with that many plates, if there is one.
constexpr std::optional<Jeu> JeuAPlaques(std::int64_t nombre)
{
    if (nombre == static_cast<int>(Jeu::Plaques28))
        return Jeu::Plaques28;
    if (nombre == static_cast<int>(Jeu::Plaques24))
        return Jeu::Plaques24;
    return std::nullopt;
}

// How many plates of `valeur` the game holds: 0 for a value that is no plate.
constexpr int Exemplaires(std::int32_t valeur, Jeu jeu)
{
    if (!EstPlaque(valeur))
        return 0;
    return EstGrande(valeur) && jeu == Jeu::Plaques24 ? 1 : 2;
}

// How many plates the game holds in all.
constexpr int NbPlaquesDu(Jeu jeu)
{
    int total = 0;
    for (const std::int32_t valeur : Valeurs)
        total += Exemplaires(valeur, jeu);
    return total;
}

// True when the six values can be drawn from the game's plates.
bool TiragePossible(const Tirage &plaques, Jeu jeu);

// Which plates of the game a random draw takes from.
enum class Sorte { Toutes, Petites, Grandes };

// The game's plates of that sort, one entry a plate, in increasing order (1, 1, 2, 2, ...).
std::vector<std::int32_t> Reserve(Jeu jeu, Sorte sorte = Sorte::Toutes);

// Every distinct draw of the game, each sorted, in increasing order of their sorted plates.
std::vector<Tirage> TousLesTirages(Jeu jeu);

// In how many ways the draw can be taken from the game's plates, telling apart the copies of a
// value: the product over the values of C(copies, taken). 0 for a draw the game does not allow.
std::uint64_t FaconsDeTirer(const Tirage &plaques, Jeu jeu);

// Equal plates are interchangeable, so a set of plates (bit p for plaques[p]) has one canonical
// form: for each value it takes as many plates of that value as the set does, from the lowest
// positions holding it. Two sets of the same values have the same canonical form.
unsigned MasqueCanonique(const Tirage &plaques, unsigned masque);

// ---- Operations ------------------------------------------------------------------------------

enum class Operation { Addition, Soustraction, Multiplication, Division };

// Why an operation on two positive integers is not a step of the game.
enum class Refus { Aucun, NonPositif, Inexacte };

struct Resultat
{
    std::int64_t Valeur = 0; // when Refus is Aucun
    Refus Motif = Refus::Aucun;
};

// Every step of a calculation gives a positive integer: a subtraction must leave more than 0 and a
// division must leave no remainder. `a` and `b` are positive.
constexpr Resultat Calculer(std::int64_t a, Operation operation, std::int64_t b)
{
    switch (operation) {
    case Operation::Addition:
        return {a + b};
    case Operation::Soustraction:
        return a > b ? Resultat {a - b} : Resultat {0, Refus::NonPositif};
    case Operation::Multiplication:
        return {a * b};
    case Operation::Division:
        break;
    }
    return a % b == 0 ? Resultat {a / b} : Resultat {0, Refus::Inexacte};
}

// The sign the solver and the checker write: + - * :
constexpr char Signe(Operation operation)
{
    constexpr char Signes[] = {'+', '-', '*', ':'};
    return Signes[static_cast<int>(operation)];
}

// ---- Targets ---------------------------------------------------------------------------------

inline constexpr std::int32_t CibleMin = 100;
inline constexpr std::int32_t CibleMax = 999;
inline constexpr int NbCibles = CibleMax - CibleMin + 1;

constexpr bool CibleValide(std::int64_t cible)
{
    return cible >= CibleMin && cible <= CibleMax;
}

} // namespace jeu
