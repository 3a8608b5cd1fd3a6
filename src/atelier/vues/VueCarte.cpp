/*
 * Draws the targets of one draw as a coloured grid with its legend, title and count. GrilleCarte
 * keeps no copy of the map: each repaint reads the classes from ModeleCarte, and RectangleDe and
 * CibleEn convert between targets and pixels for painting, hovering and clicking. Target 0 stands
 * for none, in Courante as in Survolee. A click or Enter leaves the grid as CibleChoisie, which
 * VueCarte passes on, while a new draw goes down to the model, whose signals lead back to
 * MettreAJour and whose reset repaints the grid.
 */
#include "VueCarte.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QString TexteTirage(const jeu::Tirage &plaques)
{
    QStringList textes;
    for (const std::int32_t plaque : plaques)
        textes << QString::number(plaque);
    return textes.join(QLatin1Char(' '));
}

} // namespace

// Shared by the grid and the legend so that both look alike. The hatching gives Loin a mark
// besides its colour; alpha 90 of 255 keeps that colour visible beneath.
void PeindreProximite(
    QPainter &peintre, const QRect &rectangle, Proximite proximite, const QPalette &palette)
{
    peintre.fillRect(rectangle, CouleurProximite(proximite, palette));
    if (proximite == Proximite::Loin) {
        QColor trait = Qt::black;
        trait.setAlpha(90);
        peintre.fillRect(rectangle, QBrush(trait, Qt::BDiagPattern));
    }
}

GrilleCarte::GrilleCarte(ModeleCarte *modele, QWidget *parent)
    : QWidget(parent)
    , Modele(modele)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only with a button held and no cell would be
    // outlined under a passing pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("Carte du tirage"));
    setAccessibleDescription(tr("Les cibles de %1 à %2, une ligne par centaine ; les flèches "
                                "changent de cible, Entrée la choisit.")
                                 .arg(jeu::CibleMin)
                                 .arg(jeu::CibleMax));
    connect(Modele, &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
}

// Ignores values outside the range, 0 included, so a mark once set can be moved but not removed.
// Emits nothing: marking a target from outside does not count as choosing it.
void GrilleCarte::SetCibleCourante(int cible)
{
    if (cible < jeu::CibleMin || cible > jeu::CibleMax || cible == Courante)
        return;
    Courante = cible;
    update();
}

int GrilleCarte::MargeGauche() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8;
}

int GrilleCarte::MargeHaut() const
{
    return fontMetrics().height() + 4;
}

// What the two label margins leave, less one pixel at the right and bottom. In a very small widget
// it can be empty, which CibleEn checks before dividing.
QRect GrilleCarte::Zone() const
{
    return rect().adjusted(MargeGauche(), MargeHaut(), -1, -1);
}

QRect GrilleCarte::RectangleDe(int cible) const
{
    if (cible < jeu::CibleMin || cible > jeu::CibleMax)
        return {};
    const QRect zone = Zone();
    const int rang = cible - jeu::CibleMin;
    const int ligne = rang / ModeleCarte::NbColonnes, colonne = rang % ModeleCarte::NbColonnes;
    // Edges computed from the whole width so that the cells fill it without a gap.
    const int gauche = zone.left() + colonne * zone.width() / ModeleCarte::NbColonnes;
    // Multiplying before dividing spreads the leftover pixels: in a zone 850 wide, column 57
    // covers offsets 484 to 492 and column 58 starts at 493. Each cell ends where the next starts,
    // so widths differ by a pixel at most.
    const int droite = zone.left() + (colonne + 1) * zone.width() / ModeleCarte::NbColonnes;
    const int haut = zone.top() + ligne * zone.height() / ModeleCarte::NbLignes;
    const int bas = zone.top() + (ligne + 1) * zone.height() / ModeleCarte::NbLignes;
    return QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
}

