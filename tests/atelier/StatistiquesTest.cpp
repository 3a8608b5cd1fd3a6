// The statistics of a history: the runs of days played across a missed day and the ends of a
// month, of February and of a year, running today, ended yesterday or broken; the day of a round
// on the local calendar; the days without rounds in the series of days; the success and the time
// of each level, the rounds of unknown level left out of them alone; the days a chart shows.
#include "atelier/session/Statistiques.h"
#include "atelier/textes/TextesVerdict.h"

#include <QtTest>

namespace {

// A round of `points` on the day `jour`, at `heure` UTC.
Partie UneManche(QDate jour, int points = 5, qint64 tempsMs = 20000, std::optional<int> niveau = {},
    QTime heure = QTime(12, 0))
{
    Partie partie;
    partie.Date = QDateTime(jour, heure, Qt::UTC);
    partie.Plaques = {1, 3, 7, 25, 50, 100};
    partie.Cible = 423;
    partie.Points = points;
    partie.TempsMs = tempsMs;
    partie.Niveau = niveau;
    return partie;
}

QList<Partie> Manches(const QList<QDate> &jours)
{
    QList<Partie> parties;
    for (const QDate &jour : jours)
        parties << UneManche(jour);
    return parties;
}

} // namespace

class StatistiquesTest : public QObject
{
    Q_OBJECT

private slots:
    void Series_data()
    {
        QTest::addColumn<QList<QDate>>("jours");
        QTest::addColumn<QDate>("aujourdhui");
        QTest::addColumn<int>("enCours");
        QTest::addColumn<bool>("jusquAujourdhui");
        QTest::addColumn<int>("meilleure");

        const auto d = [](int a, int m, int j) { return QDate(a, m, j); };
        QTest::newRow("jour manqué") << QList {d(2026, 12, 9), d(2026, 12, 10), d(2026, 12, 10),
            d(2026, 12, 11), d(2026, 12, 13), d(2026, 12, 14)}
                                     << d(2026, 12, 14) << 2 << true << 3;
        QTest::newRow("fin de janvier") << QList {d(2027, 1, 30), d(2027, 1, 31), d(2027, 2, 1)}
                                        << d(2027, 2, 1) << 3 << true << 3;
        QTest::newRow("28 février puis 1er mars")
            << QList {d(2027, 2, 27), d(2027, 2, 28), d(2027, 3, 1)} << d(2027, 3, 1) << 3 << true
            << 3;
        QTest::newRow("29 février") << QList {d(2028, 2, 28), d(2028, 2, 29), d(2028, 3, 1)}
                                    << d(2028, 3, 1) << 3 << true << 3;
        QTest::newRow("29 février manqué") << QList {d(2028, 2, 27), d(2028, 2, 28), d(2028, 3, 1)}
                                           << d(2028, 3, 1) << 1 << true << 2;
        QTest::newRow("fin d'année, finie hier")
            << QList {d(2026, 12, 30), d(2026, 12, 31), d(2027, 1, 1)} << d(2027, 1, 2) << 3
            << false << 3;
        QTest::newRow("rompue") << QList {d(2026, 12, 1), d(2026, 12, 2), d(2026, 12, 3)}
                                << d(2026, 12, 5) << 0 << false << 3;
        QTest::newRow("meilleure que l'actuelle") << QList {d(2026, 11, 1), d(2026, 11, 2),
            d(2026, 11, 3), d(2026, 11, 4), d(2026, 12, 16), d(2026, 12, 17)}
                                                  << d(2026, 12, 17) << 2 << true << 4;
        QTest::newRow("aujourd'hui seul")
            << QList {d(2026, 12, 17)} << d(2026, 12, 17) << 1 << true << 1;
    }

    void Series()
    {
        QFETCH(QList<QDate>, jours);
        QFETCH(QDate, aujourdhui);
        QList<Partie> parties = Manches(jours);
        std::reverse(parties.begin(), parties.end()); // the order of the list does not matter
        const Statistiques stats = CalculerStatistiques(parties, aujourdhui, QTimeZone::utc());
        QTEST(stats.SerieEnCours, "enCours");
        QTEST(stats.SerieJusquAujourdhui, "jusquAujourdhui");
        QTEST(stats.MeilleureSerie, "meilleure");
    }

    // A round played at 23:30 UTC on 31 December is on 1 January an hour east; so is a run.
    void JourLocal()
    {
        const QList<Partie> parties {UneManche(QDate(2026, 12, 31), 4, 1000, {}, QTime(1, 0)),
            UneManche(QDate(2026, 12, 31), 6, 1000, {}, QTime(23, 30))};
        const Statistiques utc = CalculerStatistiques(parties, QDate(2027, 1, 1), QTimeZone::utc());
        QCOMPARE(utc.ParJour.size(), 2);
        QCOMPARE(utc.ParJour[0].Manches, 2);
        QCOMPARE(utc.SerieEnCours, 1);
        QVERIFY(!utc.SerieJusquAujourdhui);

        const Statistiques est = CalculerStatistiques(parties, QDate(2027, 1, 1), QTimeZone(3600));
        QCOMPARE(est.ParJour.size(), 2);
        QCOMPARE(est.ParJour[0].Jour, QDate(2026, 12, 31));
        QCOMPARE(est.ParJour[0].Points, 4);
        QCOMPARE(est.ParJour[1].Jour, QDate(2027, 1, 1));
        QCOMPARE(est.ParJour[1].Points, 6);
        QCOMPARE(est.SerieEnCours, 2);
        QVERIFY(est.SerieJusquAujourdhui);
    }

