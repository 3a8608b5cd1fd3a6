// A lesson in the mid-end, without a widget: its puzzles drawn on a worker, its example on the
// board, a puzzle played and solved on the board, the progress kept in the settings for the next
// workshop, and nothing solved by an answer that misses or by a round.
#include "atelier/session/Lecons.h"
#include "HorlogeManuelle.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using analyse::Technique;
using atelier::Lecons;
using atelier::Session;

namespace {

QString Etapes(const std::vector<std::string> &etapes)
{
    QStringList lignes;
    for (const std::string &e : etapes)
        lignes << QString::fromStdString(e);
    return lignes.join('\n');
}

} // namespace

class LeconsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Reglages.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Reglages.path());
    }

    void init()
    {
        QSettings().clear();
        Dossier.emplace();
        Horloge.emplace();
        LaSession.emplace(&*Horloge, Dossier->path());
    }

    void cleanup()
    {
        LaSession.reset();
        Horloge.reset();
        Dossier.reset();
    }

    void ExempleEtExercices()
    {
        Session &session = *LaSession;
        Lecons lecons(session);
        QVERIFY(!lecons.MontrerExemple()); // no lesson open
        lecons.Ouvrir(Technique::AjusterPuisMultiplier);
        QVERIFY(!lecons.Prete());
        QVERIFY(!lecons.Jouer(0));
        QTRY_VERIFY_WITH_TIMEOUT(lecons.Prete(), 30000);
        QVERIFY(lecons.Exercices().size() >= 3);

        // The example, its steps on the board: exact, and no puzzle of the lesson.
        QVERIFY(lecons.MontrerExemple());
        const analyse::ExempleTechnique &exemple
            = analyse::Exemple(Technique::AjusterPuisMultiplier);
        QCOMPARE(session.DonneCourante(), (atelier::Donne {exemple.Plaques, exemple.Cible}));
        QCOMPARE(session.LeCalcul().Texte(), Etapes(exemple.Etapes));
        session.Valider();
        QVERIFY(session.Verdict() && session.Verdict()->Difference == 0);
        QCOMPARE(lecons.NbResolus(Technique::AjusterPuisMultiplier), 0);

        // The first puzzle, its best possible hidden: a near miss solves nothing, the exact count
        // does.
        QSignalSpy resolus(&lecons, &Lecons::ExerciceResolu);
        QVERIFY(lecons.Jouer(0));
        QCOMPARE(lecons.EnJeu(), 0);
        const analyse::Probleme &p = lecons.Exercices()[0].Enonce;
        QCOMPARE(session.DonneCourante(), (atelier::Donne {p.Plaques, p.Cible}));
        QVERIFY(session.MeilleurCache());
        const analyse::Optimum optimum = analyse::ChercherOptimum(p.Plaques, p.Cible);
        session.LeCalcul().Ecrire(QString::number(p.Plaques.back()));
        session.Valider();
        QCOMPARE(resolus.size(), 0);
        session.LeCalcul().Ecrire(Etapes(optimum.LaPlusSimple.Etapes));
        session.Valider();
        QCOMPARE(resolus.size(), 1);
        QCOMPARE(resolus.front().front().toInt(), 0);
        QVERIFY(lecons.Resolu(Technique::AjusterPuisMultiplier, 0));
        QCOMPARE(lecons.Suivant(), 1);

        // Another workshop reads the progress; another lesson has none.
        Lecons autre(session);
        QCOMPARE(autre.NbResolus(Technique::AjusterPuisMultiplier), 1);
        QCOMPARE(autre.NbResolus(Technique::Diviser), 0);

        // Another draw ends the puzzle; a round allows none.
        QVERIFY(session.TirerAuHasard(-1));
        QVERIFY(!lecons.EnJeu());
        atelier::DemandeManche demande;
        demande.Probleme = {p.Plaques, p.Cible};
        demande.Secondes = 60;
        QVERIFY(session.CommencerManche(demande));
        QVERIFY(!lecons.Jouer(1));
        QVERIFY(!lecons.MontrerExemple());
        session.LeCalcul().Ecrire(Etapes(optimum.LaPlusSimple.Etapes));
        session.Valider();
        QCOMPARE(resolus.size(), 1);
    }

private:
    QTemporaryDir Reglages;
    std::optional<QTemporaryDir> Dossier;
    std::optional<HorlogeManuelle> Horloge;
    std::optional<Session> LaSession;
};

QTEST_GUILESS_MAIN(LeconsTest)
#include "LeconsTest.moc"
