// The puzzle setter: a draw and a target with a wanted property, reproducible from a seed.
//
// The rule, fixed so that a seed gives the same problem on every machine and library:
// - The generator is std::mt19937_64 seeded with the seed (its output is fixed by the C++
//   standard). A whole number below n is taken from its next outputs by rejection: an output x is
//   kept when x < 2^64 - (2^64 mod n), and the number is x mod n.
// - The draws are tried one after the other without repetition, each chosen among the distinct
//   draws not yet tried (TousLesTirages, kept to those with the wanted number of large plates) with
//   a chance proportional to the number of ways of taking it from the plates of the game: the first
//   draw is distributed as a real draw of six plates, by hand, would be. A draw's weight is the
//   product, over its values, of the number of ways of choosing its copies among the game's.
// - In a draw, the targets that pass the cheap tests (from the map of the draw) are visited in a
//   random order (Fisher-Yates), and the first one that has the property is the problem: each
//   target with the property is equally likely.
// - When every draw has been tried, no problem has the property.
#pragma once

#include "Analyse.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace analyse {

struct Exigences
{
    Jeu Regles = Jeu::Plaques28;
    // Exactly one distinct solution of the closest value (the exact count, unless Approche).
    bool Unique = false;
    // An exact count exists and every solution of it uses all six plates.
    bool Six = false;
    // No exact count, and a best difference of at most this (1 or more).
    std::optional<int> Approche;
    // How many of the plates are 25, 50, 75 or 100.
    std::optional<int> Grandes;
    // The difficulty level (Difficulte.h), NiveauFacile to NiveauExpert.
    std::optional<int> Niveau;
};

struct Probleme
{
    Tirage Plaques {}; // sorted
    std::int32_t Cible = 0;
};

enum class IssueGeneration {
    Trouve, // Resultat holds the problem
    Aucun, // every draw was tried: no problem has the property
    Interrompu // the caller asked to stop
};

struct Generation
{
    IssueGeneration Issue = IssueGeneration::Aucun;
    Probleme Resultat; // when Trouve
    std::size_t TiragesEssayes = 0;
};

// Asked between draws; returning true stops the search.
using Arret = std::function<bool()>;

// The problem the seed gives for the demands. Demands that contradict each other (Six with
// Approche) are only found out by trying every draw: callers refuse them first.
Generation Generer(const Exigences &exigences, std::uint64_t graine, const Arret &arret = {});

} // namespace analyse
