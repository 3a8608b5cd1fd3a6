/*
 * Rates one puzzle through a single call to the analysis, then writes that result either as a JSON
 * object or as lines of French text, so both forms rest on the same values.
 */
#include "Difficulte.h"

#include "Reponse.h"
#include "analyse/Difficulte.h"

#include <nlohmann/json.hpp>

namespace cli {

std::string EcrireDifficulte(
    const jeu::Tirage &plaques, std::int32_t cible, jeu::Jeu regle, bool json)
{
    const analyse::Difficulte d = analyse::EvaluerDifficulte(plaques, cible, regle);
    if (json) {
        // ordered_json keeps keys in insertion order, so the order of these assignments is the
        // order in the output.
        nlohmann::ordered_json objet;
        objet["plaques"] = plaques;
        objet["cible"] = cible;
        objet["niveau"] = d.Niveau;
        objet["nom"] = analyse::NomNiveau(d.Niveau);
        objet["plaques_min"] = d.PlaquesMin;
        objet["solutions"] = d.Solutions;
        objet["cout"] = d.Cout;
        objet["difference"] = d.Difference;
        objet["raisons"] = d.Raisons;
        return EcrireJson(objet);
    }
    // The separator goes before each reason but the first: "a" and "b" give "a, b", and no reason
    // at all leaves "()" in the text.
    std::string raisons;
    for (const std::string &r : d.Raisons)
        raisons += (raisons.empty() ? "" : ", ") + r;
    return EnLignes({
        "Niveau " + std::to_string(d.Niveau) + " sur " + std::to_string(analyse::NiveauExpert)
            + " : " + analyse::NomNiveau(d.Niveau) + " (" + raisons + ")",
        "Plaques au moins : " + std::to_string(d.PlaquesMin),
        "Solutions distinctes : " + std::to_string(d.Solutions),
        "Coût de la plus simple : " + std::to_string(d.Cout),
        "Différence : " + std::to_string(d.Difference),
    });
}

} // namespace cli
