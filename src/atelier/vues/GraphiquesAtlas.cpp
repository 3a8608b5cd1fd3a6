#include "GraphiquesAtlas.h"

#include "ModeleCarte.h"

#include <algorithm>
#include <cmath>

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QValueAxis>

namespace {

// `texte` with the space before French punctuation made non-breaking, so that no wrapped line
// starts with ";" or ":".
QString Coller(QString texte)
{
    for (const char *signe : {" ;", " :", " !", " ?", " »"})
        texte.replace(QLatin1String(signe), QChar(0xA0) + QLatin1String(signe + 1));
    return texte.replace(QStringLiteral("« "), QStringLiteral("«") + QChar(0xA0));
}

// A text of the chart's own, wrapped and centred in its width.
QGraphicsTextItem *Texte(QGraphicsItem *parent)
{
    auto *texte = new QGraphicsTextItem(parent);
    texte->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    return texte;
}

// The height `texte` takes wrapped in `largeur`, as the chart shows it.
qreal Hauteur(const QString &texte, const QFont &police, qreal largeur)
{
    QTextDocument document;
    document.setDefaultFont(police);
    document.setPlainText(Coller(texte));
    document.setTextWidth(largeur);
    return document.size().height();
}

// A round step (a digit times a power of ten) that divides `max` in at most `intervalles`, the
// smallest so that the plot keeps its height.
qint64 PasRond(qint64 max, int intervalles)
{
    for (qint64 puissance = 1;; puissance *= 10)
        for (const qint64 facteur : {1, 2, 3, 4, 5, 6, 8})
            if (facteur * puissance * intervalles >= max)
                return facteur * puissance;
}

double Luminance(const QColor &couleur)
{
    const auto canal
        = [](float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = couleur.toRgb();
    return 0.2126 * canal(rgb.redF()) + 0.7152 * canal(rgb.greenF()) + 0.0722 * canal(rgb.blueF());
}

QFont Gras(QFont police)
{
    police.setBold(true);
    return police;
}

// Labels `axe` at these values, unless it already has them.
void Etiqueter(QCategoryAxis *axe, const QList<std::pair<QString, qreal>> &etiquettes)
{
    QStringList textes;
    for (const auto &etiquette : etiquettes)
        textes << etiquette.first;
    if (axe->categoriesLabels() == textes)
        return;
    for (const QString &ancienne : axe->categoriesLabels())
        axe->remove(ancienne);
    for (const auto &[texte, valeur] : etiquettes)
        axe->append(texte, valeur);
}

} // namespace

GraphiqueAtlas::GraphiqueAtlas(QWidget *parent)
    : QChartView(parent)
    , AxeOrdonnees(new QCategoryAxis(this))
    , TitreGraphique(Texte(chart()))
    , Legende(Texte(chart()))
    , MessageVide(Texte(chart()))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setBackgroundRoundness(0);
    // The vertical axis is labelled at round values but not at 0, which the horizontal axis shows
    // and whose label would touch that axis's first one.
    AxeOrdonnees->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    AxeOrdonnees->setStartValue(0);
    // After the layout pass, not inside it: margins changed there would not be laid out again.
    connect(
        chart(), &QChart::plotAreaChanged, this, &GraphiqueAtlas::Disposer, Qt::QueuedConnection);
}

void GraphiqueAtlas::Attacher(QValueAxis *axeX)
{
    AxeAbscisses = axeX;
    AxeAbscisses->setGridLineVisible(false);
    AxeAbscisses->setMinorTickCount(0);
    chart()->addAxis(AxeAbscisses, Qt::AlignBottom);
    chart()->addAxis(AxeOrdonnees, Qt::AlignLeft);
    for (QAbstractSeries *serie : chart()->series()) {
        serie->attachAxis(AxeAbscisses);
        serie->attachAxis(AxeOrdonnees);
    }
    Habiller();
    Afficher(nullptr);
}

