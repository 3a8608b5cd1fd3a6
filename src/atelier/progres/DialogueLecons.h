// The lessons' window: the techniques in the order in which to learn them, each with what the
// player has solved of it; the lesson chosen, its explanation and worked example, which the board
// can show, and its puzzles from easy to hard, to play on the board. It does not stop the game:
// it steps aside while the board is used, and comes back when a puzzle is solved.
#pragma once

#include "atelier/session/Lecons.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class DialogueLecons : public QDialog
{
    Q_OBJECT

public:
    DialogueLecons(atelier::Lecons &lecons, QWidget *parent = nullptr);

protected:
    // The lesson chosen is opened again in the session's game, which may have changed since.
    void showEvent(QShowEvent *evenement) override;

private:
    void Choisir();
    void Afficher();
    void JouerExercice();
    void LaisserLePlateau();

    atelier::Lecons &LesLecons;
    QListWidget *Liste = nullptr;
    QLabel *Titre = nullptr;
    QLabel *Explication = nullptr;
    QLabel *Exemple = nullptr;
    QPushButton *BoutonExemple = nullptr;
    QListWidget *Exercices = nullptr;
    QPushButton *BoutonJouer = nullptr;
};
