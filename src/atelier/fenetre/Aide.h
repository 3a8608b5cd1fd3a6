// The help page on how to play, in the interface's language, in a window of its own that does not
// stop the game.
#pragma once

class QWidget;

namespace atelier {

void OuvrirAide(QWidget *fenetre);

// The About box: what the workshop is, its licence.
void OuvrirAPropos(QWidget *fenetre);

} // namespace atelier
