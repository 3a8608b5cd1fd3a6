/*
 * Turns one draw, given as texts, into the output of one analysis mode, written as text or as a
 * one-line JSON object. Analyser reads and checks the texts first and returns a refusal before any
 * search starts, then hands the plates and target to the writer for the mode. Executer calls it
 * for a draw of the command line and AnalyserLigne for a batch line, whose answer or refusal is
 * JSON. The number of texts must be settled before Analyser is called, because it does not check
 * it.
 */
#include "Analyses.h"

#include "Adversaire.h"
#include "CodeTirage.h"
#include "Difficulte.h"
#include "Generer.h"
#include "Reponse.h"
#include "Sorties.h"
#include "Tirage.h"
#include "analyse/Techniques.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

    // The codes of the techniques a solution uses, in the order of learning.
    Json CodesTechniques(const jeu::Tirage &plaques, const analyse::Solution &solution)
    {
        // Made an array from the start, so that a solution without any technique gives [] and not
        // null.
        Json codes = Json::array();
        for (const analyse::Technique t :
            analyse::ListeTechniques(analyse::Classer(plaques, solution.Etapes)))
            codes.push_back(analyse::CodeTechnique(t));
        return codes;
    }

    std::string Optimal(const jeu::Tirage &plaques, std::int32_t cible, bool json)
    {
        const analyse::Optimum optimum = analyse::ChercherOptimum(plaques, cible);
        const std::vector<std::string> &etapes = optimum.LaPlusSimple.Etapes;
        if (json) {
            Json objet;
            objet["plaques"] = plaques;
            objet["cible"] = cible;
            // A difference of 0 is what defines an exact count, so both fields come from one value
            // and cannot disagree.
            objet["exact"] = optimum.Difference == 0;
            objet["difference"] = optimum.Difference;
            // LignesSolution, not the raw steps: a plate that is itself the answer has no step,
            // and the JSON still has to show a line for it.
            objet["etapes"] = LignesSolution(optimum.LaPlusSimple);
            objet["techniques"] = CodesTechniques(plaques, optimum.LaPlusSimple);
            return EcrireJson(objet);
        }
        // The window's answer block, which has no line for a plate alone.
        return EnLignes(jeu::BlocReponse(optimum.Difference, etapes));
    }

    std::string Toutes(const jeu::Tirage &plaques, std::int32_t cible, std::size_t max, bool json)
    {
        const analyse::Toutes toutes = analyse::ChercherToutes(plaques, cible, max);
        if (json) {
            Json solutions = Json::array();
            Json techniques = Json::array();
            // Both arrays grow in the same pass, so techniques[i] describes solutions[i].
            for (const analyse::Solution &s : toutes.Solutions) {
                solutions.push_back(LignesSolution(s));
                techniques.push_back(CodesTechniques(plaques, s));
            }
            Json objet;
            objet["plaques"] = plaques;
            objet["cible"] = cible;
            objet["exact"] = toutes.Difference == 0;
            objet["difference"] = toutes.Difference;
            // The count found by the search, not the length of the list, which max bounds.
            objet["nombre"] = toutes.Nombre;
            objet["solutions"] = std::move(solutions);
            objet["techniques"] = std::move(techniques);
            return EcrireJson(objet);
        }
        // Only a count of exactly 1 takes the singular.
        std::string texte = std::to_string(toutes.Nombre)
            + (toutes.Nombre == 1 ? " solution distincte" : " solutions distinctes");
        if (toutes.Difference != 0)
            texte += " (compte approchant, différence = " + std::to_string(toutes.Difference) + ")";
        texte += '\n';
        for (const analyse::Solution &s : toutes.Solutions) {
            // The leading newline puts a blank line before each solution, the first one included,
            // since the header line is already ended.
            texte += '\n' + EnLignes(LignesSolution(s));
        }
        return texte;
    }

    // Aligns to the right by padding on the left. The widths are compared before subtracting
    // because both are unsigned: a text of 6 in a column of 5 would otherwise ask for a huge
    // padding. Length is counted in bytes, which suits the digits and "-" passed here.
    std::string Colonne(const std::string &texte, std::size_t largeur)
    {
        return std::string(largeur > texte.size() ? largeur - texte.size() : 0, ' ') + texte;
    }

    std::string Carte(const jeu::Tirage &plaques, bool compter, bool json)
    {
        const std::vector<analyse::PointCarte> carte = analyse::DresserCarte(plaques, compter);
        if (json) {
            Json points = Json::array();
            for (const analyse::PointCarte &p : carte) {
                // One point is [target, difference, fewest plates], with the number of solutions
                // added as a fourth value when compter is set. A PlaquesMin of 0 has no meaning as
                // a count of plates and is written as null here and as "-" in the text.
                Json point = Json::array(
                    {p.Cible, p.Difference, p.PlaquesMin > 0 ? Json(p.PlaquesMin) : Json(nullptr)});
                if (compter)
                    point.push_back(p.NbSolutions);
                points.push_back(std::move(point));
            }
            Json objet;
            objet["plaques"] = plaques;
            objet["carte"] = std::move(points);
            return EcrireJson(objet);
        }
        // The column widths below follow these titles with their two leading spaces: 5, 12, 9,
        // then 11. Target 100 with difference 0 gives two spaces and "100", then eleven spaces and
        // "0".
        std::string texte = "Cible  Différence  Plaques";
        texte += compter ? "  Solutions\n" : "\n";
        for (const analyse::PointCarte &p : carte) {
            texte += Colonne(std::to_string(p.Cible), 5) + Colonne(std::to_string(p.Difference), 12)
                + Colonne(p.PlaquesMin > 0 ? std::to_string(p.PlaquesMin) : "-", 9);
            if (compter)
                texte += Colonne(std::to_string(p.NbSolutions), 11);
            texte += '\n';
        }
        return texte;
    }

} // namespace

