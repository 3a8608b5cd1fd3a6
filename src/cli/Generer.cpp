#include "Generer.h"

#include "Options.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <random>

namespace cli {

std::variant<std::uint64_t, std::string> LireGraine(std::string_view texte)
{
    const auto lu = LireEntier(texte, 0, std::numeric_limits<std::uint64_t>::max());
    if (const auto *refus = std::get_if<RefusEntier>(&lu))
        return refus->Raison;
    // A seed is written one way only, so that one text names one problem: "-0" and "007" are
    // numbers, but not seeds.
    if (texte.front() == '-' || (texte.size() > 1 && texte.front() == '0'))
        return std::string(texte) + " commence par un zéro";
    return std::get<std::uint64_t>(lu);
}

std::uint64_t GraineAuHasard()
{
    return (std::uint64_t {std::random_device {}()} << 32) ^ std::random_device {}();
}

std::string_view Incoherence(const analyse::Exigences &exigences)
{
    if (exigences.Six && exigences.Approche)
        return "--six demande un compte exact et --approche n'en veut pas";
    // The level is checked one target at a time: with other demands that few problems meet, the
    // search could try the whole game.
    if (exigences.Niveau && (exigences.Unique || exigences.Six || exigences.Approche))
        return "--niveau ne va pas avec --unique, --six ou --approche";
    return {};
}

Sortie Generer(const analyse::Exigences &exigences, std::uint64_t graine, bool json)
{
    const analyse::Generation generation = analyse::Generer(exigences, graine);
    Sortie sortie;
    if (generation.Issue != analyse::IssueGeneration::Trouve) {
        sortie.Statut = SortieRefus;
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

int Executer(const CommandeGeneration &commande)
{
    // Without a seed, one is drawn; --json gives it back to reproduce the problem.
    const std::uint64_t graine = commande.Graine ? *commande.Graine : GraineAuHasard();
    return Terminer(Generer(commande.Exigences, graine, commande.Json));
}

} // namespace cli
