// The end of a timed round, shown in place of the board: a headline that says what happened in
// the palette's colour of success or of the clock, the points with the hints, the player's
// calculation beside the best solution, the player's record at the puzzle's level and whether it
// fell, and the run of days played; under the best solution, what the player's answer could have
// been (analyse::Conseil), once worked out. Nothing typed while the round ends leaves it: the
// screen itself has the keyboard, and its buttons are pressed only once reached on purpose (Tab, or
// the mouse), or through the window's New round action. The same screen, without its buttons, tells
// a past round again from the history.
#pragma once

#include "analyse/Analyse.h"
#include "atelier/session/Duel.h"
#include "atelier/session/Session.h"
#include "atelier/session/SuiviConseil.h"

#include <optional>

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;

// What the history says around a round: the record of its level before it, and the run of days.
struct BilanFin
{
    std::optional<int> Niveau; // the puzzle's level, when known
    std::optional<int> RecordAvant; // the best points at that level before this round
    bool Compte = true; // the round counts towards records (a replay does not)
    int Serie = 0; // days played in a row, today's included when played
};

// The record and the run of days for `manche`, among the rounds of `parties` (which may hold it
// already), on the day `aujourdhui`.
BilanFin CalculerBilanFin(
    const QList<Partie> &parties, const atelier::MancheJouee &manche, QDate aujourdhui);

// The round as it would have ended, from what the history keeps of it: how it ended (time used
// up, or an answer accepted, or stopped), and its answer checked again.
atelier::MancheJouee MancheDeLHistorique(const Partie &partie);

class EcranFinDeManche : public QWidget
{
    Q_OBJECT

public:
    // The buttons trigger `suivante`, or `defi` after a round of the daily challenge, or `serie`
    // after a round of a series; without them (nullptr) the screen has no buttons.
    EcranFinDeManche(
        QAction *suivante, QAction *defi, QAction *serie = nullptr, QWidget *parent = nullptr);

    void Afficher(const atelier::MancheJouee &manche,
        const std::optional<analyse::Optimum> &meilleur, const BilanFin &bilan = {});
    // The best possible became known after the end.
    void AfficherMeilleur(const std::optional<analyse::Optimum> &meilleur);
    // The round shown is one of a match, told by `bilan` (this round included): the headline says
    // who scored it, or who won the match; the match's score stands in place of the points, and
    // the computer's calculation beside the player's, the best possible under it.
    void AfficherDuel(const atelier::BilanDuel &bilan);

    // The comment on the answer, as shown: empty until it is worked out.
    QString TexteConseil() const;

    // The headline, as shown.
    QString Titre() const;
    // The whole screen as text, for the clipboard.
    QString Texte() const;
    // The keyboard goes to the screen itself, not to a button a key still held would press.
    void Focaliser();

protected:
    void changeEvent(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void AgrandirTitre();
    void AfficherConseil();
    void Colorer();

    enum class Issue { Exacte, Proche, Temps, Autre };
    Issue LIssue = Issue::Autre;
    Partie LaManche;
    std::optional<atelier::BilanDuel> LeDuel;
    std::optional<analyse::Optimum> LeMeilleur;
    QLabel *LeTitre = nullptr;
    QLabel *Points = nullptr;
    QLabel *Probleme = nullptr;
    QLabel *Resultat = nullptr;
    QLabel *Meilleur = nullptr;
    QLabel *Conseil = nullptr;
    QLabel *Bilan = nullptr;
    SuiviConseil Commentaire;
    QPushButton *BoutonSuivante = nullptr;
    QPushButton *BoutonDefi = nullptr;
    QPushButton *BoutonSerie = nullptr;
};
