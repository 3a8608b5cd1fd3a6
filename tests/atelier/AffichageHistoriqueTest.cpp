// The history on screen: a narrow panel shows the points and the time without scrolling, at the
// usual font and at half as large again; what a file holds that cannot be read is told, game by
// game; a game kept waiting by another workshop's lock is said, and written when the panel goes;
// the best scores in their dialog; and the window's warnings, which never stop the game.
#include "HorlogeManuelle.h"
#include "atelier/fenetre/FenetreAtelier.h"
#include "atelier/progres/DialogueRecords.h"
#include "atelier/progres/PanneauHistorique.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives the history from storage to screen: games are added or written to a file in a temporary
// folder, loaded through the history, and read back from the table models, labels, message boxes
// and warning signals. Each test builds its own folder and objects; what they share is the French
// locale set at the start, which the expected decimals and month names need. Widgets are found by
// object name, so renaming one breaks its test. Signal spies must come before the call they watch,
// and sizes are measured after the window is exposed.
Partie UnePartie(int points, int seconde)
{
    // The fields in order are the date, the plates, the target, the answer, the points and the
    // time used in milliseconds: 21400 shows as 21,4 s, out of the 30000 set below. The second
    // tells apart games that are otherwise alike, and must stay under 60 for the time to be valid.
    Partie partie {QDateTime(QDate(2026, 12, 16), QTime(2, 15, seconde, 250), Qt::UTC),
        {1, 3, 7, 25, 50, 100}, 423, "50 * 7 = 350\n350 + 75 = 425\n425 - 3 = 422\n422 + 1 = 423",
        points, 21400};
    partie.Indices = 2;
    partie.Valeur = 423;
    partie.DureeMs = 30000;
    return partie;
}

// A failed QVERIFY in a helper marks the test as failed but returns from the helper alone, so the
// caller goes on. The file is closed when the function returns, so the bytes can be read by
// whatever opens it next.
void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

