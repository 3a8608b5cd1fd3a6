/*
 * Writes the opponent's answer in one of two forms, JSON or French text, from the same plan.
 * EcrireAdversaire has the finds planned from the draw, target, strength and seed, then asks which
 * of them stands as the answer at the given second; those ahead of it in the plan are the earlier
 * finds. ObjetTrouvaille serves the JSON and TexteSecondes the text, with times rounded the same
 * way in both.
 */
#include "Adversaire.h"

#include "Analyses.h"
#include "Reponse.h"
#include "Sorties.h"
#include "analyse/Adversaire.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

    double AuDixieme(double secondes)
    {
        return std::round(secondes * 10) / 10;
    }

    // "12,4 s", with the French decimal comma.
    std::string TexteSecondes(double secondes)
    {
        char texte[32];
        // Rounding through AuDixieme first keeps the text and the JSON on the same tenth: 0.25
        // gives 0.3 in both, where formatting 0.25 directly can give 0.2.
        std::snprintf(texte, sizeof texte, "%.1f s", AuDixieme(secondes));
        std::string resultat(texte);
        resultat[resultat.find('.')] = ',';
        return resultat;
    }

    Json ObjetTrouvaille(const analyse::Trouvaille &t)
    {
        Json objet;
        objet["etapes"] = LignesSolution(t.Calcul);
        objet["valeur"] = t.Calcul.Valeur;
        objet["difference"] = t.Difference;
        objet["secondes"] = AuDixieme(t.Secondes);
        return objet;
    }

} // namespace

std::string EcrireAdversaire(const jeu::Tirage &plaques, std::int32_t cible, int force,
    std::uint64_t graine, int secondes, bool json)
{
    const analyse::PlanAdversaire plan
        = analyse::PlanifierAdversaire(plaques, cible, force, graine);
    const analyse::Trouvaille *reponse = analyse::ReponseA(plan, secondes);
    // The answer points into plan.Trouvailles, so subtracting the start of the vector gives its
    // index: an answer that is the third find leaves 2 earlier ones. A null answer, nothing found
    // in time, gives 0 and so lists no earlier finds.
    const std::size_t nbAvant
        = reponse ? static_cast<std::size_t>(reponse - plan.Trouvailles.data()) : 0;

    if (json) {
        Json objet;
        objet["plaques"] = plaques;
        objet["cible"] = cible;
        objet["force"] = force;
        objet["nom"] = analyse::NomForce(force);
        objet["graine"] = graine;
        objet["duree"] = secondes;
        const Json reponseJson = reponse ? ObjetTrouvaille(*reponse) : Json();
        // The four keys are written even without an answer, as null. They must be names that
        // ObjetTrouvaille sets, since a const Json cannot be indexed by a missing key.
        for (const char *cle : {"etapes", "valeur", "difference", "secondes"})
            objet[cle] = reponse ? reponseJson[cle] : Json(nullptr);
        Json avant = Json::array();
        for (std::size_t i = 0; i < nbAvant; ++i)
            avant.push_back(ObjetTrouvaille(plan.Trouvailles[i]));
        objet["trouvailles"] = std::move(avant);
        return EcrireJson(objet);
    }

    std::vector<std::string> lignes {std::string(analyse::NomForce(force)) + " (force "
        + std::to_string(force) + " sur " + std::to_string(analyse::ForceMax) + "), manche de "
        + std::to_string(secondes) + " s, graine " + std::to_string(graine)};
    lignes.emplace_back();
    if (!reponse) {
        lignes.push_back("Rien trouvé en " + std::to_string(secondes) + " s");
        return EnLignes(lignes);
    }
    const std::vector<std::string> bloc
        = jeu::BlocReponse(reponse->Difference, LignesSolution(reponse->Calcul));
    lignes.insert(lignes.end(), bloc.begin(), bloc.end());
    lignes.emplace_back();
    lignes.push_back("Trouvé en " + TexteSecondes(reponse->Secondes));
    for (std::size_t i = 0; i < nbAvant; ++i) {
        const analyse::Trouvaille &t = plan.Trouvailles[i];
        lignes.push_back("Avant, en " + TexteSecondes(t.Secondes) + " : "
            + std::to_string(t.Calcul.Valeur) + " (différence " + std::to_string(t.Difference)
            + ")");
    }
    return EnLignes(lignes);
}

} // namespace cli
