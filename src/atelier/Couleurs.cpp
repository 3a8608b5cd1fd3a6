/*
 * Works from the luminance of colours, which gives both the contrast ratio and the light-or-dark
 * test that picks one of two reds.
 */
#include "Couleurs.h"

#include <algorithm>
#include <cmath>

namespace atelier {

namespace {

    double Luminance(const QColor &couleur)
    {
        // The channels, 0 to 1, are gamma-encoded and must be made linear before they are
        // weighted; the weights add up to 1, so the sum stays within 0 to 1.
        const auto lineaire = [](double c) {
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF())
            + 0.0722 * lineaire(couleur.blueF());
    }

} // namespace

double Contraste(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool PaletteSombre(const QPalette &palette)
{
    return Luminance(palette.color(QPalette::Window))
        < Luminance(palette.color(QPalette::WindowText));
}

QColor CouleurUrgente(const QPalette &palette)
{
    const QColor rouge
        = PaletteSombre(palette) ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20);
    // A palette of the user's own may be neither light nor dark: its text colour then.
    if (Contraste(rouge, palette.color(QPalette::Window)) >= 4.5)
        return rouge;
    return palette.color(QPalette::WindowText);
}

} // namespace atelier
