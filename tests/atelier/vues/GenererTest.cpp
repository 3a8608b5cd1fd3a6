// The puzzle setter's dialog: the demands its controls make, a problem found on the worker that is
// the seed's, a seed drawn when none is given, the large plates the chosen game holds, the focus
// after a search, and the properties kept from one opening to the next.
#include "atelier/vues/DialogueGenerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

class GenererTest : public QObject
{
    Q_OBJECT

private:
    // The settings of the tests, away from the user's.
    QTemporaryDir Reglages;

    static QComboBox *Grandes(DialogueGenerer &d)
    {
        return d.findChild<QComboBox *>(QStringLiteral("Grandes"));
    }

    static QComboBox *Regle(DialogueGenerer &d)
    {
        return d.findChild<QComboBox *>(QStringLiteral("JeuGenerer"));
    }

    // The numbers of large plates offered, "Peu importe" aside.
    static QList<int> GrandesOffertes(DialogueGenerer &d)
    {
        QList<int> offertes;
        for (int i = 1; i < Grandes(d)->count(); ++i)
            offertes << Grandes(d)->itemData(i).toInt();
        return offertes;
    }

    static void Generer(DialogueGenerer &d)
    {
        QSignalSpy genere(&d, &DialogueGenerer::Genere);
        QTest::mouseClick(
            d.findChild<QPushButton *>(QStringLiteral("BoutonGenerer")), Qt::LeftButton);
        QVERIFY(genere.wait(60000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Reglages.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Calcivore"));
        QCoreApplication::setApplicationName(QStringLiteral("calcivore-atelier"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Reglages.path());
    }

    // Each test starts from the dialog's defaults.
    void init() { QSettings().clear(); }

    void TheSeedsProblemWithTheProperties()
    {
        DialogueGenerer d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        d.findChild<QCheckBox *>(QStringLiteral("Unique"))->setChecked(true);
        d.findChild<QRadioButton *>(QStringLiteral("CompteApproche"))->setChecked(true);
        d.findChild<QSpinBox *>(QStringLiteral("Ecart"))->setValue(5);
        d.findChild<QComboBox *>(QStringLiteral("Grandes"))->setCurrentIndex(2); // 1 large
        QLineEdit *graine = d.findChild<QLineEdit *>(QStringLiteral("Graine"));
        QTest::keyClicks(graine, QStringLiteral("12x34")); // the letter is refused
        QCOMPARE(graine->text(), QStringLiteral("1234"));

        const analyse::Exigences e = d.Exigences();
        QVERIFY(e.Unique && !e.Six);
        QCOMPARE(e.Approche, std::optional<int>(5));
        QCOMPARE(e.Grandes, std::optional<int>(1));
        Generer(d);
        QVERIFY(d.Probleme().has_value());
        const analyse::Generation attendue = analyse::Generer(e, 1234);
        QCOMPARE(d.Probleme()->Plaques, attendue.Resultat.Plaques);
        QCOMPARE(d.Probleme()->Cible, attendue.Resultat.Cible);
        const analyse::Toutes t
            = analyse::ChercherToutes(d.Probleme()->Plaques, d.Probleme()->Cible);
        QCOMPARE(t.Nombre, 1);
        QVERIFY(t.Difference >= 1 && t.Difference <= 5);
        QVERIFY(d.findChild<QLabel *>(QStringLiteral("ResultatGenerer"))
                    ->text()
                    .endsWith(QStringLiteral("(graine 1234)")));
        QVERIFY(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
    }

    void ASeedIsDrawnAndShownWhenNoneIsGiven()
    {
        DialogueGenerer d;
        Generer(d);
        const QString graine = d.findChild<QLineEdit *>(QStringLiteral("Graine"))->text();
        QCOMPARE(graine, QString::number(d.Graine()));
        const analyse::Generation attendue = analyse::Generer(d.Exigences(), d.Graine());
        QCOMPARE(d.Probleme()->Cible, attendue.Resultat.Cible);
    }

    // The 24-plate game holds four large plates: asking for more would only end in "no problem
    // has these properties" after trying nothing.
    void LargePlatesTheGameHolds()
    {
        DialogueGenerer d;
        QCOMPARE(GrandesOffertes(d), (QList<int> {0, 1, 2, 3, 4, 5, 6}));
        Grandes(d)->setCurrentIndex(Grandes(d)->findData(6));
        Regle(d)->setCurrentIndex(Regle(d)->findData(int(jeu::Jeu::Plaques24)));
        QCOMPARE(GrandesOffertes(d), (QList<int> {0, 1, 2, 3, 4}));
        QCOMPARE(d.Exigences().Grandes, std::optional<int>(4));
        Grandes(d)->setCurrentIndex(Grandes(d)->findData(2));
        Regle(d)->setCurrentIndex(Regle(d)->findData(int(jeu::Jeu::Plaques28)));
        QCOMPARE(GrandesOffertes(d), (QList<int> {0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(d.Exigences().Grandes, std::optional<int>(2));
        Grandes(d)->setCurrentIndex(0);
        Regle(d)->setCurrentIndex(Regle(d)->findData(int(jeu::Jeu::Plaques24)));
        QCOMPARE(d.Exigences().Grandes, std::nullopt);

        // A seed past 2^64 - 1 is refused with a message, and nothing runs.
        d.findChild<QLineEdit *>(QStringLiteral("Graine"))
            ->setText(QStringLiteral("18446744073709551616"));
        QTest::mouseClick(
            d.findChild<QPushButton *>(QStringLiteral("BoutonGenerer")), Qt::LeftButton);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("ResultatGenerer"))->text(),
            QStringLiteral("La graine doit être un entier de 0 à 18446744073709551615."));
        QVERIFY(!d.Probleme().has_value());
    }

    // Once a problem is found, Enter takes it: the focus is on the button that does, not on
    // "Fermer".
    void TheFocusGoesToTakingTheProblem()
    {
        DialogueGenerer d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.findChild<QLineEdit *>(QStringLiteral("Graine"))->setText(QStringLiteral("7"));
        Generer(d);
        QVERIFY(d.Probleme().has_value());
        QPushButton *prendre = d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(d.focusWidget(), prendre);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // The properties come back at the next opening, from the program's settings; the seed does
    // not, so that the next opening gives a new problem.
    void ThePropertiesAreKept()
    {
        {
            DialogueGenerer d;
            d.findChild<QCheckBox *>(QStringLiteral("Unique"))->setChecked(true);
            d.findChild<QRadioButton *>(QStringLiteral("CompteApproche"))->setChecked(true);
            d.findChild<QSpinBox *>(QStringLiteral("Ecart"))->setValue(7);
            Regle(d)->setCurrentIndex(Regle(d)->findData(int(jeu::Jeu::Plaques24)));
            Grandes(d)->setCurrentIndex(Grandes(d)->findData(3));
            d.findChild<QLineEdit *>(QStringLiteral("Graine"))->setText(QStringLiteral("42"));
            d.reject();
        }
        QCOMPARE(QSettings().value(QStringLiteral("GenererUnProbleme/Ecart")).toInt(), 7);
        DialogueGenerer d;
        const analyse::Exigences e = d.Exigences();
        QCOMPARE(e.Regles, jeu::Jeu::Plaques24);
        QVERIFY(e.Unique && !e.Six);
        QCOMPARE(e.Approche, std::optional<int>(7));
        QCOMPARE(e.Grandes, std::optional<int>(3));
        QCOMPARE(GrandesOffertes(d), (QList<int> {0, 1, 2, 3, 4}));
        QVERIFY(d.findChild<QLineEdit *>(QStringLiteral("Graine"))->text().isEmpty());

        // Settings the dialog cannot show are read as the nearest it can.
        QSettings().setValue(QStringLiteral("GenererUnProbleme/Grandes"), 6);
        QCOMPARE(DialogueGenerer().Exigences().Grandes, std::optional<int>(4));
        QSettings().setValue(QStringLiteral("GenererUnProbleme/Compte"), QStringLiteral("six"));
        QSettings().setValue(QStringLiteral("GenererUnProbleme/Ecart"), QStringLiteral("?"));
        const analyse::Exigences six = DialogueGenerer().Exigences();
        QVERIFY(six.Six && !six.Approche);
    }
};

QTEST_MAIN(GenererTest)
#include "GenererTest.moc"
