// How the program fits the desktop it runs under: the fixed-pitch font whatever the platform theme
// offers, Qt's own texts in French, and the name that ties the window to its desktop entry.
#pragma once

#include <QFont>

class QApplication;

// Every character the window shows: its captions, the rules and About texts, the messages, the
// answers and the progress lines, with room for the other letters of French.
extern const QStringView CaracteresFenetre;

// Whether `police` gives every character of CaracteresFenetre the same advance: the plate captions
// and the rules text are laid out for that. Qt's own fixed-pitch flag is not the measure: it
// refuses a dual-width face (a few wide symbols, as Noto Sans Mono) that is even on all of these.
bool ChasseFixe(const QFont &police);

// The window's font: `proposee` (the platform theme's fixed font by default) with fixed pitch
// requested. When the face the system actually picks is not even on the window's characters, the
// system's monospace family in the same size instead, or failing that the first installed family
// that is.
QFont PoliceFenetre(const QFont &proposee);
QFont PoliceFenetre();

// Prepares the application before the window is created. The window's font becomes the
// application's font: under an application style sheet, Qt gives each control the application's
// font rather than its parent's. Loads Qt's French translations (context menus, standard
// dialogs), and names the desktop entry that the window belongs to.
void PreparerApplication(QApplication &application);
