// The statistics tab: the runs of days played, the rounds and the points in words, and charts of
// the last days and of each level. Before any timed round, a sentence in place of empty charts.
#pragma once

#include "atelier/session/Historique.h"

#include <QDate>
#include <QList>
#include <QWidget>

class GraphiqueCote;
class GraphiqueParJour;
class GraphiqueParNiveau;
class QLabel;

class OngletStatistiques : public QWidget
{
    Q_OBJECT

public:
    explicit OngletStatistiques(QWidget *parent = nullptr);

    // Shows the statistics of `parties` as of today, and of the new day when the tab shows again
    // after midnight.
    void Afficher(const QList<Partie> &parties);
    // As of the local day `aujourdhui`, whenever the tab shows.
    void Afficher(const QList<Partie> &parties, QDate aujourdhui);

protected:
    // The day may have changed since the figures were made: a run is counted to today.
    void showEvent(QShowEvent *evenement) override;

private:
    QList<Partie> Parties;
    QDate Jour;
    bool JourFixe = false;
    QLabel *Vide = nullptr;
    QWidget *Contenu = nullptr; // in a scroll area
    QWidget *Defilement = nullptr;
    QLabel *SerieEnCours = nullptr;
    QLabel *MeilleureSerie = nullptr;
    QLabel *Manches = nullptr;
    QLabel *Points = nullptr;
    QLabel *SansNiveau = nullptr;
    QLabel *Duels = nullptr;
    QLabel *Cote = nullptr;
    GraphiqueCote *CoursCote = nullptr;
    GraphiqueParJour *ParJour = nullptr;
    GraphiqueParNiveau *Reussite = nullptr;
    GraphiqueParNiveau *Temps = nullptr;
};
