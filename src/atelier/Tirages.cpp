/*
 * Draws puzzles: a sorted set of plates taken without replacement and a target from 100 to 999.
 * All chance comes from the generator through Uniforme, so one seed gives one puzzle wherever it
 * runs; the standard library's distributions would not promise that. TirageDuJour relies on this
 * by seeding with the date. The number and order of the draws are therefore part of the result:
 * changing them changes the puzzle of every date.
 */
#include "Tirages.h"

#include <algorithm>
#include <vector>

namespace atelier {

namespace {

    constexpr std::int32_t Grandes[] = {25, 50, 75, 100};

    // Takes `nombre` plates out of `reserve` by a partial Fisher-Yates shuffle.
    void Prendre(std::mt19937 &generateur, std::vector<std::int32_t> reserve, int nombre,
        std::vector<std::int32_t> &plaques)
    {
        // The first i places hold the plates already taken, and j falls on one of those left.
        // `nombre` must not exceed the reserve, or Uniforme would be called with 0. The reserve is
        // a copy, so the caller's stays whole.
        for (int i = 0; i < nombre; ++i) {
            const auto reste
                = static_cast<std::uint32_t>(reserve.size()) - static_cast<std::uint32_t>(i);
            const std::size_t j = static_cast<std::size_t>(i) + Uniforme(generateur, reste);
            std::swap(reserve[static_cast<std::size_t>(i)], reserve[j]);
            plaques.push_back(reserve[static_cast<std::size_t>(i)]);
        }
    }

} // namespace

// A number from 0 to n - 1, each equally likely; n must not be 0.
std::uint32_t Uniforme(std::mt19937 &generateur, std::uint32_t n)
{
    const std::uint64_t etendue = std::uint64_t {1} << 32;
    // Values past the last whole multiple of n are drawn again, as they would favour the small
    // remainders. For n = 900 the limit is 4294966500, and the 796 values above are refused. The
    // limit can be 2^32 itself, hence the 64 bits.
    const std::uint64_t limite = etendue - etendue % n;
    for (;;) {
        const std::uint64_t x = generateur();
        if (x < limite)
            return static_cast<std::uint32_t>(x % n);
    }
}

Donne TirerAuHasard(std::mt19937 &generateur, analyse::Jeu jeu, int nbGrandes)
{
    // Two each of 1 to 10 make 20 small plates; with one or two of each large one the full set has
    // 24 or 28.
    std::vector<std::int32_t> petites;
    for (std::int32_t valeur = 1; valeur <= 10; ++valeur)
        petites.insert(petites.end(), {valeur, valeur});
    std::vector<std::int32_t> grandes;
    for (const std::int32_t valeur : Grandes) {
        grandes.push_back(valeur);
        if (jeu == analyse::Jeu::Plaques28)
            grandes.push_back(valeur);
    }

    std::vector<std::int32_t> plaques;
    // Tested before the clamp below, which would turn this special value into an ordinary count.
    if (nbGrandes == GrandesAuHasard) {
        petites.insert(petites.end(), grandes.begin(), grandes.end());
        Prendre(generateur, petites, analyse::NbPlaques, plaques);
    } else {
        // At most four large plates, even in the set that holds eight.
        const int n = std::clamp(nbGrandes, 0, static_cast<int>(std::size(Grandes)));
        Prendre(generateur, grandes, n, plaques);
        Prendre(generateur, petites, analyse::NbPlaques - n, plaques);
    }
    Donne donne;
    std::sort(plaques.begin(), plaques.end());
    std::copy(plaques.begin(), plaques.end(), donne.Plaques.begin());
    donne.Cible = 100 + static_cast<std::int32_t>(Uniforme(generateur, 900));
    return donne;
}

Donne TirageDuJour(int annee, int mois, int jour, analyse::Jeu jeu)
{
    // Month and day keep two digits each, so two different dates do not share a seed.
    std::mt19937 generateur(
        static_cast<std::mt19937::result_type>(annee * 10000 + mois * 100 + jour));
    return TirerAuHasard(generateur, jeu, GrandesAuHasard);
}

} // namespace atelier
