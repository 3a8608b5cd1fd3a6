// The history on its worker thread: the requests return at once and are answered in the order
// they were made, each answer with every game known; destroying the service writes what was
// asked, the games another workshop's lock kept waiting too. QtCore alone.
#include "atelier/session/ServiceHistorique.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The second serves as the game's mark: it goes into the date, where Secondes reads it back, so
// each test can name its games by small numbers. It must stay within 0 to 59, or the QTime is
// invalid. No Id is given here.
Partie UnePartie(int seconde)
{
    return {QDateTime(QDate(2026, 12, 16), QTime(2, 15, seconde, 250), Qt::UTC),
        {1, 3, 7, 25, 50, 100}, 423, "50 * 7 = 350\n350 + 75", seconde % 11, 21400};
}

QList<int> Secondes(const QList<Partie> &parties)
{
    QList<int> secondes;
    for (const Partie &partie : parties)
        secondes << partie.Date.time().second();
    return secondes;
}

// Reads the folder through a separate Historique, loaded on the calling thread, so the result
// shows what was written and not what the service holds in memory.
QList<int> Relues(const QString &dossier)
{
    Historique historique(dossier);
    historique.Charger();
    return Secondes(historique.Parties());
}

} // namespace

class ServiceHistoriqueTest : public QObject
{
    Q_OBJECT

private slots:
    void ReponsesDansLOrdre()
    {
        QTemporaryDir dossier;
        ServiceHistorique service(dossier.path());
        QStringList recus;
        QList<QList<int>> listes;
        QList<int> ajoutees;
        QThread *fil = nullptr;
        // With this as context, the lambda runs on the test's thread whichever thread emits, so
        // the captured lists need no lock.
        connect(&service, &ServiceHistorique::Lu, this,
            [&](const QList<Partie> &parties, const Historique::Bilan &bilan) {
                recus << "Lu";
                listes << Secondes(parties);
                QCOMPARE(bilan.Resultat, Historique::Etat::Nouveau);
                fil = QThread::currentThread();
            });
        connect(&service, &ServiceHistorique::Ajoutee, this,
            [&](const Partie &partie, const QList<Partie> &parties,
                const Historique::Bilan &bilan) {
                recus << "Ajoutee";
                ajoutees << partie.Date.time().second();
                listes << Secondes(parties);
                QVERIFY(!partie.Id.isEmpty());
                QCOMPARE(parties.last().Id, partie.Id);
                QCOMPARE(bilan.Erreur, QString());
            });
        QHash<QString, Historique::Evaluation> niveaux;
        connect(&service, &ServiceHistorique::Completee, this,
            [&](const QList<Partie> &parties, const Historique::Bilan &bilan) {
                // Adds nothing to listes, which therefore ends with six entries while recus has
                // eight.
                recus << "Completee";
                QCOMPARE(bilan.Erreur, QString());
                QCOMPARE(parties.first().Niveau, std::optional<int>(3));
            });
        connect(&service, &ServiceHistorique::Exporte, this,
            [&](const QString &, const QString &erreur) {
                recus << "Exporte";
                QCOMPARE(erreur, QString());
            });

        service.Charger();
        Partie premiere = UnePartie(1);
        // An Id chosen here lets Completer name the game below, before any answer has come back.
        premiere.Id = "premiere";
        service.Ajouter(premiere);
        for (int seconde = 2; seconde <= 5; ++seconde)
            service.Ajouter(UnePartie(seconde));
        service.Completer({{"premiere", {3, 0}}});
        service.Exporter(dossier.filePath("export.json"));
        // Nothing is answered before the interface thread's events are handled.
        QVERIFY(recus.isEmpty());

        // One Lu, five Ajoutee, one Completee and one Exporte make eight; the wait runs the event
        // loop that delivers them.
        QTRY_COMPARE(recus.size(), 8);
        QCOMPARE(recus,
            (QStringList {"Lu", "Ajoutee", "Ajoutee", "Ajoutee", "Ajoutee", "Ajoutee", "Completee",
                "Exporte"}));
        QCOMPARE(ajoutees, (QList<int> {1, 2, 3, 4, 5}));
        // Each answer carries the list as it stood after its own request: the third one holds {1,
        // 2}, although five games had been asked for by then.
        QCOMPARE(listes,
            (QList<QList<int>> {{}, {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}}));
        QCOMPARE(fil, QThread::currentThread()); // answered on the service's thread
        QVERIFY(QFile::exists(dossier.filePath("export.json")));
        // The service is still alive here, so the games are written by the time they are answered,
        // not only on closing.
        QCOMPARE(Relues(dossier.path()), (QList<int> {1, 2, 3, 4, 5}));
    }

    // Destroyed at once, without its answers: what was asked is written all the same.
    void FermetureSansAttendre()
    {
        QTemporaryDir dossier;
        {
            // The inner block destroys the service before the folder is read again; no event loop
            // runs in between.
            ServiceHistorique service(dossier.path());
            service.Charger();
            for (int seconde = 1; seconde <= 3; ++seconde)
                service.Ajouter(UnePartie(seconde));
        }
        QCOMPARE(Relues(dossier.path()), (QList<int> {1, 2, 3}));
    }

    // Another workshop holds the lock: the game is answered as waiting, and written when the
    // service closes.
    void FermetureEcritCeQuiAttend()
    {
        QTemporaryDir dossier;
        {
            QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre");
            autre.setDatabaseName(dossier.filePath("historique.sqlite"));
            QVERIFY(autre.open());
            // IMMEDIATE takes SQLite's write lock at once; a plain BEGIN would take none until a
            // first write.
            QVERIFY(QSqlQuery(autre).exec("BEGIN IMMEDIATE"));
            ServiceHistorique service(dossier.path());
            QString erreur;
            bool repondu = false;
            connect(&service, &ServiceHistorique::Ajoutee, this,
                [&](const Partie &, const QList<Partie> &parties, const Historique::Bilan &bilan) {
                    erreur = bilan.Erreur;
                    // The waiting game is already in the list, though not yet written.
                    QCOMPARE(parties.size(), 1);
                    repondu = true;
                });
            service.Ajouter(UnePartie(7));
            // The lock must be held until this answer, or the first write could succeed and
            // nothing would wait.
            QTRY_VERIFY(repondu);
            QCOMPARE(erreur, QString("un autre atelier ouvert l'enregistre en ce moment"));
            // Closing drops the lock before the block's end destroys the service. Left to the
            // destructors, the service would go first, with the file still locked.
            autre.close();
        }
        // Outside the block, because Qt wants no QSqlDatabase copy left when a connection is
        // removed.
        QSqlDatabase::removeDatabase("autre");
        QCOMPARE(Relues(dossier.path()), QList<int> {7});
    }
};

QTEST_GUILESS_MAIN(ServiceHistoriqueTest)
#include "ServiceHistoriqueTest.moc"
