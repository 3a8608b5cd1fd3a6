// The timed round: its duration and its puzzle's level, the buttons that start, pause and stop one,
// the countdown drawn large with a progress bar, the hints revealed and the session score. The zone
// shows the round the session runs (Manche) and follows its countdown.
#pragma once

#include "analyse/Analyse.h"
#include "atelier/session/Manche.h"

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

    // The countdown follows `manche`.
    ZoneManche(const Manche &manche, const Actions &actions, QWidget *parent = nullptr);

    // The duration chosen for a new round, in seconds.
    int DureeChoisie() const;
    // The level asked of a new round's puzzle, or atelier::NiveauAuHasard.
    int NiveauChoisi() const;
    // No round running: the countdown shows nothing.
    void EffacerDecompte();
    // The first `nombre` hints of the draw whose best possible is `meilleur`.
    void AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur);
    // The session's score so far.
    void AfficherSession(int points, int manches);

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

    const Manche &LaManche;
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
};
