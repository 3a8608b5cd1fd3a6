// What the history of timed rounds says of the player: the rounds and points of each day, how
// each level of difficulty goes, and the runs of days played. Computed from the rounds alone,
// without widgets, the day counted on the local calendar.
#pragma once

#include "Historique.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <array>

struct Journee
{
    QDate Jour;
    int Manches = 0;
    int Points = 0;
};

struct BilanNiveau
{
    int Manches = 0;
    int Reussies = 0; // rounds that reached the best the draw allows
    qint64 TempsTotalMs = 0;

    double TauxReussite() const { return Manches ? double(Reussies) / Manches : 0; } // 0 to 1
    double TempsMoyenMs() const { return Manches ? double(TempsTotalMs) / Manches : 0; }
};

struct Statistiques
{
    // Every day from the first round's to today (or to the last round's, should a round be dated
    // after today), the days without rounds too; empty without rounds.
    QList<Journee> ParJour;
    // Levels NiveauMin to NiveauMax; rounds whose level is not known are left out.
    std::array<BilanNiveau, Partie::NiveauMax - Partie::NiveauMin + 1> ParNiveau {};
    int Manches = 0;
    int Points = 0;
    // Consecutive days with at least one round. The current run ends today, or yesterday while
    // no round has been played today yet: it is not broken before the day is over.
    int SerieEnCours = 0;
    bool SerieJusquAujourdhui = false; // the current run counts today
    int MeilleureSerie = 0;

    const BilanNiveau &Niveau(int niveau) const { return ParNiveau[niveau - Partie::NiveauMin]; }
};

// The statistics of `parties` as of the day `aujourdhui`, each round counted on its day in
// `fuseau`.
Statistiques CalculerStatistiques(const QList<Partie> &parties, QDate aujourdhui,
    const QTimeZone &fuseau = QTimeZone::systemTimeZone());

// The days a chart shows: the last `maximum` of `jours`, and at least `minimum`, with the days
// before the first round added, empty, so that a short history reads as days and not as one bar
// the chart's width.
QList<Journee> DerniersJours(const QList<Journee> &jours, int minimum, int maximum);
