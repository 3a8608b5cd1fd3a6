/*
 * Draws plates and targets from a generator, every choice going through Uniforme, so that one seed
 * and one sequence of calls give one sequence of deals. TirerAuHasard takes its numbers in a fixed
 * order, plates then target; TirerDuNiveau repeats it until the level fits, and TirageDuJour runs
 * it once on a generator seeded with the date. Changing the number or the order of the draws
 * therefore changes the deal of each date.
 */
#include "Tirages.h"

#include "Difficulte.h"

#include <algorithm>
#include <vector>

namespace analyse {

namespace {

    // Takes `nombre` plates out of `reserve` by a partial Fisher-Yates shuffle.
    void Prendre(std::mt19937 &generateur, std::vector<std::int32_t> reserve, int nombre,
        std::vector<std::int32_t> &plaques)
    {
        for (int i = 0; i < nombre; ++i) {
            const auto reste
                = static_cast<std::uint32_t>(reserve.size()) - static_cast<std::uint32_t>(i);
            // The places before i are already taken, so j falls between i and the last place.
            // `nombre` must not exceed the reserve's size, or `reste` would reach 0, which
            // Uniforme cannot take.
            const std::size_t j = static_cast<std::size_t>(i) + Uniforme(generateur, reste);
            std::swap(reserve[static_cast<std::size_t>(i)], reserve[j]);
            plaques.push_back(reserve[static_cast<std::size_t>(i)]);
        }
    }

} // namespace

std::uint32_t Uniforme(std::mt19937 &generateur, std::uint32_t n)
{
    const std::uint64_t etendue = std::uint64_t {1} << 32;
    // The largest multiple of n within 2^32, which needs 64 bits. With n = 10 it is 4294967290:
    // the six outputs from there up are drawn again, and each remainder keeps an equal share.
    const std::uint64_t limite = etendue - etendue % n;
    for (;;) {
        const std::uint64_t x = generateur();
        if (x < limite)
            return static_cast<std::uint32_t>(x % n);
    }
}

Donne TirerAuHasard(std::mt19937 &generateur, jeu::Jeu regles, int nbGrandes)
{
    std::vector<std::int32_t> plaques;
    if (nbGrandes == GrandesAuHasard) {
        Prendre(generateur, jeu::Reserve(regles), jeu::NbPlaques, plaques);
    } else {
        // Counts out of range are brought back to the nearest bound; GrandesAuHasard, -1, has to
        // be tested before, or it would become 0.
        const int n = std::clamp(nbGrandes, 0, static_cast<int>(jeu::ValeursGrandes.size()));
        Prendre(generateur, jeu::Reserve(regles, jeu::Sorte::Grandes), n, plaques);
        Prendre(generateur, jeu::Reserve(regles, jeu::Sorte::Petites), jeu::NbPlaques - n, plaques);
    }
    Donne donne;
    std::sort(plaques.begin(), plaques.end());
    std::copy(plaques.begin(), plaques.end(), donne.Plaques.begin());
    donne.Cible = jeu::CibleMin + static_cast<std::int32_t>(Uniforme(generateur, jeu::NbCibles));
    return donne;
}

Donne TirerDuNiveau(std::mt19937 &generateur, jeu::Jeu regles, int nbGrandes, int niveau)
{
    // `niveau` must be one that these deals can have, since nothing else ends the loop.
    for (;;) {
        const Donne donne = TirerAuHasard(generateur, regles, nbGrandes);
        if (niveau == NiveauAuHasard
            || EvaluerDifficulte(donne.Plaques, donne.Cible, regles).Niveau == niveau)
            return donne;
    }
}

Donne TirageDuJour(int annee, int mois, int jour, jeu::Jeu regles)
{
    std::mt19937 generateur(
        static_cast<std::mt19937::result_type>(annee * 10000 + mois * 100 + jour));
    return TirerAuHasard(generateur, regles, GrandesAuHasard);
}

} // namespace analyse
