// The player's rating over the rounds and matches that count, as a line, inside the band where
// the true rating lies 95 times in 100 (twice the deviation either side), drawn by Qt Charts in
// the widget's palette.
#pragma once

#include "GraphiquesStatistiques.h"
#include "atelier/session/CoursCote.h"

class QAreaSeries;

class GraphiqueCote : public Graphique
{
    Q_OBJECT

public:
    explicit GraphiqueCote(QWidget *parent = nullptr);
    void Montrer(const QList<atelier::EtapeCote> &cours);

private:
    void HabillerSeries() override;

    QLineSeries *Valeurs = nullptr;
    QLineSeries *Haut = nullptr;
    QLineSeries *Bas = nullptr;
    QAreaSeries *Bande = nullptr;
    QValueAxis *AxeParties = nullptr;
    QValueAxis *AxeCote = nullptr;
};
