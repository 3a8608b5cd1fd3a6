// The charts of the statistics tab, drawn by Qt Charts: the rounds and points of the last days,
// and a figure for each level of difficulty. Each follows its widget's palette (light or dark)
// and font, as the rest of the window does, and tells its figures in a sentence, its accessible
// description, for a screen reader.
#pragma once

#include "atelier/session/Statistiques.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QHorizontalBarSeries;
class QLineSeries;
class QValueAxis;

class Graphique : public QChartView
{
    Q_OBJECT

public:
    // At least `lignes` lines of the widget's font high, for the bars to be read between the title,
    // the axes and the legend.
    Graphique(const char *nom, int lignes, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *evenement) override;
    // The chart takes the colours and the font of the widget, its theme light or dark as the
    // palette is.
    void Habiller();
    virtual void HabillerSeries() { }

private:
    int Lignes;
};

// The rounds of each day as bars, their points as a line, over the last JoursMontres days.
class GraphiqueParJour : public Graphique
{
    Q_OBJECT

public:
    // The last days shown, a week at least.
    static constexpr int JoursMontres = 30;
    static constexpr int JoursMinimum = 7;

    explicit GraphiqueParJour(QWidget *parent = nullptr);
    void Montrer(const QList<Journee> &jours);

private:
    QBarSet *Manches = nullptr;
    QBarSeries *Barres = nullptr;
    QLineSeries *Points = nullptr;
    QCategoryAxis *AxeJours = nullptr;
    QValueAxis *AxeManches = nullptr;
    QValueAxis *AxePoints = nullptr;
};

// A figure of each level, one bar a level, "1 — facile" at the top.
class GraphiqueParNiveau : public Graphique
{
    Q_OBJECT

public:
    enum class Mesure { Reussite, TempsMoyen };

    GraphiqueParNiveau(Mesure mesure, QWidget *parent = nullptr);
    void Montrer(const Statistiques &stats);
    // The bar of `niveau`: a percentage or seconds.
    double Valeur(int niveau) const;

private:
    void HabillerSeries() override;

    Mesure LaMesure;
    QBarSet *Valeurs = nullptr;
    QHorizontalBarSeries *Barres = nullptr;
    QBarCategoryAxis *AxeNiveaux = nullptr;
    QValueAxis *AxeValeurs = nullptr;
};
