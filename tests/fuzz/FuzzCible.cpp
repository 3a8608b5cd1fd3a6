// The target reader against a second reading written straight from the rules of the syntax:
// both must accept the same texts with the same value, and the target must be that value when it
// lies from 100 to 999.
#include "commandes/Commandes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The value of character c as a digit, whatever the radix; -1 for a character that is no digit.
int Chiffre(unsigned char c)
{
    static const std::string Chiffres = "0123456789abcdef";
    const unsigned char minuscule = c >= 'A' && c <= 'F' ? static_cast<unsigned char>(c + 32) : c;
    const auto place = Chiffres.find(static_cast<char>(minuscule));
    return place == std::string::npos ? -1 : static_cast<int>(place);
}

// Longer than 255 bytes: refused. Then blanks and tabs, a sign, a radix prefix, and digits of the
// radix up to the end, at least one. Base 10 is signed 32-bit; the other radices take any 32-bit
// pattern and read it as two's complement.
std::optional<std::int32_t> SecondeLecture(std::string_view texte)
{
    if (texte.size() > 255)
        return std::nullopt;
    while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t'))
        texte.remove_prefix(1);
    bool negatif = false;
    if (!texte.empty() && (texte.front() == '+' || texte.front() == '-')) {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    struct Prefixe
    {
        std::string_view Texte;
        int Base;
    };
    // "0x" before "x" is irrelevant here, but "0x" must win over a leading zero of base 10.
    constexpr Prefixe Prefixes[]
        = {{"0x", 16}, {"0X", 16}, {"$", 16}, {"x", 16}, {"X", 16}, {"%", 2}, {"&", 8}};
    int base = 10;
    for (const Prefixe &p : Prefixes)
        if (texte.starts_with(p.Texte)) {
            base = p.Base;
            texte.remove_prefix(p.Texte.size());
            break;
        }
    if (texte.empty())
        return std::nullopt;
    // Held back at 2^40 once past it: already too large, and the digits must still be checked.
    constexpr std::uint64_t Plafond = std::uint64_t {1} << 40;
    std::uint64_t magnitude = 0;
    for (const char c : texte) {
        const int chiffre = Chiffre(static_cast<unsigned char>(c));
        if (chiffre < 0 || chiffre >= base)
            return std::nullopt;
        magnitude = std::min(
            Plafond, magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(chiffre));
    }
    const std::uint64_t limite = base == 10 ? (negatif ? 2147483648U : 2147483647U) : 4294967295U;
    if (magnitude > limite)
        return std::nullopt;
    const auto motif = static_cast<std::uint32_t>(negatif ? 0 - magnitude : magnitude);
    return static_cast<std::int32_t>(motif);
}

[[noreturn]] void Echec(std::string_view texte, const char *quoi)
{
    std::fprintf(stderr, "désaccord (%s) sur %zu octets\n", quoi, texte.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char *>(donnees), taille);
    const std::optional<std::int32_t> lue = commandes::ConvertirEntier(texte);
    if (lue != SecondeLecture(texte))
        Echec(texte, "ConvertirEntier");
    const bool cible = lue && *lue >= jeu::CibleMin && *lue <= jeu::CibleMax;
    if (commandes::LireCible(texte) != (cible ? lue : std::nullopt))
        Echec(texte, "LireCible");
    return 0;
}
