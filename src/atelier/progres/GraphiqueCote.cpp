/*
 * Draws the rating as a line over a shaded band of uncertainty. Montrer replaces all the points
 * each time from the list of steps, then fits both axes and the description for screen readers to
 * them. The line and the two edges of the band share the same abscissas: 0 for the starting
 * rating, then one per step. Colours are set apart, in HabillerSeries, from the widget's palette.
 */
#include "GraphiqueCote.h"

#include <QAreaSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

GraphiqueCote::GraphiqueCote(QWidget *parent)
    : Graphique("GraphiqueCote", 11, parent)
    , Valeurs(new QLineSeries)
    , Haut(new QLineSeries)
    , Bas(new QLineSeries)
    , AxeParties(new QValueAxis)
    , AxeCote(new QValueAxis)
{
    setAccessibleName(tr("Cote au fil des parties"));
    Bande = new QAreaSeries(Haut, Bas);
    // The band's two edges are never added to the chart, which would own them: the band does.
    Haut->setParent(Bande);
    Bas->setParent(Bande);
    Bande->setName(tr("Incertitude (95 %)"));
    Valeurs->setName(tr("Cote"));
    QChart *graphique = chart();
    graphique->setTitle(tr("Cote au fil des parties"));
    // Series are painted in the order added: the band first, so that the line lies over it.
    graphique->addSeries(Bande);
    graphique->addSeries(Valeurs);
    AxeParties->setTitleText(tr("Manches et duels notés, dans l'ordre"));
    AxeParties->setLabelFormat(QStringLiteral("%.0f"));
    AxeCote->setLabelFormat(QStringLiteral("%.0f"));
    graphique->addAxis(AxeParties, Qt::AlignBottom);
    graphique->addAxis(AxeCote, Qt::AlignLeft);
    // An axis can be attached only once it and the series both belong to the chart, hence this
    // order. The band and the line use the same two axes, so they are drawn to one scale.
    for (QAbstractSeries *serie :
        {static_cast<QAbstractSeries *>(Bande), static_cast<QAbstractSeries *>(Valeurs)}) {
        serie->attachAxis(AxeParties);
        serie->attachAxis(AxeCote);
    }
    graphique->legend()->setAlignment(Qt::AlignBottom);
    Habiller();
}

void GraphiqueCote::Montrer(const QList<atelier::EtapeCote> &cours)
{
    QList<QPointF> valeurs;
    QList<QPointF> haut;
    QList<QPointF> bas;
    // The rating before the first round, where every player starts.
    const atelier::Cote depart;
    valeurs << QPointF(0, depart.Valeur);
    haut << QPointF(0, depart.Valeur + 2 * depart.Ecart);
    bas << QPointF(0, depart.Valeur - 2 * depart.Ecart);
    // Step i sits at abscissa i + 1, as 0 is taken by the start. A value of 1500 with a deviation
    // of 50 puts the edges at 1600 and 1400.
    for (qsizetype i = 0; i < cours.size(); ++i) {
        const atelier::Cote &cote = cours[i].Apres;
        valeurs << QPointF(double(i + 1), cote.Valeur);
        haut << QPointF(double(i + 1), cote.Valeur + 2 * cote.Ecart);
        bas << QPointF(double(i + 1), cote.Valeur - 2 * cote.Ecart);
    }
    // Each series gets its whole list in one call, so the chart is not updated point by point.
    Valeurs->replace(valeurs);
    Haut->replace(haut);
    Bas->replace(bas);
    double minimum = depart.Valeur;
    double maximum = depart.Valeur;
    // The edges enclose the line, so their extremes are enough to keep everything in view.
    for (qsizetype i = 0; i < haut.size(); ++i) {
        minimum = std::min(minimum, bas[i].y());
        maximum = std::max(maximum, haut[i].y());
    }
    // Rounded outward to the hundred: 1130 to 1872 becomes 1100 to 1900.
    AxeCote->setRange(std::floor(minimum / 100) * 100, std::ceil(maximum / 100) * 100);
    AxeCote->applyNiceNumbers();
    // At least 1 wide, as an empty history would otherwise give a range from 0 to 0.
    AxeParties->setRange(0, std::max<double>(1, double(cours.size())));
    // One tick more than intervals, with at most five intervals asked for: 3 steps give 4 ticks,
    // 40 give 6. applyNiceNumbers may then adjust both range and ticks.
    AxeParties->setTickCount(std::min<int>(int(cours.size()), 5) + 1);
    AxeParties->applyNiceNumbers();
    // back() needs a list that is not empty; with no step yet, the starting rating is described.
    const atelier::Cote &derniere = cours.isEmpty() ? depart : cours.back().Apres;
    setAccessibleDescription(tr("Cote : %1, à %2 près (95 %), après %3 manches et duels notés")
                                 .arg(QLocale().toString(std::lround(derniere.Valeur)))
                                 .arg(QLocale().toString(std::lround(2 * derniere.Ecart)))
                                 .arg(cours.size()));
}

// The band in the line's colour, light enough for the line to read over it.
void GraphiqueCote::HabillerSeries()
{
    QColor couleur = palette().color(QPalette::Highlight);
    QPen trait(couleur);
    trait.setWidth(2);
    Valeurs->setPen(trait);
    // The pen already holds its own copy of the colour, so only the band becomes translucent.
    couleur.setAlpha(60);
    Bande->setBrush(couleur);
    // Without an outline, the edges do not look like two more curves.
    Bande->setPen(Qt::NoPen);
}
