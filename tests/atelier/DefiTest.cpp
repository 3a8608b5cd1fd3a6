// The daily challenge: its puzzles for pinned dates, the draws by level, the results the history
// keeps, the text shared, and the challenge played in the window.
#include "atelier/session/Defi.h"
#include "HorlogeManuelle.h"
#include "analyse/Difficulte.h"
#include "analyse/Serie.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/session/ResultatsDefi.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace atelier;

namespace {

// Builds a history entry as a finished challenge round would leave it. An invalid date with puzzle
// number 0 stands for an ordinary round, which is how the results test gets an entry that must not
// count.
Partie MancheDuDefi(QDate defi, int epreuve, int points, qint64 tempsMs, QDateTime date)
{
    // Plates, target and answer are the same for each entry. Points and time come from the
    // arguments and are not worked out from the answer, so a test can pair 400 against 999 with 10
    // points.
    Partie partie {date, {1, 2, 3, 4, 25, 100}, 999, "100 * 4 = 400", points, tempsMs};
    partie.Defi = defi;
    partie.Epreuve = epreuve;
    return partie;
}

} // namespace

class DefiTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The expected texts hold French day names and decimal
    // commas, such as "jeudi 17 décembre 2026" and "23,4 s", so the default locale must not depend
    // on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // The rule of a date is fixed: the same puzzles on every machine, of levels 2, 3 and 4.
    void PuzzlesDesDatesFixes_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<Donne>>("attendues");
        // Each row lists the date's puzzles in playing order, one for each entry of NiveauxDefi. A
        // change to how puzzles are drawn from a date shows up here as a mismatch.
        QTest::newRow("17 décembre 2026")
            << QDate(2026, 12, 17)
            << QList<Donne> {{{2, 5, 9, 25, 25, 75}, 672}, {{1, 3, 4, 9, 10, 100}, 530},
                   {{2, 4, 5, 10, 75, 100}, 626}};
        QTest::newRow("1er janvier 2027")
            << QDate(2027, 1, 1)
            << QList<Donne> {{{1, 4, 5, 8, 75, 100}, 615}, {{1, 2, 4, 6, 9, 10}, 882},
                   {{6, 6, 7, 75, 100, 100}, 646}};
        QTest::newRow("29 février 2028")
            << QDate(2028, 2, 29)
            << QList<Donne> {{{2, 3, 3, 6, 25, 50}, 291}, {{1, 3, 7, 8, 10, 100}, 205},
                   {{1, 3, 6, 9, 75, 75}, 365}};
    }
    void PuzzlesDesDatesFixes()
    {
        QFETCH(QDate, date);
        QFETCH(QList<Donne>, attendues);
        const auto defi = DefiDuJour(date.year(), date.month(), date.day());
        for (std::size_t i = 0; i < defi.size(); ++i) {
            QCOMPARE(defi[i].Probleme, attendues[qsizetype(i)]);
            QCOMPARE(defi[i].Niveau, NiveauxDefi[i]);
            // The level is worked out again from the plates and the target, so a puzzle that
            // merely carries the right label does not pass.
            QCOMPARE(
                analyse::EvaluerDifficulte(defi[i].Probleme.Plaques, defi[i].Probleme.Cible).Niveau,
                NiveauxDefi[i]);
        }
        // addDays crosses month ends and leap days: 29 February 2028 gives 1 March 2028. Only the
        // first puzzle of the two days is compared.
        const auto lendemain = date.addDays(1);
        QVERIFY(DefiDuJour(lendemain.year(), lendemain.month(), lendemain.day())[0].Probleme
            != defi[0].Probleme);
    }

    void TirerDuNiveauDonneCeNiveau()
    {
        // A fixed seed gives the same number sequence on each run. The loops share this one
        // generator, so changing their order or their counts changes the draws that follow.
        std::mt19937 generateur(3);
        for (const jeu::Jeu regle : {jeu::Jeu::Plaques28, jeu::Jeu::Plaques24})
            for (int niveau = analyse::NiveauFacile; niveau <= analyse::NiveauExpert; ++niveau)
                for (int i = 0; i < 5; ++i) {
                    const Donne donne = TirerDuNiveau(generateur, regle, GrandesAuHasard, niveau);
                    QVERIFY(jeu::TiragePossible(donne.Plaques, regle));
                    // The rule is passed here too, so the draw is judged under the rule it was
                    // made for.
                    QCOMPARE(analyse::EvaluerDifficulte(donne.Plaques, donne.Cible, regle).Niveau,
                        niveau);
                }
    }

    // The first round of each puzzle counts; other dates and other rounds are not the challenge's.
    // The text shared says the date, each puzzle's points and time, and nothing of the puzzles.
    void ResultatsEtTexteAPartager()
    {
        const QDate jour(2026, 12, 17);
        const QDateTime t(jour, QTime(8, 0), Qt::UTC);
        // In order: the day before, puzzle 1 of the day, an ordinary round, puzzle 2, then puzzle
        // 1 again. Only the second and fourth entries should count.
        QList<Partie> parties {MancheDuDefi(jour.addDays(-1), 1, 3, 5000, t.addDays(-1)),
            MancheDuDefi(jour, 1, 10, 23400, t), MancheDuDefi({}, 0, 7, 1000, t.addSecs(10)),
            MancheDuDefi(jour, 2, 7, 41000, t.addSecs(100)),
            MancheDuDefi(jour, 1, 0, 60000, t.addSecs(200))};
        parties[2].Epreuve = 0;
        const ResultatsDefi resultats(parties, jour);
        // The result is an index from 0: with puzzles 1 and 2 played, 2 points to the third
        // puzzle.
        QCOMPARE(resultats.Suivante(), 2);
        QVERIFY(!resultats.Fini());
        // 10 + 7 = 17. Counting the ordinary round would give 24, and counting the day before
        // would give 20.
        QCOMPARE(resultats.Points(), 17);
        // The times add up as 23.4 + 41.0 = 64.4 s; the replay's 60 s is left out. The puzzle not
        // played adds no time but still counts in the 30 points possible.
        QCOMPARE(resultats.TexteAPartager(),
            QString("Calcivore — défi du jeudi 17 décembre 2026\n"
                    "Épreuve 1 (abordable) : 10 points en 23,4 s\n"
                    "Épreuve 2 (moyen) : 7 points en 41,0 s\n"
                    "Épreuve 3 (difficile) : pas jouée\n"
                    "Total : 17 points sur 30 en 64,4 s"));
        parties << MancheDuDefi(jour, 3, 1, 60000, t.addSecs(300));
        QVERIFY(ResultatsDefi(parties, jour).Fini());
        QVERIFY(ResultatsDefi(parties, jour).TexteAPartager().contains("1 point en 60,0 s"));
    }

    // In the window: the first puzzle is played once for the score, recorded as it opens, at 60 s,
    // its level and code on the end screen; a replay is neither recorded nor scored.
    void DefiDansLaFenetre()
    {
        // The history goes to a temporary folder, apart from the player's own. Folder and clock
        // are declared before the window, so they are destroyed after it and outlive its use of
        // them.
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        const QDate jour = QDate::currentDate();
        const auto defi = DefiDuJour(jour.year(), jour.month(), jour.day());

        // Shared with the queued callback, which fills the list while the dialog is open; the test
        // reads it once JouerDefi has returned.
        auto boutons = std::make_shared<QStringList>();
        const auto cliquer = [boutons](const char *bouton) {
            // JouerDefi does not return until its modal dialog is done with, so the click is
            // queued before the call and runs inside the dialog's event loop.
            QTimer::singleShot(0, [bouton, boutons] {
                QWidget *dialogue = QApplication::activeModalWidget();
                QVERIFY(dialogue && dialogue->objectName() == "DialogueDefi");
                boutons->clear();
                for (int i = 1; i <= NbEpreuves; ++i) {
                    auto *b = dialogue->findChild<QPushButton *>(
                        QStringLiteral("BoutonEpreuve%1").arg(i));
                    *boutons << b->text() + (b->isEnabled() ? "" : " (fermé)");
                }
                // The click comes last, so the labels gathered above show the card as it opened.
                dialogue->findChild<QPushButton *>(bouton)->click();
            });
        };
        cliquer("BoutonEpreuve1");
        fenetre.JouerDefi();
        QCOMPARE(*boutons, (QStringList {"Jouer", "Jouer (fermé)", "Jouer (fermé)"}));
        QCOMPARE(fenetre.DonneCourante(), defi[0].Probleme);
        // Opened, it is played: in the history from the start, and the card says so.
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QCOMPARE(fenetre.LHistorique().Parties().first().Epreuve, 1);
        // Joue counts puzzles from 0, while Epreuve in the history counts from 1.
        QVERIFY(ResultatsDefi(fenetre.LHistorique().Parties(), jour).Joue(0));
        horloge.Avancer(59999);
        horloge.Avancer(1);
        QVERIFY(!fenetre.LaSession().MancheEnCours());
        // Still one entry: the end of the round completes the one recorded at the opening instead
        // of adding another.
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        const Partie partie = fenetre.LHistorique().Parties().first();
        QCOMPARE(partie.Defi, jour);
        QCOMPARE(partie.Epreuve, 1);
        QCOMPARE(partie.Niveau, NiveauxDefi[0]);
        QCOMPARE(partie.DureeMs, 60000);
        const QString probleme = fenetre.findChild<QLabel *>("ProblemeFin")->text();
        QVERIFY2(probleme.contains("Défi du jour : épreuve 1 sur 3")
                && probleme.contains("Code " + CodePartie(partie)),
            qPrintable(probleme));
        // isHidden reads the button's own state; isVisible would also need its parents to be on
        // screen.
        QVERIFY(!fenetre.findChild<QPushButton *>("BoutonSuiteDefi")->isHidden());
        QCOMPARE(fenetre.ScoreSession(), 0);

        cliquer("BoutonEpreuve1");
        fenetre.JouerDefi();
        QCOMPARE(*boutons, (QStringList {"Rejouer", "Jouer", "Jouer (fermé)"}));
        QCOMPARE(fenetre.DonneCourante(), defi[0].Probleme);
        fenetre.Arreter();
        // The replay leaves the history at one entry, yet playing puzzle 1 has opened puzzle 2 on
        // the card.
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QVERIFY(fenetre.findChild<QLabel *>("ProblemeFin")->text().contains("rejouée, sans score"));

        cliquer("BoutonEpreuve2");
        fenetre.JouerDefi();
        QCOMPARE(fenetre.DonneCourante(), defi[1].Probleme);
        fenetre.Arreter();
        QCOMPARE(fenetre.LHistorique().Parties().size(), 2);
        QCOMPARE(fenetre.LHistorique().Parties().last().Epreuve, 2);

        // The share button copies the result, without the puzzles.
        QTimer::singleShot(0, [] {
            QWidget *dialogue = QApplication::activeModalWidget();
            QVERIFY(dialogue);
            dialogue->findChild<QPushButton *>("BoutonPartager")->click();
            // Closing without choosing a puzzle lets JouerDefi return with no new round started.
            dialogue->close();
        });
        fenetre.JouerDefi();
        const QString texte = QGuiApplication::clipboard()->text();
        // Puzzle 1 keeps its first result, 0 points in the full 60 s, although its replay was
        // stopped at once.
        QVERIFY2(texte.contains("Épreuve 1 (abordable) : 0 point en 60,0 s")
                && texte.contains("Épreuve 3 (difficile) : pas jouée"),
            qPrintable(texte));
        QVERIFY(!texte.contains(QString::number(defi[0].Probleme.Cible)));
    }

    // A series played the challenge's way: its card refuses a code that does not check and says
    // why, creates one, plays its next puzzle for the score, remembers it for the next time; the
    // round's end names the series and leads back to it.
    void SerieDansLaFenetre()
    {
        QTemporaryDir dossier;
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.path());
        auto code = std::make_shared<QString>();
        QTimer::singleShot(0, [code] {
            QWidget *dialogue = QApplication::activeModalWidget();
            QVERIFY(dialogue && dialogue->objectName() == "DialogueSerie");
            auto *saisie = dialogue->findChild<QLineEdit *>("CodeSerie");
            auto *suivante = dialogue->findChild<QPushButton *>("BoutonEpreuveSuivante");
            // Setting the text updates the card at once, so the button and the explanation can be
            // checked on the next lines.
            saisie->setText("ABC");
            QVERIFY(!suivante->isEnabled());
            QVERIFY(dialogue->findChild<QLabel *>("ExplicationSerie")->text().contains("« ABC »"));
            dialogue->findChild<QSpinBox *>("NombreSerie")->setValue(5);
            // Creating a series writes its code into the input field, where the test picks it up
            // for later.
            dialogue->findChild<QPushButton *>("BoutonCreerSerie")->click();
            *code = saisie->text();
            QCOMPARE(dialogue->findChild<QListWidget *>("EpreuvesSerie")->count(), 5);
            QVERIFY(suivante->isEnabled());
            suivante->click();
        });
        fenetre.JouerSerie();
        // Keeps processing events until the round runs, up to a time limit, so a start that comes
        // slightly after the call is accepted.
        QTRY_VERIFY(fenetre.LaSession().MancheEnCours());
        const auto lus = analyse::DecoderSerie(code->toStdString());
        QVERIFY(std::holds_alternative<analyse::ParametresSerie>(lus));
        // The expected puzzles are rebuilt from the code alone, which shows that the code is
        // enough to find the whole series again. The check above must come first, as std::get
        // throws if decoding gave something else.
        const auto epreuves
            = analyse::EpreuvesDe(analyse::SerieDe(std::get<analyse::ParametresSerie>(lus)));
        QCOMPARE(fenetre.DonneCourante(), epreuves[0].Probleme);
        QCOMPARE(fenetre.LaSession().LaManche().Duree(), qint64(60000));
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        fenetre.Arreter();
        QCOMPARE(fenetre.LHistorique().Parties().first().Serie, *code);
        QVERIFY(fenetre.findChild<QLabel *>("ProblemeFin")
                    ->text()
                    .contains(QString("Série %1 : épreuve 1").arg(*code)));
        QVERIFY(!fenetre.findChild<QPushButton *>("BoutonSuiteSerie")->isHidden());
        // Only the way back to the series is offered, not the one to the daily challenge.
        QVERIFY(fenetre.findChild<QPushButton *>("BoutonSuiteDefi")->isHidden());

        // The card opens on the same series, at its next puzzle.
        QTimer::singleShot(0, [] {
            QWidget *dialogue = QApplication::activeModalWidget();
            QVERIFY(dialogue);
            // No code is typed this time: the card must already hold the series and have moved on
            // to puzzle 2, which is epreuves[1].
            dialogue->findChild<QPushButton *>("BoutonEpreuveSuivante")->click();
        });
        fenetre.JouerSerie();
        QCOMPARE(fenetre.DonneCourante(), epreuves[1].Probleme);
        fenetre.Arreter();
        QCOMPARE(fenetre.LHistorique().Parties().last().Epreuve, 2);
    }
};

// These tests open widgets and use the clipboard, so they need a full QApplication, not the
// GUI-less main.
QTEST_MAIN(DefiTest)
#include "DefiTest.moc"
