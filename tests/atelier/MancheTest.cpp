// The timed round, driven by a clock that moves only when told: the countdown, the end by the
// clock or by the player, the hints and their cost, the session score and the history, and what
// the window lets be used before, during and after a round.
#include "HorlogeManuelle.h"
#include "atelier/FenetreAtelier.h"
#include "atelier/vues/VueCarte.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class MancheTest : public QObject
{
    Q_OBJECT

private slots:
    void CompteARebours()
    {
        HorlogeManuelle horloge;
        horloge.Avancer(5000); // the origin is arbitrary
        Manche manche(&horloge);
        QSignalSpy decompte(&manche, &Manche::Decompte);
        QSignalSpy ecoule(&manche, &Manche::TempsEcoule);
        manche.Commencer(30);
        QVERIFY(manche.EnCours());
        QVERIFY(horloge.EstActive());
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 30000);

        horloge.Avancer(12500);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 17500);
        QCOMPARE(manche.Utilise(), 12500);
        horloge.Avancer(17499);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 1);
        QCOMPARE(ecoule.size(), 0);
        horloge.Avancer(5000); // a late beat still ends the round at its full length
        QCOMPARE(ecoule.size(), 1);
        QCOMPARE(decompte.takeLast().at(0).toLongLong(), 0);
        QVERIFY(!manche.EnCours());
        QVERIFY(!horloge.EstActive());
        QCOMPARE(manche.Utilise(), 30000);
        horloge.Avancer(1000);
        QCOMPARE(ecoule.size(), 1);
    }

    void FinParLeJoueurEtIndices()
    {
        HorlogeManuelle horloge;
        Manche manche(&horloge);
        QVERIFY(!manche.DemanderIndice());
        manche.Commencer(45);
        horloge.Avancer(8000);
        QVERIFY(manche.DemanderIndice());
        QVERIFY(manche.DemanderIndice());
        QVERIFY(manche.DemanderIndice());
        QVERIFY(!manche.DemanderIndice());
        QCOMPARE(manche.NbIndices(), 3);
        manche.Terminer();
        horloge.Avancer(60000);
        QCOMPARE(manche.Utilise(), 8000);
        QVERIFY(!manche.EnCours());
        manche.Commencer(60);
        QCOMPARE(manche.NbIndices(), 0);
        QCOMPARE(manche.Restant(), 60000);
    }

    // What can be used follows the state: a draw the rule refuses cannot be checked; during a
    // round the draw, the duration, a new round, the generator, the map and the solutions are
    // closed, and the hint is open until the last one; after the round all is as before it.
    void CommandesSelonLEtat()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        // The controls and the shortcuts of the actions that are disabled.
        const auto fermes = [&fenetre] {
            QStringList noms;
            for (const char *nom : {"Plaque1", "Plaque2", "Plaque3", "Plaque4", "Plaque5",
                     "Plaque6", "Cible", "Regle", "Grandes", "BoutonHasard", "BoutonDuJour",
                     "BoutonVerifier", "Duree", "BoutonChrono", "BoutonIndice"})
                if (!fenetre.findChild<QWidget *>(nom)->isEnabled())
                    noms << nom;
            for (const QAction *action : fenetre.findChildren<QAction *>())
                if (!action->isEnabled())
                    noms << action->shortcut().toString();
            const QTabWidget *onglets = fenetre.LesOnglets();
            for (int i = 0; i < onglets->count(); ++i)
                if (!onglets->isTabEnabled(i))
                    noms << onglets->tabText(i);
            noms.sort();
            return noms;
        };
        const QStringList horsManche {"BoutonIndice", "Ctrl+I"};
        QCOMPARE(fermes(), horsManche);

        fenetre.ChoisirDonne({{7, 7, 7, 25, 50, 100}, 423});
        QCOMPARE(
            fermes(), QStringList({"BoutonIndice", "BoutonVerifier", "Ctrl+I", "Ctrl+Return"}));

        // A round started from the map goes back to the training tab.
        fenetre.LesOnglets()->setCurrentWidget(fenetre.LaCarte());
        fenetre.CommencerPartieChronometree();
        QCOMPARE(fenetre.LesOnglets()->currentIndex(), 0);
        const QStringList enManche {"BoutonChrono", "BoutonDuJour", "BoutonHasard",
            "Carte du tirage", "Cible", "Ctrl+2", "Ctrl+3", "Ctrl+G", "Ctrl+J", "Ctrl+N", "Ctrl+T",
            "Duree", "Grandes", "Plaque1", "Plaque2", "Plaque3", "Plaque4", "Plaque5", "Plaque6",
            "Regle", "Solutions"};
        QCOMPARE(fermes(), enManche);
        for (int indice = 1; indice <= verification::NbIndicesMax; ++indice)
            fenetre.DemanderIndice();
        QStringList sansIndice = enManche + horsManche;
        sansIndice.sort();
        QCOMPARE(fermes(), sansIndice);

        fenetre.VerifierReponse();
        QCOMPARE(fermes(), horsManche);
    }

    // A whole round in the window: the clock runs out on an empty answer, then a round won with
    // hints, which cost their points; the session score and the history add them up.
    void MancheDansLaFenetre()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        auto *compte = fenetre.findChild<QLabel *>("Compte");
        auto *barre = fenetre.findChild<QProgressBar *>("Barre");
        auto *indices = fenetre.findChild<QLabel *>("Indices");
        auto *reponse = fenetre.findChild<QPlainTextEdit *>("Reponse");
        auto *verdict = fenetre.findChild<QPlainTextEdit *>("Verdict");

        QTest::keyClick(&fenetre, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(compte->text(), QString("30"));
        QVERIFY(!fenetre.findChild<QWidget *>("Plaque1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), reponse);
        horloge.Avancer(10500);
        QCOMPARE(compte->text(), QString("20"));
        QCOMPARE(barre->value(), 19500);
        horloge.Avancer(19500);
        QCOMPARE(compte->text(), QString("0"));
        QVERIFY(verdict->toPlainText().startsWith("Calcul refusé\nAucun calcul n'est écrit.\n"));
        QVERIFY(fenetre.findChild<QWidget *>("Plaque1")->isEnabled());
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QCOMPARE(fenetre.LHistorique().Parties()[0].TempsMs, 30000);
        QCOMPARE(fenetre.LHistorique().Parties()[0].Points, 0);

        QTest::keyClick(&fenetre, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(fenetre.MeilleurPossible().has_value(), 120000);
        QTest::keyClick(&fenetre, Qt::Key_I, Qt::ControlModifier);
        const analyse::Optimum meilleur = *fenetre.MeilleurPossible();
        QCOMPARE(indices->text().section('\n', 0, 0),
            meilleur.Difference == 0
                ? QString("Un compte exact existe.")
                : QString("Pas de compte exact : au mieux à %1 près.").arg(meilleur.Difference));
        QTest::keyClick(&fenetre, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(indices->text().contains(
            QString("utilise %1 plaque").arg(meilleur.LaPlusSimple.NbPlaques)));
        QVERIFY(indices->text().endsWith("Coût des indices : 3 sur 10"));

        // The answer is the best possible's own steps: its points are the television rule's less
        // the two hints.
        horloge.Avancer(12300);
        QStringList etapes;
        for (const std::string &etape : meilleur.LaPlusSimple.Etapes)
            etapes << QString::fromStdString(etape);
        if (etapes.isEmpty()) // the target is a plate
            etapes << QString::number(meilleur.LaPlusSimple.Valeur);
        for (qsizetype i = 0; i < etapes.size(); ++i) {
            if (i > 0)
                QTest::keyClick(reponse, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(reponse, etapes[i]);
        }
        QTest::keyClick(reponse, Qt::Key_Return);
        const int television = verification::PointsTelevision(meilleur.Difference);
        const int points = verification::PointsManche(television, 2);
        QCOMPARE(points, std::max(0, television - 3));
        QVERIFY2(verdict->toPlainText().startsWith(QString("Calcul accepté\nValeur atteinte : %1\n")
                                                       .arg(meilleur.LaPlusSimple.Valeur)),
            qPrintable(verdict->toPlainText()));
        QVERIFY(verdict->toPlainText().contains("Indices : 2 (coût : 3)\n"));
        QVERIFY(verdict->toPlainText().contains(QString("Points de la manche : %1\n").arg(points)));
        QVERIFY(verdict->toPlainText().contains(
            QString("Temps : %1 s\n").arg(QLocale().toString(12.3, 'f', 1))));
        if (!meilleur.LaPlusSimple.Etapes.empty())
            QVERIFY(verdict->toPlainText().endsWith(
                QString::fromStdString(meilleur.LaPlusSimple.Etapes.back())));
        QCOMPARE(fenetre.ScoreSession(), points);
        QCOMPARE(fenetre.LHistorique().Parties().size(), 2);
        QCOMPARE(fenetre.LHistorique().Parties()[1].Points, points);
        QCOMPARE(fenetre.LHistorique().Parties()[1].TempsMs, 12300);
        QCOMPARE(fenetre.LHistorique().Parties()[1].Reponse, etapes.join('\n'));
        QVERIFY(!horloge.EstActive());
    }
};

QTEST_MAIN(MancheTest)
#include "MancheTest.moc"
