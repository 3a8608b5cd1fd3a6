// The workshop's commands, with the shortcuts of the desktop's game conventions, and its menus.
// The window connects them; what is enabled when is decided in CommandesPermises.h.
#pragma once

#include "atelier/session/CommandesPermises.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QObject;

struct ActionsAtelier
{
    // Game
    QAction *NouvelleManche = nullptr; // Ctrl+N
    QAction *Hasard = nullptr;
    QAction *DuJour = nullptr;
    QAction *Generer = nullptr;
    QAction *Defi = nullptr; // Ctrl+D
    QAction *Duel = nullptr; // Ctrl+U: a match against the computer
    QAction *AbandonnerDuel = nullptr;
    QAction *Serie = nullptr; // a series: created, or played from its code
    QAction *CopierCode = nullptr;
    QAction *CollerCode = nullptr; // Ctrl+Shift+V
    QAction *JouerTirage = nullptr; // the draw on screen against the clock
    QAction *Devoiler = nullptr; // a pasted puzzle's best possible shown
    QAction *Pause = nullptr; // P
    QAction *Arreter = nullptr;
    QAction *Recommencer = nullptr; // F5
    QAction *Records = nullptr; // Ctrl+H
    QAction *Quitter = nullptr; // Ctrl+Q
    // Move
    QAction *Valider = nullptr; // Ctrl+Enter
    QAction *Annuler = nullptr; // Ctrl+Z
    QAction *Refaire = nullptr; // Ctrl+Shift+Z
    QAction *Indice = nullptr; // H
    QAction *Copier = nullptr;
    // View
    QAction *Jouer = nullptr; // Ctrl+1
    QAction *Etudier = nullptr; // Ctrl+E
    QAction *Carte = nullptr;
    QAction *Solutions = nullptr;
    QAction *Atlas = nullptr;
    QAction *Statistiques = nullptr; // Ctrl+5
    QAction *PleinEcran = nullptr; // Ctrl+Shift+F
    // Settings
    QAction *Sons = nullptr;
    // Help
    QAction *Aide = nullptr; // F1
    QAction *Lecons = nullptr;
    QAction *APropos = nullptr;
    QAction *AProposQt = nullptr;

    // The actions, owned by `parent`, with their texts, shortcuts and tips.
    explicit ActionsAtelier(QObject *parent);
    // The menus; the settings' menu is returned, for the window to add to.
    QMenu *CreerMenus(QMenuBar *barre) const;
    // The game actions' icons, from the desktop's theme or the workshop's own.
    void Illustrer();
    // The switch between playing and studying, then the game actions as desktop games put them,
    // in a tool bar.
    QToolBar *CreerBarre() const;
    // Enables each action as `permises` allows; undoing, redoing and starting the calculation
    // again also need `annulation`'s: something to undo, to redo, to take off.
    void Permettre(
        const atelier::CommandesPermises &permises, const std::array<bool, 3> &annulation);
};