std::vector<std::string> LignesSolution(const analyse::Solution &solution)
{
    // The value stands in for the missing steps, so the result holds at least one line: a plate of
    // 100 taken alone gives "100".
    if (solution.Etapes.empty())
        return {std::to_string(solution.Valeur)};
    return solution.Etapes;
}

std::size_t NbChampsAnalyse(const OptionsAnalyse &options)
{
    return options.Mode == ModeAnalyse::Carte ? NbChamps - 1 : NbChamps;
}

// Requires NbChampsAnalyse(options) texts, the plates first and the target last. The fixed-size
// spans below are built from the bare pointer, so a shorter list would be read past its end.
Sortie Analyser(const OptionsAnalyse &options, std::span<const std::string_view> textes, bool json)
{
    std::int32_t cible = 0;
    jeu::Tirage plaques {};
    // The map reads the plates only; cible stays 0 and is not passed on to Carte.
    if (options.Mode == ModeAnalyse::Carte) {
        auto lecture = LirePlaques(
            std::span<const std::string_view, jeu::NbPlaques>(textes.data(), jeu::NbPlaques),
            options.Jeu, RefusPlaques::Explique);
        if (auto *refus = std::get_if<std::string>(&lecture))
            return {SortieErreur, {}, std::move(*refus)};
        plaques = std::get<jeu::Tirage>(lecture);
    } else {
        auto lecture
            = LireDonnees(std::span<const std::string_view, NbChamps>(textes.data(), NbChamps),
                options.Jeu, RefusPlaques::Explique);
        if (auto *refus = std::get_if<std::string>(&lecture))
            return {SortieErreur, {}, std::move(*refus)};
        plaques = std::get<Donnees>(lecture).Plaques;
        cible = std::get<Donnees>(lecture).Cible;
    }
    switch (options.Mode) {
    case ModeAnalyse::Optimal:
        return {SortieSucces, Optimal(plaques, cible, json), {}};
    case ModeAnalyse::Toutes:
        return {SortieSucces, Toutes(plaques, cible, options.Max, json), {}};
    case ModeAnalyse::Difficulte:
        return {SortieSucces, EcrireDifficulte(plaques, cible, options.Jeu, json), {}};
    case ModeAnalyse::Adversaire:
        // Without a given seed one is drawn at each call, so two lines of a batch do not share it.
        return {SortieSucces,
            EcrireAdversaire(plaques, cible, options.Force,
                options.Graine ? *options.Graine : GraineAuHasard(), options.Secondes, json),
            {}};
    // Leaves the switch for the final return, which gives the function a result on every path. A
    // new mode without its own case would also end up there and be written as a map.
    case ModeAnalyse::Carte:
        break;
    }
    return {SortieSucces, Carte(plaques, options.Compter, json), {}};
}

// The options are taken by value because a code replaces the game for its own line, and the next
// line must start again from the command's options.
std::string AnalyserLigne(
    OptionsAnalyse options, std::string_view ligne, std::uintmax_t numero, bool &refusee)
{
    // A code is read as on the command line: its rule is the line's, unless --jeu says another.
    auto lus = LireChampsLot(ligne, options.JeuDonne ? std::optional(options.Jeu) : std::nullopt);
    if (const auto *refus = std::get_if<std::string>(&lus)) {
        refusee = true;
        return RefusJson(numero, *refus);
    }
    ChampsLot &lu = std::get<ChampsLot>(lus);
    // Regle is set only when the line was a code; a line of numbers keeps the game of the options.
    if (lu.Regle) {
        options.Jeu = *lu.Regle;
        lu.Textes.resize(NbChampsAnalyse(options)); // the map takes the plates only
    }
    // These views point into lu.Textes, so they are made after the resize, and lu has to live
    // until Analyser returns.
    const std::vector<std::string_view> champs(lu.Textes.begin(), lu.Textes.end());
    // This test is what meets Analyser's need for an exact count; a line with no field at all is
    // refused here too.
    if (champs.size() != NbChampsAnalyse(options)) {
        refusee = true;
        return RefusJson(
            numero, options.Mode == ModeAnalyse::Carte ? MessageChampsCarte : MessageChamps);
    }
    Sortie sortie = Analyser(options, champs, true);
    refusee = sortie.Statut != SortieSucces;
    return refusee ? RefusJson(numero, sortie.Erreur) : std::move(sortie.Texte);
}

int Executer(const CommandeAnalyse &commande)
{
    const std::vector<std::string_view> textes(commande.Textes.begin(), commande.Textes.end());
    Sortie sortie = Analyser(commande.Options, textes, commande.Json);
    // The JSON object comes without its newline, while the text form already ends with one.
    if (sortie.Statut == SortieSucces && commande.Json)
        sortie.Texte += '\n';
    return Terminer(sortie);
}

} // namespace cli
