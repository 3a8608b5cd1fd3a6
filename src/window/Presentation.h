// How the program fits the desktop it runs under: the fixed-pitch font whatever the platform theme
// offers, Qt's own texts in French, and the name that ties the window to its desktop entry.
#pragma once

#include <QFont>

class QApplication;

// The window's font: `proposee` (the platform theme's fixed font by default) with fixed pitch
// requested. When the face the system actually picks is proportional, the system's monospace
// family in the same size instead: the plate captions and the rules text are laid out for fixed
// pitch.
QFont PoliceFenetre(const QFont &proposee);
QFont PoliceFenetre();

// Prepares the application before the window is created. The window's font becomes the
// application's font: under an application style sheet, Qt gives each control the application's
// font rather than its parent's. Loads Qt's French translations (context menus, standard
// dialogs), and names the desktop entry that the window belongs to.
void PreparerApplication(QApplication &application);
