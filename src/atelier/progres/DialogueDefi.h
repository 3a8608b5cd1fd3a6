// The daily challenge's card: its three puzzles, each one's level and result, the button that
// plays the next one for the score or replays one already played for practice, and the result to
// share. The window plays the puzzle chosen.
#pragma once

#include "atelier/session/ResultatsDefi.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

class DialogueDefi : public QDialog
{
    Q_OBJECT

public:
    explicit DialogueDefi(const ResultatsDefi &resultats, QWidget *parent = nullptr);

    struct Choix
    {
        int Epreuve = 0; // 0 to NbEpreuves - 1
        bool Compte = true; // false: a replay, for practice only
    };
    // The puzzle to play, once the dialog is accepted.
    std::optional<Choix> Choisi() const { return LeChoix; }

private:
    void Choisir(int epreuve, bool compte);

    std::optional<Choix> LeChoix;
};
