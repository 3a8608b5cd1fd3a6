/*
 * Turns text fields into a checked draw, or into the message that refuses them. LireDonnees reads
 * the target, then calls LirePlaques, which sorts what LirePlaquesDansLOrdre accepted.
 * DecouperLigne cuts a line into fields without judging their number, so its caller must see that
 * there are NbChamps of them before LireDonnees can take them.
 */
#include "Tirage.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace cli {

namespace {

    // A plain decimal number: digits only, without a leading zero. This rules out a sign (which
    // from_chars would take for a minus) and blanks.
    bool EstDecimal(std::string_view texte)
    {
        return !texte.empty() && (texte == "0" || texte.front() != '0')
            && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    // A plain decimal number's value, if it fits.
    std::optional<std::int32_t> Valeur(std::string_view decimal)
    {
        std::int32_t valeur = 0;
        const auto [fin, erreur]
            = std::from_chars(decimal.data(), decimal.data() + decimal.size(), valeur);
        // A value above 2147483647 comes back as an error; the second test refuses a text read
        // only in part.
        if (erreur != std::errc {} || fin != decimal.data() + decimal.size())
            return std::nullopt;
        return valeur;
    }

} // namespace

std::variant<Donnees, std::string> LireDonnees(
    std::span<const std::string_view, NbChamps> textes, jeu::Jeu regle, RefusPlaques refus)
{
    Donnees donnees;
    const auto cible = commandes::LireCible(textes[NbChamps - 1]);
    if (!cible)
        return std::string(commandes::MessageCible);
    donnees.Cible = *cible;

    auto plaques = LirePlaques(textes.first<jeu::NbPlaques>(), regle, refus);
    if (auto *message = std::get_if<std::string>(&plaques))
        return std::move(*message);
    donnees.Plaques = std::get<jeu::Tirage>(plaques);
    return donnees;
}

std::variant<jeu::Tirage, std::string> LirePlaques(
    std::span<const std::string_view, jeu::NbPlaques> textes, jeu::Jeu regle, RefusPlaques refus)
{
    auto lues = LirePlaquesDansLOrdre(textes, regle, refus);
    // Sorting comes after the checks, so a refusal is worded from the plates as they were typed.
    if (auto *plaques = std::get_if<jeu::Tirage>(&lues))
        std::sort(plaques->begin(), plaques->end());
    return lues;
}

std::variant<jeu::Tirage, std::string> LirePlaquesDansLOrdre(
    std::span<const std::string_view, jeu::NbPlaques> textes, jeu::Jeu regle, RefusPlaques refus)
{
    const bool explique = refus == RefusPlaques::Explique;
    // Texts such as "+25", "025" or an empty one stop here, with the same message whatever `refus`
    // says.
    if (!std::all_of(textes.begin(), textes.end(), EstDecimal))
        return std::string(commandes::MessagePlaques);
    jeu::Tirage plaques {};
    for (std::size_t p = 0; p < plaques.size(); ++p) {
        // Only digits are left by now, so no value means overflow: "99999999999" fails here, while
        // "101" is read and left to TiragePossible.
        const auto valeur = Valeur(textes[p]);
        if (!valeur) // far too large for a plate
            return explique ? jeu::PasUnePlaque(textes[p]) : std::string(commandes::MessagePlaques);
        plaques[p] = *valeur;
    }
    if (jeu::TiragePossible(plaques, regle))
        return plaques;
    return explique ? jeu::TirageImpossible(plaques, regle)
                    : std::string(commandes::MessagePlaques);
}

std::vector<std::string_view> DecouperLigne(std::string_view ligne)
{
    constexpr std::string_view Blancs = " \t";
    std::vector<std::string_view> champs;
    std::size_t debut = ligne.find_first_not_of(Blancs);
    // The test lets one field more than NbChamps in: a line of ten numbers gives eight fields.
    while (debut != std::string_view::npos && champs.size() <= NbChamps) {
        // A field that runs to the end of the line has no blank after it; min turns that npos into
        // the line's length, and the next search then ends the loop.
        const std::size_t fin = std::min(ligne.find_first_of(Blancs, debut), ligne.size());
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = ligne.find_first_not_of(Blancs, fin);
    }
    return champs;
}

} // namespace cli
