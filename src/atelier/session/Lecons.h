// The lessons: one a technique, in the order in which they are best learnt. A lesson shows its
// explanation and its worked example on the board, then gives its puzzles, from easy to hard, to
// be played on the board as a pasted puzzle is (its best possible kept hidden); a puzzle is solved
// when the calculation checked on it reaches its target exactly. The puzzles are drawn on a worker
// thread, in the session's game. What the player has solved of each lesson is kept in the
// settings (QSettings, which writes its file whole under a lock), per game.
#pragma once

#include "Session.h"
#include "analyse/Lecons.h"

#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QObject>

namespace atelier {

class Lecons : public QObject
{
    Q_OBJECT

public:
    explicit Lecons(Session &session, QObject *parent = nullptr);

    // The lesson open, if any.
    const std::optional<analyse::Technique> &Ouverte() const { return LaLecon; }
    // Opens a lesson: its puzzles in the session's game are drawn at once, on a worker.
    void Ouvrir(analyse::Technique technique);
    // The open lesson's puzzles, by increasing level; empty while they are drawn.
    const std::vector<analyse::Exercice> &Exercices() const { return LesExercices; }
    bool Prete() const { return LaLecon && !Tirage.isRunning() && !LesExercices.empty(); }
    // The puzzle of the open lesson on the board, until the draw changes.
    const std::optional<int> &EnJeu() const { return ExerciceEnJeu; }

    // The open lesson's example on the board, its steps made. False during a round.
    bool MontrerExemple();
    // The open lesson's puzzle `indice` on the board. False during a round or before the puzzles
    // are drawn.
    bool Jouer(int indice);
    // The first puzzle not solved yet, or the first one when all are.
    int Suivant() const;

    // Whether the player has solved the puzzle `indice` of a lesson, in the session's game, and
    // how many.
    bool Resolu(analyse::Technique technique, int indice) const;
    int NbResolus(analyse::Technique technique) const;

signals:
    // The lesson open, its puzzles or the puzzle on the board changed.
    void Modifiee();
    // The puzzle `indice` of the open lesson has just been solved.
    void ExerciceResolu(int indice);

private:
    void VerdictRecu();
    // The solved puzzles of a lesson in the session's game, one bit each.
    int Resolus(analyse::Technique technique) const;

    Session &LaSession;
    std::optional<analyse::Technique> LaLecon;
    jeu::Jeu RegleDesExercices = jeu::Jeu::Plaques28;
    std::vector<analyse::Exercice> LesExercices;
    std::optional<int> ExerciceEnJeu;
    QFutureWatcher<std::vector<analyse::Exercice>> Tirage;
};

} // namespace atelier