int GrilleCarte::CibleEn(const QPoint &point) const
{
    const QRect zone = Zone();
    if (!zone.contains(point) || zone.width() <= 0 || zone.height() <= 0)
        return 0;
    // In a zone of 850 by 270, the offset (600, 100) gives column 70 and row 3, hence target 470.
    const int colonne = (point.x() - zone.left()) * ModeleCarte::NbColonnes / zone.width();
    const int ligne = (point.y() - zone.top()) * ModeleCarte::NbLignes / zone.height();
    return ModeleCarte::CibleDe(
        std::min(ligne, ModeleCarte::NbLignes - 1), std::min(colonne, ModeleCarte::NbColonnes - 1));
}

QSize GrilleCarte::sizeHint() const
{
    return {MargeGauche() + ModeleCarte::NbColonnes * 8, MargeHaut() + ModeleCarte::NbLignes * 26};
}

QSize GrilleCarte::minimumSizeHint() const
{
    return {MargeGauche() + ModeleCarte::NbColonnes * 3, MargeHaut() + ModeleCarte::NbLignes * 12};
}

bool GrilleCarte::event(QEvent *evenement)
{
    if (evenement->type() == QEvent::ToolTip) {
        const auto *aide = static_cast<QHelpEvent *>(evenement);
        const int cible = CibleEn(aide->pos());
        const QModelIndex index = ModeleCarte::PositionDe(*Modele, cible);
        // The cell's rectangle makes Qt hide the tip once the pointer leaves that cell, so the
        // next one gets its own text.
        if (index.isValid())
            QToolTip::showText(aide->globalPos(), index.data(Qt::ToolTipRole).toString(), this,
                RectangleDe(cible));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(evenement);
}

void GrilleCarte::paintEvent(QPaintEvent *)
{
    // Layers go from the bottom up: cells, separators, hovered cell, current cell. The current one
    // comes last because its frame spills 3 pixels over the neighbours.
    QPainter peintre(this);
    const QPalette &p = palette();
    peintre.fillRect(rect(), p.color(QPalette::Base));
    peintre.setPen(p.color(QPalette::Text));

    // The labels: each row's hundred, and the tens across.
    const QRect zone = Zone();
    for (int ligne = 0; ligne < ModeleCarte::NbLignes; ++ligne) {
        const QRect r = RectangleDe(ModeleCarte::CibleDe(ligne, 0));
        peintre.drawText(QRect(0, r.top(), MargeGauche() - 4, r.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(ModeleCarte::CibleDe(ligne, 0)));
    }
    // A label may run across the ten columns it heads, as a single column is too narrow for it.
    for (int colonne = 0; colonne < ModeleCarte::NbColonnes; colonne += 10) {
        const QRect r = RectangleDe(ModeleCarte::CibleDe(0, colonne));
        peintre.drawText(QRect(r.left(), 0, zone.width() / 10, MargeHaut() - 2),
            Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("+%1").arg(colonne));
    }

    // Stopping here matters: an empty model answers with an empty value, which toInt turns into 0,
    // the number of Proximite::Exact.
    if (!Modele->Pret()) {
        peintre.drawText(zone, Qt::AlignCenter,
            Modele->EnCalcul() ? tr("Calcul de la carte…") : tr("Aucun tirage"));
        return;
    }
    for (int ligne = 0; ligne < ModeleCarte::NbLignes; ++ligne)
        for (int colonne = 0; colonne < ModeleCarte::NbColonnes; ++colonne) {
            const QModelIndex index = Modele->index(ligne, colonne);
            const auto proximite
                = static_cast<Proximite>(index.data(ModeleCarte::ProximiteRole).toInt());
            PeindreProximite(
                peintre, RectangleDe(ModeleCarte::CibleDe(ligne, colonne)), proximite, p);
        }
    // Thin separators every ten columns help to read a target off the grid.
    QColor separateur = p.color(QPalette::Base);
    peintre.setPen(QPen(separateur, 1));
    for (int colonne = 10; colonne < ModeleCarte::NbColonnes; colonne += 10) {
        const int x = RectangleDe(ModeleCarte::CibleDe(0, colonne)).left();
        peintre.drawLine(x, zone.top(), x, zone.bottom());
    }
    for (int ligne = 1; ligne < ModeleCarte::NbLignes; ++ligne) {
        const int y = RectangleDe(ModeleCarte::CibleDe(ligne, 0)).top();
        peintre.drawLine(zone.left(), y, zone.right(), y);
    }
    if (Survolee != 0) {
        peintre.setPen(QPen(p.color(QPalette::Text), 1));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so it is
        // shrunk to stay in the cell.
        peintre.drawRect(RectangleDe(Survolee).adjusted(0, 0, -1, -1));
    }
    // The current target: with the keyboard, the cell in the palette's highlight within a frame
    // of it, a ring of the highlight's text colour between, which stands out on every colour of
    // the map; without the keyboard, the frame alone, in the text's colour, around the cell.
    if (Courante != 0) {
        const QRect cellule = RectangleDe(Courante);
        const bool clavier = hasFocus();
        // Each fill covers the middle of the one before: what remains is a 2-pixel frame, then a
        // 1-pixel ring, then the cell.
        peintre.fillRect(cellule.adjusted(-3, -3, 3, 3),
            p.color(clavier ? QPalette::Highlight : QPalette::Text));
        peintre.fillRect(cellule.adjusted(-1, -1, 1, 1),
            p.color(clavier ? QPalette::HighlightedText : QPalette::Base));
        // The fills have hidden the cell's own colour, so without the keyboard it is painted
        // again.
        if (clavier)
            peintre.fillRect(cellule, p.color(QPalette::Highlight));
        else
            PeindreProximite(peintre, cellule,
                static_cast<Proximite>(ModeleCarte::PositionDe(*Modele, Courante)
                                           .data(ModeleCarte::ProximiteRole)
                                           .toInt()),
                p);
    }
}

void GrilleCarte::mousePressEvent(QMouseEvent *evenement)
{
    const int cible = CibleEn(evenement->position().toPoint());
    if (evenement->button() != Qt::LeftButton || cible == 0 || !Modele->Pret())
        return QWidget::mousePressEvent(evenement);
    Courante = cible;
    update();
    // Sent even for the target already current, so a click can choose it again.
    emit CibleChoisie(cible);
}

void GrilleCarte::mouseMoveEvent(QMouseEvent *evenement)
{
    const int cible = CibleEn(evenement->position().toPoint());
    // Moves within one cell ask for no repaint, which would go through the whole grid.
    if (cible != Survolee) {
        Survolee = cible;
        update();
    }
}

void GrilleCarte::leaveEvent(QEvent *)
{
    // No move event follows once the pointer is out, so the outline must be dropped here.
    Survolee = 0;
    update();
}

void GrilleCarte::keyPressEvent(QKeyEvent *evenement)
{
    int pas = 0;
    switch (evenement->key()) {
    case Qt::Key_Left:
        pas = -1;
        break;
    case Qt::Key_Right:
        pas = 1;
        break;
    case Qt::Key_Up:
        pas = -ModeleCarte::NbColonnes;
        break;
    case Qt::Key_Down:
        pas = ModeleCarte::NbColonnes;
        break;
    case Qt::Key_PageUp:
        pas = -10;
        break;
    case Qt::Key_PageDown:
        pas = 10;
        break;
    case Qt::Key_Home:
        SetCibleCourante(jeu::CibleMin);
        return;
    case Qt::Key_End:
        SetCibleCourante(jeu::CibleMax);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The arrow keys move the mark without choosing; these keys choose it, provided there is a
        // map.
        if (Courante != 0 && Modele->Pret())
            emit CibleChoisie(Courante);
        return;
    default:
        return QWidget::keyPressEvent(evenement);
    }
    // With no current target the step counts from CibleMin: Right gives 101, Left stays at 100.
    const int depart = Courante == 0 ? jeu::CibleMin : Courante;
    // Steps run on from row to row, 300 going left to 299, and stop at the ends: Down from 950
    // gives 999, not 1050.
    SetCibleCourante(std::clamp(depart + pas, jeu::CibleMin, jeu::CibleMax));
    const QModelIndex index = ModeleCarte::PositionDe(*Modele, Courante);
    if (index.isValid())
        setToolTip(index.data(Qt::ToolTipRole).toString());
}

PastilleProximite::PastilleProximite(Proximite proximite, QWidget *parent)
    : QWidget(parent)
    , LaProximite(proximite)
{ }

QSize PastilleProximite::sizeHint() const
{
    const int cote = fontMetrics().height();
    return {cote * 3 / 2, cote};
}

void PastilleProximite::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    PeindreProximite(peintre, rect().adjusted(0, 0, -1, -1), LaProximite, palette());
    peintre.setPen(palette().color(QPalette::Text));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
}

// LaGrille is built from LeModele, so LeModele must stay declared before it in the class.
VueCarte::VueCarte(QWidget *parent)
    : QWidget(parent)
    , LeModele(new ModeleCarte(this))
    , LaGrille(new GrilleCarte(LeModele, this))
    , Titre(new QLabel(this))
    , Compte(new QLabel(this))
{
    setObjectName(QStringLiteral("VueCarte"));
    LaGrille->setObjectName(QStringLiteral("GrilleCarte"));
    Compte->setObjectName(QStringLiteral("CompteCarte"));
    Titre->setAccessibleName(tr("Tirage de la carte"));
    Compte->setAccessibleName(tr("Cibles atteintes"));
    Compte->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *legende = new QHBoxLayout;
    const std::pair<Proximite, QString> classes[] = {
        {Proximite::Exact, tr("Compte exact")},
        {Proximite::UnACinq, tr("Écart de 1 à 5")},
        {Proximite::SixADix, tr("Écart de 6 à 10")},
        {Proximite::Loin, tr("Écart de plus de 10")},
    };
    for (const auto &[proximite, texte] : classes) {
        auto *pastille = new PastilleProximite(proximite, this);
        auto *etiquette = new QLabel(texte, this);
        pastille->setAccessibleName(texte);
        legende->addWidget(pastille);
        legende->addWidget(etiquette);
        legende->addSpacing(12);
    }
    legende->addStretch();

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(Titre);
    colonne->addWidget(LaGrille, 1);
    colonne->addLayout(legende);
    colonne->addWidget(Compte);

    connect(LaGrille, &GrilleCarte::CibleChoisie, this, &VueCarte::CibleChoisie);
    connect(LeModele, &ModeleCarte::CalculCommence, this, &VueCarte::MettreAJour);
    connect(LeModele, &ModeleCarte::CarteChangee, this, &VueCarte::MettreAJour);
    MettreAJour();
}

void VueCarte::AfficherTirage(const jeu::Tirage &plaques)
{
    LeModele->Calculer(plaques);
}

void VueCarte::MarquerCible(int cible)
{
    LaGrille->SetCibleCourante(cible);
}

void VueCarte::MettreAJour()
{
    const auto &tirage = LeModele->Tirage();
    Titre->setText(
        tirage ? tr("Carte du tirage %1").arg(TexteTirage(*tirage)) : tr("Carte du tirage"));
    // With no draw the count is left blank; a draw without its map is still being worked out.
    if (!LeModele->Pret()) {
        Compte->setText(tirage ? tr("Calcul de la carte…") : QString());
        return;
    }
    const int n = LeModele->NbAtteintes();
    // French takes the singular for 0 as for 1.
    Compte->setText(n <= 1 ? tr("Ce tirage atteint %1 cible sur %2").arg(n).arg(jeu::NbCibles)
                           : tr("Ce tirage atteint %1 cibles sur %2").arg(n).arg(jeu::NbCibles));
    LaGrille->update();
}
