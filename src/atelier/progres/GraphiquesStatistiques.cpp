/*
 * Draws the statistics tab's charts on Qt Charts views. A derived constructor builds its series
 * and axes once, adds them to the chart and then calls Habiller, which applies the palette and
 * font and leaves the series colours to HabillerSeries. After that, Montrer only empties and
 * refills the same bar sets, line and axes, so it can be called again with new figures. A palette
 * or font change goes through changeEvent back to Habiller and leaves the data alone. Each Montrer
 * also rewrites the accessible description from the figures it has just drawn.
 */
#include "GraphiquesStatistiques.h"

#include "atelier/textes/TextesVerdict.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QEvent>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The vertical axis of whole numbers past `maximum`: about five ticks on whole numbers, and a tick
// above the highest value, which is then never drawn on the chart's top edge.
void AxeEntier(QValueAxis *axe, int maximum)
{
    // The step is a fifth of the maximum rounded up, and the range ends on the first multiple of
    // it above the maximum. For 12 the step is 16 / 5 = 3 and the top 3 * (4 + 1) = 15; for 10
    // they are 2 and 12. A maximum of 0 still gives a step of 1 and a range of 0 to 1, not an
    // empty axis.
    const int pas = std::max(1, (maximum + 4) / 5);
    axe->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks are laid from this anchor at each interval, so they fall on 0 and the
    // multiples of the step.
    axe->setTickAnchor(0);
    axe->setTickInterval(pas);
    axe->setRange(0, pas * (maximum / pas + 1));
    axe->setLabelFormat(QStringLiteral("%.0f"));
}

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool Sombre(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

// The view takes ownership of the new chart. Habiller is not called here: there are no axes to
// dress yet, and a virtual call from this constructor would reach the empty HabillerSeries, not
// the derived one. Each derived constructor calls it at its end instead.
Graphique::Graphique(const char *nom, int lignes, QWidget *parent)
    : QChartView(new QChart, parent)
    , Lignes(lignes)
{
    setObjectName(QLatin1String(nom));
    setRenderHint(QPainter::Antialiasing);
    // The chart stays out of the keyboard's path; its figures are given by the accessible
    // description.
    setFocusPolicy(Qt::NoFocus);
    chart()->setBackgroundRoundness(0);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    chart()->setLocalizeNumbers(true);
}

void Graphique::changeEvent(QEvent *evenement)
{
    QChartView::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange || evenement->type() == QEvent::FontChange)
        Habiller();
}

