// The end of a timed round, shown in place of the board: how it ended, the player's value and
// points beside the best solution, the hints used, and the button to the next round, which has
// the keyboard.
#pragma once

#include "Manche.h"
#include "analyse/Analyse.h"
#include "verification/Verification.h"

#include <optional>

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;

class EcranFinDeManche : public QWidget
{
    Q_OBJECT

public:
    struct Bilan
    {
        FinManche Fin = FinManche::TempsEcoule;
        QString Calcul; // as the player left it
        verification::Verdict Verdict; // of the calculation on screen at the end
        int NbIndices = 0;
        int Points = 0; // the round's: the answer's less the hints
        qint64 UtiliseMs = 0;
        std::optional<int> Niveau; // the puzzle's level, when known
        QString Code; // the puzzle's code
        QString Defi; // which puzzle of the daily challenge it was; empty for another round
    };

    // The button triggers `suivante`, or `defi` after a round of the daily challenge.
    EcranFinDeManche(QAction *suivante, QAction *defi, QWidget *parent = nullptr);

    void Afficher(const Bilan &bilan, const std::optional<analyse::Optimum> &meilleur);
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
