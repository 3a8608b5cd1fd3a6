// Progress texts, the answer block and one solve.
#include "Commandes.h"

#include "solver/Solveur.h"

#include <algorithm>

namespace commandes {

std::string TitreEtape(int nbPlaques)
{
    return "Avec " + std::to_string(nbPlaques) + (nbPlaques == 1 ? " plaque" : " plaques");
}

std::string LigneOperations(std::int32_t nbOperations)
{
    return std::to_string(nbOperations) + " opérations examinées";
}

// The draw, the target and the result pass through variables of solveur, not through arguments:
// the inputs must be set before RechercherSolution, and the results read before another search
// starts.
std::optional<Reponse> Resoudre(
    const jeu::Tirage &plaques, std::int32_t cible, const solveur::PuitsProgression &progression)
{
    // The plates take positions 1 to 6; element 0 is left as it is.
    std::copy(plaques.begin(), plaques.end(), solveur::Plaques.begin() + 1);
    solveur::NombreAAtteindre = cible;
    Reponse reponse;
    // Each notification is stored before it is passed on, so the answer keeps them even when no
    // `progression` is given.
    const bool recherche = solveur::RechercherSolution([&](const solveur::Progression &p) {
        reponse.Notifications.push_back(p);
        if (progression)
            progression(p);
    });
    if (!recherche)
        return std::nullopt;
    reponse.Difference = solveur::MeilleureDifference;
    reponse.Exact = reponse.Difference == 0;
    solveur::EcrireSolution(solveur::MeilleureCombinaison,
        [&reponse](const std::string &ligne) { reponse.Etapes.push_back(ligne); });
    return reponse;
}

std::vector<std::string> LignesReponse(const Reponse &reponse)
{
    return jeu::BlocReponse(reponse.Difference, reponse.Etapes);
}

} // namespace commandes
