// A series everyone plays alike: created here (its number of puzzles, their levels, the countdown
// and the rule give a code to copy and pass on), or typed or pasted from its code. Its card lists
// the puzzles with each one's level and result, plays the next one for the score (once each, in
// order, as the daily challenge's) or replays one already played for practice, and copies the
// result to share: each puzzle's points and time, the total and the code, nothing of the puzzles.
// The window plays the puzzle chosen.
#pragma once

#include "atelier/session/ResultatsSerie.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class DialogueSerie : public QDialog
{
    Q_OBJECT

public:
    // `parties`: the history, for the results; `code`: the series shown first (the last one
    // played), none when empty.
    DialogueSerie(const QList<Partie> &parties, const QString &code, QWidget *parent = nullptr);

    struct Choix
    {
        QString Code;
        int Epreuve = 0; // from 0
        bool Compte = true; // false: a replay, for practice only
    };
    std::optional<Choix> Choisi() const { return LeChoix; }

    // The code in the box, as typed.
    QString Code() const;

private:
    void Creer();
    void Lire();
    void Choisir(bool compte);

    QList<Partie> Historique;
    std::optional<ResultatsSerie> Resultats;
    QSpinBox *Nombre = nullptr;
    QComboBox *Niveau = nullptr;
    QComboBox *Duree = nullptr;
    QComboBox *Regle = nullptr;
    QLineEdit *Saisie = nullptr;
    QLabel *Explication = nullptr;
    QListWidget *Epreuves = nullptr;
    QLabel *Total = nullptr;
    QPushButton *Suivante = nullptr;
    QPushButton *Rejouer = nullptr;
    QPushButton *Partager = nullptr;
    QPushButton *CopierCode = nullptr;
    std::optional<Choix> LeChoix;
};
