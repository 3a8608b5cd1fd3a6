/*
 * Draws a lesson's puzzles in the background, puts one of them or the worked example on the
 * session's board, and records a puzzle as solved when its verdict is exact. Ouvrir starts the
 * draw and the watcher's finished signal fills LesExercices; Jouer refuses until then.
 * ExerciceEnJeu ties the board to a puzzle: Jouer sets it, a different draw clears it, and
 * VerdictRecu credits nothing without it. Progress is one integer of bits per technique and game,
 * read from the settings at each query.
 */
#include "Lecons.h"

#include <bit>

#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

namespace atelier {

namespace {

    // The technique's code and the game's enum number form the stored key, so changing either
    // loses sight of progress already saved.
    QString Cle(analyse::Technique technique, jeu::Jeu regle)
    {
        return QStringLiteral("lecons/%1/%2")
            .arg(QString::fromUtf8(analyse::CodeTechnique(technique).data()))
            .arg(static_cast<int>(regle));
    }

    QString TexteEtapes(const std::vector<std::string> &etapes)
    {
        QStringList lignes;
        for (const std::string &e : etapes)
            lignes << QString::fromStdString(e);
        return lignes.join('\n');
    }

} // namespace

Lecons::Lecons(Session &session, QObject *parent)
    : QObject(parent)
    , LaSession(session)
{
    connect(&Tirage, &QFutureWatcher<std::vector<analyse::Exercice>>::finished, this, [this] {
        // A future can finish without a result, and result() needs one.
        if (Tirage.future().resultCount() == 0)
            return;
        LesExercices = Tirage.result();
        emit Modifiee();
    });
    connect(&LaSession, &Session::VerdictModifie, this, &Lecons::VerdictRecu);
    connect(&LaSession, &Session::TirageModifie, this, [this] {
        if (!ExerciceEnJeu)
            return;
        const analyse::Probleme &p = LesExercices[static_cast<std::size_t>(*ExerciceEnJeu)].Enonce;
        if (LaSession.DonneCourante() != Donne {p.Plaques, p.Cible}) {
            ExerciceEnJeu.reset();
            emit Modifiee();
        }
    });
}

void Lecons::Ouvrir(analyse::Technique technique)
{
    if (LaLecon == technique && RegleDesExercices == LaSession.Regle())
        return;
    LaLecon = technique;
    RegleDesExercices = LaSession.Regle();
    // The list and the index into it are cleared together, since the TirageModifie handler uses
    // one to index the other.
    LesExercices.clear();
    ExerciceEnJeu.reset();
    Tirage.setFuture(QtConcurrent::run([technique, regle = RegleDesExercices] {
        return analyse::ExercicesDeLecon(technique, regle);
    }));
    emit Modifiee();
}

bool Lecons::MontrerExemple()
{
    if (!LaLecon || LaSession.MancheEnCours())
        return false;
    const analyse::ExempleTechnique &exemple = analyse::Exemple(*LaLecon);
    // The example's plates are in both games.
    if (!LaSession.ChoisirDonne({exemple.Plaques, exemple.Cible}, LaSession.Regle()))
        return false;
    LaSession.LeCalcul().Ecrire(TexteEtapes(exemple.Etapes));
    return true;
}

bool Lecons::Jouer(int indice)
{
    if (!Prete() || LaSession.MancheEnCours() || indice < 0
        || indice >= static_cast<int>(LesExercices.size()))
        return false;
    const analyse::Probleme &p = LesExercices[static_cast<std::size_t>(indice)].Enonce;
    // Cleared first, so that a TirageModifie sent while the new draw is placed is not compared
    // with the previous puzzle; a refusal leaves no puzzle in play.
    ExerciceEnJeu.reset();
    if (!LaSession.ProposerDonne({p.Plaques, p.Cible}, RegleDesExercices))
        return false;
    ExerciceEnJeu = indice;
    emit Modifiee();
    return true;
}

int Lecons::Suivant() const
{
    if (!LaLecon)
        return 0;
    for (int i = 0; i < static_cast<int>(LesExercices.size()); ++i)
        if (!Resolu(*LaLecon, i))
            return i;
    return 0;
}

int Lecons::Resolus(analyse::Technique technique) const
{
    return QSettings().value(Cle(technique, LaSession.Regle()), 0).toInt();
}

bool Lecons::Resolu(analyse::Technique technique, int indice) const
{
    // With 5 stored (binary 101), puzzles 0 and 2 are solved and puzzle 1 is not.
    return (Resolus(technique) >> indice) & 1;
}

int Lecons::NbResolus(analyse::Technique technique) const
{
    return std::popcount(static_cast<unsigned>(Resolus(technique)));
}

void Lecons::VerdictRecu()
{
    const auto &verdict = LaSession.Verdict();
    if (!ExerciceEnJeu || !LaLecon || LaSession.MancheEnCours() || !verdict || !verdict->Valide()
        || verdict->Difference != 0)
        return;
    const int indice = *ExerciceEnJeu;
    QSettings reglages;
    const QString cle = Cle(*LaLecon, RegleDesExercices);
    // The OR keeps the bits already set: solving puzzle 1 turns 5 into 7, and solving it again
    // leaves 7.
    reglages.setValue(cle, reglages.value(cle, 0).toInt() | (1 << indice));
    emit ExerciceResolu(indice);
    emit Modifiee();
}

} // namespace atelier
