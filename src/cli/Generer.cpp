#include "Generer.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace cli {

std::optional<std::uint64_t> LireGraine(std::string_view texte)
{
    if (texte.empty() || (texte.size() > 1 && texte.front() == '0'))
        return std::nullopt;
    std::uint64_t graine = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), graine);
    if (erreur != std::errc {} || fin != texte.data() + texte.size())
        return std::nullopt;
    return graine;
}

std::string_view Incoherence(const analyse::Exigences &exigences)
{
    if (exigences.Six && exigences.Approche)
        return "--six demande un compte exact et --approche n'en veut pas";
    return {};
}

SortieGeneration Generer(const analyse::Exigences &exigences, std::uint64_t graine, bool json)
{
    const analyse::Generation generation = analyse::Generer(exigences, graine);
    SortieGeneration sortie;
    if (generation.Issue != analyse::IssueGeneration::Trouve) {
        sortie.Statut = 1;
        sortie.Erreur = "Aucun problème n'a ces propriétés : tous les tirages possibles ("
            + std::to_string(generation.TiragesEssayes) + ") ont été essayés.";
        return sortie;
    }
    const analyse::Probleme &p = generation.Resultat;
    if (json) {
        nlohmann::ordered_json objet;
        objet["plaques"] = p.Plaques;
        objet["cible"] = p.Cible;
        objet["graine"] = graine;
        sortie.Texte = objet.dump() + '\n';
    } else {
        for (const std::int32_t plaque : p.Plaques)
            sortie.Texte += std::to_string(plaque) + ' ';
        sortie.Texte += std::to_string(p.Cible) + '\n';
    }
    return sortie;
}

} // namespace cli