// The order matters: setTheme overwrites the colours and fonts set on the chart, its axes and its
// series, so it comes first and everything below puts the widget's own back. Only axes already
// added to the chart are reached, so an axis added later needs another call.
void Graphique::Habiller()
{
    QChart *graphique = chart();
    // The theme gives the series colours that read on its background; the texts and the
    // background are then the palette's own.
    graphique->setTheme(Sombre(palette()) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // Recomputed here because the font may have changed: 11 lines of a font 16 pixels high ask for
    // at least 176 pixels.
    setMinimumHeight(Lignes * fontMetrics().height());
    const QColor texte = palette().color(QPalette::WindowText);
    const QColor fond = palette().color(QPalette::Window);
    QColor trait = palette().color(QPalette::Mid);
    graphique->setBackgroundBrush(fond);
    // The chart paints its own background and the view paints what surrounds it; both take the
    // window colour so that no frame shows between them.
    setBackgroundBrush(fond);
    graphique->setTitleBrush(texte);
    QFont titre = font();
    titre.setBold(true);
    graphique->setTitleFont(titre);
    graphique->legend()->setLabelColor(texte);
    graphique->legend()->setFont(font());
    for (QAbstractAxis *axe : graphique->axes()) {
        axe->setLabelsBrush(texte);
        axe->setLabelsFont(font());
        axe->setTruncateLabels(false);
        axe->setTitleBrush(texte);
        axe->setTitleFont(font());
        axe->setLinePenColor(trait);
        axe->setGridLineColor(trait);
    }
    // Last, so that a derived chart's colours replace those the theme has just given its series.
    HabillerSeries();
}

// Bars and line share the day axis but have a value axis each, rounds on the left and points on
// the right, since the two totals can differ widely in size. The line's x is the day's index,
// where the bar of that day is also centred, so a point sits over its bar.
GraphiqueParJour::GraphiqueParJour(QWidget *parent)
    : Graphique("GraphiqueParJour", 11, parent)
    , Manches(new QBarSet(tr("Manches")))
    , Barres(new QBarSeries)
    , Points(new QLineSeries)
    , AxeJours(new QCategoryAxis)
    , AxeManches(new QValueAxis)
    , AxePoints(new QValueAxis)
{
    setAccessibleName(tr("Manches et points par jour"));
    Barres->append(Manches);
    Barres->setBarWidth(0.7);
    Points->setName(tr("Points"));
    Points->setPointsVisible(true);
    QChart *graphique = chart();
    // The series and the axes must belong to the chart before attachAxis can link them; the chart
    // then owns them.
    graphique->addSeries(Barres);
    graphique->addSeries(Points);
    AxeJours->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    AxeManches->setTitleText(tr("Manches"));
    AxePoints->setTitleText(tr("Points"));
    AxePoints->setGridLineVisible(false); // the grid is the rounds'

    graphique->addAxis(AxeJours, Qt::AlignBottom);
    graphique->addAxis(AxeManches, Qt::AlignLeft);
    graphique->addAxis(AxePoints, Qt::AlignRight);
    Barres->attachAxis(AxeJours);
    Barres->attachAxis(AxeManches);
    Points->attachAxis(AxeJours);
    Points->attachAxis(AxePoints);
    graphique->legend()->setAlignment(Qt::AlignBottom);
    Habiller();
}

// Fills the chart from the days kept by DerniersJours, while the title is chosen on the full list:
// it speaks of the last 30 days only if there are more than 30 in `tous`.
void GraphiqueParJour::Montrer(const QList<Journee> &tous)
{
    const QList<Journee> jours = DerniersJours(tous, JoursMinimum, JoursMontres);
    chart()->setTitle(tous.size() > JoursMontres
            ? tr("Manches et points des %1 derniers jours").arg(JoursMontres)
            : tr("Manches et points par jour"));
    Manches->remove(0, Manches->count());
    Points->clear();
    int maxManches = 0;
    int maxPoints = 0;
    int manches = 0;
    int points = 0;
    int joues = 0;
    for (qsizetype i = 0; i < jours.size(); ++i) {
        Manches->append(jours[i].Manches);
        Points->append(double(i), jours[i].Points);
        maxManches = std::max(maxManches, jours[i].Manches);
        maxPoints = std::max(maxPoints, jours[i].Points);
        manches += jours[i].Manches;
        points += jours[i].Points;
        // The list can hold days without a round; they take a place on the axis but are not
        // counted as played.
        joues += jours[i].Manches > 0 ? 1 : 0;
    }
    AxeEntier(AxeManches, maxManches);
    AxeEntier(AxePoints, maxPoints);

    // About six dates, the latest (today) among them; each day's bar sits on its index.
    for (const QString &etiquette : AxeJours->categoriesLabels())
        AxeJours->remove(etiquette);
    const qsizetype n = jours.size();
    AxeJours->setStartValue(-0.5);
    // Half a place on each side of the first and last indexes, so that their bars are drawn whole:
    // 30 days span -0.5 to 29.5.
    AxeJours->setRange(-0.5, double(n) - 0.5);
    // Days divided by six, rounded up: 30 days give a step of 5 and the marks 4, 9, 14, 19, 24 and
    // 29; 7 days give a step of 2 and the marks 0, 2, 4 and 6.
    const qsizetype pas = std::max<qsizetype>(1, (n + 5) / 6);
    QList<qsizetype> marques;
    for (qsizetype i = n - 1; i >= 0; i -= pas)
        marques.prepend(i);
    // Walking back from the last day keeps it marked, and prepending puts the marks in rising
    // order, which QCategoryAxis needs: it ignores a category that does not end past the one
    // before.
    for (const qsizetype i : marques)
        AxeJours->append(QLocale().toString(jours[i].Jour, QStringLiteral("d MMM")), double(i));

    // Without days there is no first or last date to read, and the sentence of an earlier call
    // must not remain.
    if (jours.isEmpty()) {
        setAccessibleDescription({});
        return;
    }
    setAccessibleDescription(tr("Du %1 au %2 — manches : %3, points : %4, jours joués : %5 sur %6.")
                                 .arg(QLocale().toString(jours.first().Jour, QLocale::LongFormat),
                                     QLocale().toString(jours.last().Jour, QLocale::LongFormat))
                                 .arg(manches)
                                 .arg(points)
                                 .arg(joues)
                                 .arg(n));
}

// The measure picks the object name, the titles and the unit at construction; LaMesure keeps it
// for Montrer, which must compute in the same unit.
GraphiqueParNiveau::GraphiqueParNiveau(Mesure mesure, QWidget *parent)
    : Graphique(mesure == Mesure::Reussite ? "GraphiqueReussite" : "GraphiqueTemps", 10, parent)
    , LaMesure(mesure)
    , Valeurs(new QBarSet(mesure == Mesure::Reussite ? tr("Réussite") : tr("Temps moyen")))
    , Barres(new QHorizontalBarSeries)
    , AxeNiveaux(new QBarCategoryAxis)
    , AxeValeurs(new QValueAxis)
{
    const bool reussite = mesure == Mesure::Reussite;
    setAccessibleName(reussite ? tr("Réussite par niveau") : tr("Temps moyen par niveau"));
    QChart *graphique = chart();
    graphique->setTitle(
        reussite ? tr("Manches réussies par niveau") : tr("Temps moyen par niveau"));
    Barres->append(Valeurs);
    Barres->setBarWidth(0.6);
    graphique->addSeries(Barres);
    // The easiest level on top: a horizontal bar chart puts its first category at the bottom.
    for (int niveau = Partie::NiveauMax; niveau >= Partie::NiveauMin; --niveau)
        AxeNiveaux->append(TextesVerdict::TexteNiveau(niveau));
    AxeValeurs->setTitleText(reussite ? tr("% des manches du niveau") : tr("secondes"));
    graphique->addAxis(AxeNiveaux, Qt::AlignLeft);
    graphique->addAxis(AxeValeurs, Qt::AlignBottom);
    Barres->attachAxis(AxeNiveaux);
    Barres->attachAxis(AxeValeurs);
    graphique->legend()->hide();
    // Called from this class's own constructor body, so the virtual call does reach its
    // HabillerSeries, and Valeurs is already there to be coloured.
    Habiller();
}

void GraphiqueParNiveau::Montrer(const Statistiques &stats)
{
    const bool reussite = LaMesure == Mesure::Reussite;
    Valeurs->remove(0, Valeurs->count());
    double maximum = 0;
    QStringList phrases;
    // Same descending order as the categories added in the constructor: value 0 belongs to
    // NiveauMax. A level without rounds still gets a value, otherwise the bars after it would
    // slide to the wrong level.
    for (int niveau = Partie::NiveauMax; niveau >= Partie::NiveauMin; --niveau) {
        const BilanNiveau &bilan = stats.Niveau(niveau);
        // A rate of 0.75 becomes 75, and 12000 ms become 12 s.
        const double valeur = reussite ? 100 * bilan.TauxReussite() : bilan.TempsMoyenMs() / 1000;
        Valeurs->append(valeur);
        maximum = std::max(maximum, valeur);
    }
    // The sentence goes the other way, from the easiest level up, as the chart reads from top to
    // bottom.
    for (int niveau = Partie::NiveauMin; niveau <= Partie::NiveauMax; ++niveau) {
        const BilanNiveau &bilan = stats.Niveau(niveau);
        if (bilan.Manches == 0)
            phrases << tr("%1 : aucune manche").arg(TextesVerdict::TexteNiveau(niveau));
        else if (reussite)
            phrases << tr("%1 : %2 % de réussite (manches : %3)")
                           .arg(TextesVerdict::TexteNiveau(niveau))
                           .arg(std::lround(100 * bilan.TauxReussite()))
                           .arg(bilan.Manches);
        else
            phrases << tr("%1 : %2 s en moyenne (manches : %3)")
                           .arg(TextesVerdict::TexteNiveau(niveau),
                               TextesVerdict::TexteSecondes(bilan.TempsMoyenMs()))
                           .arg(bilan.Manches);
    }
    if (reussite) {
        // A fixed scale, so that two sets of figures compare at a glance; six ticks fall on 0, 20,
        // 40, 60, 80 and 100.
        AxeValeurs->setRange(0, 100);
        AxeValeurs->setTickCount(6);
        AxeValeurs->setLabelFormat(QStringLiteral("%.0f"));
    } else {
        // Room past the longest bar, which then never looks cut by the chart's edge.
        AxeValeurs->setRange(0, std::max(1.0, maximum * 1.15));
        AxeValeurs->setLabelFormat(QStringLiteral("%.0f"));
        // Rounds the range just set to neat ticks, so it must follow setRange. A longest bar of 20
        // s asks for 23 before rounding; with no time at all the range is still 1 s long.
        AxeValeurs->applyNiceNumbers();
    }
    setAccessibleDescription(phrases.join(QStringLiteral(" ; ")) + '.');
}

// Undoes the descending order of Montrer: NiveauMax is at index 0 and NiveauMin at the end. Before
// the first Montrer the set is empty and QBarSet answers 0.
double GraphiqueParNiveau::Valeur(int niveau) const
{
    return Valeurs->at(Partie::NiveauMax - niveau);
}

// Run by Habiller after the theme, at construction and at each palette or font change, so the bars
// follow the highlight colour.
void GraphiqueParNiveau::HabillerSeries()
{
    // One colour for every level: the bars tell a figure, not a series.
    Valeurs->setColor(palette().color(QPalette::Highlight));
    Valeurs->setBorderColor(palette().color(QPalette::Highlight));
}
