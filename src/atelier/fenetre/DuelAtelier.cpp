// The window's side of a match against the computer: its dialog, the opponent beside the countdown,
// the end of a round of the match and the commands a match allows.
#include "DialogueDuel.h"
#include "FenetreAtelier.h"
#include "atelier/plateau/ChoixManche.h"
#include "atelier/plateau/Scene.h"
#include "atelier/plateau/ZoneManche.h"
#include "atelier/plateau/ZoneTirage.h"
#include "atelier/textes/TextesVerdict.h"

#include <QAction>
#include <QStatusBar>

void FenetreAtelier::ConnecterDuel()
{
    connect(Actions.Duel, &QAction::triggered, this, &FenetreAtelier::CommencerDuel);
    connect(Actions.AbandonnerDuel, &QAction::triggered, this, &FenetreAtelier::AbandonnerDuel);
    connect(Match, &atelier::Duel::Modifie, this, &FenetreAtelier::DuelModifie);
    connect(Match, &atelier::Duel::Termine, this, [this] {
        const atelier::BilanDuel bilan = Match->Bilan();
        statusBar()->showMessage(bilan.Gagne()
                ? tr("Duel gagné %1 à %2").arg(bilan.PointsJoueur).arg(bilan.PointsOrdinateur)
                : tr("Duel perdu %1 à %2").arg(bilan.PointsJoueur).arg(bilan.PointsOrdinateur),
            10000);
    });
}

QString FenetreAtelier::TexteManchesChoisies() const
{
    const int niveau = Choix->NiveauChoisi();
    return niveau == atelier::NiveauAuHasard
        ? tr("%1 s, tout niveau").arg(Choix->DureeChoisie())
        : tr("%1 s, niveau %2").arg(Choix->DureeChoisie()).arg(TextesVerdict::TexteNiveau(niveau));
}

void FenetreAtelier::CommencerDuel()
{
    if (MancheEnCours() || Match->EnCours())
        return;
    DialogueDuel dialogue(
        atelier::ForceAdaptee(EnJeu->LHistorique().Parties()), TexteManchesChoisies(), this);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    atelier::Duel::Parametres parametres = dialogue.Parametres();
    parametres.Secondes = Choix->DureeChoisie();
    parametres.Niveau = Choix->NiveauChoisi();
    parametres.NbGrandes = Tirage->NbGrandes();
    Match->Commencer(parametres);
}

void FenetreAtelier::AbandonnerDuel()
{
    Match->Abandonner();
    if (Match->Abandonne())
        statusBar()->showMessage(tr("Duel abandonné"), 5000);
}

// What the computer is doing, beside the countdown: only that it thinks, unless it was asked to
// say when it has a count.
void FenetreAtelier::DuelModifie()
{
    using Etat = atelier::Duel::EtatOrdinateur;
    QString texte;
    if (Match->EnCours() || Match->MancheEnCours())
        switch (Match->Etat()) {
        case Etat::Prepare:
            texte = tr("L'ordinateur s'installe…");
            break;
        case Etat::Reflechit:
            texte = tr("L'ordinateur réfléchit…");
            break;
        case Etat::ACompte:
            texte = Match->Annoncee() == 0
                ? tr("L'ordinateur a le compte !")
                : tr("L'ordinateur a un compte à %1 près").arg(*Match->Annoncee());
            break;
        case Etat::Attend:
            break;
        }
    Chrono->AfficherAdversaire(texte);
    MontrerFinDuel();
    ActiverCommandes();
}

void FenetreAtelier::MontrerFinDuel()
{
    const auto &derniere = EnJeu->DerniereManche();
    if (EnJeu->FinAffichee() && derniere && !derniere->Enregistrement.Duel.isEmpty()
        && !Match->Manches().isEmpty() && Match->Manches().back().Id == derniere->Enregistrement.Id)
        LaScene->LaFin().AfficherDuel(Match->Bilan());
}

// No other round while the computer gets ready; a match is started between rounds.
void FenetreAtelier::PermettreDuel()
{
    const bool libre = !MancheEnCours() && !Match->EnPreparation();
    Actions.Duel->setEnabled(libre && !Match->EnCours());
    Actions.AbandonnerDuel->setEnabled(Match->EnCours());
    Actions.NouvelleManche->setEnabled(libre);
}
