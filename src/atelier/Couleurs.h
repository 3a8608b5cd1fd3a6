// Colours the workshop draws beyond the palette's own roles, chosen from the palette so that they
// stay readable in light and dark themes alike.
#pragma once

#include <QColor>
#include <QPalette>

namespace atelier {

// The contrast ratio of two colours by the WCAG formula: 1 (none) to 21 (black on white).
double Contraste(const QColor &a, const QColor &b);

// True when the palette draws light text on a dark window.
bool PaletteSombre(const QPalette &palette);

// A red that stands out on the palette's window, with a contrast of 4.5 at least; the text's
// colour in a palette where no red would.
QColor CouleurUrgente(const QPalette &palette);

} // namespace atelier
