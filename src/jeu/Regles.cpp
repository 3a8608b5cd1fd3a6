/*
 * Decides which draws a game allows, lists them and counts the ways to take them, with Exemplaires
 * as the one source for the copies of each value. A draw is handled as a collection of values
 * whose order does not matter, except in MasqueCanonique, where positions are what the bits name.
 */
#include "Regles.h"

#include <algorithm>

namespace jeu {

bool TiragePossible(const Tirage &plaques, Jeu jeu)
{
    // A value that is no plate is refused too: it occurs at least once and Exemplaires gives 0.
    return std::all_of(plaques.begin(), plaques.end(), [&](std::int32_t valeur) {
        return std::count(plaques.begin(), plaques.end(), valeur) <= Exemplaires(valeur, jeu);
    });
}

std::vector<std::int32_t> Reserve(Jeu jeu, Sorte sorte)
{
    std::vector<std::int32_t> plaques;
    for (const std::int32_t valeur : Valeurs) {
        if ((sorte == Sorte::Petites && EstGrande(valeur))
            || (sorte == Sorte::Grandes && !EstGrande(valeur)))
            continue;
        plaques.insert(plaques.end(), static_cast<std::size_t>(Exemplaires(valeur, jeu)), valeur);
    }
    return plaques;
}

namespace {

    // Fills places `place` on of `tirage` with values from Valeurs[depuis] on, non-decreasing.
    void Completer(
        Jeu jeu, std::size_t depuis, Tirage &tirage, std::size_t place, std::vector<Tirage> &tous)
    {
        if (place == tirage.size()) {
            tous.push_back(tirage);
            return;
        }
        // Starting at `depuis` itself lets a value repeat, and never going back below it yields
        // each draw once, in increasing order.
        for (std::size_t i = depuis; i < Valeurs.size(); ++i) {
            const std::int32_t v = Valeurs[i];
            // Counts only the places already filled: the later ones may still hold values from an
            // earlier branch.
            const auto pris = std::count(tirage.begin(), tirage.begin() + place, v);
            if (pris >= Exemplaires(v, jeu))
                continue;
            tirage[place] = v;
            Completer(jeu, i, tirage, place + 1, tous);
        }
    }

} // namespace

std::vector<Tirage> TousLesTirages(Jeu jeu)
{
    std::vector<Tirage> tous;
    Tirage tirage {};
    Completer(jeu, 0, tirage, 0, tous);
    return tous;
}

std::uint64_t FaconsDeTirer(const Tirage &plaques, Jeu jeu)
{
    if (!TiragePossible(plaques, jeu))
        return 0;
    std::uint64_t facons = 1;
    for (const std::int32_t valeur : Valeurs) {
        // For 1, 1, 2, 3, 25, 50 the product is 1 × 2 × 2 × 2 × 2 = 16 with 28 plates, but 4 with
        // 24.
        const auto prises = std::count(plaques.begin(), plaques.end(), valeur);
        // C(copies, prises) with copies at most 2: 1, copies, or 1.
        facons *= prises == 1 ? static_cast<std::uint64_t>(Exemplaires(valeur, jeu)) : 1;
    }
    return facons;
}

unsigned MasqueCanonique(const Tirage &plaques, unsigned masque)
{
    unsigned canonique = 0;
    for (std::size_t p = 0; p < plaques.size(); ++p) {
        if ((masque >> p & 1U) == 0)
            continue;
        // Takes the lowest position of the same value that the canonical form still lacks.
        for (std::size_t q = 0; q < plaques.size(); ++q)
            if (plaques[q] == plaques[p] && (canonique >> q & 1U) == 0) {
                // With plates 7, 3, 7, ... the set holding only position 2 becomes the one holding
                // only position 0. A free position is always found, since the set has no more
                // plates of a value than the draw.
                canonique |= 1U << q;
                break;
            }
    }
    return canonique;
}

} // namespace jeu
