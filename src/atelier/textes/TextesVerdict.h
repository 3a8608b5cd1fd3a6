// The words of the verdict and of the hints: the best possible, the lines of a checked answer, the
// hints of a timed round, away from the widgets. What the workshop shares with the command line
// (the verdict, the refusals, the best possible) is worded in src/jeu and translated here.
#pragma once

#include "analyse/Analyse.h"
#include "verification/Verification.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class TextesVerdict
{
    Q_DECLARE_TR_FUNCTIONS(TextesVerdict)

public:
    // "Meilleur possible : …", or that it is being worked out.
    static QString TexteMeilleurPossible(const std::optional<analyse::Optimum> &meilleur);
    // In its place for a puzzle given to be played: hidden until studied or played.
    static QString TexteMeilleurCache();
    // Why "Copier le code" gives no code: a draw the rule does not allow, and why; a round running.
    static QString TexteSansCode(const jeu::Tirage &plaques, jeu::Jeu regle);
    static QString TexteCodePendantManche();
    // A draw the rule does not allow, in place of any verdict: which plate it holds more of than
    // the game ("Tirage impossible : trois plaques 100, le jeu à 28 plaques n'en a que deux.").
    // Empty for a draw the rule allows.
    static QString TexteTirageImpossible(const jeu::Tirage &plaques, jeu::Jeu regle);
    // The answer's verdict when there is one, then the best possible. One line each.
    static QString TexteVerdict(const std::optional<verification::Verdict> &verdict,
        const std::optional<analyse::Optimum> &meilleur);
    // What a timed round adds to the verdict of its answer: the hints and their cost, the round's
    // points (the answer's less the hints), the time used. One line each.
    static QString TexteCoutManche(int nbIndices, int points, qint64 utiliseMs);
    // The lines of a checked answer alone: accepted, the value and its distance, or why not.
    static QString TexteJugement(const verification::Verdict &verdict);
    // A calculation refused during a round, which goes on: why, without the points the answer
    // would be worth, which would read like the round's score.
    static QString TexteRefusEnManche(const verification::Verdict &verdict);
    // The first `nombre` hints (0 to NbIndicesMax) and their cost, one a line; empty for none.
    static QString TexteIndices(int nombre, const std::optional<analyse::Optimum> &meilleur);
    // A time in seconds to the tenth, in the reader's way of writing numbers: "23,4".
    static QString TexteSecondes(double millisecondes);
    // "0 point", "1 point", "7 points" (the plural of each language).
    static QString TextePoints(int points);
    // A level of difficulty with its name: "3 — moyen".
    static QString TexteNiveau(int niveau);
};
