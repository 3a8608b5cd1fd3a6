// Helpers shared by the solver's tests.
#pragma once

#include "commandes/Commandes.h"
#include "solver/Solveur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solveur::test {

// Loads six plates and a target into the module-wide state.
inline void ChargerTirage(const std::array<std::int32_t, NbPositions> &plaques, std::int32_t cible)
{
    ASSERT_TRUE(ReserverTables());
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

// The search as its callers run it, through the command rules' one answer function.
inline Issue Resoudre(const std::array<std::int32_t, NbPositions> &plaques, std::int32_t cible)
{
    const auto reponse = commandes::Resoudre(plaques, cible);
    if (!reponse) {
        ADD_FAILURE() << "the tables could not be reserved";
        return {};
    }
    return {reponse->Notifications, reponse->Difference, reponse->Etapes};
}

} // namespace solveur::test