QSize GraphiqueAtlas::minimumSizeHint() const
{
    const QFontMetricsF fm(font());
    const qreal largeur = std::max(300.0, 24 * fm.averageCharWidth());
    const qreal axeY = fm.horizontalAdvance(QStringLiteral("0000000")) + fm.height();
    // The title and the caption wrapped, a line of labels and three lines of plot at least.
    const qreal hauteur = Hauteur(Titre(), Gras(font()), largeur - fm.height())
        + Hauteur(AxeX(), font(), largeur - axeY - MargeDroite()) + 6 * fm.height();
    return {
        static_cast<int>(std::ceil(largeur)), std::max(180, static_cast<int>(std::ceil(hauteur)))};
}

QColor GraphiqueAtlas::CouleurDifficiles(const QPalette &palette)
{
    const QColor fond = palette.color(QPalette::Base);
    const bool sombre = fond.lightness() < 128;
    QColor couleur(0xD5, 0x5E, 0x00);
    for (int i = 0; i < 10 && Contraste(couleur, fond) < 3; ++i)
        couleur = sombre ? couleur.lighter(115) : couleur.darker(115);
    return couleur;
}

double GraphiqueAtlas::Contraste(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString GraphiqueAtlas::Vide() const
{
    return tr("L'atlas n'est pas encore calculé.");
}

void GraphiqueAtlas::Afficher(const ResumeAtlas *resume)
{
    Resume = resume && resume->NbTirages > 0 ? resume : nullptr;
    for (QAbstractSeries *serie : chart()->series())
        serie->setVisible(Resume != nullptr);
    AxeAbscisses->setVisible(Resume != nullptr);
    AxeOrdonnees->setVisible(Resume != nullptr);
    Legende->setVisible(Resume != nullptr);
    MessageVide->setVisible(Resume == nullptr);
    if (Resume)
        Remplir();
    setAccessibleDescription(Resume ? Description() : Vide());
    Disposer();
}

void GraphiqueAtlas::changeEvent(QEvent *evenement)
{
    QChartView::changeEvent(evenement);
    switch (evenement->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        Habiller();
        Disposer();
        updateGeometry();
        break;
    case QEvent::LanguageChange:
        Afficher(Resume);
        break;
    default:
        break;
    }
}

void GraphiqueAtlas::resizeEvent(QResizeEvent *evenement)
{
    QChartView::resizeEvent(evenement);
    // QChartView takes the chart's minimum size for its own, which counts the captions in the
    // margins at their current wrapping; the widget's minimum is its minimumSizeHint instead.
    setMinimumSize(0, 0);
    Disposer();
}

// The colours and fonts of the widget, given to the chart, which has its own theme otherwise.
void GraphiqueAtlas::Habiller()
{
    const QPalette &p = palette();
    const QColor texte = p.color(QPalette::Text);
    QColor grille = texte;
    grille.setAlpha(60);
    setBackgroundBrush(p.color(QPalette::Base));
    chart()->setBackgroundBrush(p.color(QPalette::Base));
    chart()->setBackgroundPen(Qt::NoPen);
    chart()->setTitleBrush(texte);
    for (QAbstractAxis *axe :
        {static_cast<QAbstractAxis *>(AxeAbscisses), static_cast<QAbstractAxis *>(AxeOrdonnees)}) {
        if (!axe)
            continue;
        axe->setLabelsBrush(texte);
        axe->setLabelsFont(font());
        axe->setTitleBrush(texte);
        axe->setLinePenColor(texte);
        axe->setGridLineColor(grille);
    }
    for (QGraphicsTextItem *element : {TitreGraphique, Legende, MessageVide}) {
        element->setDefaultTextColor(texte);
        element->setFont(font());
    }
    TitreGraphique->setFont(Gras(font()));
    Colorer();
}

int GraphiqueAtlas::MargeDroite() const
{
    // Room for half a label of the horizontal axis past its end.
    const QFontMetricsF fm(font());
    return static_cast<int>(fm.height() / 2 + fm.horizontalAdvance(QStringLiteral("000")) / 2);
}

// The title above the plot and the caption under its axis, wrapped in the room the chart has now,
// and the axes graduated for it; called again each time the plot area moves, until it settles.
// The captions are the chart's own texts rather than Qt Charts' title and axis title, which it
// shortens with an ellipsis past 40 % of the height.
void GraphiqueAtlas::Disposer()
{
    if (!AxeAbscisses)
        return;
    const QFontMetricsF fm(font());
    const int marge = static_cast<int>(fm.height() / 2);
    const QRectF cadre = chart()->rect();
    TitreGraphique->setPlainText(Coller(Titre()));
    TitreGraphique->setTextWidth(std::max(cadre.width() - 2 * marge, fm.height()));
    TitreGraphique->setPos(cadre.left() + marge, cadre.top() + marge / 2);

    QRectF zone = chart()->plotArea();
    if (zone.width() <= 0 || zone.height() <= 0)
        zone = QRectF(cadre.left() + marge, cadre.top(), cadre.width() * 0.8, cadre.height() * 0.5);
    Legende->setPlainText(Coller(AxeX()));
    Legende->setTextWidth(std::max(zone.width(), fm.height()));
    const qreal hauteurLegende = Resume ? Legende->boundingRect().height() : 0;
    Legende->setPos(zone.left(), cadre.bottom() - marge / 2 - hauteurLegende);
    chart()->setMargins(QMargins(marge,
        marge / 2 + static_cast<int>(std::ceil(TitreGraphique->boundingRect().height())),
        MargeDroite(), marge / 2 + static_cast<int>(std::ceil(hauteurLegende))));

    if (Resume) {
        const int intervalles
            = std::clamp(static_cast<int>(zone.height() / (1.8 * fm.height())), 1, 4);
        // Headroom for a line of text above the highest value.
        const auto max
            = static_cast<qint64>(std::ceil(static_cast<double>(std::max<qint64>(MaxY(), 1))
                * (1 + 1.2 * fm.height() / std::max(zone.height(), fm.height()))));
        const qint64 pas = PasRond(max, intervalles);
        const qint64 haut = (max + pas - 1) / pas * pas;
        const QLocale locale;
        QList<std::pair<QString, qreal>> etiquettes;
        for (qint64 v = pas; v <= haut; v += pas)
            etiquettes.append({locale.toString(v), static_cast<qreal>(v)});
        Etiqueter(AxeOrdonnees, etiquettes);
        AxeOrdonnees->setRange(0, static_cast<qreal>(haut));
        GraduerX(zone.width(), fm.height());
    }
    MessageVide->setPlainText(Vide());
    MessageVide->setTextWidth(std::max(zone.width(), fm.height()));
    MessageVide->setPos(zone.left(), zone.center().y() - MessageVide->boundingRect().height() / 2);
}

GraphiqueCibles::GraphiqueCibles(QWidget *parent)
    : GraphiqueAtlas(parent)
    , Courbe(new QLineSeries(this))
    , Aire(new QAreaSeries(Courbe))
    , Points(new QScatterSeries)
    , LaPlusDifficile(new QScatterSeries)
{
    Points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    LaPlusDifficile->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    LaPlusDifficile->setPointLabelsFormat(QStringLiteral("@xPoint"));
    LaPlusDifficile->setPointLabelsVisible(true);
    LaPlusDifficile->setPointLabelsClipping(false);
    for (QAbstractSeries *serie :
        {static_cast<QAbstractSeries *>(Aire), static_cast<QAbstractSeries *>(Points),
            static_cast<QAbstractSeries *>(LaPlusDifficile)})
        chart()->addSeries(serie);
    auto *axe = new QValueAxis(this);
    axe->setRange(jeu::CibleMin, jeu::CibleMax);
    axe->setTickType(QValueAxis::TicksDynamic);
    axe->setTickAnchor(jeu::CibleMin);
    axe->setLabelFormat(QStringLiteral("%.0f"));
    Attacher(axe);
}

QString GraphiqueCibles::Titre() const
{
    return tr("Tirages qui atteignent chaque cible (les dix plus difficiles en orange)");
}

QString GraphiqueCibles::AxeX() const
{
    return tr("Cible, de %1 à %2").arg(jeu::CibleMin).arg(jeu::CibleMax);
}

QString GraphiqueCibles::Description() const
{
    const QLocale locale;
    QStringList difficiles;
    for (const int cible : Resume->Difficiles)
        difficiles << QString::number(cible);
    const int laPire = Resume->Difficiles.front();
    return tr("Sur %1 tirages, la cible la plus difficile, %2, est atteinte par %3 tirages ; les "
              "dix plus difficiles sont %4.")
        .arg(locale.toString(Resume->NbTirages), QString::number(laPire),
            locale.toString(Resume->ParCible[static_cast<std::size_t>(laPire - jeu::CibleMin)]),
            difficiles.join(QStringLiteral(", ")));
}

void GraphiqueCibles::Remplir()
{
    const auto point = [this](int cible) {
        return QPointF(cible,
            static_cast<qreal>(Resume->ParCible[static_cast<std::size_t>(cible - jeu::CibleMin)]));
    };
    QList<QPointF> courbe;
    for (int cible = jeu::CibleMin; cible <= jeu::CibleMax; ++cible)
        courbe << point(cible);
    Courbe->replace(courbe);
    QList<QPointF> difficiles;
    for (const int cible : Resume->Difficiles)
        difficiles << point(cible);
    Points->replace(difficiles);
    // The hardest one named above the curve around it, over the background rather than the area.
    const int laPire = Resume->Difficiles.front();
    qreal haut = 0;
    for (int cible = std::max(jeu::CibleMin, laPire - 20);
         cible <= std::min(jeu::CibleMax, laPire + 20); ++cible)
        haut = std::max(haut, point(cible).y());
    LaPlusDifficile->replace({QPointF(laPire, haut)});
}

void GraphiqueCibles::Colorer()
{
    const QPalette &p = palette();
    const QColor barre = CouleurProximite(Proximite::Exact, p);
    Aire->setColor(barre);
    Aire->setBorderColor(barre);
    const qreal taille = QFontMetricsF(font()).height() * 0.6;
    Points->setColor(CouleurDifficiles(p));
    // Outlined in the text colour, so that the marks also stand out on the blue area.
    Points->setBorderColor(p.color(QPalette::Text));
    Points->setMarkerSize(taille);
    LaPlusDifficile->setColor(Qt::transparent);
    LaPlusDifficile->setBorderColor(Qt::transparent);
    LaPlusDifficile->setMarkerSize(1);
    LaPlusDifficile->setPointLabelsColor(p.color(QPalette::Text));
    LaPlusDifficile->setPointLabelsFont(font());
}

qint64 GraphiqueCibles::MaxY() const
{
    return Resume->NbTirages;
}

void GraphiqueCibles::GraduerX(qreal largeur, qreal ecart)
{
    const qreal etiquette = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("999")) + ecart;
    int pas = 100;
    while (pas < jeu::NbCibles && ((jeu::CibleMax - jeu::CibleMin) / pas + 1) * etiquette > largeur)
        pas += 100;
    AxeAbscisses->setTickInterval(pas);
}

