// The timed round in the window, driven by a clock that moves only when told: the pause, the end
// by the clock or by the player, the hints and their cost, the session score and the history, and
// what the window lets be used before, during and after a round. The countdown alone is
// chrono_test's.
#include "HorlogeManuelle.h"
#include "analyse/Difficulte.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/plateau/Sons.h"
#include "atelier/plateau/ZoneReponse.h"
#include "atelier/vues/VueCarte.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class MancheTest : public QObject
{
    Q_OBJECT

private slots:
    // What can be used follows the state: a draw the rule refuses cannot be validated; during a
    // round the draw, the duration, a new round, the generator, the map, the solutions and the
    // copy of the puzzle's code are closed, the hint is open until the last one; a pause closes the
    // calculation too; at the round's end the calculation stays closed until the next draw.
    void CommandesSelonLEtat()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        // The controls and the actions that are disabled; undoing and redoing follow the board,
        // whose own tests check them.
        const auto fermes = [&fenetre] {
            QStringList noms;
            for (const char *nom :
                {"Plaque1", "Cible", "Regle", "Grandes", "BoutonHasard", "BoutonDuJour",
                    "BoutonValider", "Duree", "Niveau", "BoutonCollerCode", "BoutonCopierCode"})
                if (!fenetre.findChild<QWidget *>(nom)->isEnabled())
                    noms << nom;
            for (const QAction *action : fenetre.findChildren<QAction *>())
                if (!action->isEnabled() && !action->objectName().isEmpty()
                    && action != fenetre.LesActions().Annuler
                    && action != fenetre.LesActions().Refaire
                    && action != fenetre.LesActions().Recommencer)
                    noms << action->objectName();
            const QTabWidget *onglets = fenetre.LesOnglets();
            for (int i = 0; i < onglets->count(); ++i)
                if (!onglets->isTabEnabled(i))
                    noms << onglets->tabText(i);
            noms.sort();
            return noms;
        };
        // Leaving a match waits for one.
        const QStringList horsManche {"ActionAbandonnerDuel", "ActionArreter", "ActionDevoiler",
            "ActionIndice", "ActionPause"};
        QCOMPARE(fermes(), horsManche);

        fenetre.ChoisirDonne({{7, 7, 7, 25, 50, 100}, 423});
        QStringList impossible
            = horsManche + QStringList {"ActionJouerTirage", "ActionValider", "BoutonValider"};
        impossible.sort();
        QCOMPARE(fermes(), impossible);

        // A round started from the map is played on the game's face; studying waits for its end.
        fenetre.LesFaces()->setCurrentIndex(1);
        fenetre.LesOnglets()->setCurrentWidget(fenetre.LaCarte());
        fenetre.NouvelleManche();
        QCOMPARE(fenetre.LesFaces()->currentIndex(), 0);
        QCOMPARE(fenetre.LesOnglets()->currentIndex(), 0);
        const QStringList enManche {"ActionAbandonnerDuel", "ActionAtlas", "ActionCarte",
            "ActionCollerCode", "ActionCopierCode", "ActionDefi", "ActionDevoiler", "ActionDuJour",
            "ActionDuel", "ActionEtudier", "ActionGenerer", "ActionHasard", "ActionJouerTirage",
            "ActionLecons", "ActionNouvelleManche", "ActionSerie", "ActionSolutions",
            "ActionStatistiques", "BoutonCollerCode", "BoutonCopierCode", "BoutonDuJour",
            "BoutonHasard", "Carte du tirage", "Cible", "Duree", "Grandes", "Niveau", "Plaque1",
            "Regle", "Solutions"};
        QCOMPARE(fermes(), enManche);
        for (int indice = 1; indice <= verification::NbIndicesMax; ++indice)
            fenetre.DemanderIndice();
        QStringList sansIndice = enManche + QStringList {"ActionIndice"};
        sansIndice.sort();
        QCOMPARE(fermes(), sansIndice);

        fenetre.BasculerPause();
        QStringList enPause
            = sansIndice + QStringList {"ActionArreter", "ActionValider", "BoutonValider"};
        enPause.sort();
        QCOMPARE(fermes(), enPause);
        fenetre.BasculerPause();
        QCOMPARE(fermes(), sansIndice);

        fenetre.Arreter();
        QStringList fin = horsManche + QStringList {"ActionValider", "BoutonValider"};
        fin.sort();
        QCOMPARE(fermes(), fin);
        fenetre.TirerAuHasard();
        QCOMPARE(fermes(), horsManche);
    }

    // A whole round in the window. Enter only starts a new line; a calculation the rules refuse,
    // or none, does not end the round; the best possible stays hidden until the end; the pause
    // hides the board and stops the clock; time running out shows the round's end, recorded with
    // 0 points. A second round, won with the best possible's own steps after two hints, ends at
    // once with its points, less the hints. The rounds are easy ones: an easy puzzle always has an
    // exact count (its score is under the first threshold), so the hints' cost shows whatever the
    // draw.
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
        const auto *zoneReponse = fenetre.findChild<ZoneReponse *>();
        auto *scene = fenetre.findChild<QStackedWidget *>("Scene");
        const auto valider = [&] { QTest::keyClick(reponse, Qt::Key_Return, Qt::ControlModifier); };
        auto *niveau = fenetre.findChild<QComboBox *>("Niveau");
        niveau->setCurrentIndex(niveau->findData(analyse::NiveauFacile));

        QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(compte->text(), QString("30"));
        // The board has the keyboard: keys build a step, which the answer writes.
        auto *plateau = fenetre.findChild<QWidget *>("Plateau");
        QVERIFY(plateau->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "1+2");
        QVERIFY2(reponse->toPlainText().contains(" + "), qPrintable(reponse->toPlainText()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(reponse->toPlainText(), QString());
        // The draw's controls are not greyed out: they are out of the way.
        QVERIFY(!fenetre.findChild<QWidget *>("Plaque1")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(fenetre.MeilleurPossible().has_value(), 120000);
        QVERIFY2(!zoneReponse->Verdict().contains("Meilleur possible"),
            qPrintable(zoneReponse->Verdict()));

        reponse->setFocus();
        QTest::keyClicks(reponse, "3 +");
        QTest::keyClick(reponse, Qt::Key_Return);
        QCOMPARE(reponse->toPlainText(), QString("3 +\n"));
        QVERIFY(fenetre.LHistorique().Parties().isEmpty());
        valider();
        QVERIFY2(zoneReponse->Verdict().startsWith("Calcul refusé\n"),
            qPrintable(zoneReponse->Verdict()));
        QVERIFY(!zoneReponse->Verdict().contains("Meilleur possible"));
        reponse->clear();
        valider();
        QVERIFY(zoneReponse->Verdict().startsWith("Calcul refusé\nAucun calcul n'est écrit."));
        QCOMPARE(scene->currentWidget()->objectName(), QString("Jeu"));
        QVERIFY(fenetre.LHistorique().Parties().isEmpty());

        horloge.Avancer(10500);
        QCOMPARE(compte->text(), QString("20"));
        QCOMPARE(barre->value(), 19500);
        const QColor ordinaire = compte->palette().color(QPalette::WindowText);
        QTest::keyClick(&fenetre, Qt::Key_P);
        QCOMPARE(scene->currentWidget()->objectName(), QString("PagePause"));
        horloge.Avancer(60000);
        QCOMPARE(compte->text(), QString("20"));
        QTest::keyClick(&fenetre, Qt::Key_P);
        QCOMPARE(scene->currentWidget()->objectName(), QString("Jeu"));
        horloge.Avancer(10000);
        QCOMPARE(compte->text(), QString("10"));
        QVERIFY(compte->palette().color(QPalette::WindowText) != ordinaire);
        horloge.Avancer(9500);

        QCOMPARE(scene->currentWidget()->objectName(), QString("FinDeManche"));
        QCOMPARE(fenetre.findChild<QLabel *>("TitreFin")->text(), QString("Temps écoulé"));
        QVERIFY(fenetre.findChild<QLabel *>("MeilleurFin")->text().contains("Meilleur possible"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("FinDeManche"));
        QCOMPARE(compte->text(), QString("–"));
        QVERIFY(fenetre.LesActions().Etudier->isEnabled());
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QCOMPARE(fenetre.LHistorique().Parties()[0].TempsMs, 30000);
        QCOMPARE(fenetre.LHistorique().Parties()[0].Points, 0);
        // Validating again cannot replace the round's end with a verdict that does not count.
        QVERIFY(!fenetre.LesActions().Valider->isEnabled());

        // The next round, from the end screen's button, reached on purpose.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("BoutonSuivante"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(fenetre.LHistorique().Parties().size() == 1 && compte->text() == "30");
        QTRY_VERIFY_WITH_TIMEOUT(fenetre.MeilleurPossible().has_value(), 120000);
        QTest::keyClick(&fenetre, Qt::Key_H);
        const analyse::Optimum meilleur = *fenetre.MeilleurPossible();
        QCOMPARE(meilleur.Difference, 0);
        QCOMPARE(indices->text().section('\n', 0, 0), QString("Un compte exact existe."));
        QTest::keyClick(&fenetre, Qt::Key_H);
        QVERIFY(indices->text().contains(
            QString("utilise %1 plaque").arg(meilleur.LaPlusSimple.NbPlaques)));
        QVERIFY(indices->text().endsWith("Coût des indices : 3 sur 10"));

        // The answer is the best possible's own steps: its points are an exact count's 10, less
        // the two hints' 3.
        horloge.Avancer(12300);
        QStringList etapes;
        for (const std::string &etape : meilleur.LaPlusSimple.Etapes)
            etapes << QString::fromStdString(etape);
        if (etapes.isEmpty()) // the target is a plate
            etapes << QString::number(meilleur.LaPlusSimple.Valeur);
        reponse->setFocus();
        for (qsizetype i = 0; i < etapes.size(); ++i) {
            if (i > 0)
                QTest::keyClick(reponse, Qt::Key_Return);
            QTest::keyClicks(reponse, etapes[i]);
        }
        valider();
        const int points = 10 - 3;
        const QString resultat = fenetre.findChild<QLabel *>("ResultatFin")->text();
        QCOMPARE(fenetre.findChild<QLabel *>("TitreFin")->text(), QString("Le compte est bon !"));
        QVERIFY2(resultat.contains(QString("Calcul accepté\nValeur atteinte : %1\n")
                                       .arg(meilleur.LaPlusSimple.Valeur)),
            qPrintable(resultat));
        QVERIFY(resultat.contains("Indices : 2 (coût : 3)\n"));
        QVERIFY(resultat.contains(QString("Points de la manche : %1\n").arg(points)));
        QVERIFY(resultat.endsWith(QString("Temps : %1 s").arg(QLocale().toString(12.3, 'f', 1))));
        if (!meilleur.LaPlusSimple.Etapes.empty())
            QVERIFY(fenetre.findChild<QLabel *>("MeilleurFin")
                        ->text()
                        .endsWith(QString::fromStdString(meilleur.LaPlusSimple.Etapes.back())));
        QCOMPARE(compte->text(), QString("–")); // not frozen on the seconds left
        QCOMPARE(fenetre.ScoreSession(), points);
        QCOMPARE(fenetre.LHistorique().Parties().size(), 2);
        QCOMPARE(fenetre.LHistorique().Parties()[1].Points, points);
        QCOMPARE(fenetre.LHistorique().Parties()[1].TempsMs, 12300);
        QCOMPARE(fenetre.LHistorique().Parties()[1].Reponse, etapes.join('\n'));
        QCOMPARE(fenetre.LHistorique().Parties()[1].Indices, 2);
        QCOMPARE(fenetre.LHistorique().Parties()[1].Valeur, meilleur.LaPlusSimple.Valeur);
        QCOMPARE(fenetre.LHistorique().Parties()[1].DureeMs, 30000);
        QVERIFY(!horloge.EstActive());
    }

    // The sounds are off until the player turns them on, and the choice is kept.
    // A round of a chosen level draws a puzzle of that level; its end says the level and the code,
    // and the round records them with the best distance. The challenge's button stays hidden. The
    // draw played again is practice.
    void MancheDuNiveauChoisi()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        auto *niveau = fenetre.findChild<QComboBox *>("Niveau");
        niveau->setCurrentIndex(niveau->findData(analyse::NiveauExpert));
        fenetre.NouvelleManche();
        const auto donne = fenetre.DonneCourante();
        QVERIFY(donne);
        const analyse::Difficulte difficulte
            = analyse::EvaluerDifficulte(donne->Plaques, donne->Cible);
        QCOMPARE(difficulte.Niveau, analyse::NiveauExpert);
        fenetre.Arreter();
        const Partie partie = fenetre.LHistorique().Parties().constLast();
        QCOMPARE(partie.Niveau, analyse::NiveauExpert);
        QCOMPARE(partie.EcartOptimal, difficulte.Difference);
        QVERIFY(!partie.Defi.isValid());
        QCOMPARE(fenetre.findChild<QLabel *>("ProblemeFin")->text(),
            QString("Niveau 5 — expert · Code %1").arg(CodePartie(partie)));
        QVERIFY(fenetre.findChild<QPushButton *>("BoutonSuiteDefi")->isHidden());

        // The same draw played again, its best possible known: practice, and its end says so.
        fenetre.LesActions().JouerTirage->trigger();
        QVERIFY(horloge.EstActive());
        fenetre.Arreter();
        QVERIFY(fenetre.findChild<QLabel *>("ProblemeFin")
                    ->text()
                    .startsWith("Entraînement, sans score"));
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
    }

    void SonsEteintsParDefaut()
    {
        QVERIFY(!Sons().Actifs());
        Sons().Activer(true);
        QVERIFY(Sons().Actifs());
        QTemporaryDir dossier;
        FenetreAtelier fenetre(nullptr, dossier.path());
        QVERIFY(fenetre.LesActions().Sons->isChecked());
        fenetre.LesActions().Sons->setChecked(false);
        QVERIFY(!Sons().Actifs());
    }

    // Quitting during a round asks first: going on keeps the round; quitting stops it and
    // records it. Stopping by hand records it too, with the calculation as it is.
    void QuitterOuArreterEnManche()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        const auto repondreALaQuestion = [](const QString &bouton) {
            QTimer::singleShot(0, [bouton] {
                auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(question && question->objectName() == "QuitterPendantManche");
                for (QAbstractButton *b : question->buttons())
                    if (b->text().remove('&') == bouton)
                        b->click();
            });
        };

        fenetre.ChoisirDonne({{1, 2, 3, 4, 5, 6}, 120});
        fenetre.NouvelleManche();
        repondreALaQuestion("Continuer la manche");
        QVERIFY(!fenetre.close());
        QVERIFY(fenetre.isVisible());
        QVERIFY(fenetre.LHistorique().Parties().isEmpty());

        horloge.Avancer(4000);
        fenetre.Arreter();
        QCOMPARE(fenetre.findChild<QLabel *>("TitreFin")->text(), QString("Manche arrêtée"));
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QCOMPARE(fenetre.LHistorique().Parties()[0].TempsMs, 4000);

        fenetre.NouvelleManche();
        horloge.Avancer(2000);
        repondreALaQuestion("Arrêter et quitter");
        QVERIFY(fenetre.close());
        QCOMPARE(fenetre.LHistorique().Parties().size(), 2);
        QCOMPARE(fenetre.LHistorique().Parties()[1].TempsMs, 2000);
    }
};

QTEST_MAIN(MancheTest)
#include "MancheTest.moc"
