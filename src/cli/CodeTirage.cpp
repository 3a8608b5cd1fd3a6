/*
 * Translates a puzzle into its code and a code back into its puzzle, on top of jeu::Coder and
 * jeu::Decoder. Coder picks the direction from the number of texts. LireCode holds the checks on a
 * code for the --code mode and for batch lines alike, and TextesEnonce turns the puzzle back into
 * decimal texts, so that a code can follow the same path as typed numbers.
 */
#include "CodeTirage.h"

#include "Reponse.h"
#include "Tirage.h"

#include <nlohmann/json.hpp>

#include <span>

namespace cli {

namespace {

    using Json = nlohmann::ordered_json;

    // Relies on the value of the enumerator being the number of plates, 24 or 28, as the user
    // writes it after --jeu.
    std::string NombrePlaques(jeu::Jeu regle)
    {
        return std::to_string(static_cast<int>(regle));
    }

    Sortie Refus(std::string_view message)
    {
        return {SortieErreur, {}, std::string(message)};
    }

    // Needs seven texts, the target last: back() and the fixed-size span below do not check the
    // count.
    Sortie Ecrire(const CommandeCode &commande)
    {
        const std::vector<std::string_view> textes(commande.Textes.begin(), commande.Textes.end());
        // The target first, as everywhere a draw is read.
        const auto cible = commandes::LireCible(textes.back());
        // When both the target and a plate are wrong, only the target is reported.
        if (!cible)
            return Refus(commandes::MessageCible);
        jeu::Enonce enonce;
        enonce.Regle = commande.Regle.value_or(jeu::Jeu::Plaques28);
        enonce.Cible = *cible;
        const auto plaques = LirePlaquesDansLOrdre(
            std::span<const std::string_view, jeu::NbPlaques>(textes.data(), jeu::NbPlaques),
            enonce.Regle, RefusPlaques::Explique);
        if (const auto *refus = std::get_if<std::string>(&plaques))
            return Refus(*refus);
        enonce.Plaques = std::get<jeu::Tirage>(plaques);
        const std::string code = jeu::Coder(enonce);
        // A pair whose first item is a string makes the library build an object with one key
        // rather than an array.
        return {
            SortieSucces, (commande.Json ? EcrireJson(Json {{"code", code}}) : code) + '\n', {}};
    }

    Sortie Lire(const CommandeCode &commande)
    {
        const auto lu = LireCode(commande.Textes.front(), commande.Regle);
        if (const auto *refus = std::get_if<std::string>(&lu))
            return Refus(*refus);
        const jeu::Enonce &enonce = std::get<jeu::Enonce>(lu);
        if (commande.Json) {
            Json objet;
            objet["plaques"] = enonce.Plaques;
            objet["cible"] = enonce.Cible;
            objet["jeu"] = static_cast<int>(enonce.Regle);
            return {SortieSucces, EcrireJson(objet) + '\n', {}};
        }
        std::string ligne;
        for (const std::string &texte : TextesEnonce(enonce))
            ligne += (ligne.empty() ? "" : " ") + texte;
        return {SortieSucces, ligne + '\n', {}};
    }

} // namespace

std::variant<jeu::Enonce, std::string> LireCode(
    std::string_view code, std::optional<jeu::Jeu> regle)
{
    const auto lu = jeu::Decoder(code);
    if (const auto *motif = std::get_if<jeu::RefusCode>(&lu))
        return jeu::ExpliquerRefusCode(*motif, code);
    const jeu::Enonce &enonce = std::get<jeu::Enonce>(lu);
    // The code carries its own rule; regle only has to agree with it and converts nothing. A code
    // of the 24 game is refused under --jeu 28 and accepted when --jeu is absent.
    if (regle && *regle != enonce.Regle)
        return "Le code « " + std::string(code) + " » est un tirage du jeu à "
            + NombrePlaques(enonce.Regle) + " plaques : --jeu " + NombrePlaques(*regle)
            + " le contredit.";
    return enonce;
}

std::vector<std::string> TextesEnonce(const jeu::Enonce &enonce)
{
    std::vector<std::string> textes;
    for (const std::int32_t plaque : enonce.Plaques)
        textes.push_back(std::to_string(plaque));
    textes.push_back(std::to_string(enonce.Cible));
    return textes;
}

std::variant<ChampsLot, std::string> LireChampsLot(
    std::string_view ligne, std::optional<jeu::Jeu> regle)
{
    const std::vector<std::string_view> champs = DecouperLigne(ligne);
    // No field, or several, go back as they are without a rule; counting them is left to the
    // caller, which knows how many its mode takes.
    if (champs.size() != 1)
        return ChampsLot {{champs.begin(), champs.end()}, std::nullopt};
    const auto lu = LireCode(champs.front(), regle);
    if (const auto *refus = std::get_if<std::string>(&lu))
        return *refus;
    const jeu::Enonce &enonce = std::get<jeu::Enonce>(lu);
    // The rule is filled in here and not above, which is how the caller tells a code from typed
    // numbers.
    return ChampsLot {TextesEnonce(enonce), enonce.Regle};
}

Sortie Coder(const CommandeCode &commande)
{
    return commande.Textes.size() == 1 ? Lire(commande) : Ecrire(commande);
}

int Executer(const CommandeCode &commande)
{
    return Terminer(Coder(commande));
}

} // namespace cli
