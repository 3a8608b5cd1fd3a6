// calcivore-solve --verifier: checks a player's calculation, read on standard input, against the
// draw given as arguments, and compares it with the best the draw can do.
#pragma once

#include "Sorties.h"
#include "Tirage.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct CommandeVerification
{
    std::vector<std::string> Textes; // the six plates, then the target, as written
    bool Json = false;
    bool Conseil = false; // the comment on what the answer could have been, after the verdict

    bool operator==(const CommandeVerification &) const = default;
};

// Checks the calculation on standard input and writes the verdict; the exit status.
int Executer(const CommandeVerification &commande);

// Reads the calculation from `entree` (at most the checker's length and one byte more: a longer
// text is refused without reading the rest) and gives the verdict as text lines or, with `json`,
// as one JSON object on one line: valide, erreur (ligne, motif, raison), valeur, difference,
// points, meilleure_difference, and with `conseil` the comment's lines, conseil, and the codes of
// its techniques, conseil_techniques. The status: 0 accepted, 1 refused calculation, 2 refused
// draw or unreadable input.
Sortie Verifier(std::span<const std::string_view, NbChamps> textes, bool json, std::FILE *entree,
    bool conseil = false);

} // namespace cli
