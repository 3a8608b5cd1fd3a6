// Filling a pattern's %1, %2, ... with values, texts or numbers, at run time (jeu::Remplir) or at
// compile time (PhraseFixe, for the messages that are constants of a program): a sentence that
// carries a figure of the rules takes it from the rules, "entre %1 et %2" from CibleMin and
// CibleMax. No toolkit here.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace jeu {

// A value to put in a pattern: a text, which it refers to, or an integer, written in decimal.
class ValeurPhrase
{
public:
    constexpr ValeurPhrase(std::string_view texte)
        : Texte(texte)
    { }
    constexpr ValeurPhrase(const char *texte)
        : Texte(texte)
    { }
    ValeurPhrase(const std::string &texte)
        : Texte(texte)
    { }
    template <std::integral Entier>
    constexpr ValeurPhrase(Entier nombre)
        : EstNombre(true)
    {
        // The digits from the end of the buffer, then the sign.
        bool negatif = false;
        if constexpr (std::is_signed_v<Entier>)
            negatif = nombre < 0;
        std::uint64_t reste = static_cast<std::uint64_t>(nombre);
        if (negatif)
            reste = 0 - reste;
        do {
            Chiffres[--Debut] = static_cast<char>('0' + reste % 10);
            reste /= 10;
        } while (reste > 0);
        if (negatif)
            Chiffres[--Debut] = '-';
    }

    constexpr std::string_view Vue() const
    {
        return EstNombre ? std::string_view(Chiffres + Debut, sizeof Chiffres - Debut) : Texte;
    }

private:
    std::string_view Texte;
    bool EstNombre = false;
    char Chiffres[21] {};
    std::size_t Debut = sizeof Chiffres;
};

// Walks `motif`, handing `ajouter` each piece of it in turn: its own text, or in place of %n the
// n-th value (from %1 to %9) when there is one. A value that holds "%2" is not read again.
template <typename Ajouter>
constexpr void ParcourirMotif(
    std::string_view motif, std::initializer_list<ValeurPhrase> valeurs, Ajouter &&ajouter)
{
    std::size_t debut = 0;
    for (std::size_t i = 0; i + 1 < motif.size(); ++i) {
        const char suivant = motif[i + 1];
        const auto rang = static_cast<std::size_t>(suivant - '1');
        if (motif[i] != '%' || suivant < '1' || suivant > '9' || rang >= valeurs.size())
            continue;
        ajouter(motif.substr(debut, i - debut));
        ajouter(valeurs.begin()[rang].Vue());
        debut = i + 2;
        ++i;
    }
    ajouter(motif.substr(debut));
}

// A sentence filled at compile time, as Remplir fills one at run time; at most Capacite - 1 bytes,
// which the compiler checks. Kept with a null byte after it, for the C functions that read one.
template <std::size_t Capacite = 192> class PhraseFixe
{
public:
    constexpr PhraseFixe(std::string_view motif, std::initializer_list<ValeurPhrase> valeurs)
    {
        ParcourirMotif(motif, valeurs, [this](std::string_view morceau) { Ajouter(morceau); });
    }

    constexpr operator std::string_view() const { return {Texte, Taille}; }

private:
    constexpr void Ajouter(std::string_view morceau)
    {
        if (Taille + morceau.size() >= Capacite)
            throw "PhraseFixe : la phrase dépasse sa capacité";
        for (const char c : morceau)
            Texte[Taille++] = c;
    }

    char Texte[Capacite] {};
    std::size_t Taille = 0;
};

} // namespace jeu
