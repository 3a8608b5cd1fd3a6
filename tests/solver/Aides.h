// Helpers shared by the solver's tests.
#pragma once

#include "solver/Solveur.h"

#include <string>
#include <vector>

namespace solveur::test {

// Loads six plates and a target into the module-wide state.
inline void ChargerTirage(const std::array<std::int32_t, NbPositions> &plaques, std::int32_t cible)
{
    for (int p = 1; p <= NbPositions; ++p)
        Plaques[p] = plaques[p - 1];
    NombreAAtteindre = cible;
}

// What one whole search shows: its notifications, the best difference and the step lines.
struct Issue
{
    std::vector<Progression> Notifications;
    std::int32_t Difference = -1;
    std::vector<std::string> Etapes;
};

template <typename Rechercher>
Issue Resoudre(const std::array<std::int32_t, NbPositions> &plaques, std::int32_t cible,
    Rechercher &&rechercher)
{
    ChargerTirage(plaques, cible);
    Issue issue;
    rechercher([&issue](const Progression &p) { issue.Notifications.push_back(p); });
    issue.Difference = MeilleureDifference;
    EcrireSolution(
        MeilleureCombinaison, [&issue](const std::string &l) { issue.Etapes.push_back(l); });
    return issue;
}

inline Issue Resoudre(const std::array<std::int32_t, NbPositions> &plaques, std::int32_t cible)
{
    return Resoudre(
        plaques, cible, [](const PuitsProgression &puits) { RechercherSolution(puits); });
}

} // namespace solveur::test
