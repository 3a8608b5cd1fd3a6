// The map of a draw: its cells against the engine for known draws, the count of targets reached,
// and choosing a target with the mouse and with the keyboard.
#include "atelier/vues/TraductionVues.h"
#include "atelier/vues/VueCarte.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Checks the map of targets 100 to 999 through its model, its count label, its grid and its
// colours. Each test that needs a map builds its own view, and Attendre turns the event loop until
// the model announces the draw asked for. Cells are compared with a map worked out directly by the
// engine, or with known values. Qt Test runs the private slots in declaration order, and the last
// one installs a translator on the application, so tests that expect French text must stay before
// it.
class CarteTest : public QObject
{
    Q_OBJECT

private:
    // Shows the map of the draw and waits for it.
    static void Attendre(VueCarte &vue, const jeu::Tirage &plaques)
    {
        // wait() counts only signals that arrive while it runs, so the map has to come through the
        // event loop, after AfficherTirage has returned.
        QSignalSpy pret(vue.Modele(), &ModeleCarte::CarteChangee);
        vue.AfficherTirage(plaques);
        QVERIFY(pret.wait(60000));
    }

private slots:
    // Qt Test calls this first, through the _data suffix, then runs the test of the same name once
    // per row.
    void CellsAreTheTargetsInRowsOfAHundred_data()
    {
        QTest::addColumn<jeu::Tirage>("plaques");
        QTest::newRow("1 3 7 25 50 100") << jeu::Tirage {1, 3, 7, 25, 50, 100};
        // The largest value these plates can make is (1 + 2) * (1 + 2) * 3 * 3 = 81, so no target
        // is reached and the label is tried with a count of zero.
        QTest::newRow("1 1 2 2 3 3, hardly anything") << jeu::Tirage {1, 1, 2, 2, 3, 3};
        QTest::newRow("plates in any order") << jeu::Tirage {100, 8, 10, 75, 6, 50};
    }

    void CellsAreTheTargetsInRowsOfAHundred()
    {
        QFETCH(jeu::Tirage, plaques);
        VueCarte vue;
        Attendre(vue, plaques);
        const ModeleCarte &m = *vue.Modele();
        QCOMPARE(m.rowCount(), 9);
        QCOMPARE(m.columnCount(), 100);
        const std::vector<analyse::PointCarte> carte = analyse::DresserCarte(plaques, true);
        int atteintes = 0;
        for (const analyse::PointCarte &p : carte) {
            const QModelIndex i = ModeleCarte::PositionDe(m, p.Cible);
            // Target 423 sits in row 3, column 23; 100 is the first cell and 999 the last, at row
            // 8, column 99.
            QCOMPARE(i.row(), (p.Cible - 100) / 100);
            QCOMPARE(i.column(), p.Cible % 100);
            QCOMPARE(i.data(ModeleCarte::CibleRole).toInt(), p.Cible);
            QCOMPARE(i.data(ModeleCarte::DifferenceRole).toInt(), p.Difference);
            QCOMPARE(i.data(ModeleCarte::PlaquesMinRole).toInt(), p.PlaquesMin);
            QCOMPARE(i.data(ModeleCarte::NbSolutionsRole).toLongLong(), p.NbSolutions);
            QCOMPARE(static_cast<Proximite>(i.data(ModeleCarte::ProximiteRole).toInt()),
                ProximiteDe(p.Difference));
            // A target counts as reached only when its difference is zero; near misses are left
            // out.
            atteintes += p.Difference == 0 ? 1 : 0;
        }
        QCOMPARE(m.NbAtteintes(), atteintes);
        // French keeps the singular for 0 as well as 1, so the second draw must read "0 cible".
        QCOMPARE(vue.findChild<QLabel *>(QStringLiteral("CompteCarte"))->text(),
            QStringLiteral("Ce tirage atteint %1 %2 sur 900")
                .arg(atteintes)
                .arg(atteintes <= 1 ? "cible" : "cibles"));
    }

