// The countdown of a timed round, driven by a clock that moves only when told: its beats and its
// end at full length, the end by the player, the hints, the pause.
#include "HorlogeManuelle.h"

#include <QSignalSpy>
#include <QtTest>

class ChronoTest : public QObject
{
    Q_OBJECT

private slots:
    void CompteARebours()
    {
        HorlogeManuelle horloge;
        horloge.Avancer(5000); // the origin is arbitrary
        Manche manche(&horloge);
        QSignalSpy decompte(&manche, &Manche::Decompte);
        QSignalSpy ecoule(&manche, &Manche::TempsEcoule);
        manche.Commencer(30);
        QVERIFY(manche.EnCours());
        QVERIFY(horloge.EstActive());
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 30000);

        horloge.Avancer(12500);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 17500);
        QCOMPARE(manche.Utilise(), 12500);
        horloge.Avancer(17499);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 1);
        QCOMPARE(ecoule.size(), 0);
        horloge.Avancer(5000); // a late beat still ends the round at its full length
        QCOMPARE(ecoule.size(), 1);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 0);
        QVERIFY(!manche.EnCours());
        QVERIFY(!horloge.EstActive());
        QCOMPARE(manche.Utilise(), 30000);
        horloge.Avancer(1000);
        QCOMPARE(ecoule.size(), 1);
    }

    void FinParLeJoueurEtIndices()
    {
        HorlogeManuelle horloge;
        Manche manche(&horloge);
        QVERIFY(!manche.DemanderIndice());
        manche.Commencer(45);
        horloge.Avancer(8000);
        QVERIFY(manche.DemanderIndice());
        QVERIFY(manche.DemanderIndice());
        QVERIFY(manche.DemanderIndice());
        QVERIFY(!manche.DemanderIndice());
        QCOMPARE(manche.NbIndices(), 3);
        manche.Terminer();
        horloge.Avancer(60000);
        QCOMPARE(manche.Utilise(), 8000);
        QVERIFY(!manche.EnCours());
        manche.Commencer(60);
        QCOMPARE(manche.NbIndices(), 0);
        QCOMPARE(manche.Restant(), 60000);
    }

    // A pause stops the clock: the time paused is not counted, no hint is given and no beat
    // ends the round; the round then goes on where it stopped.
    void Pause()
    {
        HorlogeManuelle horloge;
        Manche manche(&horloge);
        QSignalSpy ecoule(&manche, &Manche::TempsEcoule);
        QVERIFY(!manche.Suspendre());
        manche.Commencer(30);
        horloge.Avancer(10000);
        QVERIFY(manche.Suspendre());
        QVERIFY(manche.EnPause());
        QVERIFY(!horloge.EstActive());
        QVERIFY(!manche.Suspendre());
        QVERIFY(!manche.DemanderIndice());
        horloge.Avancer(60000);
        QCOMPARE(manche.Utilise(), 10000);
        QCOMPARE(ecoule.size(), 0);
        QVERIFY(manche.Reprendre());
        QVERIFY(!manche.Reprendre());
        horloge.Avancer(5000);
        QCOMPARE(manche.Restant(), 15000);
        QVERIFY(manche.DemanderIndice());
        horloge.Avancer(15000);
        QCOMPARE(ecoule.size(), 1);
        QCOMPARE(manche.Utilise(), 30000);
    }
};

QTEST_GUILESS_MAIN(ChronoTest)
#include "ChronoTest.moc"
