// calcivore-solve --verifier: checks a player's calculation, read on standard input, against the
// draw given as arguments, and compares it with the best the draw can do.
#pragma once

#include "Tirage.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace cli {

struct Sortie
{
    int Statut = 0; // 0 accepted, 1 refused calculation, 2 refused draw or unreadable input
    std::string Texte; // for standard output
    std::string Erreur; // for standard error, one line without its newline
};

// Reads the calculation from `entree` (at most the checker's length and one byte more: a longer
// text is refused without reading the rest) and gives the verdict as text lines or, with `json`,
// as one JSON object on one line: valide, erreur (ligne, motif, raison), valeur, difference,
// points, meilleure_difference.
Sortie Verifier(std::span<const std::string_view, NbChamps> textes, bool json, std::FILE *entree);

} // namespace cli
