// The sentences of src/jeu in the reader's language, and solutions written with the reader's
// division sign: what the workshop and its analysis views show of the shared texts.
#pragma once

#include "jeu/Regles.h"

#include <QString>

#include <string>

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
