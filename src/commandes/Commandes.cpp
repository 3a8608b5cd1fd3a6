// Plate boxes, progress texts and the answer block.
#include "Commandes.h"

#include "solver/Solveur.h"

#include <algorithm>

namespace commandes {

const std::array<CasePlaque, NbCases> CasesPlaques = {{
    {"CheckBox1a", 1},
    {"CheckBox1b", 1},
    {"CheckBox2a", 2},
    {"CheckBox2b", 2},
    {"CheckBox3a", 3},
    {"CheckBox3b", 3},
    {"CheckBox4a", 4},
    {"CheckBox4b", 4},
    {"CheckBox5a", 5},
    {"CheckBox5b", 5},
    {"CheckBox6a", 6},
    {"CheckBox6b", 6},
    {"CheckBox7a", 7},
    {"CheckBox7b", 7},
    {"CheckBox8a", 8},
    {"CheckBox8b", 8},
    {"CheckBox9a", 9},
    {"CheckBox9b", 9},
    {"CheckBox10a", 10},
    {"CheckBox10b", 10},
    {"CheckBox25a", 25},
    {"CheckBox25b", 25},
    {"CheckBox50a", 50},
    {"CheckBox50b", 50},
    {"CheckBox75a", 75},
    {"CheckBox75b", 75},
    {"CheckBox100a", 100},
    {"CheckBox100b", 100},
}};

bool TiragePossible(const Tirage &plaques)
{
    for (const std::int32_t valeur : plaques) {
        const auto boites = std::count_if(CasesPlaques.begin(), CasesPlaques.end(),
            [valeur](const CasePlaque &c) { return c.Valeur == valeur; });
        if (std::count(plaques.begin(), plaques.end(), valeur) > boites)
            return false;
    }
    return true;
}

std::string TitreEtape(int nbPlaques)
{
    return "Avec " + std::to_string(nbPlaques) + (nbPlaques == 1 ? " plaque" : " plaques");
}

std::string LigneOperations(std::int32_t nbOperations)
{
    return std::to_string(nbOperations) + " opérations examinées";
}

std::string LigneDifference(std::int32_t difference)
{
    return "---- Différence = " + std::to_string(difference) + " ----";
}

std::optional<Reponse> Resoudre(
    const Tirage &plaques, std::int32_t cible, const solveur::PuitsProgression &progression)
{
    std::copy(plaques.begin(), plaques.end(), solveur::Plaques.begin() + 1);
    solveur::NombreAAtteindre = cible;
    Reponse reponse;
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
    std::vector<std::string> lignes;
    lignes.emplace_back(reponse.Exact ? EnteteExact : EnteteApprochant);
    lignes.emplace_back();
    lignes.insert(lignes.end(), reponse.Etapes.begin(), reponse.Etapes.end());
    if (!reponse.Exact) {
        lignes.emplace_back();
        lignes.push_back(LigneDifference(reponse.Difference));
    }
    return lignes;
}

} // namespace commandes
