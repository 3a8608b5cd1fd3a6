// The two charts of the atlas, drawn by Qt Charts: how many draws reach each target (the ten
// hardest stand out) and how many draws reach how many targets. Their captions are wrapped and
// their axes graduated for the room they have, so that nothing is cut or overlaps at any size the
// layout gives them or in a larger font, and their colours follow the palette, light or dark.
#pragma once

#include "CalculAtlas.h"

#include <QChartView>

class QAreaSeries;
class QBarSet;
class QCategoryAxis;
class QGraphicsTextItem;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;
class QValueAxis;

// The frame both charts share: a title, a caption under the horizontal axis, a vertical axis of
// draws, and a message while the atlas is not worked out.
class GraphiqueAtlas : public QChartView
{
    Q_OBJECT

public:
    explicit GraphiqueAtlas(QWidget *parent = nullptr);
    void Afficher(const ResumeAtlas *resume);

    QSize sizeHint() const override { return {520, 260}; }
    // Enough for the wrapped captions and a readable plot in the widget's font, never less than
    // 300 × 180.
    QSize minimumSizeHint() const override;

    // The colour of the ten hardest targets: vermilion, made lighter or darker until it stands out
    // from the chart's background by at least 3 to 1.
    static QColor CouleurDifficiles(const QPalette &palette);
    // The contrast ratio of two colours, from 1 to 21, as the accessibility guidelines define it.
    static double Contraste(const QColor &a, const QColor &b);

protected:
    void changeEvent(QEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

    // The chart's own texts: its title, the caption of its horizontal axis, and a sentence that
    // sums it up for screen readers.
    virtual QString Titre() const = 0;
    virtual QString AxeX() const = 0;
    virtual QString Description() const = 0;
    virtual QString Vide() const;
    // Its series: their values, their colours, and the largest value on the vertical axis.
    virtual void Remplir() = 0;
    virtual void Colorer() = 0;
    virtual qint64 MaxY() const = 0;
    // The graduations of the horizontal axis for a plot this wide, labels of this width apart.
    virtual void GraduerX(qreal largeur, qreal ecart) = 0;

    // Called by each chart's constructor once its series are in the chart.
    void Attacher(QValueAxis *axeX);

    const ResumeAtlas *Resume = nullptr;
    QValueAxis *AxeAbscisses = nullptr;
    QCategoryAxis *AxeOrdonnees;

private:
    void Habiller();
    void Disposer();
    int MargeDroite() const;

    QGraphicsTextItem *TitreGraphique;
    QGraphicsTextItem *Legende;
    QGraphicsTextItem *MessageVide;
};

// Draws that reach each target, 100 to 999; the ten hardest marked, the hardest one named.
class GraphiqueCibles : public GraphiqueAtlas
{
    Q_OBJECT

public:
    explicit GraphiqueCibles(QWidget *parent = nullptr);

    QLineSeries *ParCible() const { return Courbe; }
    QScatterSeries *Difficiles() const { return Points; }

protected:
    QString Titre() const override;
    QString AxeX() const override;
    QString Description() const override;
    void Remplir() override;
    void Colorer() override;
    qint64 MaxY() const override;
    void GraduerX(qreal largeur, qreal ecart) override;

private:
    QLineSeries *Courbe;
    QAreaSeries *Aire;
    QScatterSeries *Points;
    QScatterSeries *LaPlusDifficile;
};

// Draws by the number of targets they reach, in bands of 30 targets, and those that reach all.
class GraphiqueRepartition : public GraphiqueAtlas
{
    Q_OBJECT

public:
    explicit GraphiqueRepartition(QWidget *parent = nullptr);
    static constexpr int Bande = 30;

    // The bars: draws reaching [30k, 30k + 29] targets, then those reaching all 900.
    static std::vector<qint64> Barres(const ResumeAtlas &resume);
    // The height of each bar as shown, the bands and the last one being two sets of the series.
    std::vector<qint64> BarresAffichees() const;

protected:
    QString Titre() const override;
    QString AxeX() const override;
    QString Description() const override;
    void Remplir() override;
    void Colorer() override;
    qint64 MaxY() const override;
    void GraduerX(qreal largeur, qreal ecart) override;

private:
    QStackedBarSeries *Serie;
    QBarSet *Tranches;
    QBarSet *Toutes;
    QCategoryAxis *Axe;
};
