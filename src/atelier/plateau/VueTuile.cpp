/*
 * Derives the tiles' colours from the palette and paints the cards with them. CouleursTuile mixes
 * the palette's roles for a sort, then Assurer pushes card and figures apart until they contrast
 * enough. Both widgets ask for their colours at each paint, so no stored colour has to follow a
 * palette change. PeindreCarte draws the card and its number for both of them, and leaves the
 * painter's pen in the text colour, which the small text drawn next relies on.
 */
#include "VueTuile.h"

#include "Apparence.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace atelier {

namespace {

    // `part` goes from 0, which gives `a`, to 1, which gives `b`: a red of 200 mixed with one of
    // 100 at 0.12 gives 188. Alpha is dropped, so the result is opaque.
    QColor Melanger(const QColor &a, const QColor &b, double part)
    {
        const auto entre
            = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * part)); };
        const QColor p = a.toRgb();
        const QColor q = b.toRgb();
        return QColor(
            entre(p.red(), q.red()), entre(p.green(), q.green()), entre(p.blue(), q.blue()));
    }

    // Takes the card towards black and the figures towards white, or the other way round, until
    // they contrast enough; at the end of the way they are black and white, 21:1.
    Couleurs Assurer(const QColor &fond, const QColor &texte, const QColor &bord)
    {
        // The lighter of the two gets lighter still, so a dark card stays dark and a light one
        // light. Equal luminances count as light text.
        const bool texteClair = Luminance(texte) >= Luminance(fond);
        const QColor versFond = texteClair ? QColor(Qt::black) : QColor(Qt::white);
        const QColor versTexte = texteClair ? QColor(Qt::white) : QColor(Qt::black);
        constexpr int Pas = 20;
        Couleurs couleurs {fond.toRgb(), texte.toRgb(), bord.toRgb()};
        for (int pas = 1; pas <= Pas && Contraste(couleurs.Fond, couleurs.Texte) < ContrasteMin;
             ++pas) {
            // Each step starts again from the given colours, at 1/20, 2/20 and so on, so rounding
            // does not build up and the twentieth is exactly black and white. Colours that
            // contrast enough from the start never get here and stay as they are. The border does
            // not move.
            couleurs.Fond = Melanger(fond, versFond, double(pas) / Pas);
            couleurs.Texte = Melanger(texte, versTexte, double(pas) / Pas);
        }
        return couleurs;
    }

    constexpr double FacteurTuile = 2.0;
    constexpr double FacteurCible = 2.5;

    // The card, its border `epaisseur` wide, and `texte` centred in `zone`, in a font made smaller
    // when the number is too long for the card.
    void PeindreCarte(QPainter &peintre, const QRect &carte, const Couleurs &couleurs,
        int epaisseur, const QRect &zone, const QString &texte, QFont fonte)
    {
        peintre.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on the outline it draws, so the rectangle is drawn in by half the
        // border, 1.5 for a border of 3; otherwise its outer half would fall outside the card.
        const qreal demi = epaisseur / 2.0;
        peintre.setPen(QPen(couleurs.Bord, epaisseur));
        peintre.setBrush(couleurs.Fond);
        peintre.drawRoundedRect(QRectF(carte).adjusted(demi, demi, -demi, -demi), 8, 8);
        const int largeur = QFontMetrics(fonte).horizontalAdvance(texte);
        const int place = zone.width() - 2 * epaisseur;
        // The font shrinks by the ratio of room to text: 120 pixels of figures in 90 of room give
        // a factor of 0.75. With no room at all the font is left alone, as the factor would be
        // zero or negative.
        if (largeur > place && place > 0)
            fonte = Agrandie(fonte, double(place) / largeur);
        peintre.setFont(fonte);
        peintre.setPen(couleurs.Texte);
        peintre.drawText(zone, Qt::AlignCenter, texte);
    }

} // namespace

Couleurs CouleursTuile(const QPalette &palette, Sorte sorte)
{
    // The active group is named outright, so the colours stay the same when the window is in the
    // background or the tile is disabled.
    const auto couleur
        = [&](QPalette::ColorRole role) { return palette.color(QPalette::Active, role); };
    const QColor base = couleur(QPalette::Base);
    const QColor texte = couleur(QPalette::Text);
    const QColor accent = couleur(QPalette::Highlight);
    switch (sorte) {
    case Sorte::Plaque: {
        const QColor fond = Melanger(base, accent, 0.12);
        return Assurer(fond, texte, Melanger(fond, texte, 0.4));
    }
    case Sorte::Resultat:
        return Assurer(Melanger(base, accent, 0.32), texte, texte);
    case Sorte::Choisie:
        return Assurer(accent, couleur(QPalette::HighlightedText), texte);
    case Sorte::Cible:
        break;
    }
    return Assurer(texte, base, texte);
}

} // namespace atelier

