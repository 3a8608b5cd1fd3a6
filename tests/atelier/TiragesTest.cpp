// The draws (at random with a number of large plates, the draw of the day) and the language chosen
// from the locale.
#include "atelier/session/Tirages.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/fenetre/Traductions.h"

#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

using namespace atelier;

namespace {

int NbGrandes(const Donne &donne)
{
    return int(std::count_if(
        donne.Plaques.begin(), donne.Plaques.end(), [](std::int32_t p) { return p >= 25; }));
}

} // namespace

class TiragesTest : public QObject
{
    Q_OBJECT

private slots:
    void AuHasard_data()
    {
        QTest::addColumn<int>("jeu");
        QTest::addColumn<int>("grandes");
        for (const int jeu : {28, 24})
            for (const int grandes : {GrandesAuHasard, 0, 1, 2, 3, 4})
                QTest::addRow("%d plaques, %d grandes", jeu, grandes) << jeu << grandes;
    }
    void AuHasard()
    {
        QFETCH(int, jeu);
        QFETCH(int, grandes);
        std::mt19937 generateur(12345);
        std::array<int, 5> parNombre {};
        for (int i = 0; i < 2000; ++i) {
            const Donne donne = TirerAuHasard(generateur, jeu::Jeu(jeu), grandes);
            QVERIFY(jeu::TiragePossible(donne.Plaques, jeu::Jeu(jeu)));
            QVERIFY(std::is_sorted(donne.Plaques.begin(), donne.Plaques.end()));
            QVERIFY(donne.Cible >= 100 && donne.Cible <= 999);
            if (grandes != GrandesAuHasard)
                QCOMPARE(NbGrandes(donne), grandes);
            ++parNombre[std::size_t(std::min(NbGrandes(donne), 4))];
        }
        // Any number of large plates really gives different numbers of them.
        if (grandes == GrandesAuHasard)
            QVERIFY(std::count_if(parNombre.begin(), parNombre.end(), [](int n) { return n > 0; })
                >= 4);
    }

    void Uniformite()
    {
        std::mt19937 generateur(7);
        std::array<int, 900> vus {};
        for (int i = 0; i < 90000; ++i)
            ++vus[Uniforme(generateur, 900)];
        QVERIFY(*std::min_element(vus.begin(), vus.end()) > 50);
        QVERIFY(*std::max_element(vus.begin(), vus.end()) < 150);
    }

    // The rule of the day is fixed: the same date gives the same draw on every machine.
    void TirageDuJourFixe()
    {
        const Donne jour = TirageDuJour(2026, 12, 16, jeu::Jeu::Plaques28);
        QCOMPARE(jour, (Donne {{1, 3, 5, 8, 50, 75}, 755}));
        QCOMPARE(TirageDuJour(2026, 12, 16, jeu::Jeu::Plaques28), jour);
        QVERIFY(TirageDuJour(2026, 12, 17, jeu::Jeu::Plaques28) != jour);
        for (int jourDuMois = 1; jourDuMois <= 31; ++jourDuMois)
            QVERIFY(
                jeu::TiragePossible(TirageDuJour(2027, 1, jourDuMois, jeu::Jeu::Plaques24).Plaques,
                    jeu::Jeu::Plaques24));
    }

    void LangueDuSysteme()
    {
        QVERIFY(ParleFrancais(QLocale::c()));
        QVERIFY(ParleFrancais(QLocale("fr_FR")));
        QVERIFY(ParleFrancais(QLocale("fr_CA")));
        QVERIFY(!ParleFrancais(QLocale("en_US")));
        QVERIFY(!ParleFrancais(QLocale("de_DE")));
    }

    // The English translation is compiled in and covers the window; the French texts are the
    // sources. The translators are removed afterwards.
    void TraductionAnglaise()
    {
        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("en_GB")));
        {
            FenetreAtelier fenetre;
            QCOMPARE(fenetre.windowTitle(), QString("Calcivore — Workshop"));
            QCOMPARE(fenetre.findChild<QPushButton *>("BoutonValider")->accessibleName(),
                QString("Submit"));
        }
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        FenetreAtelier fenetre;
        QCOMPARE(fenetre.windowTitle(), QString("Calcivore — Atelier"));
    }

    // Qt's own French texts (standard buttons, context menus) come from Debian's translations.
    void TraductionsDeQtEnFrancais()
    {
        QVERIFY(InstallerTraductions(*QCoreApplication::instance(), QLocale("fr_FR")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }
};

QTEST_MAIN(TiragesTest)
#include "TiragesTest.moc"
