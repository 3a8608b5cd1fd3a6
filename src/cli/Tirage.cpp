#include "Tirage.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace cli {

namespace {

    std::optional<std::int32_t> LirePlaque(std::string_view texte)
    {
        // from_chars would take a minus sign; a first digit from 1 to 9 also rules out the plus
        // sign, blanks and leading zeros.
        if (texte.empty() || texte.front() < '1' || texte.front() > '9')
            return std::nullopt;
        std::int32_t valeur = 0;
        const auto [fin, erreur]
            = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
        if (erreur != std::errc {} || fin != texte.data() + texte.size())
            return std::nullopt;
        return valeur;
    }

} // namespace

std::variant<Donnees, std::string_view> LireDonnees(
    std::span<const std::string_view, NbChamps> textes)
{
    Donnees donnees;
    const auto cible = commandes::LireCible(textes[NbChamps - 1]);
    if (!cible)
        return commandes::MessageCible;
    donnees.Cible = *cible;

    const auto plaques = LirePlaques(textes.first<jeu::Tirage {}.size()>());
    if (const auto *refus = std::get_if<std::string_view>(&plaques))
        return *refus;
    donnees.Plaques = std::get<jeu::Tirage>(plaques);
    return donnees;
}

std::variant<jeu::Tirage, std::string_view> LirePlaques(
    std::span<const std::string_view, jeu::Tirage {}.size()> textes)
{
    auto lues = LirePlaquesDansLOrdre(textes);
    if (auto *plaques = std::get_if<jeu::Tirage>(&lues))
        std::sort(plaques->begin(), plaques->end());
    return lues;
}

std::variant<jeu::Tirage, std::string_view> LirePlaquesDansLOrdre(
    std::span<const std::string_view, jeu::Tirage {}.size()> textes, jeu::Jeu regle)
{
    jeu::Tirage plaques {};
    for (std::size_t p = 0; p < plaques.size(); ++p) {
        const auto plaque = LirePlaque(textes[p]);
        if (!plaque)
            return commandes::MessagePlaques;
        plaques[p] = *plaque;
    }
    if (!jeu::TiragePossible(plaques, regle))
        return commandes::MessagePlaques;
    return plaques;
}

std::vector<std::string_view> DecouperLigne(std::string_view ligne)
{
    constexpr std::string_view Blancs = " \t";
    std::vector<std::string_view> champs;
    std::size_t debut = ligne.find_first_not_of(Blancs);
    while (debut != std::string_view::npos && champs.size() <= NbChamps) {
        const std::size_t fin = std::min(ligne.find_first_of(Blancs, debut), ligne.size());
        champs.push_back(ligne.substr(debut, fin - debut));
        debut = ligne.find_first_not_of(Blancs, fin);
    }
    return champs;
}

} // namespace cli
