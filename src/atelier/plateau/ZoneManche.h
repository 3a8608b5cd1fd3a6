// The timed round on screen: the countdown, drawn large beside a progress bar, which the window
// puts on the board, and the hints revealed, in a box of their own whose height does not change
// with their number. The zone follows the countdown of the round the session runs (Manche).
#pragma once

#include "analyse/Analyse.h"
#include "atelier/session/Manche.h"

#include <optional>

#include <QGroupBox>

class QLabel;
class QProgressBar;

class ZoneManche : public QGroupBox
{
    Q_OBJECT

public:
    // The countdown follows `manche`.
    explicit ZoneManche(const Manche &manche, QWidget *parent = nullptr);

    // The countdown and its bar, for the window to place.
    QWidget *LeDecompte() const { return CompteARebours; }
    // No round running: the countdown shows nothing.
    void EffacerDecompte();
    // Beside the countdown, what the opponent of a match is doing; nothing shown when empty.
    void AfficherAdversaire(const QString &texte);
    // The first `nombre` hints of the draw whose best possible is `meilleur`.
    void AfficherIndices(int nombre, const std::optional<analyse::Optimum> &meilleur);

    // The countdown is drawn larger than `base`, the window's font: called again when it changes.
    void AgrandirCompte(const QFont &base);

    // The countdown's last seconds, when it changes colour.
    static constexpr qint64 DerniersInstantsMs = 10000;

protected:
    void changeEvent(QEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void Decompte(qint64 restantMs);
    void ColorerCompte();
    void ReserverIndices();

    const Manche &LaManche;
    QWidget *CompteARebours = nullptr;
    QLabel *Compte = nullptr;
    QProgressBar *Barre = nullptr;
    QLabel *Adversaire = nullptr;
    QLabel *Indices = nullptr;
    bool Urgent = false;
};
