// The atlas: its summary against hand-made and engine-made atlases, a calculation that runs to the
// end, and one cancelled part way, through the worker and through the view's buttons.
#include "atelier/vues/VueAtlas.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

analyse::LigneAtlas Ligne(const jeu::Tirage &plaques, std::initializer_list<int> manquantes)
{
    analyse::LigneAtlas ligne {plaques, {}};
    ligne.Cibles.set();
    for (const int cible : manquantes)
        ligne.Cibles.reset(static_cast<std::size_t>(cible - jeu::CibleMin));
    return ligne;
}

} // namespace

class AtlasTest : public QObject
{
    Q_OBJECT

private slots:
    void SummaryOfAHandMadeAtlas()
    {
        const std::vector<analyse::LigneAtlas> atlas {
            Ligne({1, 2, 3, 4, 5, 6}, {997, 998, 999}),
            Ligne({1, 3, 7, 25, 50, 100}, {}),
            Ligne({2, 4, 6, 8, 10, 25}, {999, 100}),
        };
        const ResumeAtlas r = Resumer(jeu::Jeu::Plaques28, atlas);
        QCOMPARE(r.NbTirages, 3);
        QCOMPARE(r.Completes, 1);
        QCOMPARE(r.Atteints, 3 * 900 - 5);
        QCOMPARE(r.ParCible[999 - 100], 1);
        QCOMPARE(r.ParCible[100 - 100], 2);
        QCOMPARE(r.ParNombre[900], 1);
        QCOMPARE(r.ParNombre[898], 1);
        QCOMPARE(r.ParNombre[897], 1);
        // Hardest first, ties in increasing order.
        QCOMPARE(
            r.Difficiles, (std::vector<int> {999, 100, 997, 998, 101, 102, 103, 104, 105, 106}));
        QCOMPARE(GraphiqueRepartition::Barres(r).back(), 1);
        QCOMPARE(GraphiqueRepartition::Barres(r)[897 / 30], 2);

        VueAtlas vue;
        QCOMPARE(vue.TexteResume(r),
            QStringLiteral("Sur 3 tirages, 1 atteignent toutes les cibles de 100 à 999.\n"
                           "%1 % des couples (tirage, cible) ont un compte exact.\n"
                           "Les dix cibles les plus difficiles : 999 (1 tirages), 100 (2 tirages), "
                           "997 (2 tirages), 998 (2 tirages), 101 (3 tirages), 102 (3 tirages), "
                           "103 (3 tirages), 104 (3 tirages), 105 (3 tirages), 106 (3 tirages).")
                .arg(QLocale().toString(100.0 * 2695 / 2700, 'f', 2)));
    }

    void RunsToTheEndOnAWorker()
    {
        std::vector<jeu::Tirage> tirages = jeu::TousLesTirages(jeu::Jeu::Plaques24);
        tirages.resize(600); // three slices, the last one short
        CalculAtlas calcul;
        QSignalSpy termine(&calcul, &CalculAtlas::Termine);
        QSignalSpy avancement(&calcul, &CalculAtlas::Avancement);
        calcul.Lancer(jeu::Jeu::Plaques24, tirages, 2);
        QVERIFY(calcul.EnCours());
        QVERIFY(termine.wait(120000));
        const auto r = termine.takeFirst().at(0).value<ResumeAtlas>();
        const ResumeAtlas attendu = Resumer(jeu::Jeu::Plaques24, analyse::DresserAtlas(tirages, 1));
        QCOMPARE(r.NbTirages, 600);
        QCOMPARE(r.Atteints, attendu.Atteints);
        QCOMPARE(r.Completes, attendu.Completes);
        QCOMPARE(r.ParCible, attendu.ParCible);
        QCOMPARE(r.Difficiles, attendu.Difficiles);
        QVERIFY(!avancement.isEmpty());
        QCOMPARE(avancement.last().at(0).toInt(), 600);
    }

    void CancelStopsTheWorkerAndKeepsNothing()
    {
        CalculAtlas calcul;
        QSignalSpy annule(&calcul, &CalculAtlas::Annule);
        QSignalSpy termine(&calcul, &CalculAtlas::Termine);
        calcul.Lancer(jeu::Jeu::Plaques28);
        calcul.Annuler();
        QVERIFY(annule.wait(60000));
        QVERIFY(!calcul.EnCours());
        QCOMPARE(termine.count(), 0);
    }

    void TheViewsCancelButton()
    {
        VueAtlas vue;
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        auto *calculer = vue.findChild<QPushButton *>(QStringLiteral("BoutonCalculerAtlas"));
        auto *annuler = vue.findChild<QPushButton *>(QStringLiteral("BoutonAnnulerAtlas"));
        auto *barre = vue.findChild<QProgressBar *>(QStringLiteral("BarreAtlas"));
        QVERIFY(!annuler->isEnabled());
        QVERIFY(!barre->isVisible());
        // The time depends on the machine: no duration is announced, the bar shows the share done.
        const QString avant = vue.findChild<QLabel *>(QStringLiteral("ResumeAtlas"))->text();
        QVERIFY2(
            !avant.contains(QStringLiteral("minute")) && !avant.contains(QStringLiteral("seconde")),
            qPrintable(avant));
        QTest::mouseClick(calculer, Qt::LeftButton);
        QVERIFY(annuler->isEnabled());
        QVERIFY(!calculer->isEnabled());
        QVERIFY(barre->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(barre->maximum() > 0, 60000);
        const QRegularExpression part(QStringLiteral("^\\d+ % \\(\\d+ tirages sur \\d+\\)$"));
        QVERIFY2(part.match(barre->text()).hasMatch(), qPrintable(barre->text()));
        QSignalSpy annule(vue.Calcul(), &CalculAtlas::Annule);
        QTest::mouseClick(annuler, Qt::LeftButton);
        QVERIFY(annule.wait(60000));
        QVERIFY(calculer->isEnabled());
        QVERIFY(!annuler->isEnabled());
        QVERIFY(!barre->isVisible());
        QVERIFY(vue.Resultat(jeu::Jeu::Plaques28) == nullptr);
    }
};

QTEST_MAIN(AtlasTest)
#include "AtlasTest.moc"
