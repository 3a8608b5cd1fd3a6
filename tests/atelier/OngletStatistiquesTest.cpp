// The statistics tab fed a small history: its figures in words, the values its charts hold and
// their sentences for a screen reader, one day's rounds among a week's, the tab at the window's
// first size without scrolling, the colours of a dark palette, the sentence in place of empty
// charts; and the window's tab following the history.
#include "atelier/progres/OngletStatistiques.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/progres/GraphiqueCote.h"
#include "atelier/progres/GraphiquesStatistiques.h"
#include "atelier/session/FichierHistorique.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

namespace {

// The reference day the tests pass to Afficher, so that runs, day axes and dates in sentences
// don't depend on the day the tests are run. It is a Thursday, which the day chart's description
// spells out.
const QDate Aujourdhui(2026, 12, 17);

// Builds one finished round, placed by a day offset from Aujourdhui (0 is today, negative is the
// past). The target is fixed at 423, so a value of 423 is an exact count and any other a miss. The
// points are taken as given, not worked out from the value, and an empty level stands for a round
// whose level is unknown.
Partie UneManche(int jour, int points, qint64 tempsMs, std::optional<int> niveau, int valeur)
{
    Partie partie;
    // Noon UTC is still the same calendar day in time zones less than twelve hours ahead, so the
    // offset gives the intended day there too.
    partie.Date = QDateTime(Aujourdhui.addDays(jour), QTime(12, 0), Qt::UTC);
    partie.Plaques = {1, 3, 7, 25, 50, 100};
    partie.Cible = 423;
    partie.Points = points;
    partie.TempsMs = tempsMs;
    partie.Niveau = niveau;
    partie.Valeur = valeur;
    return partie;
}

// Four days before a missed one, then yesterday and today; a round of unknown level.
QList<Partie> Parties()
{
    // The expected figures below are worked out by hand from these nine rounds, so changing one
    // means redoing them: 69 points in all, two rounds on day -3, none on day -2, three today. By
    // level there are 3, 2, 2, 0 and 1 rounds from level 1 to 5, plus one without a level.
    return {UneManche(-6, 10, 10000, 1, 423), UneManche(-5, 5, 30000, 1, 420),
        UneManche(-4, 10, 20000, 2, 423), UneManche(-3, 7, 40000, 3, 421),
        UneManche(-3, 0, 60000, 5, 200), UneManche(-1, 10, 25000, 3, 423),
        UneManche(0, 8, 20000, 1, 422), UneManche(0, 9, 35000, 2, 422),
        UneManche(0, 10, 5000, {}, 423)};
}

// Finds a label by its object name. A missing label gives an empty string, so the comparison fails
// with a readable message instead of the test crashing on a null pointer.
QString Texte(const QWidget &onglet, const char *nom)
{
    const auto *etiquette = onglet.findChild<QLabel *>(nom);
    return etiquette ? etiquette->text() : QString();
}

// Reads the number of rounds per day, oldest day first. It relies on the chart holding its bars as
// the first series, with the rounds as that series' first set; Ordonnees relies on the line of
// points being the second series.
QList<qreal> Barres(const GraphiqueParJour &graphique)
{
    QList<qreal> valeurs;
    const QBarSet *manches
        = qobject_cast<QBarSeries *>(graphique.chart()->series().at(0))->barSets().at(0);
    for (int i = 0; i < manches->count(); ++i)
        valeurs << manches->at(i);
    return valeurs;
}

// Reads the points per day from the line's y values, in the same day order as Barres, so the two
// lists can be compared day by day.
QList<qreal> Ordonnees(const GraphiqueParJour &graphique)
{
    QList<qreal> valeurs;
    for (const QPointF &point :
        qobject_cast<QLineSeries *>(graphique.chart()->series().at(1))->points())
        valeurs << point.y();
    return valeurs;
}

} // namespace