GraphiqueRepartition::GraphiqueRepartition(QWidget *parent)
    : GraphiqueAtlas(parent)
    , Serie(new QStackedBarSeries)
    , Tranches(new QBarSet(QString()))
    , Toutes(new QBarSet(QString()))
    , Axe(new QCategoryAxis(this))
{
    // Two sets, each empty where the other has its bar, so that the last bar has its own colour.
    Serie->append(Tranches);
    Serie->append(Toutes);
    Serie->setBarWidth(0.85);
    chart()->addSeries(Serie);
    Axe->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    Axe->setStartValue(-0.5);
    Axe->setRange(-0.5, jeu::NbCibles / Bande + 0.5);
    Attacher(Axe);
}

std::vector<qint64> GraphiqueRepartition::Barres(const ResumeAtlas &resume)
{
    std::vector<qint64> barres(jeu::NbCibles / Bande + 1, 0);
    for (std::size_t n = 0; n < resume.ParNombre.size(); ++n)
        barres[n == jeu::NbCibles ? barres.size() - 1 : n / Bande] += resume.ParNombre[n];
    return barres;
}

std::vector<qint64> GraphiqueRepartition::BarresAffichees() const
{
    std::vector<qint64> barres;
    for (qsizetype i = 0; i < Tranches->count(); ++i)
        barres.push_back(static_cast<qint64>(Tranches->at(i) + Toutes->at(i)));
    return barres;
}

