/*
 * Solves one draw given on the command line. Executer reads the texts, runs the search, with its
 * progress sent to standard error on request, and prints the answer as text or JSON. A refused
 * draw or a search that gives no answer ends early with SortieErreur.
 */
#include "UnTirage.h"

#include "Reponse.h"
#include "Sorties.h"
#include "Tirage.h"

#include <span>
#include <string_view>

namespace cli {

namespace {

    void AfficherProgression(const solveur::Progression &progression)
    {
        EcrireErreur(TexteProgression(progression));
    }

} // namespace

int Executer(const CommandeTirage &commande)
{
    // These views borrow from commande.Textes, which must hold at least NbChamps texts for the
    // fixed-size span below.
    const std::vector<std::string_view> textes(commande.Textes.begin(), commande.Textes.end());
    const auto lecture
        = LireDonnees(std::span<const std::string_view, NbChamps>(textes.data(), NbChamps),
            jeu::Jeu::Plaques28, RefusPlaques::CommeLaFenetre);
    if (const auto *refus = std::get_if<std::string>(&lecture)) {
        EcrireErreur(*refus);
        return SortieErreur;
    }
    const Donnees &donnees = std::get<Donnees>(lecture);
    const auto reponse = commandes::Resoudre(
        donnees.Plaques, donnees.Cible,
        commande.Progression ? solveur::PuitsProgression(AfficherProgression)
                             : [](const solveur::Progression &) {});
    if (!reponse) {
        EcrireErreur(commandes::MessageMemoire);
        return SortieErreur;
    }
    // Only the JSON needs a newline added; the text block already ends with one.
    EcrireSortie(commande.Json ? RepondreJson(donnees, *reponse) + '\n' : RepondreTexte(*reponse));
    return Terminer(SortieSucces);
}

} // namespace cli
