/*
 * Lists the draws behind a series' code, or makes the code of a new series. Executer chooses by
 * whether a code was given; ListerSerie and CreerSerie each put a Sortie together without writing
 * it, and Terminer then writes it and gives the exit status.
 */
#include "Serie.h"

#include "Generer.h"
#include "Reponse.h"

#include <nlohmann/json.hpp>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

} // namespace

Sortie ListerSerie(const std::string &code, bool json)
{
    const auto lu = analyse::DecoderSerie(code);
    if (const auto *refus = std::get_if<jeu::RefusCode>(&lu))
        return {SortieErreur, {}, analyse::ExpliquerRefusSerie(*refus, code)};
    const analyse::ParametresSerie &parametres = std::get<analyse::ParametresSerie>(lu);
    const std::vector<analyse::EpreuveSerie> epreuves
        = analyse::EpreuvesDe(analyse::SerieDe(parametres));
    if (json) {
        Json liste = Json::array();
        for (const analyse::EpreuveSerie &e : epreuves)
            liste.push_back(Json {{"plaques", e.Probleme.Plaques}, {"cible", e.Probleme.Cible},
                {"niveau", e.Niveau}});
        Json objet;
        // Coded again from the decoded parameters, not copied from the argument, so the field
        // holds CoderSerie's own spelling.
        objet["code"] = analyse::CoderSerie(parametres);
        objet["jeu"] = jeu::NbPlaquesDu(parametres.Regle);
        objet["secondes"] = parametres.Secondes;
        objet["epreuves"] = std::move(liste);
        return {SortieSucces, EcrireJson(objet) + '\n', {}};
    }
    std::string texte;
    // Plates 1, 2, 3, 4, 25, 50 with target 431 give "1 2 3 4 25 50 431": the space after each
    // plate also parts the last one from the target.
    for (const analyse::EpreuveSerie &e : epreuves) {
        for (const std::int32_t plaque : e.Probleme.Plaques)
            texte += std::to_string(plaque) + ' ';
        texte += std::to_string(e.Probleme.Cible) + '\n';
    }
    return {SortieSucces, texte, {}};
}

Sortie CreerSerie(const analyse::ParametresSerie &parametres, bool json)
{
    const std::string code = analyse::CoderSerie(parametres);
    if (!json)
        return {SortieSucces, code + '\n', {}};
    Json objet;
    objet["code"] = code;
    objet["nombre"] = parametres.Nombre;
    objet["niveau"] = parametres.Niveau;
    objet["secondes"] = parametres.Secondes;
    objet["jeu"] = jeu::NbPlaquesDu(parametres.Regle);
    objet["graine"] = parametres.Graine;
    return {SortieSucces, EcrireJson(objet) + '\n', {}};
}

int Executer(const CommandeSerie &commande)
{
    if (commande.Code)
        return Terminer(ListerSerie(*commande.Code, commande.Json));
    analyse::ParametresSerie parametres = commande.Parametres;
    // The flag decides, not the value, so a given seed of 0 is kept. A drawn one is reduced to 32
    // bits.
    if (!commande.GraineDonnee)
        parametres.Graine = static_cast<std::uint32_t>(GraineAuHasard());
    return Terminer(CreerSerie(parametres, commande.Json));
}

} // namespace cli
