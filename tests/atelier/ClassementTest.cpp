// The player's rating: Glickman's worked example of Glicko-2, a period without games, and how a
// timed round and a duel count as games.
#include "atelier/session/Classement.h"

#include <QtTest>

#include <cmath>

using namespace atelier;

Q_DECLARE_METATYPE(Rencontre)

class ClassementTest : public QObject
{
    Q_OBJECT

private slots:
    // "Example of the Glicko-2 system": 1500, RD 200, volatility 0.06 against 1400/30 (won),
    // 1550/100 (lost) and 1700/300 (lost), tau 0.5, gives 1464.06, 151.52 and 0.05999.
    void ExempleDeGlickman()
    {
        const Cote c
            = MettreAJour({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
        QVERIFY2(
            std::abs(c.Valeur - 1464.06) < 0.01, qPrintable(QString::number(c.Valeur, 'f', 4)));
        QVERIFY2(std::abs(c.Ecart - 151.52) < 0.01, qPrintable(QString::number(c.Ecart, 'f', 4)));
        // The paper gives the volatility to five decimals, 0.0599960 cut short.
        QVERIFY2(std::abs(c.Volatilite - 0.05999) < 0.00001,
            qPrintable(QString::number(c.Volatilite, 'f', 7)));
    }

    // A period without games leaves the rating and widens its deviation: √(φ² + σ²) on the
    // Glicko-2 scale.
    void PeriodeSansPartie()
    {
        const Cote c = MettreAJour({1500, 200, 0.06}, {});
        QCOMPARE(c.Valeur, 1500.0);
        QCOMPARE(c.Volatilite, 0.06);
        const double attendu = 173.7178 * std::sqrt(std::pow(200 / 173.7178, 2) + 0.06 * 0.06);
        QVERIFY(std::abs(c.Ecart - attendu) < 1e-9);
    }

    // A round's points are its score against its level; the computer's strength is its rating:
    // harder puzzles and stronger opponents weigh more, more points score more.
    void MancheEtDuel_data()
    {
        QTest::addColumn<Rencontre>("faible");
        QTest::addColumn<Rencontre>("fort");
        QTest::newRow("niveau 1 puis 5, 10 points")
            << RencontrePuzzle(1, 10) << RencontrePuzzle(5, 10);
        QTest::newRow("force 1 puis 5, gagné") << RencontreDuel(1, 1) << RencontreDuel(5, 1);
    }

    void MancheEtDuel()
    {
        QFETCH(Rencontre, faible);
        QFETCH(Rencontre, fort);
        QVERIFY(faible.ValeurAdverse < fort.ValeurAdverse);
        const Cote depart;
        QVERIFY(MettreAJour(depart, {faible}).Valeur < MettreAJour(depart, {fort}).Valeur);
    }

    void Scores()
    {
        QCOMPARE(RencontrePuzzle(3, 10).Score, 1.0);
        QCOMPARE(RencontrePuzzle(3, 7).Score, 0.7);
        QCOMPARE(RencontrePuzzle(3, 0).Score, 0.0);
        QCOMPARE(RencontreDuel(3, 0.5).Score, 0.5);
        QCOMPARE(RencontrePuzzle(3, 5).ValeurAdverse, RencontreDuel(3, 0).ValeurAdverse);
        // Out of range: brought to the nearest level, strength or score.
        QCOMPARE(RencontrePuzzle(9, 12).ValeurAdverse, RencontrePuzzle(5, 0).ValeurAdverse);
        QCOMPARE(RencontrePuzzle(9, 12).Score, 1.0);
        const Cote depart;
        QVERIFY(MettreAJour(depart, {RencontrePuzzle(3, 0)}).Valeur < depart.Valeur);
        QVERIFY(MettreAJour(depart, {RencontrePuzzle(3, 10)}).Valeur > depart.Valeur);
    }
};

QTEST_GUILESS_MAIN(ClassementTest)
#include "ClassementTest.moc"
