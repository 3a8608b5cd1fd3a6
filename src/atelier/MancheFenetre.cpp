// The window's timed rounds: starting one (at random, of a chosen level, or a puzzle of the daily
// challenge), pausing it, and ending it, its end shown and the round recorded.
#include "FenetreAtelier.h"

#include "DialogueDefi.h"
#include "EcranFinDeManche.h"
#include "PanneauHistorique.h"
#include "Plateau.h"
#include "Scene.h"
#include "Sons.h"
#include "SuiviOptimum.h"
#include "ZoneManche.h"
#include "ZoneReponse.h"
#include "ZoneTirage.h"
#include "analyse/Difficulte.h"

#include <QAction>
#include <QDate>
#include <QStatusBar>
#include <QTabWidget>

using atelier::Donne;

void FenetreAtelier::NouvelleManche()
{
    // A command triggered while a round runs is dropped, so that the puzzle never changes under a
    // running countdown.
    if (MancheEnCours())
        return;
    CommencerManche(atelier::TirerDuNiveau(
                        Generateur, Tirage->Regle(), Tirage->NbGrandes(), Chrono->NiveauChoisi()),
        {});
}

void FenetreAtelier::JouerDefi()
{
    // The test comes before the dialogue opens, so a running round is not covered by a window
    // whose choice could not be played.
    if (MancheEnCours())
        return;
    // The date is read once, before the dialogue waits for the player: the results shown, the
    // puzzles drawn and the game recorded all belong to that day, even if midnight passes while
    // the dialogue is open.
    const QDate date = QDate::currentDate();
    DialogueDefi dialogue(ResultatsDefi(LHistorique().Parties(), date), this);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Choisi())
        return;
    // The index counts from 0 and picks the puzzle in the array, while the details hold the number
    // shown and recorded, from 1: index 0 is played as puzzle 1.
    const auto [epreuve, compte] = *dialogue.Choisi();
    const auto epreuves = atelier::DefiDuJour(date.year(), date.month(), date.day());
    // The rule is set before the round starts, because CommencerManche rates the difficulty under
    // the rule it reads back from Tirage.
    Tirage->ChoisirRegle(atelier::RegleDefi);
    DetailsManche details;
    details.Defi = date;
    details.Epreuve = epreuve + 1;
    details.Compte = compte;
    CommencerManche(epreuves[std::size_t(epreuve)].Probleme, details, atelier::SecondesEpreuve);
}

// The puzzle's level and best distance are known before the clock starts: a few milliseconds.
void FenetreAtelier::CommencerManche(
    const Donne &donne, DetailsManche details, std::optional<int> duree)
{
    ChoisirDonne(donne);
    const analyse::Difficulte difficulte
        = analyse::EvaluerDifficulte(donne.Plaques, donne.Cible, Tirage->Regle());
    details.Niveau = difficulte.Niveau;
    details.EcartOptimal = difficulte.Difference;
    // The details stay here for the whole round: FinirManche copies them into the record, then
    // empties them.
    Details = details;
    // An empty duration leaves the choice to the zone's own setting; the seconds really used come
    // back for the message below.
    const int secondes = Chrono->Commencer(duree);
    // The draw's controls are hidden for the length of the round; FinirManche shows them again.
    Tirage->setVisible(false);
    Onglets->setCurrentIndex(0);
    AfficherIndices();
    ActiverCommandes();
    LePlateau->setFocus(Qt::OtherFocusReason);
    const QString manche = tr("Manche de %1 s : Ctrl+Entrée valide, P met en pause").arg(secondes);
    // A valid challenge date is what tells a puzzle of the challenge from an ordinary round, here
    // and in FinirManche.
    if (!Details.Defi.isValid())
        statusBar()->showMessage(manche);
    else
        statusBar()->showMessage(
            (Details.Compte ? tr("Défi du jour, épreuve %1 sur %2 — %3")
                            : tr("Défi du jour, épreuve %1 sur %2 rejouée, sans "
                                 "score — %3"))
                .arg(Details.Epreuve)
                .arg(atelier::NbEpreuves)
                .arg(manche));
}

