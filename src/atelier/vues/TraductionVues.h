// The views' own English translation, for the programs that show them, and the sentences of
// src/jeu in the reader's language.
#pragma once

#include "jeu/Regles.h"

#include <QLocale>
#include <QString>

#include <string>

class QCoreApplication;

// Installs the English texts of the views unless `locale` speaks French (or is C/POSIX, where the
// program speaks French). True when a translation was installed.
bool InstallerTraductionVues(QCoreApplication &application, const QLocale &locale);

// A pattern of src/jeu/Textes.h in the reader's language (context "jeu", whose English the
// workshop's translation holds): a jeu::Traduction.
std::string TraduireJeu(const char *motif);

// The game's name in the reader's language (jeu::NomJeu), as the lists of games show it.
QString TexteJeu(jeu::Jeu jeu);

// A count of plates in the reader's words, "six" (jeu::NombreEnLettres).
QString TexteEnLettres(int nombre);

// A calculation or a step as the solver writes it ("100 : 4 = 25"), with the reader's division
// sign: the one place the workshop shows a solution through.
QString TexteCalcul(const std::string &calcul);
