// The player's rating over the history, worked out again from the rounds whenever it is shown, so
// that the history alone keeps it: one update (Classement.h) after each timed round of known
// level, from its level and points, and one after each match played out, from the computer's
// strength and the result. Rounds of a match count only through the match; a match left counts
// for nothing.
#pragma once

#include "atelier/session/Classement.h"
#include "atelier/session/Historique.h"

#include <QDateTime>
#include <QList>

namespace atelier {

struct EtapeCote
{
    QDateTime Date; // of the round, or of the match's last round
    Cote Apres; // the rating after it
    bool Duel = false;
};

// The rating after each round or match that counts, in the order played; empty without one.
QList<EtapeCote> CoursDeLaCote(const QList<Partie> &parties);

} // namespace atelier
