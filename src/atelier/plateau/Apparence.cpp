/*
 * Derives fonts and colours from those the window already has. Luminance feeds Contraste, and both
 * feed CouleurLisible, which the red and the green go through.
 */
#include "Apparence.h"

#include <algorithm>
#include <cmath>

namespace atelier {

QFont Agrandie(QFont fonte, double facteur)
{
    // A font sized in pixels gives -1 as its point size; its pixels are scaled then, and kept at 1
    // or more because Qt refuses zero.
    if (fonte.pointSizeF() > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * facteur);
    else
        fonte.setPixelSize(std::max(1, static_cast<int>(fonte.pixelSize() * facteur)));
    return fonte;
}

QFont GrandeFonte(const QFont &base, double facteur)
{
    QFont fonte = Agrandie(base, facteur);
    fonte.setBold(true);
    return fonte;
}

double Luminance(const QColor &couleur)
{
    const auto lineaire = [](int composante) {
        const double c = composante / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The colour may be held as HSV or another model, hence the conversion before its channels are
    // read.
    const QColor rgb = couleur.toRgb();
    return 0.2126 * lineaire(rgb.red()) + 0.7152 * lineaire(rgb.green())
        + 0.0722 * lineaire(rgb.blue());
}

double Contraste(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter; 0.05 avoids
    // dividing by zero on black: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool PaletteSombre(const QPalette &palette)
{
    return Luminance(palette.color(QPalette::Window))
        < Luminance(palette.color(QPalette::WindowText));
}

// `sombre` on a dark palette, `clair` on a light one, provided it reads on the window's colour
// (4.5:1); a palette of the user's own may be neither light nor dark: its text colour then.
static QColor CouleurLisible(const QPalette &palette, QColor sombre, QColor clair)
{
    const QColor couleur = PaletteSombre(palette) ? sombre : clair;
    if (Contraste(couleur, palette.color(QPalette::Window)) >= 4.5)
        return couleur;
    return palette.color(QPalette::WindowText);
}

QColor CouleurUrgente(const QPalette &palette)
{
    return CouleurLisible(palette, QColor(0xff, 0x8a, 0x80), QColor(0xb0, 0x00, 0x20));
}

QColor CouleurReussie(const QPalette &palette)
{
    return CouleurLisible(palette, QColor(0x81, 0xc7, 0x84), QColor(0x1b, 0x5e, 0x20));
}

} // namespace atelier