using atelier::Couleurs;
using atelier::Sorte;

VueTuile::VueTuile(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    // A click can give a tile the focus, but Tab passes over it.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void VueTuile::Montrer(std::int64_t valeur, int numero, bool resultat)
{
    LaValeur = valeur;
    Numero = numero;
    Resultat = resultat;
    update();
}

Couleurs VueTuile::CouleursActuelles() const
{
    // Being chosen comes before being a result: a chosen result takes the chosen tile's colours
    // and keeps only its thick border.
    return atelier::CouleursTuile(palette(),
        isChecked()    ? Sorte::Choisie
            : Resultat ? Sorte::Resultat
                       : Sorte::Plaque);
}

QSize VueTuile::sizeHint() const
{
    const QFontMetrics mesure(atelier::GrandeFonte(font(), atelier::FacteurTuile));
    // The extra line height leaves space beside four figures, and the ring's margin is counted on
    // both sides because paintEvent takes it off again before drawing the card.
    return {mesure.horizontalAdvance(QStringLiteral("0000")) + mesure.height() + 2 * Anneau,
        mesure.height() * 2 + 2 * Anneau};
}

// Narrower when the board has little room: a long value is then drawn smaller.
QSize VueTuile::minimumSizeHint() const
{
    const QFontMetrics mesure(atelier::GrandeFonte(font(), atelier::FacteurTuile));
    return {mesure.horizontalAdvance(QStringLiteral("000")) + 2 * Anneau, sizeHint().height()};
}

void VueTuile::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const Couleurs couleurs = CouleursActuelles();
    const int epaisseur = isChecked() || Resultat ? 3 : 1;
    // Around the card, room for the keyboard's ring.
    const QRect carte = rect().adjusted(Anneau, Anneau, -Anneau, -Anneau);
    atelier::PeindreCarte(peintre, carte, couleurs, epaisseur, carte, QString::number(LaValeur),
        atelier::GrandeFonte(font(), atelier::FacteurTuile));
    QFont petite = font();
    petite.setBold(true);
    peintre.setFont(petite);
    const int marge = QFontMetrics(petite).height() / 4 + epaisseur;
    if (Numero > 0)
        peintre.drawText(carte.adjusted(marge + 2, marge, 0, 0), Qt::AlignLeft | Qt::AlignTop,
            QString::number(Numero));
    // The pen is 2 wide and its path lies 1 inside the widget, so the ring fills the outer 2
    // pixels of the 4 left around the card and does not touch it.
    if (hasFocus()) {
        // On the window's background, in its text colour.
        peintre.setPen(QPen(palette().color(QPalette::Active, QPalette::WindowText), 2));
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
}

void VueTuile::keyPressEvent(QKeyEvent *evenement)
{
    // An ignored key event goes on to the parent widget. The base class is not called, as it would
    // take Space for a click on the tile.
    evenement->ignore();
}

void VueTuile::keyReleaseEvent(QKeyEvent *evenement)
{
    evenement->ignore();
}

VueCible::VueCible(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VueCible::Montrer(int cible)
{
    Cible = cible;
    update();
}

Couleurs VueCible::CouleursActuelles() const
{
    return atelier::CouleursTuile(palette(), Sorte::Cible);
}

QSize VueCible::sizeHint() const
{
    const QFontMetrics mesure(atelier::GrandeFonte(font(), atelier::FacteurCible));
    return {mesure.horizontalAdvance(QStringLiteral("0000")) + mesure.height(),
        mesure.height() + fontMetrics().height() * 2};
}

void VueCible::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const Couleurs couleurs = CouleursActuelles();
    // One and a half line heights are kept for the title and the number is centred below them.
    // With a line of 16 that is 24 pixels, the title starting at 8, within the 32 that sizeHint
    // adds to the figures' height.
    const int titre = fontMetrics().height() * 3 / 2;
    atelier::PeindreCarte(peintre, rect(), couleurs, 1, rect().adjusted(0, titre, 0, 0),
        QString::number(Cible), atelier::GrandeFonte(font(), atelier::FacteurCible));
    QFont petite = font();
    petite.setBold(true);
    peintre.setFont(petite);
    peintre.drawText(
        rect().adjusted(0, titre / 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, tr("Cible"));
}
