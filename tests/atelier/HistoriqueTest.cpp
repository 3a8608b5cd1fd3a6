// The history file: written whole and atomically, read back, a damaged file set aside under a new
// name and reported, a folder that cannot be written reported while the game goes on.
#include "atelier/FenetreAtelier.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Partie UnePartie(int points)
{
    return {QDateTime(QDate(2026, 12, 16), QTime(2, 15, 30, 250), Qt::UTC), {1, 3, 7, 25, 50, 100},
        423, "50 * 7 = 350\n350 + 75", points, 21400};
}

void Ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

QByteArray Lire(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

class HistoriqueTest : public QObject
{
    Q_OBJECT

private slots:
    void EcritEtRelit()
    {
        QTemporaryDir dossier;
        const QString sousDossier = dossier.filePath("donnees/calcivore"); // made when needed
        Historique historique(sousDossier);
        QCOMPARE(historique.Charger().Resultat, Historique::Etat::Nouveau);
        QString erreur;
        QVERIFY(historique.Ajouter(UnePartie(7), &erreur));
        QVERIFY(historique.Ajouter(UnePartie(10), &erreur));
        // Nothing but the file itself: the temporary file of the atomic write is gone.
        QCOMPARE(QDir(sousDossier).entryList(QDir::Files), QStringList {"historique.json"});

        Historique relu(sousDossier);
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(relu.Parties().size(), 2);
        const Partie &partie = relu.Parties()[0];
        QCOMPARE(partie.Date, UnePartie(7).Date);
        QCOMPARE(partie.Plaques, UnePartie(7).Plaques);
        QCOMPARE(partie.Cible, 423);
        QCOMPARE(partie.Reponse, UnePartie(7).Reponse);
        QCOMPARE(partie.TempsMs, 21400);
        QCOMPARE(relu.MeilleurScore(), 10);
        QCOMPARE(relu.ScoreMoyen(), 8.5);
    }

    void FichierAbimeMisDeCote_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::newRow("pas du JSON") << QByteArray("{\"format\":1,\"parties\":[{\"da");
        QTest::newRow("autre format") << QByteArray("{\"format\":2,\"parties\":[]}");
        QTest::newRow("tirage impossible")
            << QByteArray("{\"format\":1,\"parties\":[{\"date\":\"2026-12-16T02:15:30.250Z\","
                          "\"plaques\":[7,7,7,25,50,100],\"cible\":423,\"reponse\":\"\","
                          "\"points\":0,\"temps_ms\":1000}]}");
    }
    void FichierAbimeMisDeCote()
    {
        QFETCH(QByteArray, contenu);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.json");
        Ecrire(chemin, contenu);
        Historique historique(dossier.path());
        const Historique::Chargement chargement = historique.Charger();
        QCOMPARE(chargement.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(!chargement.Raison.isEmpty());
        QVERIFY(chargement.Detail.contains("historique-illisible-"));
        QCOMPARE(Lire(chargement.Detail), contenu);
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(historique.Parties().isEmpty());

        // The new history starts beside it; a second damaged file gets another name.
        QVERIFY(historique.Ajouter(UnePartie(5), nullptr));
        QCOMPARE(Lire(chargement.Detail), contenu);
        Ecrire(chemin, contenu);
        const Historique::Chargement second = Historique(dossier.path()).Charger();
        QCOMPARE(second.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(second.Detail != chargement.Detail);
        QCOMPARE(Lire(chargement.Detail), contenu);
    }

    // A folder that cannot be made (its parent is a file, which holds even for root): the game
    // is kept in memory and the reason given.
    void DossierInutilisable()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("fichier"), "x");
        Historique historique(dossier.filePath("fichier/calcivore"));
        QCOMPARE(historique.Charger().Resultat, Historique::Etat::Nouveau);
        QString erreur;
        QVERIFY(!historique.Ajouter(UnePartie(10), &erreur));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(historique.Parties().size(), 1);
    }

    // The window reports a damaged history at start-up without stopping.
    void FenetreAvertitDuFichierAbime()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("historique.json"), "pas du JSON");
        FenetreAtelier fenetre(nullptr, dossier.path());
        fenetre.show();
        QMessageBox *boite = nullptr;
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
        HorlogeManuelle horloge;
        FenetreAtelier fenetre(&horloge, dossier.filePath("fichier/calcivore"));
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QTest::keyClick(&fenetre, Qt::Key_T, Qt::ControlModifier);
        horloge.Avancer(30000);
        QMessageBox *boite = nullptr;
        QTRY_VERIFY((boite = fenetre.findChild<QMessageBox *>("Avertissement")) != nullptr);
        QVERIFY(boite->text().contains("n'a pas pu être enregistré"));
        QVERIFY(boite->text().endsWith("La partie continue."));
        QCOMPARE(fenetre.LHistorique().Parties().size(), 1);
        QTest::keyClick(&fenetre, Qt::Key_T, Qt::ControlModifier);
        horloge.Avancer(1000);
        QCOMPARE(fenetre.findChild<QLabel *>("Compte")->text(), QString("29"));
    }
};

QTEST_MAIN(HistoriqueTest)
#include "HistoriqueTest.moc"
