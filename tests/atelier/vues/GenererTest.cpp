// The puzzle setter's dialog: the demands its controls make, a problem found on the worker that is
// the seed's, a seed drawn when none is given, and a demand no problem meets.
#include "atelier/vues/DialogueGenerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

class GenererTest : public QObject
{
    Q_OBJECT

private:
    static void Generer(DialogueGenerer &d)
    {
        QSignalSpy genere(&d, &DialogueGenerer::Genere);
        QTest::mouseClick(
            d.findChild<QPushButton *>(QStringLiteral("BoutonGenerer")), Qt::LeftButton);
        QVERIFY(genere.wait(60000));
    }

private slots:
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

    void NoProblemHasTheProperties()
    {
        DialogueGenerer d;
        d.findChild<QComboBox *>(QStringLiteral("JeuGenerer"))->setCurrentIndex(1); // 24 plates
        d.findChild<QComboBox *>(QStringLiteral("Grandes"))->setCurrentIndex(6); // 5 large
        d.findChild<QLineEdit *>(QStringLiteral("Graine"))->setText(QStringLiteral("3"));
        Generer(d);
        QVERIFY(!d.Probleme().has_value());
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("ResultatGenerer"))->text(),
            QStringLiteral("Aucun problème n'a ces propriétés : tous les tirages possibles (0) ont "
                           "été essayés."));
        QVERIFY(!d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());

        // A seed past 2^64 - 1 is refused with a message, and nothing runs.
        d.findChild<QLineEdit *>(QStringLiteral("Graine"))
            ->setText(QStringLiteral("18446744073709551616"));
        QTest::mouseClick(
            d.findChild<QPushButton *>(QStringLiteral("BoutonGenerer")), Qt::LeftButton);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("ResultatGenerer"))->text(),
            QStringLiteral("La graine doit être un entier de 0 à 18446744073709551615."));
    }
};

QTEST_MAIN(GenererTest)
#include "GenererTest.moc"
