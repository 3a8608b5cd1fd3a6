// The middle of the game screen: the board and the answer, or the pause that hides them, or the end
// of a round in their place. One page at a time; the window says which, as the session's state
// of play has it.
#pragma once

#include "EcranFinDeManche.h"

#include <QStackedWidget>

class EcranPause;
class Plateau;
class QAction;
class ZoneReponse;

class Scene : public QStackedWidget
{
    Q_OBJECT

public:
    // The pause's button triggers `pause`; the end's, `suivante`, or `defi` after a round of the
    // daily challenge.
    Scene(Plateau *plateau, ZoneReponse *reponse, QAction *pause, QAction *suivante, QAction *defi,
        QAction *serie = nullptr, QWidget *parent = nullptr);

    void MontrerJeu();
    void MontrerPause();
    void MontrerFin(const atelier::MancheJouee &manche,
        const std::optional<analyse::Optimum> &meilleur, const BilanFin &bilan);
    bool FinMontree() const { return currentWidget() == Fin; }

    EcranFinDeManche &LaFin() { return *Fin; }

private:
    QWidget *Jeu = nullptr;
    EcranPause *Pause = nullptr;
    EcranFinDeManche *Fin = nullptr;
};
