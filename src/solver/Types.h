// The solver's records and notifications: what its callers may see without touching its state.
#pragma once

#include "jeu/Regles.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace solveur {

constexpr int NbPositions = jeu::NbPlaques; // plates of a draw, positions 1 to 6
constexpr int NiveauMax = 6;
// Farther than any plate can be from any target (at most 998: plate 1, target 999).
constexpr std::int32_t EcartAucun = jeu::CibleMax + 1;
constexpr int NbOperationsParPaire = 4; // + - * :, in the order a pair forms them

// Designates one stored record: its level (1 to 6) and its 1-based index in that level's table.
// Index 0 designates no record.
struct RefCombinaison
{
    std::uint8_t Niveau = 1;
    std::int32_t Indice = 0;

    friend bool operator==(const RefCombinaison &, const RefCombinaison &) = default;
};

enum class CodeOperation : std::int32_t {
    Addition = 0,
    Soustraction = 1,
    Multiplication = 2,
    Division = 3,
};

// The set of plate positions a record uses: bit p - 1 stands for position p.
using EnsemblePlaques = std::uint8_t;

struct Combinaison
{
    RefCombinaison Gauche; // left operand
    RefCombinaison Droite; // right operand
    EnsemblePlaques Utilisees = 0;
    std::int32_t ValeurGauche = 0;
    CodeOperation Operation = CodeOperation::Addition;
    std::int32_t ValeurDroite = 0;
    std::int32_t Valeur = 0; // ValeurGauche Operation ValeurDroite
};

// Capacity of each level's table, index 0 unused. Level 6 is the single best-so-far slot.
inline constexpr std::array<std::int32_t, NiveauMax + 1> CapaciteNiveau
    = {0, 7, 120, 1800, 27000, 270000, 1};

// True when the record uses plate position p (1 to 6).
inline bool PlaqueUtilisee(const Combinaison &c, int position)
{
    return (c.Utilisees >> (position - 1)) & 1U;
}

// Absolute difference of a and b.
inline std::int32_t Ecart(std::int32_t a, std::int32_t b)
{
    return a >= b ? a - b : b - a;
}

// A progress notification of the search.
struct Progression
{
    int NbPlaques = 1; // the running stage
    std::optional<std::int32_t> NbOperations; // operations examined so far, when given

    friend bool operator==(const Progression &, const Progression &) = default;
};

using PuitsProgression = std::function<void(const Progression &)>;
using PuitsLignes = std::function<void(const std::string &)>;

} // namespace solveur
