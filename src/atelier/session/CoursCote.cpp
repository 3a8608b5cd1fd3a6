/*
 * Replays the rounds in the order of the list, carrying one rating from each update to the next,
 * from the default Cote on. Rounds of a match gather under its id until BilanDe finds it finished,
 * and then count as a single game, won or lost.
 */
#include "CoursCote.h"

#include "Duel.h"

#include <QHash>
#include <QSet>

namespace atelier {

QList<EtapeCote> CoursDeLaCote(const QList<Partie> &parties)
{
    QList<EtapeCote> cours;
    Cote cote;
    QHash<QString, QList<Partie>> matchs;
    QSet<QString> notes;
    for (const Partie &partie : parties) {
        std::optional<Rencontre> rencontre;
        if (partie.Duel.isEmpty()) {
            if (partie.Niveau)
                rencontre = RencontrePuzzle(*partie.Niveau, partie.Points);
        } else if (!notes.contains(partie.Duel)) {
            QList<Partie> &manches = matchs[partie.Duel];
            manches << partie;
            if (const BilanDuel bilan = BilanDe(manches); bilan.Fini) {
                rencontre = RencontreDuel(bilan.Force, bilan.Gagne() ? 1.0 : 0.0);
                // Remembered so that a later round under the same id cannot open a new tally and
                // rate the match twice.
                notes.insert(partie.Duel);
                matchs.remove(partie.Duel);
            }
        }
        if (!rencontre)
            continue;
        cote = MettreAJour(cote, {*rencontre});
        cours << EtapeCote {partie.Date, cote, !partie.Duel.isEmpty()};
    }
    return cours;
}

} // namespace atelier
