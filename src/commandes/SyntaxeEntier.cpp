// The syntax of an integer typed by the user.
#include "Commandes.h"

namespace commandes {

namespace {

    int ValeurChiffre(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 10;
        return 99; // no digit of any radix
    }

} // namespace

std::optional<std::int32_t> ConvertirEntier(std::string_view texte)
{
    if (texte.size() > 255)
        return std::nullopt;

    std::size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;

    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        negatif = texte[i] == '-';
        ++i;
    }

    int base = 10;
    if (i < texte.size()) {
        const char c = texte[i];
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16;
            ++i;
        } else if (c == '0' && i + 1 < texte.size()
            && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
            base = 16;
            i += 2;
        } else if (c == '%') {
            base = 2;
            ++i;
        } else if (c == '&') {
            base = 8;
            ++i;
        }
    }

    while (i + 1 < texte.size() && texte[i] == '0')
        ++i; // leading zeros, never the last character

    if (i >= texte.size())
        return std::nullopt;

    // Base 10 is signed; the other radices read all 32 bits.
    const std::uint64_t limite = base == 10 ? (negatif ? 2147483648U : 2147483647U) : 4294967295U;
    std::uint64_t magnitude = 0;
    for (; i < texte.size(); ++i) {
        const int chiffre = ValeurChiffre(texte[i]);
        if (chiffre >= base)
            return std::nullopt;
        magnitude
            = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(chiffre);
        if (magnitude > limite)
            return std::nullopt;
    }

    // Two's complement on 32 bits, so that eight F give -1 and the negation of the smallest value
    // is itself.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negatif)
        bits = ~bits + 1U;
    return static_cast<std::int32_t>(bits);
}

std::optional<std::int32_t> LireCible(std::string_view texte)
{
    const auto valeur = ConvertirEntier(texte);
    if (!valeur || !jeu::CibleValide(*valeur))
        return std::nullopt;
    return valeur;
}

} // namespace commandes
