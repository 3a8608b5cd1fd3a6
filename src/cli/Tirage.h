// Reading a draw from the command line or from one line of a batch: six plates in plain decimal,
// then the target in the window's syntax.
#pragma once

#include "commandes/Commandes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

// Six plates and the target.
inline constexpr std::size_t NbChamps = 7;

inline constexpr std::string_view MessageChamps = "Une ligne doit contenir sept nombres séparés "
                                                  "par des blancs : les six plaques puis le nombre "
                                                  "à atteindre.";

struct Donnees
{
    jeu::Tirage Plaques {}; // non-decreasing, as the window's walk of the boxes gives them
    std::int32_t Cible = 0;
};

// The draw that the seven texts (six plates, then the target) designate, or the message that
// refuses them. The target is checked first, as in the window. A plate is a plain decimal number
// without sign, blank or leading zero; the six of them, sorted, must be a possible draw.
std::variant<Donnees, std::string_view> LireDonnees(
    std::span<const std::string_view, NbChamps> textes);

// The six sorted plates that the texts designate, or the message that refuses them.
std::variant<jeu::Tirage, std::string_view> LirePlaques(
    std::span<const std::string_view, jeu::Tirage {}.size()> textes);

// The same in the texts' order, a draw of `regle`.
std::variant<jeu::Tirage, std::string_view> LirePlaquesDansLOrdre(
    std::span<const std::string_view, jeu::Tirage {}.size()> textes,
    jeu::Jeu regle = jeu::Jeu::Plaques28);

// The fields of one batch line, separated by blanks and tabs. Only the first NbChamps + 1 are
// returned: enough to tell that a line has too many.
std::vector<std::string_view> DecouperLigne(std::string_view ligne);

} // namespace cli