    void KnownCells()
    {
        VueCarte vue;
        Attendre(vue, {1, 3, 7, 25, 50, 100});
        const ModeleCarte &m = *vue.Modele();
        // 423 takes all six plates and has two distinct solutions; 101 is 1 + 100.
        const QModelIndex c423 = ModeleCarte::PositionDe(m, 423);
        QCOMPARE(c423.data(ModeleCarte::PlaquesMinRole).toInt(), 6);
        QCOMPARE(c423.data(ModeleCarte::NbSolutionsRole).toLongLong(), 2);
        QCOMPARE(c423.data(Qt::ToolTipRole).toString(),
            QStringLiteral("Cible 423\nCompte exact\n2 solutions distinctes\nAu moins 6 plaques"));
        QCOMPARE(ModeleCarte::PositionDe(m, 101).data(ModeleCarte::PlaquesMinRole).toInt(), 2);
        // 100 is itself a plate, hence the single plate. Only the end of the text is compared,
        // which leaves the number of solutions open.
        QVERIFY(ModeleCarte::PositionDe(m, 100)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QStringLiteral("solutions distinctes\nUne plaque suffit")));

        // The same view is filled again and m still refers to its model. The index is looked up
        // after the wait, since a model index should not be kept across a change of the model.
        Attendre(vue, {1, 1, 2, 2, 3, 3});
        const QModelIndex c999 = ModeleCarte::PositionDe(m, 999);
        // With 81 as the highest result, 999 is missed by at least 918.
        QVERIFY(c999.data(ModeleCarte::DifferenceRole).toInt() > 10);
        QCOMPARE(
            static_cast<Proximite>(c999.data(ModeleCarte::ProximiteRole).toInt()), Proximite::Loin);
        QVERIFY(c999.data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Cible 999\nPas de compte exact : différence = ")));
    }

    // The draw asked last is the one shown, even when asked while another is being drawn up.
    void LastDrawAskedWins()
    {
        VueCarte vue;
        QSignalSpy change(vue.Modele(), &ModeleCarte::CarteChangee);
        vue.AfficherTirage({1, 1, 2, 2, 3, 3});
        vue.AfficherTirage({1, 3, 7, 25, 50, 100});
        // Polls for the final state instead of counting signals, so the test does not depend on
        // whether the first draw is ever announced.
        QTRY_VERIFY_WITH_TIMEOUT(
            vue.Modele()->Pret() && vue.Modele()->Tirage() == jeu::Tirage({1, 3, 7, 25, 50, 100}),
            60000);
        // The first draw cannot reach 423, so six plates here proves that the cells, and not just
        // the stored draw, belong to the second.
        QCOMPARE(
            ModeleCarte::PositionDe(*vue.Modele(), 423).data(ModeleCarte::PlaquesMinRole).toInt(),
            6);
    }

    // A draw the game does not allow empties the map, even one being drawn up.
    void EmptiedWhileDrawingUp()
    {
        VueCarte vue;
        Attendre(vue, {1, 3, 7, 25, 50, 100});
        QCOMPARE(vue.Modele()->rowCount(), 9);
        vue.AfficherTirage({2, 4, 6, 8, 10, 25});
        // Called before the event loop turns again, so the draw just asked for has not been
        // delivered through it.
        vue.Modele()->Vider();
        QCOMPARE(vue.Modele()->rowCount(), 0);
        QTRY_VERIFY(!vue.Modele()->EnCalcul());
        // Gives a late result time to be delivered once the calculation has ended; the map must
        // still be empty afterwards.
        QTest::qWait(50);
        QCOMPARE(vue.Modele()->rowCount(), 0);
        QVERIFY(!vue.Modele()->Tirage().has_value());
        QCOMPARE(vue.findChild<QLabel *>(QStringLiteral("CompteCarte"))->text(), QString());
    }