// The pause hides the board and stops the clock; the same command resumes.
void FenetreAtelier::BasculerPause()
{
    Manche &manche = Chrono->LaManche();
    if (manche.EnPause()) {
        manche.Reprendre();
        LaScene->MontrerJeu();
        LePlateau->setFocus(Qt::OtherFocusReason);
    } else if (manche.Suspendre()) {
        LaScene->MontrerPause();
    }
    // The mark is copied from the round's state rather than toggled, so a pause that Suspendre
    // refused leaves the command unchecked.
    Actions.Pause->setChecked(manche.EnPause());
    ActiverCommandes();
}

void FenetreAtelier::Arreter()
{
    if (MancheEnCours())
        FinirManche(FinManche::Arretee);
}

// The calculation on screen at the end counts when the rules accept it; the round is recorded
// and its end shown in place of the board.
void FenetreAtelier::FinirManche(FinManche fin)
{
    const auto donne = DonneCourante();
    if (!donne)
        return;
    Manche &manche = Chrono->LaManche();
    // The round stops before anything is read from it: Utilise then gives a fixed time, the same
    // in the summary and in the record. When the clock has already ended the round, the call
    // changes nothing.
    manche.Terminer();
    const QString calcul = Reponse->Calcul().trimmed();
    EcranFinDeManche::Bilan bilan;
    bilan.Fin = fin;
    bilan.Calcul = calcul;
    bilan.Verdict = verification::Verifier(donne->Plaques, donne->Cible, calcul.toStdString());
    bilan.NbIndices = manche.NbIndices();
    // The verdict keeps the points of the calculation alone; these are the points once the hints
    // are counted, and they are the ones shown, recorded and added to the session.
    bilan.Points = verification::PointsManche(bilan.Verdict.Points, bilan.NbIndices);
    bilan.UtiliseMs = manche.Utilise();
    DernierVerdict = bilan.Verdict;

    // The first six fields are given by position and must follow their order in Partie; the others
    // are set by name below.
    Partie partie {QDateTime::currentDateTimeUtc(), donne->Plaques, donne->Cible, calcul,
        bilan.Points, bilan.UtiliseMs};
    partie.Indices = bilan.NbIndices;
    // A refused calculation has no value to record, so the field keeps its default.
    if (bilan.Verdict.Valide())
        partie.Valeur = bilan.Verdict.Valeur;
    partie.DureeMs = manche.Duree();
    partie.Regle = Tirage->Regle();
    partie.Niveau = Details.Niveau;
    partie.EcartOptimal = Details.EcartOptimal;
    partie.Defi = Details.Defi;
    partie.Epreuve = Details.Epreuve;
    bilan.Niveau = Details.Niveau;
    // The code is worked out from the record, so this comes after its fields are filled.
    bilan.Code = CodePartie(partie);
    if (Details.Defi.isValid())
        bilan.Defi = Details.Compte
            ? tr("Défi du jour : épreuve %1 sur %2").arg(Details.Epreuve).arg(atelier::NbEpreuves)
            : tr("Défi du jour : épreuve %1 rejouée, sans score").arg(Details.Epreuve);
    // A replay of the challenge is practice: neither recorded nor added to the session.
    bool enregistree = false;
    // The file is written only here. When writing fails the result is false, and the success
    // message at the end is not shown.
    if (Details.Compte) {
        Chrono->AjouterPoints(bilan.Points);
        enregistree = Panneau->Ajouter(partie);
    }
    // Emptied after its last use, so that nothing of this puzzle passes to the next round.
    Details = {};

    LaScene->MontrerFin(bilan, Optimum->Meilleur());
    Chrono->EffacerDecompte();
    Actions.Pause->setChecked(false);
    Tirage->setVisible(true);
    LesSons->Fin();
    AfficherVerdict();
    AfficherIndices();
    ActiverCommandes();
    LaScene->LaFin().Focaliser();
    // French keeps the singular for 0 as for 1, hence the test against 1. The message stays 8
    // seconds.
    if (enregistree)
        statusBar()->showMessage(bilan.Points > 1
                ? tr("Manche terminée : %1 points").arg(bilan.Points)
                : tr("Manche terminée : %1 point").arg(bilan.Points),
            8000);
}

void FenetreAtelier::DemanderIndice()
{
    // The hints are redrawn only when one more was revealed; the commands are refreshed even after
    // a refusal.
    if (Chrono->LaManche().DemanderIndice())
        AfficherIndices();
    ActiverCommandes();
}
