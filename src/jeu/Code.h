// The short code of a puzzle (its rule, its six plates in the draw's order, its target), to pass a
// puzzle on by hand: 8 letters and digits, the last one a check that refuses a mistyped code
// rather than reading it as another puzzle. No toolkit here.
//
// The first seven characters write, in base 32, the number
//     ((rule × 14⁶ + the plates' indices in Valeurs, the first one weightiest) × 900)
//     + target − CibleMin,
// with the rule 0 for 28 plates and 1 for 24; it stays below 2 × 14⁶ × 900 < 32⁷. The alphabet
// is Crockford's: digits and capital letters without I, L, O and U, which read as 1, 1, 0 and
// nothing. The check character c makes Σ αⁱ·xᵢ = 0 over GF(32), for α a root of x⁵ + x² + 1 and
// xᵢ the value of the i-th character from the end (the check's own weight is α⁰ = 1). The eight
// weights are distinct powers of α (α has order 31), so that any substitution of one character
// changes the sum by αⁱ·e ≠ 0, and the exchange of two different characters, side by side or not,
// by (αⁱ + αʲ)·(xᵢ + xⱼ) ≠ 0: neither can leave a valid code.
#pragma once

#include "Regles.h"
#include "Textes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace jeu {

// A puzzle as its code gives it: the plates keep the order of the draw.
struct Enonce
{
    Jeu Regle = Jeu::Plaques28;
    Tirage Plaques {};
    std::int32_t Cible = CibleMin;

    bool operator==(const Enonce &) const = default;
};

inline constexpr std::size_t LongueurCode = 8;

// The 32 symbols, in the order of their values.
inline constexpr std::string_view AlphabetCode = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// True when the rule allows the plates and the target is one.
bool EnonceValide(const Enonce &enonce);

// The code of a valid puzzle (EnonceValide), in capitals; empty for any other.
std::string Coder(const Enonce &enonce);

// Why a text is not a code, in the order they are looked for.
enum class RefusCode {
    Caractere, // a character other than a digit or a letter of the alphabet (U, a blank, ...)
    Longueur, // not LongueurCode characters
    Controle, // the check does not hold: a character is wrong or two are exchanged
    AucunTirage, // a number that is no puzzle of the rule: three equal plates, say
};

// The value of one character of a code, 0 to 31: small letters read as capitals, O as 0, I and L
// as 1; -1 for a character that is none.
int ValeurSymbole(char caractere);

// The check that ends a code: the value of the character that makes Σ αⁱ·xᵢ = 0 when written after
// characters of values `valeurs`. It catches one wrong character or two exchanged in any code of up
// to 31 characters, its check included, whatever it writes (a puzzle, a series).
unsigned Controle(std::span<const unsigned> valeurs);

// True when a whole code's values, its check last, make the sum 0.
bool ControleJuste(std::span<const unsigned> valeurs);

// A number below 32^(longueur − 1), longueur from 2 to 13, written as a code: its base-32 digits,
// the first weightiest, then the check. Puzzles and series are written so.
std::string EcrireNombreCode(std::uint64_t nombre, std::size_t longueur);

// The number a code of `longueur` characters writes, or why it is none: a character outside the
// alphabet, another length, or the check failing, looked for in that order. Small letters read as
// capitals, O as 0, I and L as 1.
std::variant<std::uint64_t, RefusCode> LireNombreCode(std::string_view code, std::size_t longueur);

// The puzzle that `code` writes. Small letters read as capitals, O as 0, I and L as 1.
std::variant<Enonce, RefusCode> Decoder(std::string_view code);

// The sentence that refuses `code` for that reason, in the reader's language.
std::string ExpliquerRefusCode(
    RefusCode motif, std::string_view code, Traduction traduction = EnFrancais);

} // namespace jeu
