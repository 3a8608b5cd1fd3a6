// The comment on a round's answer (analyse::Conseiller), worked out on a worker thread: it searches
// every solution of the puzzle, a few milliseconds, now and then more. A comment asked for replaces
// the one asked for before, whose result is dropped.
#pragma once

#include "analyse/Conseil.h"

#include <optional>

#include <QFutureWatcher>
#include <QObject>
#include <QString>

class SuiviConseil : public QObject
{
    Q_OBJECT

public:
    explicit SuiviConseil(QObject *parent = nullptr);

    // Works out the comment on `calcul` (as the player left it) for the puzzle.
    void Demander(const jeu::Tirage &plaques, int cible, const QString &calcul);
    // Forgets it: nothing is shown until the next demand is answered.
    void Oublier();

    // The last comment asked for, once known.
    const std::optional<analyse::Conseil> &Conseil() const { return LeConseil; }

signals:
    void Connu();

private:
    QFutureWatcher<analyse::Conseil> Travail;
    std::optional<analyse::Conseil> LeConseil;
};