    void ClickAndKeyboardChooseTheTarget()
    {
        VueCarte vue;
        vue.resize(1000, 400);
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        Attendre(vue, {1, 3, 7, 25, 50, 100});
        GrilleCarte *grille = vue.Grille();
        QSignalSpy choisie(&vue, &VueCarte::CibleChoisie);

        QTest::mouseClick(grille, Qt::LeftButton, {}, grille->RectangleDe(423).center());
        QCOMPARE(choisie.count(), 1);
        // takeFirst also empties the spy, so the counts below start again from zero.
        QCOMPARE(choisie.takeFirst().at(0).toInt(), 423);
        // CibleEn must undo RectangleDe, tried at both ends of the map.
        QCOMPARE(grille->CibleEn(grille->RectangleDe(999).center()), 999);
        QCOMPARE(grille->CibleEn(grille->RectangleDe(100).center()), 100);

        grille->setFocus();
        QTest::keyClick(grille, Qt::Key_Down);
        QTest::keyClick(grille, Qt::Key_Right);
        QTest::keyClick(grille, Qt::Key_PageUp);
        // Down adds 100, Right adds 1 and Page Up takes away 10: 423, 523, 524, 514.
        QCOMPARE(grille->CibleCourante(), 514);
        // Moving the cursor chooses nothing; the signal waits for Enter.
        QCOMPARE(choisie.count(), 0);
        QTest::keyClick(grille, Qt::Key_Return);
        QCOMPARE(choisie.count(), 1);
        QCOMPARE(choisie.takeFirst().at(0).toInt(), 514);
        QTest::keyClick(grille, Qt::Key_End);
        QTest::keyClick(grille, Qt::Key_Right); // stays on the last target
        QCOMPARE(grille->CibleCourante(), 999);

        // The cursor is the cell in the palette's highlight, framed in it beyond the cell; the
        // cells beside it keep their own colour.
        QTest::keyClick(grille, Qt::Key_Left);
        QVERIFY(grille->hasFocus());
        const QImage image = grille->grab().toImage();
        const QRect cellule = grille->RectangleDe(998);
        const QColor accent = grille->palette().color(QPalette::Highlight);
        QCOMPARE(image.pixelColor(cellule.center()), accent);
        // Three pixels outside the cell, where the frame must already be painted.
        QCOMPARE(image.pixelColor(cellule.left() - 3, cellule.center().y()), accent);
        QCOMPARE(image.pixelColor(cellule.center().x(), cellule.top() - 3), accent);
        QVERIFY(image.pixelColor(grille->RectangleDe(996).center()) != accent);
    }

    void ColoursDifferInLightness()
    {
        // Colour-blind readers tell the near classes by luminance too: each one darker than the
        // next; the far one is told by its hue and its hatching.
        const auto luminance = [](const QColor &c) {
            // The weights add up to 1, so the result stays on the 0 to 255 scale of the channels,
            // and the gap of 40 below is measured on it.
            return 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue();
        };
        // Qt derives a whole palette from the one colour given, which yields a light one and a
        // dark one.
        for (const QPalette &palette : {QPalette(Qt::white), QPalette(Qt::black)}) {
            const double exact = luminance(CouleurProximite(Proximite::Exact, palette));
            const double proche = luminance(CouleurProximite(Proximite::UnACinq, palette));
            const double moyen = luminance(CouleurProximite(Proximite::SixADix, palette));
            QVERIFY(exact + 40 < proche && proche + 40 < moyen);
        }
    }

    // Last: the translation stays installed.
    void EnglishUnlessFrench()
    {
        QVERIFY(!InstallerTraductionVues(*qApp, QLocale(QLocale::French, QLocale::Canada)));
        // The C locale installs nothing either, so the source French remains.
        QVERIFY(!InstallerTraductionVues(*qApp, QLocale::c()));
        QVERIFY(InstallerTraductionVues(*qApp, QLocale(QLocale::English, QLocale::UnitedKingdom)));
        // Built after the translator is installed, so that its label is worded in English from the
        // start.
        VueCarte vue;
        Attendre(vue, {1, 3, 7, 25, 50, 100});
        QCOMPARE(vue.findChild<QLabel *>(QStringLiteral("CompteCarte"))->text(),
            QStringLiteral("This draw reaches 845 targets of 900"));
    }
};

// Supplies the application object that widgets and qApp need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CarteTest)
#include "CarteTest.moc"
