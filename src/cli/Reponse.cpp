/*
 * Turns answers, refusals and progress into strings, and writes none of them itself. Text answers
 * go through EnLignes, which ends each line; JSON objects are filled field by field and serialised
 * by EcrireJson, which leaves the final newline to its caller.
 */
#include "Reponse.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

    // Insertion order keeps the fields in the order they are documented.
    using Json = nlohmann::ordered_json;

} // namespace

std::string EnLignes(const std::vector<std::string> &lignes)
{
    std::string texte;
    for (const std::string &ligne : lignes) {
        texte += ligne;
        texte += '\n';
    }
    return texte;
}

std::string EcrireJson(const Json &objet)
{
    return objet.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RepondreTexte(const commandes::Reponse &reponse)
{
    return EnLignes(commandes::LignesReponse(reponse));
}

std::string RepondreJson(const Donnees &donnees, const commandes::Reponse &reponse)
{
    // Each notification becomes a pair, such as [3,12], or [3,null] when it carries no total.
    Json notifications = Json::array();
    for (const solveur::Progression &p : reponse.Notifications)
        notifications.push_back(
            Json::array({p.NbPlaques, p.NbOperations ? Json(*p.NbOperations) : Json(nullptr)}));
    Json objet;
    objet["plaques"] = donnees.Plaques;
    objet["cible"] = donnees.Cible;
    objet["exact"] = reponse.Exact;
    objet["difference"] = reponse.Difference;
    objet["etapes"] = reponse.Etapes;
    objet["notifications"] = std::move(notifications);
    return EcrireJson(objet);
}

std::string RefusJson(std::uintmax_t ligne, std::string_view message)
{
    Json objet;
    objet["ligne"] = ligne;
    objet["erreur"] = message;
    return EcrireJson(objet);
}

std::string TexteProgression(const solveur::Progression &progression)
{
    std::string texte = commandes::TitreEtape(progression.NbPlaques);
    if (progression.NbOperations)
        texte += " — " + commandes::LigneOperations(*progression.NbOperations);
    return texte;
}

} // namespace cli
