// The computer opponent's model (see Adversaire.h and docs/adversaire.md).
#include "Adversaire.h"

#include "Hasard.h"
#include "jeu/Textes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace analyse {

namespace {

    // Per strength, from ForceMin: the median time, in seconds, of finding a two-plate solution of
    // cost zero, and the chance of overlooking a value's six-plate solutions.
    struct Reglage
    {
        double Mediane;
        double ManqueSix;
    };
    constexpr std::array<Reglage, ForceMax - ForceMin + 1> Reglages {{
        {9.0, 0.95},
        {6.0, 0.75},
        {4.0, 0.5},
        {2.6, 0.28},
        {1.6, 0.08},
    }};
    // The median is multiplied by e^ParPlaque for each plate beyond two, by e^ParCout for each unit
    // of cost (Ensembles.h); a draw's logarithm strays from the median's by EcartLog times a
    // standard normal.
    constexpr double ParPlaque = 0.45;
    constexpr double ParCout = 0.05;
    constexpr double EcartLog = 0.7;

    // The chance of overlooking a value's solutions of `n` plates: none for two, ManqueSix for six,
    // growing faster as the plates add up.
    double ChanceManque(int n, const Reglage &reglage)
    {
        const double part = std::clamp((n - 2) / double(NbPlaques - 2), 0.0, 1.0);
        return reglage.ManqueSix * part * part;
    }

    // In (0, 1), 53 random bits.
    double Uniforme01(Hasard &hasard)
    {
        constexpr std::uint64_t Pas = std::uint64_t {1} << 53;
        return (static_cast<double>(hasard.Sous(Pas)) + 0.5) / static_cast<double>(Pas);
    }

    // A standard normal, by Box and Muller.
    double Normale(Hasard &hasard)
    {
        const double u = Uniforme01(hasard);
        const double v = Uniforme01(hasard);
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
    }

    // A solution that multiplies or divides by a plate 1 to no effect: true of none that a person
    // would give while a plainer one makes the same value.
    bool Rembourree(const Solution &solution)
    {
        for (const std::string &etape : solution.Etapes)
            if (etape.find(" * 1 =") != std::string::npos
                || etape.find(" : 1 =") != std::string::npos || etape.starts_with("1 * "))
                return true;
        return false;
    }

} // namespace

const char *NomForce(int force)
{
    return jeu::phrases::NomsForces[std::clamp(force, ForceMin, ForceMax) - ForceMin];
}

std::vector<ValeurVisee> ValeursVisees(const Tirage &plaques, std::int32_t cible)
{
    // More than kept, so that padded ones can make way.
    constexpr std::size_t Demandees = 3 * SolutionsParValeur;
    std::vector<ValeurVisee> valeurs;
    const auto ajouter = [&](const Toutes &toutes, std::int32_t valeur) {
        ValeurVisee visee;
        visee.Difference = toutes.Difference;
        for (const bool rembourrees : {false, true})
            for (const Solution &s : toutes.Solutions)
                if (s.Valeur == valeur && Rembourree(s) == rembourrees
                    && visee.Solutions.size() < SolutionsParValeur)
                    visee.Solutions.push_back(s);
        if (!visee.Solutions.empty())
            valeurs.push_back(std::move(visee));
    };
    const Toutes optimum = ChercherToutes(plaques, cible, 2 * Demandees);
    // The two values equally close to the target come apart.
    ajouter(optimum, cible - optimum.Difference);
    if (optimum.Difference > 0)
        ajouter(optimum, cible + optimum.Difference);
    for (std::int32_t d = optimum.Difference + 1; d <= EcartVoisin; ++d)
        for (const std::int32_t valeur : {cible - d, cible + d})
            if (valeur >= 1) {
                Toutes voisine = ChercherToutes(plaques, valeur, Demandees);
                if (voisine.Difference == 0) {
                    voisine.Difference = d;
                    ajouter(voisine, valeur);
                }
            }
    return valeurs;
}

PlanAdversaire PlanifierAdversaire(
    const std::vector<ValeurVisee> &valeurs, int force, std::uint64_t graine)
{
    const Reglage &reglage
        = Reglages[static_cast<std::size_t>(std::clamp(force, ForceMin, ForceMax) - ForceMin)];
    // The same draws at every strength, in the same order, so that a stronger player finds each
    // value sooner and overlooks fewer: the strengths keep their order puzzle by puzzle.
    Hasard hasard(graine);
    std::vector<Trouvaille> vues;
    for (const ValeurVisee &valeur : valeurs) {
        // One draw decides how far the player sees for this value: what it overlooks with n
        // plates, it overlooks with more.
        const double perspicacite = Uniforme01(hasard);
        const Solution *premiere = nullptr;
        double secondes = 0;
        for (const Solution &s : valeur.Solutions) {
            const double ecart = Normale(hasard);
            if (perspicacite < ChanceManque(s.NbPlaques, reglage))
                continue;
            const double t = reglage.Mediane
                * std::exp(
                    ParPlaque * std::max(s.NbPlaques - 2, 0) + ParCout * s.Cout + EcartLog * ecart);
            if (!premiere || t < secondes) {
                premiere = &s;
                secondes = t;
            }
        }
        if (premiere)
            vues.push_back({*premiere, valeur.Difference, secondes});
    }
    std::stable_sort(vues.begin(), vues.end(), [](const Trouvaille &a, const Trouvaille &b) {
        return std::tie(a.Secondes, a.Difference) < std::tie(b.Secondes, b.Difference);
    });

    PlanAdversaire plan;
    for (Trouvaille &t : vues) {
        if (!plan.Trouvailles.empty() && t.Difference >= plan.Trouvailles.back().Difference)
            continue;
        plan.Trouvailles.push_back(std::move(t));
        if (plan.Trouvailles.back().Difference == 0)
            break;
    }
    return plan;
}

PlanAdversaire PlanifierAdversaire(
    const Tirage &plaques, std::int32_t cible, int force, std::uint64_t graine)
{
    return PlanifierAdversaire(ValeursVisees(plaques, cible), force, graine);
}

const Trouvaille *ReponseA(const PlanAdversaire &plan, double secondes)
{
    const Trouvaille *reponse = nullptr;
    for (const Trouvaille &t : plan.Trouvailles) {
        if (t.Secondes > secondes)
            break;
        reponse = &t;
    }
    return reponse;
}

} // namespace analyse
