/*
 * Turns a list of rounds into one entry per calendar day, totals per level and runs of days, in
 * three passes: the day of each round, the sums, then the runs. ParJour has no gaps, so a day's
 * index is its distance from the first day, and the later passes rely on it.
 */
#include "Statistiques.h"

#include "analyse/Difficulte.h"

#include <QCoreApplication>

#include <algorithm>

Statistiques CalculerStatistiques(
    const QList<Partie> &parties, QDate aujourdhui, const QTimeZone &fuseau)
{
    Statistiques stats;
    if (parties.isEmpty())
        return stats;

    QList<QDate> jours;
    jours.reserve(parties.size());
    for (const Partie &partie : parties)
        jours << partie.Date.toTimeZone(fuseau).date();
    const auto [premier, dernier] = std::minmax_element(jours.begin(), jours.end());
    // The list reaches the later of today and the last round, so a round dated after today still
    // has an entry to index.
    const QDate fin = std::max(aujourdhui, *dernier);
    for (QDate jour = *premier; jour <= fin; jour = jour.addDays(1))
        stats.ParJour.append({jour});

    for (qsizetype i = 0; i < parties.size(); ++i) {
        const Partie &partie = parties[i];
        Journee &journee = stats.ParJour[premier->daysTo(jours[i])];
        ++journee.Manches;
        journee.Points += partie.Points;
        ++stats.Manches;
        stats.Points += partie.Points;
        // A round without a level in range still counts for its day and the totals; its level
        // would index outside ParNiveau.
        if (partie.Niveau && *partie.Niveau >= Partie::NiveauMin
            && *partie.Niveau <= Partie::NiveauMax) {
            BilanNiveau &niveau = stats.ParNiveau[*partie.Niveau - Partie::NiveauMin];
            ++niveau.Manches;
            niveau.Reussies += Reussie(partie) ? 1 : 0;
            niveau.TempsTotalMs += partie.TempsMs;
        }
    }

    // The days follow one another in ParJour: a run is a stretch of days with rounds.
    int serie = 0;
    for (const Journee &journee : std::as_const(stats.ParJour)) {
        serie = journee.Manches > 0 ? serie + 1 : 0;
        stats.MeilleureSerie = std::max(stats.MeilleureSerie, serie);
    }
    // With rounds on days 0 to 2 and today as day 3, i steps back to 2 and SerieEnCours becomes 3.
    qsizetype i = premier->daysTo(aujourdhui);
    if (i >= 0 && i < stats.ParJour.size()) {
        stats.SerieJusquAujourdhui = stats.ParJour[i].Manches > 0;
        if (!stats.SerieJusquAujourdhui)
            --i; // today is not over: the run that ended yesterday still goes on
        for (; i >= 0 && stats.ParJour[i].Manches > 0; --i)
            ++stats.SerieEnCours;
    }
    return stats;
}

QList<Journee> DerniersJours(const QList<Journee> &jours, int minimum, int maximum)
{
    QList<Journee> derniers = jours.mid(std::max<qsizetype>(0, jours.size() - maximum));
    if (derniers.isEmpty())
        return derniers;
    // Prepending backwards keeps the dates ascending: 2 days with a minimum of 7 get 5 empty ones
    // in front.
    for (QDate jour = derniers.first().Jour.addDays(-1); derniers.size() < minimum;
         jour = jour.addDays(-1))
        derniers.prepend({jour});
    return derniers;
}
