// The end of a timed round, shown in place of the board: how it ended, the player's value and
// points beside the best solution, the hints used, and the button to the next round, which has
// the keyboard.
#pragma once

#include "analyse/Analyse.h"
#include "atelier/session/Session.h"

#include <optional>

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;

class EcranFinDeManche : public QWidget
{
    Q_OBJECT

public:
    // The button triggers `suivante`, or `defi` after a round of the daily challenge.
    EcranFinDeManche(QAction *suivante, QAction *defi, QWidget *parent = nullptr);

    void Afficher(
        const atelier::MancheJouee &manche, const std::optional<analyse::Optimum> &meilleur);
    // The best possible became known after the end.
    void AfficherMeilleur(const std::optional<analyse::Optimum> &meilleur);

    // The whole screen as text, for the clipboard.
    QString Texte() const;
    // The keyboard goes to the next round's button.
    void Focaliser();

protected:
    void changeEvent(QEvent *evenement) override;

private:
    void AgrandirTitre();

    QLabel *Titre = nullptr;
    QLabel *Points = nullptr;
    QLabel *Probleme = nullptr;
    QLabel *Resultat = nullptr;
    QLabel *Meilleur = nullptr;
    QPushButton *BoutonSuivante = nullptr;
    QPushButton *BoutonDefi = nullptr;
};