// Most tests feed a bare tab through Afficher, with a chosen history and day, then read back its
// labels by object name and its charts' series. The last one goes through the whole window and a
// history file instead. Each test builds its own tab or window; the only state they share is the
// default locale.
class OngletStatistiquesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests. The expected sentences hold French dates and
    // decimal commas, such as "27,5 s", so the default locale must not come from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Checks the figures given in words, then shows the same history as seen one and two days
    // later: only the day passed to Afficher changes, which moves the current run but not the best
    // one.
    void Chiffres()
    {
        OngletStatistiques onglet;
        onglet.Afficher(Parties(), Aujourdhui);
        onglet.resize(1000, 600);
        onglet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onglet));

        // The run is counted in days, not rounds: yesterday and today make 2, although four rounds
        // were played on them, and the empty day -2 stops it there.
        QCOMPARE(Texte(onglet, "SerieEnCours"),
            QString("Série en cours : 2 jours, aujourd'hui compris"));
        // Days -6 to -3 make 4; the two rounds of day -3 count as one day.
        QCOMPARE(Texte(onglet, "MeilleureSerie"), QString("Meilleure série : 4 jours"));
        QCOMPARE(Texte(onglet, "ManchesJouees"), QString("Manches jouées : 9"));
        QCOMPARE(Texte(onglet, "PointsTotal"), QString("Points au total : 69"));
        QVERIFY(Texte(onglet, "SansNiveau").endsWith(" : 1."));
        // isVisible is false for any widget whose window is not shown, so this check means
        // something only because the tab was shown first.
        QVERIFY(!onglet.findChild<QLabel *>("StatistiquesVides")->isVisible());

        // Tomorrow the run ended yesterday; the day after it is broken.
        onglet.Afficher(Parties(), Aujourdhui.addDays(1));
        QCOMPARE(Texte(onglet, "SerieEnCours"),
            QString("Série en cours : 2 jours, jusqu'à hier — une manche aujourd'hui la "
                    "prolonge"));
        onglet.Afficher(Parties(), Aujourdhui.addDays(2));
        QVERIFY(Texte(onglet, "SerieEnCours").startsWith("Série en cours : aucune"));
        QCOMPARE(Texte(onglet, "MeilleureSerie"), QString("Meilleure série : 4 jours"));
    }

    void Graphiques()
    {
        OngletStatistiques onglet;
        onglet.Afficher(Parties(), Aujourdhui);

        const auto *parJour = onglet.findChild<GraphiqueParJour *>();
        // One bar a day from -6 to 0: the day without a round keeps its place with a 0 instead of
        // being skipped.
        QCOMPARE(Barres(*parJour), (QList<qreal> {1, 1, 1, 2, 0, 1, 3}));
        // The points are summed by day: day -3 gives 7 + 0 = 7, today 8 + 9 + 10 = 27.
        QCOMPARE(Ordonnees(*parJour), (QList<qreal> {10, 5, 10, 7, 0, 10, 27}));
        QCOMPARE(parJour->chart()->title(), QString("Manches et points par jour"));

        const auto *reussite = onglet.findChild<GraphiqueParNiveau *>("GraphiqueReussite");
        const auto *temps = onglet.findChild<GraphiqueParNiveau *>("GraphiqueTemps");
        // The share of exact counts by level: level 1 reached 423 once in three rounds, levels 2
        // and 3 once in two. QCOMPARE compares doubles approximately, so the third needs no exact
        // bits.
        const QList<double> pourcents {100.0 / 3, 50, 50, 0, 0};
        // The mean time by level, in seconds: level 1 gives (10 + 30 + 20) / 3 = 20, level 2 (20 +
        // 35) / 2 = 27.5. Today's 5-second round has no level and enters none of these means.
        const QList<double> secondes {20, 27.5, 32.5, 0, 60};
        for (int niveau = 1; niveau <= 5; ++niveau) {
            QCOMPARE(reussite->Valeur(niveau), pourcents[niveau - 1]);
            QCOMPARE(temps->Valeur(niveau), secondes[niveau - 1]);
        }

        for (const QWidget *graphique : {static_cast<const QWidget *>(parJour),
                 static_cast<const QWidget *>(reussite), static_cast<const QWidget *>(temps)})
            QVERIFY(!graphique->accessibleName().isEmpty());
        QCOMPARE(parJour->accessibleDescription(),
            QString("Du vendredi 11 décembre 2026 au jeudi 17 décembre 2026 — manches : 9, "
                    "points : 69, jours joués : 6 sur 7."));
        // Levels 4 and 5 both have the value 0 in the chart; only the sentence tells a level never
        // played from one played without success.
        QCOMPARE(reussite->accessibleDescription(),
            QString("1 — facile : 33 % de réussite (manches : 3) ; 2 — abordable : 50 % de "
                    "réussite (manches : 2) ; 3 — moyen : 50 % de réussite (manches : 2) ; "
                    "4 — difficile : aucune manche ; 5 — expert : 0 % de réussite (manches : 1)."));
        QVERIFY(temps->accessibleDescription().startsWith(
            "1 — facile : 20,0 s en moyenne (manches : 3) ; 2 — abordable : 27,5 s"));
    }

    // Matches against the computer, won and lost by strength, and the rating's course with its
    // band, one point a rated round or match after the starting rating.
    void DuelsEtCote()
    {
        QList<Partie> parties = Parties();
        // Three one-round matches with distinct ids. The target is 423, so "a" is won with an
        // exact count against 400, while "b" and "c" are lost the other way round.
        for (const auto &[id, force, joueur, ordinateur] : {std::tuple {"a", 2, 423, 400},
                 std::tuple {"b", 2, 400, 423}, std::tuple {"c", 5, 400, 423}}) {
            Partie manche = UneManche(0, 5, 20000, 2, joueur);
            manche.Duel = id;
            manche.ManchesDuel = 1;
            manche.Adversaire = force;
            manche.ValeurAdverse = ordinateur;
            parties << manche;
        }
        OngletStatistiques onglet;
        onglet.Afficher(parties, Aujourdhui);
        QCOMPARE(Texte(onglet, "DuelsParForce"),
            QString("Duels contre l'ordinateur — Amateur : gagnés 1, perdus 1 · Champion : "
                    "gagnés 0, perdus 1"));
        const QList<atelier::EtapeCote> cours = atelier::CoursDeLaCote(parties);
        // Eight of the nine ordinary rounds have a level, and each of the three matches adds one
        // step.
        QCOMPARE(cours.size(), 8 + 3); // the round of unknown level is not rated
        const auto *graphique = onglet.findChild<GraphiqueCote *>();
        const auto *ligne = qobject_cast<QLineSeries *>(graphique->chart()->series().at(1));
        // The line has one more point than there are steps: the first is the starting rating,
        // 1500.
        QCOMPARE(ligne->count(), 1 + cours.size());
        QCOMPARE(ligne->at(0).y(), 1500.0);
        QCOMPARE(ligne->points().last().y(), cours.last().Apres.Valeur);
        const auto *bande = qobject_cast<QAreaSeries *>(graphique->chart()->series().at(0));
        // The band's upper edge lies two deviations above the rating.
        QCOMPARE(bande->upperSeries()->points().last().y(),
            cours.last().Apres.Valeur + 2 * cours.last().Apres.Ecart);
        QVERIFY(
            Texte(onglet, "Cote")
                .startsWith(QString("Cote : %1, à ")
                                .arg(QLocale().toString(std::lround(cours.last().Apres.Valeur)))));
        QVERIFY(graphique->accessibleDescription().endsWith("après 11 manches et duels notés"));
    }

    // Beyond thirty days, the last thirty, today last.
    void TrenteDerniersJours()
    {
        OngletStatistiques onglet;
        onglet.Afficher(
            {UneManche(-40, 3, 1000, 1, 423), UneManche(0, 4, 1000, 1, 423)}, Aujourdhui);
        const auto *parJour = onglet.findChild<GraphiqueParJour *>();
        const QList<qreal> barres = Barres(*parJour);
        QCOMPARE(barres.size(), GraphiqueParJour::JoursMontres);
        QCOMPARE(barres.last(), 1);
        // A total of 1 shows that the round of day -40 is left out, not gathered into the first
        // bar.
        QCOMPARE(std::accumulate(barres.begin(), barres.end(), 0.0), 1);
        QCOMPARE(parJour->chart()->title(), QString("Manches et points des 30 derniers jours"));
        // The whole history still counts in words.
        QCOMPARE(Texte(onglet, "ManchesJouees"), QString("Manches jouées : 2"));
    }

    // One day of rounds reads as a day among the week's, its points below the chart's top, the
    // longest time short of the chart's edge.
    void UnSeulJour()
    {
        OngletStatistiques onglet;
        onglet.Afficher(
            {UneManche(0, 8, 1000, 1, 422), UneManche(0, 10, 1000, 2, 423)}, Aujourdhui);
        const auto *parJour = onglet.findChild<GraphiqueParJour *>();
        QCOMPARE(Barres(*parJour), (QList<qreal> {0, 0, 0, 0, 0, 0, 2}));
        QCOMPARE(Ordonnees(*parJour), (QList<qreal> {0, 0, 0, 0, 0, 0, 18}));
        // Both vertical axes are checked, told apart by title: the points' axis must go beyond 8 +
        // 10 = 18, the other beyond the 2 rounds.
        for (const QAbstractAxis *axe : parJour->chart()->axes(Qt::Vertical)) {
            const auto *valeurs = qobject_cast<const QValueAxis *>(axe);
            QVERIFY(valeurs->max() > (valeurs->titleText() == "Points" ? 18 : 2));
        }
        const auto *temps = onglet.findChild<GraphiqueParNiveau *>("GraphiqueTemps");
        const auto *axeTemps
            = qobject_cast<const QValueAxis *>(temps->chart()->axes(Qt::Horizontal).first());
        QCOMPARE(temps->Valeur(1), 1.0);
        QVERIFY(axeTemps->max() > 1.0);
    }

    // At the window's first size the tab has about 1000 × 520 pixels: the charts fit without
    // scrolling, each as high as it asks.
    void SansDefilement()
    {
        OngletStatistiques onglet;
        onglet.Afficher(Parties(), Aujourdhui);
        onglet.resize(1000, 520);
        onglet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onglet));
        const auto *defilement = onglet.findChild<QScrollArea *>();
        QVERIFY(!defilement->verticalScrollBar()->isVisible());
        QVERIFY(!defilement->horizontalScrollBar()->isVisible());
        // The charts must not fit merely by being squeezed below their minimum height.
        for (const Graphique *graphique : onglet.findChildren<Graphique *>())
            QVERIFY(graphique->height() >= graphique->minimumHeight());
    }

    void PaletteSombre()
    {
        OngletStatistiques onglet;
        onglet.Afficher(Parties(), Aujourdhui);
        QPalette sombre = onglet.palette();
        sombre.setColor(QPalette::Window, QColor(30, 30, 34));
        sombre.setColor(QPalette::WindowText, QColor(235, 235, 235));
        sombre.setColor(QPalette::Highlight, QColor(80, 140, 220));
        // Setting the palette on the tab alone is enough to reach the charts, since Qt passes it
        // on to child widgets.
        onglet.setPalette(sombre);
        for (const Graphique *graphique : onglet.findChildren<Graphique *>()) {
            const QChart *chart = graphique->chart();
            QCOMPARE(chart->backgroundBrush().color(), QColor(30, 30, 34));
            QCOMPARE(chart->titleBrush().color(), QColor(235, 235, 235));
            // Setting a theme on a QChart overwrites brushes set earlier, so the theme and the
            // palette's exact colours are checked together: applying them in the wrong order would
            // lose the colours.
            QCOMPARE(chart->theme(), QChart::ChartThemeDark);
            for (const QAbstractAxis *axe : chart->axes())
                QCOMPARE(axe->labelsBrush().color(), QColor(235, 235, 235));
        }

        // Going back to a light palette on the same tab checks that the charts follow each change,
        // not just the first.
        QPalette claire = sombre;
        claire.setColor(QPalette::Window, QColor(250, 250, 250));
        claire.setColor(QPalette::WindowText, QColor(10, 10, 10));
        onglet.setPalette(claire);
        const QChart *chart = onglet.findChild<GraphiqueParJour *>()->chart();
        QCOMPARE(chart->backgroundBrush().color(), QColor(250, 250, 250));
        QCOMPARE(chart->axes().first()->labelsBrush().color(), QColor(10, 10, 10));
        QCOMPARE(chart->theme(), QChart::ChartThemeLight);
    }

    // Starts from a tab that was never given a history, then gives it one: the sentence and the
    // charts must swap places.
    void SansManche()
    {
        OngletStatistiques onglet;
        onglet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&onglet));
        const auto *vide = onglet.findChild<QLabel *>("StatistiquesVides");
        QVERIFY(vide->isVisible());
        QVERIFY(vide->text().startsWith("Aucune manche"));
        for (const Graphique *graphique : onglet.findChildren<Graphique *>())
            QVERIFY(!graphique->isVisible());

        onglet.Afficher(Parties(), Aujourdhui);
        QVERIFY(!vide->isVisible());
        QVERIFY(onglet.findChild<GraphiqueParJour *>()->isVisible());
    }

    // The window's tab shows the history once read, and follows it.
    void DansLaFenetre()
    {
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath("historique.json"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QList<Partie> parties = Parties();
        // UneManche sets no Id, so each round gets its own before being written.
        for (qsizetype i = 0; i < parties.size(); ++i)
            parties[i].Id = QString::number(i);
        fichier.write(atelier::EcrireHistorique(parties));
        // Closing flushes the data to disk; this must come before the window is built on the same
        // folder, as it reads the file from there.
        fichier.close();
        FenetreAtelier fenetre(nullptr, dossier.path());
        auto *onglets = fenetre.findChild<QTabWidget *>("Onglets");
        auto *onglet = fenetre.findChild<OngletStatistiques *>();
        QVERIFY(onglet);
        QCOMPARE(onglets->tabText(onglets->indexOf(onglet)), QString("Statistiques"));
        // The history is read on its worker: the tab fills in once it is.
        QTRY_COMPARE(Texte(*onglet, "ManchesJouees"), QString("Manches jouées : 9"));
    }
};

// The tests build widgets, so they need the QApplication that this macro creates.
QTEST_MAIN(OngletStatistiquesTest)
#include "OngletStatistiquesTest.moc"
