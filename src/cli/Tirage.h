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
inline constexpr std::size_t NbChamps = jeu::NbPlaques + 1;

inline constexpr jeu::PhraseFixe PhraseChamps {
    "Une ligne doit contenir %1 nombres séparés par des "
    "blancs : les %2 plaques puis le nombre à atteindre.",
    {jeu::MotDuNombre(NbChamps), jeu::MotDuNombre(jeu::NbPlaques)}};
inline constexpr std::string_view MessageChamps = PhraseChamps;

// How plates that make no draw of the game are refused.
enum class RefusPlaques {
    // As the window refuses them (commandes::MessagePlaques), whatever is wrong: the window's
    // search answers as the window.
    CommeLaFenetre,
    // A text that is no plain decimal number as the window; otherwise by the sentence that says
    // which plate the game lacks (jeu::TirageImpossible): the analyses, the checker, the codes.
    Explique,
};

struct Donnees
{
    jeu::Tirage Plaques {}; // non-decreasing, as the window's walk of the boxes gives them
    std::int32_t Cible = 0;
};

// The draw of `regle` that the seven texts (six plates, then the target) designate, or the message
// that refuses them. The target is checked first, as in the window. A plate is a plain decimal
// number without sign, blank or leading zero; the six of them must be a draw of `regle`.
std::variant<Donnees, std::string> LireDonnees(
    std::span<const std::string_view, NbChamps> textes, jeu::Jeu regle, RefusPlaques refus);

// The six sorted plates that the texts designate, or the message that refuses them.
std::variant<jeu::Tirage, std::string> LirePlaques(
    std::span<const std::string_view, jeu::NbPlaques> textes, jeu::Jeu regle, RefusPlaques refus);

// The same in the texts' order.
std::variant<jeu::Tirage, std::string> LirePlaquesDansLOrdre(
    std::span<const std::string_view, jeu::NbPlaques> textes, jeu::Jeu regle, RefusPlaques refus);

// The fields of one batch line, separated by blanks and tabs. Only the first NbChamps + 1 are
// returned: enough to tell that a line has too many.
std::vector<std::string_view> DecouperLigne(std::string_view ligne);

} // namespace cli