QString GraphiqueRepartition::Titre() const
{
    return tr("Tirages selon le nombre de cibles qu'ils atteignent");
}

QString GraphiqueRepartition::AxeX() const
{
    return tr("Cibles atteintes, par tranches de %1 ; la dernière barre : toutes les %2")
        .arg(Bande)
        .arg(jeu::NbCibles);
}

QString GraphiqueRepartition::Description() const
{
    const QLocale locale;
    const auto barres = Barres(*Resume);
    const auto pleine = std::max_element(barres.begin(), barres.end() - 1);
    const int debut = static_cast<int>(pleine - barres.begin()) * Bande;
    return tr("Sur %1 tirages, %2 atteignent toutes les %6 cibles ; la tranche la plus nombreuse, "
              "de %3 à %4 cibles atteintes, compte %5 tirages.")
        .arg(locale.toString(Resume->NbTirages), locale.toString(barres.back()),
            QString::number(debut), QString::number(debut + Bande - 1), locale.toString(*pleine),
            QString::number(jeu::NbCibles));
}

void GraphiqueRepartition::Remplir()
{
    const auto barres = Barres(*Resume);
    QList<qreal> tranches;
    QList<qreal> toutes;
    for (std::size_t i = 0; i < barres.size(); ++i) {
        const bool derniere = i + 1 == barres.size();
        tranches << (derniere ? 0 : static_cast<qreal>(barres[i]));
        toutes << (derniere ? static_cast<qreal>(barres[i]) : 0);
    }
    Tranches->remove(0, Tranches->count());
    Tranches->append(tranches);
    Toutes->remove(0, Toutes->count());
    Toutes->append(toutes);
}

