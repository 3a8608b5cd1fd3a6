// The history file: written whole, compactly and atomically, read back, a damaged file or anything
// but a file set aside under a new name and reported, a folder or a write that fails reported
// while the game goes on.
#include "HorlogeManuelle.h"
#include "atelier/FenetreAtelier.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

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
        // Written compactly: a long history stays as small as its games.
        QVERIFY(!Lire(QDir(sousDossier).filePath("historique.json")).contains('\n'));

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

    // What stands in the history's place and is no file to read: it is set aside at once, without
    // being opened (a pipe would wait for a writer, a device never end), and reported.
    void FichierSpecialMisDeCote_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("named pipe") << "tube";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "dossier";
        QTest::newRow("beyond the size bound") << "enorme";
    }
    void FichierSpecialMisDeCote()
    {
        QFETCH(QString, genre);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.json");
        if (genre == "tube")
            QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        else if (genre == "zero")
            QVERIFY(QFile::link("/dev/zero", chemin));
        else if (genre == "dossier")
            QVERIFY(QDir().mkdir(chemin));
        else {
            QFile fichier(chemin); // sparse: costs no disk
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            QVERIFY(fichier.resize(16 * 1024 * 1024 + 1));
        }
        Historique historique(dossier.path());
        const Historique::Chargement chargement = historique.Charger();
        QCOMPARE(chargement.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(!chargement.Raison.isEmpty());
        QVERIFY(QFileInfo(chargement.Detail).fileName().startsWith("historique-illisible-"));
        QVERIFY(!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink());
        QVERIFY(historique.Ajouter(UnePartie(5), nullptr));
        QCOMPARE(Historique(dossier.path()).Charger().Resultat, Historique::Etat::Charge);
    }

    // A write that fails midway (here past the process's file size limit, which holds even for
    // root) leaves the previous history whole, and says why in French.
    void EcritureInterrompue()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QVERIFY(historique.Ajouter(UnePartie(7), nullptr));
        const QByteArray avant = Lire(dossier.filePath("historique.json"));

        rlimit limite {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        const rlimit reduite {rlim_t(avant.size()), limite.rlim_max};
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &reduite), 0);
        QString erreur;
        const bool ecrit = historique.Ajouter(UnePartie(10), &erreur);
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, signalAvant);

        QVERIFY(!ecrit);
        QCOMPARE(erreur, QString("l'écriture a échoué (le disque est peut-être plein)"));
        QCOMPARE(Lire(dossier.filePath("historique.json")), avant);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList {"historique.json"});
        QCOMPARE(historique.Parties().size(), 2);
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
