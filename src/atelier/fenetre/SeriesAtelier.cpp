// The window's side of the puzzles everyone plays alike: the daily challenge's card and a
// series' card, and the puzzle chosen there played.
#include "FenetreAtelier.h"
#include "atelier/progres/DialogueDefi.h"
#include "atelier/progres/DialogueSerie.h"
#include "atelier/session/ResultatsDefi.h"

#include <QDate>
#include <QSettings>

// The card of the last series played, or of a new one.
void FenetreAtelier::JouerSerie()
{
    if (MancheEnCours())
        return;
    QSettings reglages;
    DialogueSerie dialogue(
        EnJeu->LHistorique().Parties(), reglages.value("serie/code").toString(), this);
    const bool accepte = dialogue.exec() == QDialog::Accepted && dialogue.Choisi();
    reglages.setValue("serie/code", dialogue.Code().trimmed());
    if (!accepte)
        return;
    const DialogueSerie::Choix choix = *dialogue.Choisi();
    EnJeu->JouerEpreuveSerie(choix.Code, choix.Epreuve, choix.Compte);
}

void FenetreAtelier::JouerDefi()
{
    if (MancheEnCours())
        return;
    const QDate date = QDate::currentDate();
    DialogueDefi dialogue(ResultatsDefi(EnJeu->LHistorique().Parties(), date), this);
    if (dialogue.exec() != QDialog::Accepted || !dialogue.Choisi())
        return;
    const auto [epreuve, compte] = *dialogue.Choisi();
    EnJeu->JouerEpreuve(date, epreuve, compte);
}
