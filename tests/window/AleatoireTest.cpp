// The draw's generator: the standard MT19937 sequence and the multiply-shift draw below a bound.
#include "window/Aleatoire.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<quint32>)

class TestAleatoire : public QObject
{
    Q_OBJECT

private slots:
    void sequenceStandard_data()
    {
        QTest::addColumn<quint32>("graine");
        QTest::addColumn<std::vector<quint32>>("sorties");
        QTest::newRow("seed 5489")
            << 5489U
            << std::vector<quint32> {3499211612U, 581869302U, 3890346734U, 3586334585U, 545404204U};
        QTest::newRow("seed 1") << 1U
                                << std::vector<quint32> {
                                       1791095845U, 4282876139U, 3093770124U, 4005303368U, 491263U};
    }

    void sequenceStandard()
    {
        QFETCH(quint32, graine);
        QFETCH(std::vector<quint32>, sorties);
        aleatoire::Initialiser(graine);
        for (const quint32 attendue : sorties)
            QCOMPARE(aleatoire::Suivant(), attendue);
    }

    // The standard fixes the 10000th output for the default seed.
    void dixMillieme()
    {
        aleatoire::Initialiser(5489);
        for (int i = 1; i < 10000; ++i)
            aleatoire::Suivant();
        QCOMPARE(aleatoire::Suivant(), 4123659995U);
    }

    void tirageMultiplieEtDecale_data()
    {
        QTest::addColumn<qint32>("borne");
        QTest::addColumn<qint32>("attendu");
        // The first output for seed 5489 is 3499211612; taken modulo n it would give 812 and 8.
        QTest::newRow("bound 900") << 900 << 733;
        QTest::newRow("bound 28") << 28 << 22;
        QTest::newRow("bound 1") << 1 << 0;
    }

    void tirageMultiplieEtDecale()
    {
        QFETCH(qint32, borne);
        QFETCH(qint32, attendu);
        aleatoire::Initialiser(5489);
        QCOMPARE(aleatoire::Tirer(borne), attendu);
    }

    void tiragesDansLesBornes_data()
    {
        QTest::addColumn<qint32>("borne");
        QTest::newRow("bound 1") << 1;
        QTest::newRow("bound 28") << 28;
        QTest::newRow("bound 900") << 900;
    }

    // Every draw lies from 0 to n - 1, and both ends come out.
    void tiragesDansLesBornes()
    {
        QFETCH(qint32, borne);
        aleatoire::Initialiser(20091112);
        qint32 plusPetit = borne;
        qint32 plusGrand = -1;
        for (int i = 0; i < 50000; ++i) {
            const qint32 t = aleatoire::Tirer(borne);
            plusPetit = std::min(plusPetit, t);
            plusGrand = std::max(plusGrand, t);
        }
        QCOMPARE(plusPetit, 0);
        QCOMPARE(plusGrand, borne - 1);
    }
};

QTEST_APPLESS_MAIN(TestAleatoire)
#include "AleatoireTest.moc"