void GraphiqueRepartition::Colorer()
{
    const QPalette &p = palette();
    Tranches->setColor(CouleurProximite(Proximite::UnACinq, p));
    Tranches->setBorderColor(CouleurProximite(Proximite::UnACinq, p));
    Toutes->setColor(CouleurProximite(Proximite::Exact, p));
    Toutes->setBorderColor(CouleurProximite(Proximite::Exact, p));
}

qint64 GraphiqueRepartition::MaxY() const
{
    const auto barres = Barres(*Resume);
    return *std::max_element(barres.begin(), barres.end());
}

// Labels where bands start, every 5, 10 or 15 bands as the width allows, and 900 under the last
// bar.
void GraphiqueRepartition::GraduerX(qreal largeur, qreal ecart)
{
    const int nbBandes = jeu::NbCibles / Bande;
    const qreal etiquette = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("900")) + ecart;
    int pas = 5;
    while (pas < nbBandes && (nbBandes / pas + 1) * etiquette > largeur)
        pas += 5;
    QList<std::pair<QString, qreal>> etiquettes;
    // The first label sits just inside the axis, whose start has no label of its own.
    for (int b = 0; b < nbBandes; b += pas)
        etiquettes.append({QString::number(b * Bande), b == 0 ? -0.499 : b - 0.5});
    etiquettes.append({QString::number(jeu::NbCibles), nbBandes});
    Etiqueter(Axe, etiquettes);
}
