// The solutions list: its count, simplest first, loaded a page at a time as it scrolls, and copying
// one solution to the clipboard.
#include "atelier/vues/VueSolutions.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Runs a real VueSolutions through its widgets and model, and calls analyse::ChercherToutes on the
// same draw to get the count, order and steps to expect. Each slot builds its own view, so the
// slots share nothing but the application's clipboard. The model is read after Attendre, because
// the solutions are announced by a signal once the event loop runs.
class SolutionsTest : public QObject
{
    Q_OBJECT

private:
    static void Attendre(VueSolutions &vue, const jeu::Tirage &plaques, int cible)
    {
        QSignalSpy pret(vue.Modele(), &ModeleSolutions::SolutionsChangees);
        vue.AfficherCible(plaques, cible);
        // wait() runs the event loop and counts only an emission that comes after it starts. It
        // returns at the first one, so the 60 seconds are a ceiling and not a delay.
        QVERIFY(pret.wait(60000));
    }

    // Finds the label by its object name, which must stay the same in the view: findChild gives
    // null for an unknown name, and the result is used at once.
    static QString Titre(const VueSolutions &vue)
    {
        return vue.findChild<QLabel *>(QStringLiteral("TitreSolutions"))->text();
    }

private slots:
    void ManySolutionsArriveAPageAtATime()
    {
        VueSolutions vue;
        Attendre(vue, {1, 3, 7, 25, 50, 100}, 100);
        ModeleSolutions &m = *vue.Modele();
        const analyse::Toutes attendues = analyse::ChercherToutes({1, 3, 7, 25, 50, 100}, 100);
        // Makes sure the draw has more than two pages, or the exact 2 * Page rows expected below
        // could not be reached.
        QVERIFY(attendues.Nombre > 2 * ModeleSolutions::Page);
        QCOMPARE(Titre(vue),
            QStringLiteral("Cible 100 : %1 solutions distinctes").arg(attendues.Nombre));
        QCOMPARE(m.rowCount(), ModeleSolutions::Page);
        QVERIFY(m.canFetchMore({}));
        m.fetchMore({});
        QCOMPARE(m.rowCount(), 2 * ModeleSolutions::Page);
        // The last page may be partly filled, so the total is compared only once the model says it
        // has no more.
        while (m.canFetchMore({}))
            m.fetchMore({});
        QCOMPARE(m.rowCount(), static_cast<int>(attendues.Nombre));

        // Simplest first: the plate alone, then never fewer plates than the row before.
        QCOMPARE(m.data(m.index(0), ModeleSolutions::NbPlaquesRole).toInt(), 1);
        QCOMPARE(m.Texte(0), QStringLiteral("100"));
        QVERIFY(m.data(m.index(0)).toString().startsWith(QStringLiteral("Solution 1 — 1 plaque")));
        for (int i = 1; i < m.rowCount(); ++i) {
            QVERIFY(m.data(m.index(i - 1), ModeleSolutions::NbPlaquesRole).toInt()
                <= m.data(m.index(i), ModeleSolutions::NbPlaquesRole).toInt());
            // Row i is compared with entry i of the direct search, so the order must agree and not
            // just the set of solutions.
            const analyse::Solution &s = attendues.Solutions[static_cast<std::size_t>(i)];
            QCOMPARE(m.data(m.index(i), ModeleSolutions::CoutRole).toInt(), s.Cout);
            QCOMPARE(m.data(m.index(i), ModeleSolutions::EtapesRole).toStringList().size(),
                static_cast<int>(s.Etapes.size()));
        }
    }

    void ScrollingDownLoadsMore()
    {
        VueSolutions vue;
        vue.resize(400, 300);
        vue.show();
        // The list needs a real layout before its scroll bar has a range to move through.
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        Attendre(vue, {1, 3, 7, 25, 50, 100}, 100);
        QListView *liste = vue.Liste();
        QCOMPARE(vue.Modele()->rowCount(), ModeleSolutions::Page);
        liste->scrollToBottom();
        liste->verticalScrollBar()->setValue(liste->verticalScrollBar()->maximum());
        // Polls while events are handled, since the rows may be added after the scroll bar has
        // moved.
        QTRY_VERIFY(vue.Modele()->rowCount() > ModeleSolutions::Page);
    }

    void CountsForOneAndForApproaching()
    {
        VueSolutions vue;
        Attendre(vue, {50, 6, 75, 100, 10, 8}, 899);
        QCOMPARE(Titre(vue), QStringLiteral("Cible 899 : 1 solution distincte"));
        QCOMPARE(vue.Modele()->rowCount(), 1);
        QVERIFY(!vue.Modele()->canFetchMore({}));

        // The same view is used again, so the title and rows of 899 must give way to those of the
        // new search.
        Attendre(vue, {1, 1, 2, 2, 3, 3}, 999);
        const analyse::Toutes t = analyse::ChercherToutes({1, 1, 2, 2, 3, 3}, 999);
        QVERIFY(t.Difference > 0);
        QVERIFY(Titre(vue).contains(
            QStringLiteral("(pas de compte exact : la plus proche à %1 près)").arg(t.Difference)));
        QCOMPARE(vue.Modele()->data(vue.Modele()->index(0), ModeleSolutions::ValeurRole).toInt(),
            t.Solutions.front().Valeur);
    }

    void CopiesTheSelectedSolution()
    {
        VueSolutions vue;
        vue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&vue));
        Attendre(vue, {1, 3, 7, 25, 50, 100}, 423);
        const analyse::Toutes t = analyse::ChercherToutes({1, 3, 7, 25, 50, 100}, 423);
        QCOMPARE(vue.Modele()->rowCount(), 2);
        // Row 1 and not row 0: a button that copied the first solution whatever the selection
        // would fail here.
        vue.Liste()->setCurrentIndex(vue.Modele()->index(1));
        QApplication::clipboard()->clear();
        auto *bouton = vue.findChild<QPushButton *>(QStringLiteral("BoutonCopierSolution"));
        QVERIFY(bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
        QStringList etapes;
        for (const std::string &e : t.Solutions[1].Etapes)
            etapes << QString::fromStdString(e);
        QCOMPARE(QApplication::clipboard()->text(), etapes.join(QLatin1Char('\n')));

        // Ctrl+C in the list does the same for the first one.
        vue.Liste()->setCurrentIndex(vue.Modele()->index(0));
        vue.Liste()->setFocus();
        QTest::keyClick(vue.Liste(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().endsWith(QStringLiteral("= 423")));
        // The clipboard still held row 1 before the key press, and that text ends in 423 too; only
        // this comparison shows that row 0 was copied.
        QCOMPARE(QApplication::clipboard()->text(), vue.Modele()->Texte(0));
    }
};

QTEST_MAIN(SolutionsTest)
#include "SolutionsTest.moc"