QStringList Entetes(const QAbstractItemModel &modele)
{
    QStringList entetes;
    for (int c = 0; c < modele.columnCount(); ++c)
        entetes << modele.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return entetes;
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data fills the
// rows for the one of the same name, and initTestCase runs first.
class AffichageHistoriqueTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // The panel as wide as beside the answer in a window of 960 pixels: the points and the time
    // are within sight, the long columns after them; at a font half as large again too.
    void PointsEnVueDansUnPanneauEtroit_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
    }
    void PointsEnVueDansUnPanneauEtroit()
    {
        QFETCH(double, echelle);
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        PanneauHistorique panneau(historique);
        QFont police = panneau.font();
        police.setPointSizeF(police.pointSizeF() * echelle);
        panneau.setFont(police);
        historique.Charger();
        // Points 7, 8 and 9 go with seconds 0, 1 and 2, so the latest game is also the one with 9
        // points.
        for (int i = 0; i < 3; ++i)
            QVERIFY(historique.Ajouter(UnePartie(7 + i, i)).Erreur.isEmpty());
        panneau.Actualiser();
        panneau.resize(380, 400);
        panneau.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panneau));

        auto *table = panneau.findChild<QTableView *>("Table");
        const QAbstractItemModel *modele = table->model();
        const QStringList entetes = Entetes(*modele);
        QCOMPARE(entetes,
            (QStringList {"Date", "Points", "Temps", "Niveau", "Indices", "Valeur", "Cible",
                "Tirage", "Réponse"}));
        const int points = int(entetes.indexOf("Points"));
        const int temps = int(entetes.indexOf("Temps"));
        QCOMPARE(modele->rowCount(), 3);
        QCOMPARE(modele->index(0, points).data().toInt(), 9); // the latest first
        QCOMPARE(modele->index(0, temps).data().toString(), QString("21,4 s"));
        const QHeaderView *entete = table->horizontalHeader();
        // The positions below are relative to the viewport, so a table already scrolled sideways
        // could make a far column seem in sight.
        QCOMPARE(table->horizontalScrollBar()->value(), 0);
        for (const int colonne : {points, temps}) {
            // Right edge of the column: one that starts at 120 and is 60 wide ends at 180, and has
            // to be within the viewport, which leaves out any vertical scroll bar.
            const int droite
                = entete->sectionViewportPosition(colonne) + entete->sectionSize(colonne);
            QVERIFY2(droite <= table->viewport()->width(),
                qPrintable(QString("%1 > %2").arg(droite).arg(table->viewport()->width())));
        }

        // What the columns leave out is in each cell's tool tip.
        const QString bulle = modele->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(bulle.contains("jeu de 28 plaques") && bulle.contains("21,4 s sur 30,0 s")
                && bulle.contains("indices : 2 — valeur atteinte : 423")
                && bulle.endsWith("422 + 1 = 423"),
            qPrintable(bulle));
    }

    // The game that cannot be read is named by its position and date, with what is wrong with it
    // and where it went; the table shows the others.
    void PanneauDitQuellePartieEstIllisible()
    {
        QTemporaryDir dossier;
        // %1 is the second and %2 the points. The second has to have two digits, as in 10, 20 and
        // 30, since nothing pads it: 5 would give 02:15:5.250.
        const QByteArray partie = "{\"date\":\"2026-12-16T02:15:%1.250Z\",\"plaques\":[1,3,7,25,"
                                  "50,100],\"cible\":423,\"reponse\":\"\",\"points\":%2,"
                                  "\"temps_ms\":1000}";
        const auto entree = [&](int seconde, int points) {
            return QString(partie).arg(seconde).arg(points).toUtf8();
        };
        // The second of the three games has 11 points. The JSON around it is well formed, so one
        // game is refused and not the whole file.
        Ecrire(dossier.filePath("historique.json"),
            "{\"format\":1,\"parties\":[" + entree(10, 7) + "," + entree(20, 11) + ","
                + entree(30, 5) + "]}");
        Historique historique(dossier.path());
        PanneauHistorique panneau(historique);
        QSignalSpy avertissements(&panneau, &PanneauHistorique::Avertissement);
        panneau.Signaler(historique.Charger());
        panneau.Actualiser();
        QCOMPARE(avertissements.size(), 1);
        const QString texte = avertissements[0][0].toString();
        QVERIFY2(texte.startsWith(QString("Une partie de l'historique « %1 » est illisible : la "
                                          "partie 2 (16 décembre 2026) a 11 points, plus que le "
                                          "maximum de 10. Elle a été mise de côté dans « ")
                                      .arg(dossier.filePath("historique.json"))),
            qPrintable(texte));
        QVERIFY(texte.contains("historique-illisible-"));
        QVERIFY(texte.endsWith("» ; les autres sont gardées."));
        QCOMPARE(panneau.findChild<QTableView *>("Table")->model()->rowCount(), 2);
        QCOMPARE(panneau.findChild<QLabel *>("Resume")->text(),
            QString("Parties : 2 — meilleur score : 7 — moyenne : 6,0"));
    }

    // Another workshop holds the history's lock at the end of a game: the panel says so, and
    // the session writes the game waiting as it goes, when the window closes.
    void PanneauEnregistreEnPartant()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.sqlite");
        {
            // A separate named connection plays the other workshop. Its handles live in this block
            // so that they are gone before the connection is removed; otherwise Qt warns that it
            // is still in use.
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
            autre.setDatabaseName(chemin);
            QVERIFY(autre.open());
            // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would wait for the first
            // write and leave the session free to save.
            QVERIFY(QSqlQuery(autre).exec("BEGIN IMMEDIATE"));
            auto session = std::make_unique<atelier::Session>(nullptr, dossier.path());
            auto panneau = std::make_unique<PanneauHistorique>(session->LHistorique());
            connect(session.get(), &atelier::Session::HistoriqueSignale, panneau.get(),
                &PanneauHistorique::Signaler);
            // Watching starts before the load, so the single warning counted later covers the
            // loading as well as the failed save.
            QSignalSpy avertissements(panneau.get(), &PanneauHistorique::Avertissement);
            session->ChargerHistorique();
            atelier::DemandeManche manche;
            manche.Probleme = {{1, 3, 7, 25, 50, 100}, 423};
            manche.Secondes = 30;
            QVERIFY(session->CommencerManche(manche));
            session->Arreter();
            // The attempt to save ends while events are processed, so it is polled for instead of
            // checked once.
            QTRY_VERIFY(!session->HistoriqueEnAttente());
            QCOMPARE(avertissements.size(), 1);
            QCOMPARE(avertissements[0][0].toString(),
                QString("L'historique n'a pas pu être enregistré dans « %1 » : un autre atelier "
                        "ouvert l'enregistre en ce moment. Les parties non enregistrées restent "
                        "en mémoire et le seront avec la prochaine. La partie continue.")
                    .arg(chemin));
            QCOMPARE(session->LHistorique().Parties().size(), 1); // kept in sight meanwhile
            // The order matters: closing the connection rolls its transaction back and frees the
            // lock, and only then are the panel and the session destroyed, the panel first as it
            // was built on the session's history.
            autre.close();
            panneau.reset();
            session.reset();
        }
        QSqlDatabase::removeDatabase("autre");
        // A new history reads the folder afresh, so the game found was written to disk and not
        // just kept in memory.
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(relu.Parties().size(), 1);
    }

    // The ten best games, read-only, every column whole, the Close button with the focus.
    void MeilleursScores()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        // Points run from 0 to 10 for the first eleven games and the twelfth has 11 % 11 = 0
        // again, so a list of ten drops the two zeros and goes from 10 down to 1. All have level
        // 5, to fall in the same list.
        for (int i = 0; i < 12; ++i) {
            Partie partie = UnePartie(i % 11, i);
            partie.Niveau = 5;
            QVERIFY(historique.Ajouter(partie).Erreur.isEmpty());
        }
        DialogueRecords dialogue(historique);
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogue));
        auto *tableau = dialogue.findChild<QTableView *>("TableRecords");
        const QHeaderView *entete = tableau->horizontalHeader();
        const int derniere = entete->count() - 1;
        QVERIFY(entete->sectionSize(derniere) > 0);
        // If the last column ends within the viewport, those before it do too.
        QVERIFY2(entete->sectionViewportPosition(derniere) + entete->sectionSize(derniere)
                <= tableau->viewport()->width(),
            qPrintable(QString("%1 + %2 > %3 (dialog %4)")
                           .arg(entete->sectionViewportPosition(derniere))
                           .arg(entete->sectionSize(derniere))
                           .arg(tableau->viewport()->width())
                           .arg(dialogue.width())));

        auto *table = dialogue.findChild<QTableView *>("TableRecords");
        const QAbstractItemModel *modele = table->model();
        const QStringList entetes = Entetes(*modele);
        QCOMPARE(entetes, (QStringList {"Date", "Points", "Temps", "Tirage", "Cible", "Niveau"}));
        QCOMPARE(modele->rowCount(), DialogueRecords::NbRecords);
        QList<int> points;
        for (int r = 0; r < modele->rowCount(); ++r)
            points << modele->index(r, 1).data().toInt();
        QCOMPARE(points, (QList<int> {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(modele->index(0, 3).data().toString(), QString("1 3 7 25 50 100"));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!table->accessibleName().isEmpty());

        auto *fermer = dialogue.findChild<QPushButton *>("BoutonFermer");
        QVERIFY(!fermer->accessibleName().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), fermer);
        QTest::keyClick(fermer, Qt::Key_Space);
        QVERIFY(!dialogue.isVisible());
        QCOMPARE(dialogue.result(), int(QDialog::Rejected));
    }

    void MeilleursScoresSansPartie()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        DialogueRecords dialogue(historique);
        QCOMPARE(dialogue.findChild<QTableView *>("TableRecords")->model()->rowCount(), 0);
        // Without a game to take the level from, the dialog opens at level 1. The ampersand marks
        // the label's keyboard shortcut and stays in text().
        QCOMPARE(dialogue.findChild<QLabel *>("ExplicationRecords")->text(),
            QString("Aucune &partie chronométrée du niveau 1 — facile jouée jusqu'ici."));
    }

    // Each level has its ten best games: the most points, then the shortest time, then the
    // earliest. There is no list of every level, where quick easy games would lead; a game of
    // unknown level is in none. The dialog opens at the last game's level.
    void MeilleursScoresParNiveau()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        const auto ajouter
            = [&](int minute, int points, qint64 tempsMs, std::optional<int> niveau) {
                  Partie partie = UnePartie(points, 0);
                  partie.Date.setTime(QTime(2, minute));
                  partie.TempsMs = tempsMs;
                  partie.Niveau = niveau;
                  QVERIFY(historique.Ajouter(partie).Erreur.isEmpty());
              };
        // Eleven games for ten places: the one with 0 points, at minute 20, has to drop out.
        for (int i = 0; i <= 10; ++i)
            ajouter(20 + i, i, 30000, 1);
        // The order expected at level 2: minute 04 leads with 10 points although it took 30 s, 02
        // and 03 tie at 8 points and 15 s and go by date, 01 follows with 20 s, and 40 closes with
        // 5 points.
        ajouter(1, 8, 20000, 2);
        ajouter(2, 8, 15000, 2);
        ajouter(3, 8, 15000, 2);
        ajouter(4, 10, 30000, 2);
        ajouter(5, 5, 30000, 3);
        // Ten points in one second would lead any list that let in a game of unknown level.
        ajouter(6, 10, 1000, std::nullopt);
        ajouter(40, 5, 30000, 2);
        // The latest game has no level, so the opening level comes from the one before it, level
        // 2.
        ajouter(41, 10, 1000, std::nullopt);
        DialogueRecords dialogue(historique);

        auto *niveaux = dialogue.findChild<QComboBox *>("NiveauxRecords");
        QCOMPARE(niveaux->count(), 5);
        QCOMPARE(niveaux->itemText(1), QString("2 — abordable"));
        QCOMPARE(niveaux->currentIndex(), 1);
        // Fetched once and read again after each change of level, so the dialog has to refill this
        // model and not replace it.
        const QAbstractItemModel *modele
            = dialogue.findChild<QTableView *>("TableRecords")->model();
        const auto colonne = [&](int c) {
            QStringList textes;
            for (int r = 0; r < modele->rowCount(); ++r)
                textes << modele->index(r, c).data().toString();
            return textes;
        };
        const auto minutes = [&] {
            QStringList fins;
            for (const QString &date : colonne(0))
                fins << date.right(2);
            return fins;
        };
        QCOMPARE(minutes(), (QStringList {"04", "02", "03", "01", "40"}));
        QCOMPARE(colonne(5), QStringList(5, "2"));
        QCOMPARE(dialogue.findChild<QLabel *>("ExplicationRecords")->text(),
            QString("Les 5 meilleures &parties chronométrées du niveau 2 — abordable : le plus de "
                    "points, puis le moins de temps."));
        niveaux->setCurrentIndex(0);
        QCOMPARE(colonne(1), (QStringList {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
        QVERIFY(!colonne(5).contains("—"));
        niveaux->setCurrentIndex(3);
        QCOMPARE(modele->rowCount(), 0);
        QCOMPARE(dialogue.findChild<QLabel *>("ExplicationRecords")->text(),
            QString("Aucune &partie chronométrée du niveau 4 — difficile jouée jusqu'ici."));
    }

    // The window reports a damaged history at start-up without stopping.
    void FenetreAvertitDuFichierAbime()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("historique.json"), "pas du JSON");
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.show();
        QMessageBox *boite = nullptr;
        // The search is repeated until the box exists, as the warning may come once events are
        // processed; being visible is then awaited separately.
        QTRY_VERIFY((boite = fenetre.findChild<QMessageBox *>("Avertissement")) != nullptr);
        QTRY_VERIFY(boite->isVisible());
        QVERIFY(!boite->isModal());
        QVERIFY(boite->text().contains("a été mis de côté sous le nom"));
        QVERIFY(boite->text().contains("historique-illisible-"));
        QVERIFY(fenetre.statusBar()->currentMessage().contains("historique-illisible-"));
    }

    // A round ends in a folder that cannot be written: the message, and the game goes on.
    void FenetreAvertitSiLEcritureEchoue()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("fichier"), "x");
        // Declared before the window, which is handed its address, so that it is destroyed after
        // it.
        HorlogeManuelle horloge;
        // The path runs through a regular file, so the folder cannot be created whatever the
        // user's rights; a read-only folder would not stop an administrator.
        FenetreAtelier fenetre(&horloge, dossier.filePath("fichier/calcivore"));
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
        // The round's whole 30 seconds pass at once, which ends it and triggers the save.
        horloge.Avancer(30000);
        QMessageBox *boite = nullptr;
        QTRY_VERIFY((boite = fenetre.findChild<QMessageBox *>("Avertissement")) != nullptr);
        QVERIFY(boite->text().contains("n'a pas pu être enregistré"));
        QVERIFY(boite->text().contains("restent en mémoire"));
        QVERIFY(boite->text().endsWith("La partie continue."));
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QTest::keyClick(&fenetre, Qt::Key_N, Qt::ControlModifier);
        horloge.Avancer(1000);
        // 30 - 1 = 29 seconds left: the new round is really counting down.
        QCOMPARE(fenetre.findChild<QLabel *>("Compte")->text(), QString("29"));
    }
};

QTEST_MAIN(AffichageHistoriqueTest)
#include "AffichageHistoriqueTest.moc"
