// The timed round: its duration, the button that starts one, the countdown drawn large with a
// progress bar, the hints revealed and the session score. The zone runs the round (Manche) on the
// clock it is given.
#pragma once

#include "Manche.h"
#include "analyse/Analyse.h"

#include <optional>

#include <QGroupBox>
#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class ZoneManche : public QGroupBox
{
    Q_OBJECT

public:
    // `horloge` drives the rounds (the system clock when null); the buttons trigger `chrono` and
    // `indice`.
    ZoneManche(Horloge *horloge, QAction *chrono, QAction *indice, QWidget *parent = nullptr);

    Manche &LaManche() { return *LeChrono; }
    const Manche &LaManche() const { return *LeChrono; }

    // Starts a round of the duration chosen; returns its seconds.
    int Commencer();
    // No round on the draw shown: the countdown shows nothing.
    void EffacerDecompte();
    // The first `nombre` hints of the draw whose best possible is `meilleur`.
    void AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur);
    // A round's points, added to the session's.
    void AjouterPoints(int points);
    int ScoreSession() const { return PointsSession; }

    void PermettreChoixDuree(bool permis);
    // The countdown is drawn larger than `base`, the window's font: called again when it changes.
    void AgrandirCompte(const QFont &base);

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

private:
    void Decompte(qint64 restantMs);
    void AfficherSession();

    Manche *LeChrono;
    QComboBox *Duree = nullptr;
    QPushButton *BoutonChrono = nullptr;
    QLabel *Compte = nullptr;
    QProgressBar *Barre = nullptr;
    QPushButton *BoutonIndice = nullptr;
    QLabel *Indices = nullptr;
    QLabel *Session = nullptr;
    int PointsSession = 0;
    int NbManchesSession = 0;
};
