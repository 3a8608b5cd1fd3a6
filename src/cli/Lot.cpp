/*
 * Answers a batch of lines on several threads and turns its outcome into an exit status. Executer
 * picks the function that answers a line, and ResoudreLot runs it over standard input through
 * TraiterLot. RepondreLigneLue settles overlong and blank lines itself and passes the others to
 * that function. A refused line is an output like the others, marked Refusee, while an answer
 * without a value means that memory was lacking. BilanLot gathers both, along with read and write
 * failures.
 */
#include "Lot.h"

#include "CodeTirage.h"
#include "Parallele.h"
#include "Reponse.h"
#include "Sorties.h"
#include "Tirage.h"

#include <atomic>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace cli {

namespace {

    // The lines are answered on `nbFils` threads, each with its own solver state.
    int ResoudreLot(unsigned nbFils, const RepondreLigneTexte &repondre)
    {
        // A line's progress is written before its answer, without its last newline. The test for
        // empty must come first, since size() - 1 would wrap around on an empty string.
        const BilanLot bilan
            = TraiterLot(STDIN_FILENO, nbFils, repondre, [](const SortieLigne &sortie) {
                  // Progress that cannot be written stops the batch as an answer would.
                  if (!sortie.Progression.empty()
                      && !EcrireErreur(std::string_view(sortie.Progression)
                                           .substr(0, sortie.Progression.size() - 1)))
                      return false;
                  // A blank line has no text: nothing is written and the batch goes on. Otherwise
                  // the flush sends each answer out at once instead of leaving it in the stdio
                  // buffer.
                  return sortie.Texte.empty()
                      || (EcrireSortie(sortie.Texte) && std::fflush(stdout) == 0);
              });
        // Failures are looked at before refusals: a batch cut short ends with SortieErreur even if
        // some of its lines were refused.
        if (bilan.MemoireManquante) {
            EcrireErreur(commandes::MessageMemoire);
            return Terminer(SortieErreur);
        }
        if (bilan.EcritureImpossible)
            return Terminer(SortieErreur);
        if (bilan.ErreurLecture) {
            EcrireErreur("calcivore-solve : lecture impossible sur l'entrée standard après "
                + std::to_string(bilan.NbLignes) + " ligne(s)");
            return Terminer(SortieErreur);
        }
        return Terminer(bilan.Refus ? SortieRefus : SortieSucces);
    }

} // namespace

// Splits the text into fields, checks their number, reads the plates and target, then solves. Each
// of the first three steps can refuse the line with its own message; only a search that gives no
// answer returns no value.
std::optional<SortieLigne> RepondreTirage(
    std::string_view texte, std::uintmax_t numero, bool progression)
{
    SortieLigne sortie;
    const auto refuser = [&](std::string_view message) {
        sortie.Refusee = true;
        sortie.Texte = RefusJson(numero, message) + '\n';
        return sortie;
    };
    // The window's search takes a code of either game, as on the command line.
    const auto lus = LireChampsLot(texte, std::nullopt);
    if (const auto *refus = std::get_if<std::string>(&lus))
        return refuser(*refus);
    const std::vector<std::string> &textes = std::get<ChampsLot>(lus).Textes;
    // These views point into the strings held by `lus`, which must stay alive and unchanged while
    // they are used.
    const std::vector<std::string_view> champs(textes.begin(), textes.end());
    // The span below has a fixed extent, so building it from another number of fields would be
    // undefined behaviour.
    if (champs.size() != NbChamps)
        return refuser(MessageChamps);
    const auto lecture
        = LireDonnees(std::span<const std::string_view, NbChamps>(champs.data(), NbChamps),
            jeu::Jeu::Plaques28, RefusPlaques::CommeLaFenetre);
    if (const auto *refus = std::get_if<std::string>(&lecture))
        return refuser(*refus);
    const Donnees &donnees = std::get<Donnees>(lecture);
    const auto reponse = commandes::Resoudre(donnees.Plaques, donnees.Cible);
    if (!reponse)
        return std::nullopt;
    sortie.Texte = RepondreJson(donnees, *reponse) + '\n';
    // Each notification ends with a newline, including the last, which ResoudreLot counts on when
    // it removes one character.
    if (progression)
        for (const solveur::Progression &p : reponse->Notifications)
            sortie.Progression += TexteProgression(p) + '\n';
    return sortie;
}

std::optional<SortieLigne> RepondreLigneLue(
    const LigneLue &ligne, const RepondreLigneTexte &repondre)
{
    if (ligne.TropLongue) {
        SortieLigne sortie;
        sortie.Refusee = true;
        sortie.Texte = RefusJson(ligne.Numero, MessageLongueur) + '\n';
        return sortie;
    }
    std::string_view texte = ligne.Texte;
    // Files written on Windows may begin with a byte order mark.
    if (ligne.Numero == 1 && texte.starts_with("\xEF\xBB\xBF"))
        texte.remove_prefix(3);
    // Tested after the mark is removed, so a first line holding nothing else counts as blank. The
    // result is an empty SortieLigne, not an empty optional, which would be taken for a lack of
    // memory.
    if (texte.find_first_not_of(" \t") == std::string_view::npos)
        return SortieLigne {};
    return repondre(texte, ligne.Numero);
}

BilanLot TraiterLot(int descripteur, unsigned nbFils, const RepondreLigneTexte &repondre,
    const std::function<bool(const SortieLigne &)> &ecrire)
{
    LecteurLignes lecteur(descripteur);
    BilanLot bilan;
    // Atomic because the answering function below may set it from several threads at once; it is
    // copied into the result at the end.
    std::atomic<bool> memoireManquante = false;
    TraiterDansLOrdre<LigneLue, SortieLigne>(
        nbFils, [&lecteur](LigneLue &ligne) { return lecteur.Suivante(ligne); },
        [&](const LigneLue &ligne) {
            std::optional<SortieLigne> sortie = RepondreLigneLue(ligne, repondre);
            if (!sortie)
                memoireManquante = true;
            return sortie;
        },
        [&](const SortieLigne &sortie) {
            // Once set, this stays set for the whole batch, and it is noted before the write so
            // that a refusal counts even if writing it fails.
            bilan.Refus = bilan.Refus || sortie.Refusee;
            bilan.EcritureImpossible = !ecrire(sortie);
            return !bilan.EcritureImpossible;
        });
    bilan.MemoireManquante = memoireManquante;
    bilan.ErreurLecture = lecteur.Erreur();
    bilan.NbLignes = lecteur.NbLignes();
    return bilan;
}

int Executer(const CommandeLot &commande)
{
    const unsigned fils = commande.Fils ? *commande.Fils : NbFilsParDefaut();
    // The lambda holds a reference into `commande`, which is valid because the batch is over when
    // ResoudreLot returns. The command's Progression plays no part in this branch.
    if (const std::optional<OptionsAnalyse> &analyse = commande.Analyse)
        return ResoudreLot(fils, [&analyse](std::string_view texte, std::uintmax_t numero) {
            SortieLigne sortie;
            sortie.Texte = AnalyserLigne(*analyse, texte, numero, sortie.Refusee) + '\n';
            return std::optional<SortieLigne>(std::move(sortie));
        });
    return ResoudreLot(fils, [&commande](std::string_view texte, std::uintmax_t numero) {
        return RepondreTirage(texte, numero, commande.Progression);
    });
}

} // namespace cli
