// What the workshop draws beyond the palette's roles and the window's font: colours chosen from
// the palette so that they stay readable in light and dark themes alike, and the large figures of
// the board, the countdown and the titles, which follow the window's font.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

namespace atelier {

// `base` made `facteur` times larger; GrandeFonte also bold, to read from a few steps away.
QFont Agrandie(QFont base, double facteur);
QFont GrandeFonte(const QFont &base, double facteur);

// The relative luminance of a colour (WCAG), 0 for black to 1 for white.
double Luminance(const QColor &couleur);

// The contrast ratio of two colours by the WCAG formula: 1 (none) to 21 (black on white).
double Contraste(const QColor &a, const QColor &b);

// True when the palette draws light text on a dark window.
bool PaletteSombre(const QPalette &palette);

// A red that stands out on the palette's window, with a contrast of 4.5 at least; the text's
// colour in a palette where no red would.
QColor CouleurUrgente(const QPalette &palette);
// A green for success, on the same terms.
QColor CouleurReussie(const QPalette &palette);

} // namespace atelier