    // Every day from the first round's to today, those without rounds at zero.
    void ParJour()
    {
        const QList<Partie> parties {UneManche(QDate(2027, 2, 27), 7),
            UneManche(QDate(2027, 3, 2), 3), UneManche(QDate(2027, 3, 2), 10)};
        const Statistiques stats
            = CalculerStatistiques(parties, QDate(2027, 3, 4), QTimeZone::utc());
        QList<QDate> jours;
        QList<int> manches;
        QList<int> points;
        for (const Journee &journee : stats.ParJour) {
            jours << journee.Jour;
            manches << journee.Manches;
            points << journee.Points;
        }
        QCOMPARE(jours,
            (QList {QDate(2027, 2, 27), QDate(2027, 2, 28), QDate(2027, 3, 1), QDate(2027, 3, 2),
                QDate(2027, 3, 3), QDate(2027, 3, 4)}));
        QCOMPARE(manches, (QList {1, 0, 0, 2, 0, 0}));
        QCOMPARE(points, (QList {7, 0, 0, 13, 0, 0}));
        QCOMPARE(stats.Manches, 3);
        QCOMPARE(stats.Points, 20);

        QVERIFY(CalculerStatistiques({}, QDate(2027, 3, 4)).ParJour.isEmpty());
    }

    // Success is reaching the best the draw allows: the target, or the best distance known.
    void ParNiveau()
    {
        const QDate jour(2026, 12, 17);
        Partie exacte = UneManche(jour, 10, 12000, 1);
        exacte.Valeur = 423;
        Partie ratee = UneManche(jour, 5, 30000, 1);
        ratee.Valeur = 420;
        Partie auMieux = UneManche(jour, 9, 45000, 4);
        auMieux.Valeur = 425;
        auMieux.EcartOptimal = 2;
        Partie refusee = UneManche(jour, 0, 60000, 4); // no value
        Partie sansNiveau = UneManche(jour, 10, 1000);
        sansNiveau.Valeur = 423;

        const Statistiques stats = CalculerStatistiques(
            {exacte, ratee, auMieux, refusee, sansNiveau}, jour, QTimeZone::utc());
        QCOMPARE(stats.Niveau(1).Manches, 2);
        QCOMPARE(stats.Niveau(1).TauxReussite(), 0.5);
        QCOMPARE(stats.Niveau(1).TempsMoyenMs(), 21000.0);
        QCOMPARE(stats.Niveau(4).Manches, 2);
        QCOMPARE(stats.Niveau(4).TauxReussite(), 0.5);
        QCOMPARE(stats.Niveau(4).TempsMoyenMs(), 52500.0);
        for (const int niveau : {2, 3, 5}) {
            QCOMPARE(stats.Niveau(niveau).Manches, 0);
            QCOMPARE(stats.Niveau(niveau).TauxReussite(), 0.0);
            QCOMPARE(stats.Niveau(niveau).TempsMoyenMs(), 0.0);
        }
        // The round of unknown level counts everywhere but in the levels.
        QCOMPARE(stats.Manches, 5);
        QCOMPARE(stats.Points, 34);
        QCOMPARE(stats.ParJour.size(), 1);
        QCOMPARE(stats.ParJour[0].Manches, 5);
    }

    // The days a chart shows: a week at least, the days before the first round empty; the last
    // thirty at most; a list without days stays empty.
    void DerniersJours_data()
    {
        QTest::addColumn<int>("joues");
        QTest::addColumn<int>("montres");
        QTest::addColumn<int>("vides");
        QTest::newRow("un jour") << 1 << 7 << 6;
        QTest::newRow("une semaine") << 7 << 7 << 0;
        QTest::newRow("dix jours") << 10 << 10 << 0;
        QTest::newRow("quarante jours") << 40 << 30 << 0;
    }

    void DerniersJours()
    {
        QFETCH(int, joues);
        QList<Journee> jours;
        const QDate fin(2027, 3, 2);
        for (int i = joues - 1; i >= 0; --i)
            jours.append({fin.addDays(-i), 1, 4});
        const QList<Journee> montres = ::DerniersJours(jours, 7, 30);
        QTEST(int(montres.size()), "montres");
        QCOMPARE(montres.last().Jour, fin);
        for (qsizetype i = 1; i < montres.size(); ++i)
            QCOMPARE(montres[i - 1].Jour.addDays(1), montres[i].Jour);
        QFETCH(int, vides);
        for (qsizetype i = 0; i < montres.size(); ++i)
            QCOMPARE(montres[i].Manches, i < vides ? 0 : 1);
        QVERIFY(::DerniersJours({}, 7, 30).isEmpty());
    }

    void NomsDesNiveaux()
    {
        QCOMPARE(TextesVerdict::TexteNiveau(1), QString("1 — facile"));
        QCOMPARE(TextesVerdict::TexteNiveau(5), QString("5 — expert"));
    }
};

QTEST_MAIN(StatistiquesTest)
#include "StatistiquesTest.moc"
