// The timed round: its duration and its puzzle's level, the buttons that start, pause and stop one,
// the countdown drawn large with a progress bar, the hints revealed and the session score. The zone
// runs the round (Manche) on the clock it is given.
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
    // The actions the zone's buttons trigger.
    struct Actions
    {
        QAction *Nouvelle = nullptr;
        QAction *Pause = nullptr;
        QAction *Arreter = nullptr;
        QAction *Indice = nullptr;
    };

    // `horloge` drives the rounds (the system clock when null).
    ZoneManche(Horloge *horloge, const Actions &actions, QWidget *parent = nullptr);

    Manche &LaManche() { return *LeChrono; }
    const Manche &LaManche() const { return *LeChrono; }

    // Starts a round of the duration chosen, or of `duree` seconds; returns its seconds.
    int Commencer(std::optional<int> duree = std::nullopt);
    // The level asked of a new round's puzzle, or atelier::NiveauAuHasard.
    int NiveauChoisi() const;
    // No round running: the countdown shows nothing.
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

    // The countdown's last seconds, when it changes colour.
    static constexpr qint64 DerniersInstantsMs = 10000;

protected:
    void changeEvent(QEvent *evenement) override;

private:
    void Decompte(qint64 restantMs);
    void ColorerCompte();
    void AfficherSession();

    Manche *LeChrono;
    QComboBox *Duree = nullptr;
    QComboBox *Niveau = nullptr;
    QPushButton *BoutonNouvelle = nullptr;
    QPushButton *BoutonPause = nullptr;
    QPushButton *BoutonArreter = nullptr;
    QLabel *Compte = nullptr;
    QProgressBar *Barre = nullptr;
    QPushButton *BoutonIndice = nullptr;
    QLabel *Indices = nullptr;
    QLabel *Session = nullptr;
    bool Urgent = false;
    int PointsSession = 0;
    int NbManchesSession = 0;
};
