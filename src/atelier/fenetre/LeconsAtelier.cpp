// The window's lessons: their window, made once and kept, beside the game.
#include "FenetreAtelier.h"
#include "atelier/progres/DialogueLecons.h"

void FenetreAtelier::OuvrirLecons()
{
    if (!LesLecons)
        LesLecons = new atelier::Lecons(*EnJeu, this);
    if (!FenetreLecons)
        FenetreLecons = new DialogueLecons(*LesLecons, this);
    FenetreLecons->show();
    FenetreLecons->raise();
    FenetreLecons->activateWindow();
}
