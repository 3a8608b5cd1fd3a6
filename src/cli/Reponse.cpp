#include "Reponse.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

    // Insertion order keeps the fields in the order they are documented.
    using Json = nlohmann::ordered_json;

    // Invalid UTF-8 becomes U+FFFD instead of an exception, whatever a text holds.
    std::string Ecrire(const Json &objet)
    {
        return objet.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

} // namespace

std::string RepondreTexte(const Donnees &donnees, const solveur::PuitsProgression &progression)
{
    std::string texte;
    commandes::Resoudre(
        donnees.Plaques, donnees.Cible, progression, [&texte](const std::string &ligne) {
            texte += ligne;
            texte += '\n';
        });
    return texte;
}

std::string RepondreJson(const Donnees &donnees, const solveur::PuitsProgression &progression)
{
    Json notifications = Json::array();
    commandes::Resoudre(
        donnees.Plaques, donnees.Cible,
        [&](const solveur::Progression &p) {
            notifications.push_back(
                Json::array({p.NbPlaques, p.NbOperations ? Json(*p.NbOperations) : Json(nullptr)}));
            progression(p);
        },
        [](const std::string &) {});

    // The steps alone, without the header and difference lines of the answer block.
    Json etapes = Json::array();
    solveur::EcrireSolution(solveur::MeilleureCombinaison,
        [&etapes](const std::string &ligne) { etapes.push_back(ligne); });

    Json objet;
    objet["plaques"] = donnees.Plaques;
    objet["cible"] = donnees.Cible;
    objet["exact"] = solveur::MeilleureDifference == 0;
    objet["difference"] = solveur::MeilleureDifference;
    objet["etapes"] = std::move(etapes);
    objet["notifications"] = std::move(notifications);
    return Ecrire(objet);
}

std::string RefusJson(std::uintmax_t ligne, std::string_view message)
{
    Json objet;
    objet["ligne"] = ligne;
    objet["erreur"] = message;
    return Ecrire(objet);
}

std::string TexteProgression(const solveur::Progression &progression)
{
    std::string texte = commandes::TitreEtape(progression.NbPlaques);
    if (progression.NbOperations)
        texte += " — " + commandes::LigneOperations(*progression.NbOperations);
    return texte;
}

} // namespace cli
