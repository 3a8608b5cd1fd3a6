// The history's database: read back with every field; the JSON files of every version merged into
// it, and the export read back; a game written again in its earlier version's place; two
// workshops writing in turn, at once from two processes, the lock
// held, a write cut off by a crash; a damaged JSON file, a damaged database or anything but a file
// set aside under a new name with every game that can be read kept, an unreadable game set aside
// alone, a file cut short keeping its complete games; a folder or a write that fails reported
// while the games stay in memory.
#include "atelier/session/Historique.h"
#include "analyse/Serie.h"
#include "atelier/session/FichierHistorique.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Partie UnePartie(int points, int seconde = 30)
{
    return {QDateTime(QDate(2026, 12, 16), QTime(2, 15, seconde, 250), Qt::UTC),
        {1, 3, 7, 25, 50, 100}, 423, "50 * 7 = 350\n350 + 75", points, 21400};
}

Partie UnePartieNumerotee(int numero)
{
    Partie partie = UnePartie(numero, numero);
    partie.Id = QString::number(numero);
    return partie;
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

// A game as the first files wrote it: no id, none of the later fields.
QJsonObject EntreeAncienne(int seconde)
{
    return QJsonObject {
        {"date", QString("2026-12-16T02:15:%1.250Z").arg(seconde, 2, 10, QChar('0'))},
        {"plaques", QJsonArray {1, 3, 7, 25, 50, 100}}, {"cible", 423}, {"reponse", "50 * 7"},
        {"points", 7}, {"temps_ms", 1000}};
}

QByteArray Fichier(const QJsonArray &parties)
{
    return QJsonDocument(QJsonObject {{"format", 1}, {"parties", parties}}).toJson();
}

QStringList Ids(const QList<Partie> &parties)
{
    QStringList ids;
    for (const Partie &partie : parties)
        ids << partie.Id;
    return ids;
}

// Another program's connection to the database, to hold its lock or write a row of its own.
class Connexion
{
public:
    explicit Connexion(const QString &chemin)
    {
        QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", Nom);
        base.setDatabaseName(chemin);
        base.open();
    }
    ~Connexion()
    {
        QSqlDatabase::database(Nom).close();
        QSqlDatabase::removeDatabase(Nom);
    }
    bool Executer(const QString &requete)
    {
        QSqlQuery q(QSqlDatabase::database(Nom));
        return q.exec(requete);
    }

private:
    const QString Nom = "autre";
};

// The files of the folder, SQLite's own write-ahead journal left aside.
QStringList Fichiers(const QString &dossier)
{
    QStringList fichiers = QDir(dossier).entryList(QDir::Files);
    fichiers.removeIf(
        [](const QString &nom) { return nom.endsWith("-wal") || nom.endsWith("-shm"); });
    return fichiers;
}

QList<int> Secondes(const QList<Partie> &parties)
{
    QList<int> secondes;
    for (const Partie &partie : parties)
        secondes << partie.Date.time().second();
    return secondes;
}

} // namespace

class HistoriqueTest : public QObject
{
    Q_OBJECT

private slots:
    // The games' dates are told the French way, as the workshop does under the C locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void EcritEtRelit()
    {
        QTemporaryDir dossier;
        const QString sousDossier = dossier.filePath("donnees/calcivore"); // made when needed
        Historique historique(sousDossier);
        QCOMPARE(historique.Charger().Resultat, Historique::Etat::Nouveau);
        Partie complete = UnePartie(7);
        complete.Indices = 2;
        complete.Valeur = 420;
        complete.DureeMs = 45000;
        complete.Niveau = 4;
        complete.EcartOptimal = 3;
        complete.Regle = jeu::Jeu::Plaques24;
        complete.Defi = QDate(2026, 12, 16);
        complete.Epreuve = 2;
        QVERIFY(historique.Ajouter(complete).Erreur.isEmpty());
        Partie refusee = UnePartie(0, 40);
        refusee.Reponse.clear();
        QVERIFY(historique.Ajouter(refusee).Erreur.isEmpty());
        // Nothing but the database: no lock file is left.
        QCOMPARE(Fichiers(sousDossier), QStringList {"historique.sqlite"});
        QCOMPARE(historique.Chemin(), QDir(sousDossier).filePath("historique.sqlite"));

        Historique relu(sousDossier);
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(relu.Parties().size(), 2);
        const Partie &partie = relu.Parties()[0];
        QCOMPARE(partie.Date, complete.Date);
        QCOMPARE(partie.Plaques, complete.Plaques);
        QCOMPARE(partie.Cible, 423);
        QCOMPARE(partie.Reponse, complete.Reponse);
        QCOMPARE(partie.TempsMs, 21400);
        QCOMPARE(partie.Indices, 2);
        QCOMPARE(partie.Valeur, std::optional<std::int64_t>(420));
        QCOMPARE(partie.DureeMs, 45000);
        QCOMPARE(partie.Niveau, std::optional<int>(4));
        QCOMPARE(partie.Regle, jeu::Jeu::Plaques24);
        QCOMPARE(partie.EcartOptimal, std::optional<std::int64_t>(3));
        QCOMPARE(partie.Defi, QDate(2026, 12, 16));
        QCOMPARE(partie.Epreuve, 2);
        QVERIFY(!relu.Parties()[1].Defi.isValid());
        QCOMPARE(relu.Parties()[1].Valeur, std::nullopt);
        QCOMPARE(relu.Parties()[1].Niveau, std::nullopt);
        QCOMPARE(Ids(relu.Parties()), Ids(historique.Parties()));
        QVERIFY(!partie.Id.isEmpty() && partie.Id != relu.Parties()[1].Id);
        QCOMPARE(relu.MeilleurScore(), 7);
        QCOMPARE(relu.ScoreMoyen(), 3.5);
    }

    // The export, compact JSON with each game's code for other programs, reads back as the same
    // games, every field, when put in another workshop's folder: it is merged into its database,
    // once however often it is put there.
    void ExportRelu()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.filePath("a"));
        Partie complete = UnePartie(7);
        complete.Indices = 2;
        complete.Valeur = 420;
        complete.DureeMs = 45000;
        complete.Niveau = 4;
        complete.EcartOptimal = 3;
        complete.Regle = jeu::Jeu::Plaques24;
        complete.Defi = QDate(2026, 12, 16);
        complete.Epreuve = 2;
        QVERIFY(historique.Ajouter(complete).Erreur.isEmpty());
        QVERIFY(historique.Ajouter(UnePartie(0, 40)).Erreur.isEmpty());
        const QString exporte = dossier.filePath("b/historique.json");
        QVERIFY(QDir().mkpath(dossier.filePath("b")));
        QCOMPARE(historique.Exporter(exporte), QString());
        const QByteArray octets = Lire(exporte);
        QVERIFY(!octets.contains('\n'));
        QVERIFY(octets.contains("\"code\":\"" + CodePartie(complete).toLatin1() + '"'));

        for (int fois = 0; fois < 2; ++fois) {
            Historique relu(dossier.filePath("b"));
            QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
            QCOMPARE(relu.Parties().size(), 2);
            const Partie &partie = relu.Parties()[0];
            QCOMPARE(partie.Id, historique.Parties()[0].Id);
            QCOMPARE(partie.Date, complete.Date);
            QCOMPARE(partie.Regle, jeu::Jeu::Plaques24);
            QCOMPARE(partie.Plaques, complete.Plaques);
            QCOMPARE(partie.Reponse, complete.Reponse);
            QCOMPARE(partie.Indices, 2);
            QCOMPARE(partie.Valeur, std::optional<std::int64_t>(420));
            QCOMPARE(partie.DureeMs, 45000);
            QCOMPARE(partie.Niveau, std::optional<int>(4));
            QCOMPARE(partie.EcartOptimal, std::optional<std::int64_t>(3));
            QCOMPARE(partie.Defi, QDate(2026, 12, 16));
            QCOMPARE(partie.Epreuve, 2);
            QCOMPARE(Ids(relu.Parties()), Ids(historique.Parties()));
            QVERIFY(!QFile::exists(exporte));
            QVERIFY(QFile::copy(dossier.filePath("b/")
                    + QDir(dossier.filePath("b")).entryList({"historique-importe-*.json"}).first(),
                exporte));
        }
    }

    // A round of a match against the computer keeps its match, the computer's strength, value,
    // calculation and time, through the database and through the export; a round where it found
    // nothing keeps that. A round of a series keeps its code and puzzle.
    void ManchesDeDuel()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.filePath("a"));
        Partie manche = UnePartie(7);
        manche.Valeur = 420;
        manche.Duel = "match-1";
        manche.ManchesDuel = 5;
        manche.Adversaire = 4;
        manche.ValeurAdverse = 423;
        manche.CalculAdverse = "100 + 1 = 101\n101 * 3 = 303";
        manche.TempsAdverseMs = 17250;
        manche.Serie = QString::fromStdString(analyse::CoderSerie({}));
        manche.Epreuve = 4;
        Partie rien = UnePartie(0, 40);
        rien.Duel = "match-1";
        rien.ManchesDuel = 5;
        rien.Adversaire = 4;
        QVERIFY(historique.Ajouter(manche).Erreur.isEmpty());
        QVERIFY(historique.Ajouter(rien).Erreur.isEmpty());
        QVERIFY(historique.Ajouter(UnePartie(3, 50)).Erreur.isEmpty());
        QVERIFY(QDir().mkpath(dossier.filePath("b")));
        QCOMPARE(historique.Exporter(dossier.filePath("b/historique.json")), QString());
        for (const char *sousDossier : {"a", "b"}) {
            Historique relu(dossier.filePath(sousDossier));
            QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
            QCOMPARE(relu.Parties().size(), 3);
            const Partie &lue = relu.Parties()[0];
            QCOMPARE(lue.Duel, manche.Duel);
            QCOMPARE(lue.ManchesDuel, 5);
            QCOMPARE(lue.Adversaire, 4);
            QCOMPARE(lue.ValeurAdverse, std::optional<std::int64_t>(423));
            QCOMPARE(lue.CalculAdverse, manche.CalculAdverse);
            QCOMPARE(lue.TempsAdverseMs, 17250);
            QCOMPARE(lue.Serie, manche.Serie);
            QCOMPARE(lue.Epreuve, 4);
            QCOMPARE(relu.Parties()[1].Duel, rien.Duel);
            QCOMPARE(relu.Parties()[1].ValeurAdverse, std::nullopt);
            QCOMPARE(relu.Parties()[1].CalculAdverse, QString());
            QVERIFY(relu.Parties()[2].Duel.isEmpty());
            QCOMPARE(relu.Parties()[2].Adversaire, 0);
        }
    }

    // A database made before the rounds of a match had columns reads unchanged; the next write
    // adds the columns in place, keeping the format, and its rounds of a match read back.
    void BaseDAvantLesDuels()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.sqlite");
        {
            Connexion ancienne(chemin);
            QVERIFY(ancienne.Executer(
                "CREATE TABLE parties (numero INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL "
                "UNIQUE, date TEXT NOT NULL, jeu INTEGER NOT NULL, plaques TEXT NOT NULL, cible "
                "INTEGER NOT NULL, reponse TEXT NOT NULL, points INTEGER NOT NULL, temps_ms "
                "INTEGER "
                "NOT NULL, indices INTEGER NOT NULL, valeur INTEGER, duree_ms INTEGER NOT NULL, "
                "niveau INTEGER, ecart_optimal INTEGER, defi TEXT, epreuve INTEGER, code TEXT)"));
            QVERIFY(ancienne.Executer("PRAGMA application_id = 1130458211"));
            QVERIFY(ancienne.Executer("PRAGMA user_version = 1"));
            QVERIFY(ancienne.Executer(
                "INSERT INTO parties (id, date, jeu, plaques, cible, reponse, points, temps_ms, "
                "indices, duree_ms) VALUES ('ancienne', '2026-12-16T02:15:10.250Z', 28, "
                "'1 3 7 25 50 100', 423, '50 * 7', 7, 1000, 0, 45000)"));
        }
        const QByteArray avant = Lire(chemin);
        {
            Historique historique(dossier.path());
            QCOMPARE(historique.Charger().Resultat, Historique::Etat::Charge);
            QCOMPARE(Ids(historique.Parties()), QStringList {"ancienne"});
            QCOMPARE(historique.Parties()[0].Points, 7);
            QVERIFY(historique.Parties()[0].Duel.isEmpty());
        }
        QCOMPARE(Lire(chemin), avant);

        Historique historique(dossier.path());
        historique.Charger();
        Partie manche = UnePartie(7, 20);
        manche.Duel = "match-1";
        manche.ManchesDuel = 3;
        manche.Adversaire = 2;
        manche.ValeurAdverse = 400;
        QVERIFY(historique.Ajouter(manche).Erreur.isEmpty());
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(relu.Parties().size(), 2);
        QCOMPARE(relu.Parties()[1].Duel, QString("match-1"));
        QCOMPARE(relu.Parties()[1].ValeurAdverse, std::optional<std::int64_t>(400));
        Connexion apres(chemin);
        QSqlQuery format(QSqlDatabase::database("autre"));
        QVERIFY(format.exec("PRAGMA user_version") && format.next());
        QCOMPARE(format.value(0).toInt(), 1);
    }

    // Older games get their level and best distance worked out after reading; they stay when the
    // next write merges the file's copies, which lack them, and are then written.
    void NiveauxCompletesGardes()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("historique.json"), Fichier({EntreeAncienne(10)}));
        Historique historique(dossier.path());
        historique.Charger();
        QCOMPARE(historique.Parties().first().Niveau, std::nullopt);
        historique.Completer({{historique.Parties().first().Id, {3, 2}}});
        QVERIFY(historique.Ajouter(UnePartie(5)).Erreur.isEmpty());
        Historique relu(dossier.path());
        relu.Charger();
        QCOMPARE(relu.Parties().first().Niveau, std::optional<int>(3));
        QCOMPARE(relu.Parties().first().EcartOptimal, std::optional<std::int64_t>(2));
    }

    // A file of the first format, its games without an id nor the later fields: they read with
    // their defaults, and two workshops that read it and write keep each of its games once.
    void AncienFichierLuEtFusionne()
    {
        QTemporaryDir dossier;
        QJsonObject duJeu24 = EntreeAncienne(20);
        duJeu24.insert("plaques", QJsonArray {1, 1, 10, 25, 50, 75});
        Ecrire(dossier.filePath("historique.json"),
            Fichier({EntreeAncienne(10), duJeu24, EntreeAncienne(10)}));

        Historique premier(dossier.path());
        Historique second(dossier.path());
        QCOMPARE(premier.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(second.Charger().Resultat, Historique::Etat::Charge);
        // Merged once into the database, and kept beside it under a name no workshop merges.
        QCOMPARE(Fichiers(dossier.path()).size(), 2);
        QVERIFY(!QFile::exists(dossier.filePath("historique.json")));
        QCOMPARE(QDir(dossier.path()).entryList({"historique-importe-*.json"}).size(), 1);
        QCOMPARE(premier.Parties().size(), 2); // the game written twice is one game
        const Partie &ancienne = premier.Parties()[0];
        QCOMPARE(ancienne.Indices, 0);
        QCOMPARE(ancienne.Valeur, std::nullopt);
        QCOMPARE(ancienne.DureeMs, 0);
        QCOMPARE(ancienne.Niveau, std::nullopt);
        QCOMPARE(ancienne.Regle, jeu::Jeu::Plaques28);
        QCOMPARE(Ids(second.Parties()), Ids(premier.Parties()));

        QVERIFY(premier.Ajouter(UnePartie(10, 50)).Erreur.isEmpty());
        QVERIFY(second.Ajouter(UnePartie(5, 55)).Erreur.isEmpty());
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {10, 20, 50, 55}));
    }

    // A file holding a game of each version, each field as it was first written: all are merged.
    void FichiersDeChaqueVersion()
    {
        const auto avec = [](int seconde, const QJsonObject &champs) {
            QJsonObject entree = EntreeAncienne(seconde);
            for (auto champ = champs.begin(); champ != champs.end(); ++champ)
                entree.insert(champ.key(), champ.value());
            return entree;
        };
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("historique.json"),
            Fichier({EntreeAncienne(1), avec(2, {{"indices", 2}}),
                avec(3, {{"valeur", QJsonValue::Null}, {"duree_ms", 45000}}),
                avec(4, {{"valeur", 420}, {"niveau", 3}, {"ecart_optimal", 0}}),
                avec(5, {{"jeu", 24}, {"plaques", QJsonArray {1, 1, 10, 25, 50, 75}}}),
                avec(6, {{"defi", "2026-12-17"}, {"epreuve", 3}}),
                avec(7, {{"id", "5b0e0d6a-3c3e-4f43-8c9b-0d52f1d0e001"}, {"code", "5WBCXEBC"}})}));
        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::Charge);
        QVERIFY(bilan.Ecartees.isEmpty());
        Historique relu(dossier.path());
        relu.Charger();
        const QList<Partie> &parties = relu.Parties();
        QCOMPARE(Secondes(parties), (QList<int> {1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(parties[0].Indices, 0);
        QCOMPARE(parties[1].Indices, 2);
        QCOMPARE(parties[2].Valeur, std::nullopt);
        QCOMPARE(parties[2].DureeMs, 45000);
        QCOMPARE(parties[3].Valeur, std::optional<std::int64_t>(420));
        QCOMPARE(parties[3].Niveau, std::optional<int>(3));
        QCOMPARE(parties[3].EcartOptimal, std::optional<std::int64_t>(0));
        QCOMPARE(parties[4].Regle, jeu::Jeu::Plaques24);
        QCOMPARE(parties[5].Defi, QDate(2026, 12, 17));
        QCOMPARE(parties[5].Epreuve, 3);
        QCOMPARE(parties[6].Id, QString("5b0e0d6a-3c3e-4f43-8c9b-0d52f1d0e001"));
        QCOMPARE(Ids(parties), Ids(historique.Parties()));
    }

    // Two workshops on the same folder, each adding games in turn: every game ends in the file,
    // and each workshop's list holds the other's games once it has written.
    void DeuxAteliersEnAlternance()
    {
        QTemporaryDir dossier;
        Historique premier(dossier.path());
        Historique second(dossier.path());
        QCOMPARE(premier.Charger().Resultat, Historique::Etat::Nouveau);
        QCOMPARE(second.Charger().Resultat, Historique::Etat::Nouveau);

        QVERIFY(premier.Ajouter(UnePartie(1, 1)).Erreur.isEmpty());
        QVERIFY(second.Ajouter(UnePartie(2, 2)).Erreur.isEmpty());
        QCOMPARE(Secondes(second.Parties()), (QList<int> {1, 2}));
        QVERIFY(premier.Ajouter(UnePartie(3, 3)).Erreur.isEmpty());
        QCOMPARE(Secondes(premier.Parties()), (QList<int> {1, 2, 3}));
        QVERIFY(second.Ajouter(UnePartie(4, 4)).Erreur.isEmpty());
        QCOMPARE(Secondes(second.Parties()), (QList<int> {1, 2, 3, 4}));
        // Two games of the same moment are still two games.
        QVERIFY(premier.Ajouter(UnePartie(4, 4)).Erreur.isEmpty());

        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {1, 2, 3, 4, 4}));
        QCOMPARE(Ids(premier.Parties()), Ids(relu.Parties()));
    }

    // A game written again under its id (a round recorded as it starts, then as it ends) takes
    // the earlier version's place: once in the file, and in another workshop's games at its next
    // write, though it had read the earlier one; a write that failed meanwhile keeps the latest.
    void PartieRemplacee()
    {
        QTemporaryDir dossier;
        Historique premier(dossier.path());
        Historique second(dossier.path());
        premier.Charger();
        second.Charger();
        Partie partie = UnePartie(0, 1);
        partie.Id = "defi";
        partie.Reponse.clear();
        QVERIFY(premier.Ajouter(partie).Erreur.isEmpty());
        QVERIFY(second.Ajouter(UnePartie(2, 2)).Erreur.isEmpty());
        QCOMPARE(second.Parties().size(), 2);
        QCOMPARE(second.Parties()[0].Points, 0);

        partie.Points = 7;
        partie.Reponse = "50 * 7 = 350\n350 + 75";
        QVERIFY(premier.Ajouter(partie).Erreur.isEmpty());
        QCOMPARE(Secondes(premier.Parties()), (QList<int> {1, 2}));
        QCOMPARE(premier.Parties()[0].Points, 7);
        QVERIFY(second.Ajouter(UnePartie(3, 3)).Erreur.isEmpty());
        QCOMPARE(Secondes(second.Parties()), (QList<int> {1, 2, 3}));
        QCOMPARE(second.Parties()[0].Points, 7);
        QCOMPARE(second.Parties()[0].Reponse, partie.Reponse);

        // Two versions waiting behind another program's lock: the latest is written, once.
        {
            Connexion autre(dossier.filePath("historique.sqlite"));
            QVERIFY(autre.Executer("BEGIN IMMEDIATE"));
            partie.Points = 8;
            QVERIFY(!premier.Ajouter(partie).Erreur.isEmpty());
            partie.Points = 9;
            QVERIFY(!premier.Ajouter(partie).Erreur.isEmpty());
            QCOMPARE(premier.Parties().size(), 2);
        }
        QVERIFY(premier.Enregistrer().Erreur.isEmpty());
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {1, 2, 3}));
        QCOMPARE(relu.Parties()[0].Points, 9);
        QCOMPARE(relu.Parties()[0].Id, QString("defi"));
    }

    // Two workshops in two processes recording games as fast as they can, each given a set of
    // seconds: every game of both is in the database, once.
    void DeuxProcessusEnMemeTemps()
    {
        QTemporaryDir dossier;
        QVERIFY(Historique(dossier.path()).Ajouter(UnePartie(0, 0)).Erreur.isEmpty());
        QList<pid_t> enfants;
        for (int premiere : {1, 31}) {
            const pid_t enfant = ::fork();
            QVERIFY(enfant >= 0);
            if (enfant == 0) {
                bool ecrites = false;
                {
                    Historique historique(dossier.path());
                    historique.Charger();
                    for (int seconde = premiere; seconde < premiere + 25; ++seconde)
                        historique.Ajouter(UnePartie(seconde % 11, seconde));
                    // A game kept waiting by the other's lock goes with a later write.
                    for (int essai = 0; essai < 50 && historique.EnAttente(); ++essai)
                        historique.Enregistrer();
                    ecrites = !historique.EnAttente();
                }
                std::_Exit(ecrites ? 0 : 1);
            }
            enfants << enfant;
        }
        for (const pid_t enfant : enfants) {
            int etat = 0;
            QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
            QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        }
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QList<int> attendues {0};
        for (int seconde = 1; seconde < 56; ++seconde)
            if (seconde < 26 || seconde >= 31)
                attendues << seconde;
        QCOMPARE(Secondes(relu.Parties()), attendues);
    }

    // Another workshop holds the lock: the interface does not wait for it, the game stays in
    // memory, the file as it was, and the next write takes the game with it.
    void VerrouTenu()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QVERIFY(historique.Ajouter(UnePartie(7, 1)).Erreur.isEmpty());

        auto autre = std::make_unique<Connexion>(dossier.filePath("historique.sqlite"));
        QVERIFY(autre->Executer("BEGIN IMMEDIATE"));
        const Historique::Bilan bilan = historique.Ajouter(UnePartie(8, 2));
        QCOMPARE(bilan.Erreur, QString("un autre atelier ouvert l'enregistre en ce moment"));
        QCOMPARE(historique.Parties().size(), 2);
        QVERIFY(historique.EnAttente());
        Historique lecteur(dossier.path()); // reading does not wait for the lock
        QCOMPARE(lecteur.Charger().Erreur, QString());
        QCOMPARE(Secondes(lecteur.Parties()), QList<int> {1});

        autre.reset();
        QVERIFY(historique.Ajouter(UnePartie(9, 3)).Erreur.isEmpty());
        QVERIFY(!historique.EnAttente());
        Historique relu(dossier.path());
        relu.Charger();
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {1, 2, 3}));
    }

    // A workshop that ended in the middle of a write, its lock and its half-written game left
    // behind: the next write rolls it back, and the games written before are there.
    void EcritureCoupeeParUnArret()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.sqlite");
        QVERIFY(Historique(dossier.path()).Ajouter(UnePartie(7, 1)).Erreur.isEmpty());
        const pid_t enfant = ::fork();
        QVERIFY(enfant >= 0);
        if (enfant == 0) {
            Connexion arretee(chemin);
            const bool commencee = arretee.Executer("BEGIN IMMEDIATE")
                && arretee.Executer("UPDATE parties SET points = 0")
                && arretee.Executer("DELETE FROM parties");
            std::_Exit(commencee ? 0 : 1); // no destructor, no rollback
        }
        int etat = 0;
        QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
        QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);

        Historique historique(dossier.path());
        QCOMPARE(historique.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(historique.Ajouter(UnePartie(8, 2)).Erreur, QString());
        Historique relu(dossier.path());
        relu.Charger();
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {1, 2}));
        QCOMPARE(relu.Parties()[0].Points, 7);
    }

    // What is no history at all is set aside whole, under a name of its own, and said in the
    // player's words, never the parser's.
    void FichierAbimeMisDeCote_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("raison");
        QTest::newRow("not JSON") << QByteArray("pas du JSON")
                                  << "le fichier est abîmé : il n'est plus lisible vers l'octet 1";
        QTest::newRow("empty") << QByteArray(" \n") << "le fichier est vide";
        QTest::newRow("another format") << QByteArray("{\"format\":2,\"parties\":[]}")
                                        << "il vient d'une version plus récente de l'atelier "
                                           "(format 2)";
        QTest::newRow("no games") << QByteArray("[1,2]") << "ce n'est pas un historique de parties";
        QTest::newRow("cut in the first game")
            << QByteArray("{\"format\":1,\"parties\":[{\"da")
            << "le fichier est incomplet : il s'arrête au milieu, sans doute coupé pendant qu'il "
               "était écrit";
    }
    void FichierAbimeMisDeCote()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.json");
        Ecrire(chemin, contenu);
        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::MisDeCote);
        QCOMPARE(bilan.Raison, raison);
        QCOMPARE(bilan.Recuperees, 0);
        QVERIFY(bilan.Detail.contains("historique-illisible-"));
        QCOMPARE(Lire(bilan.Detail), contenu);
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(historique.Parties().isEmpty());

        // The new history starts beside it; a second damaged file gets another name.
        QVERIFY(historique.Ajouter(UnePartie(5)).Erreur.isEmpty());
        QCOMPARE(Lire(bilan.Detail), contenu);
        Ecrire(chemin, contenu);
        const Historique::Bilan second = Historique(dossier.path()).Charger();
        QCOMPARE(second.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(second.Detail != bilan.Detail);
        QCOMPARE(Lire(bilan.Detail), contenu);
    }

    // A JSON file cut short wherever the cut falls: set aside whole as it was, its complete games
    // before the cut kept in the database.
    void FichierCoupe_data()
    {
        QTest::addColumn<QByteArray>("fin");
        QTest::addColumn<int>("recuperees");
        QTest::newRow("in a number") << QByteArray("\"points\":3") << 2;
        QTest::newRow("in a string") << QByteArray("\"reponse\":\"50 * ") << 2;
        QTest::newRow("between two games") << QByteArray("},") << 2;
        QTest::newRow("before the last brackets") << QByteArray("}") << 3;
    }
    void FichierCoupe()
    {
        QFETCH(QByteArray, fin);
        QFETCH(int, recuperees);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.json");
        const QByteArray entier = atelier::EcrireHistorique(
            {UnePartieNumerotee(1), UnePartieNumerotee(2), UnePartieNumerotee(3)});
        // Cut after the last `fin` that is not in the closing brackets: the last game's.
        const QByteArray coupe = entier.left(entier.lastIndexOf(fin, -3) + fin.size());
        QVERIFY(coupe.size() < entier.size() && coupe.endsWith(fin));
        Ecrire(chemin, coupe);

        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::MisDeCote);
        QVERIFY2(bilan.Raison.startsWith("le fichier est incomplet"), qPrintable(bilan.Raison));
        QCOMPARE(bilan.Recuperees, recuperees);
        QCOMPARE(Lire(bilan.Detail), coupe);
        QCOMPARE(historique.Parties().size(), recuperees);
        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat, Historique::Etat::Charge);
        QCOMPARE(Ids(relu.Parties()), Ids(historique.Parties()));
    }

    // One unreadable game among readable ones is set aside alone, as it was, into a file beside
    // the history, and said with its position, its date and what is wrong; the others stay.
    void PartieIllisibleMiseDeCote_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QByteArray>("valeur"); // as JSON; empty: the field is taken out
        QTest::addColumn<QString>("raison");
        const QString partie2 = "la partie 2 (16 décembre 2026) ";
        QTest::newRow("points above the maximum")
            << "points" << QByteArray("11") << partie2 + "a 11 points, plus que le maximum de 10";
        QTest::newRow("points not a whole number")
            << "points" << QByteArray("7.5") << partie2 + "n'a pas de nombre de points lisible";
        QTest::newRow("no date") << "date" << QByteArray() << "la partie 2 n'a pas de date lisible";
        QTest::newRow("impossible draw")
            << "plaques" << QByteArray("[7,7,7,25,50,100]")
            << partie2 + "a un tirage impossible au jeu de 28 plaques : 7 7 7 25 50 100";
        QTest::newRow("two 100s in the 24-plate game")
            << "jeu" << QByteArray("24")
            << partie2 + "a un tirage impossible au jeu de 24 plaques : 1 3 7 25 100 100";
        QTest::newRow("unknown game")
            << "jeu" << QByteArray("27")
            << partie2 + "a une règle de jeu inconnue (27 plaques au lieu de 28 ou 24)";
        QTest::newRow("a plate that does not exist")
            << "plaques" << QByteArray("[1,3,7,25,50,101]")
            << partie2 + "a une plaque qui n'existe pas (101)";
        QTest::newRow("target out of range")
            << "cible" << QByteArray("1000") << partie2 + "a la cible 1000, hors de 100 à 999";
        QTest::newRow("too many hints")
            << "indices" << QByteArray("4") << partie2 + "a 4 indices, plus que le maximum de 3";
        QTest::newRow("a value reached of 0")
            << "valeur" << QByteArray("0") << partie2 + "n'a pas de valeur atteinte lisible";
        QTest::newRow("level out of range")
            << "niveau" << QByteArray("6") << partie2 + "a le niveau 6, hors de 1 à 5";
        QTest::newRow("negative length")
            << "duree_ms" << QByteArray("-1") << partie2 + "n'a pas de durée lisible";
        QTest::newRow("best distance negative")
            << "ecart_optimal" << QByteArray("-3") << partie2 + "n'a pas de meilleur écart lisible";
        QTest::newRow("challenge date unreadable")
            << "defi" << QByteArray("\"17/12/2026\"")
            << partie2 + "n'est pas une épreuve lisible d'un défi du jour";
        QTest::newRow("a challenge without its puzzle")
            << "defi" << QByteArray("\"2026-12-17\"")
            << partie2 + "n'est pas une épreuve lisible d'un défi du jour";
        QTest::newRow("a series' code that does not check")
            << "serie" << QByteArray("\"ABC\"")
            << partie2 + "n'est pas une épreuve lisible d'une série";
        QTest::newRow("a match without its id")
            << "duel" << QByteArray("42") << partie2 + "n'est pas une manche lisible d'un duel";
        QTest::newRow("empty id") << "id" << QByteArray("\"\"")
                                  << partie2 + "n'a pas d'identifiant lisible";
    }
    void PartieIllisibleMiseDeCote()
    {
        QFETCH(QString, champ);
        QFETCH(QByteArray, valeur);
        QFETCH(QString, raison);
        QJsonObject illisible = EntreeAncienne(20);
        illisible.insert("plaques", QJsonArray {1, 3, 7, 25, 100, 100});
        if (valeur.isEmpty())
            illisible.remove(champ);
        else
            illisible.insert(champ, QJsonDocument::fromJson("[" + valeur + "]").array().at(0));
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.json");
        Ecrire(chemin, Fichier({EntreeAncienne(10), illisible, EntreeAncienne(30)}));

        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::Charge);
        QCOMPARE(bilan.Ecartees, QStringList {raison});
        QCOMPARE(bilan.Erreur, QString());
        QCOMPARE(Secondes(historique.Parties()), (QList<int> {10, 30}));
        QVERIFY(QFileInfo(bilan.FichierEcartees).fileName().startsWith("historique-illisible-"));
        const QJsonArray misDeCote
            = QJsonDocument::fromJson(Lire(bilan.FichierEcartees))["parties"].toArray();
        QCOMPARE(misDeCote, QJsonArray {illisible});

        // The history keeps the others, and reads again without a word.
        Historique relu(dossier.path());
        const Historique::Bilan apres = relu.Charger();
        QCOMPARE(apres.Resultat, Historique::Etat::Charge);
        QVERIFY(apres.Ecartees.isEmpty());
        QCOMPARE(Ids(relu.Parties()), Ids(historique.Parties()));
    }

    // What stands in the history's place and is no file to read: it is set aside at once, without
    // being opened (a pipe would wait for a writer, a device never end), and reported.
    void FichierSpecialMisDeCote_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("nom");
        for (const QString nom : {"historique.json", "historique.sqlite"}) {
            QTest::addRow("%s, named pipe", qPrintable(nom)) << "tube" << nom;
            QTest::addRow("%s, link to /dev/zero", qPrintable(nom)) << "zero" << nom;
            QTest::addRow("%s, folder", qPrintable(nom)) << "dossier" << nom;
        }
        QTest::newRow("beyond the size bound") << "enorme"
                                               << "historique.json";
    }
    void FichierSpecialMisDeCote()
    {
        QFETCH(QString, genre);
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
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
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(!bilan.Raison.isEmpty());
        QVERIFY(QFileInfo(bilan.Detail).fileName().startsWith("historique-illisible-"));
        QVERIFY(!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink());
        QVERIFY(historique.Ajouter(UnePartie(5)).Erreur.isEmpty());
        QCOMPARE(Historique(dossier.path()).Charger().Resultat, Historique::Etat::Charge);
    }

    // A write that fails midway (here past the process's file size limit, which holds even for
    // root) leaves the history as it was, says why in French, and keeps the game for the next.
    void EcritureInterrompue()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QVERIFY(historique.Ajouter(UnePartie(7, 1)).Erreur.isEmpty());
        // Writes are appended to SQLite's journal.
        const qint64 taille = QFileInfo(dossier.filePath("historique.sqlite-wal")).size();
        QVERIFY(taille > 0);

        rlimit limite {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        const rlimit reduite {rlim_t(taille), limite.rlim_max};
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &reduite), 0);
        const Historique::Bilan bilan = historique.Ajouter(UnePartie(10, 2));
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, signalAvant);

        QCOMPARE(bilan.Erreur, QString("l'écriture a échoué (le disque est peut-être plein)"));
        QCOMPARE(historique.Parties().size(), 2);
        QVERIFY(historique.EnAttente());
        QCOMPARE(Fichiers(dossier.path()), QStringList {"historique.sqlite"});
        {
            Historique avant(dossier.path());
            QCOMPARE(avant.Charger().Resultat, Historique::Etat::Charge);
            QCOMPARE(Secondes(avant.Parties()), QList<int> {1});
        }
        QCOMPARE(historique.Enregistrer().Erreur, QString());
        Historique apres(dossier.path());
        apres.Charger();
        QCOMPARE(Secondes(apres.Parties()), (QList<int> {1, 2}));
    }

    // A database SQLite finds damaged, or that is no history of this workshop: set aside whole,
    // as it was, under a name of its own; every game that can still be read from it is kept in a
    // new database, and those that cannot are named.
    void BaseAbimeeMiseDeCote_data()
    {
        QTest::addColumn<QString>("degat");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<bool>("recuperees"); // some games, not all
        QTest::newRow("a page of games overwritten") << "page"
                                                     << "la base de données est abîmée" << true;
        QTest::newRow("cut in the middle") << "coupe"
                                           << "la base de données est abîmée" << true;
        QTest::newRow("header overwritten") << "entete"
                                            << "ce n'est pas une base de données SQLite" << false;
        QTest::newRow("another program's database")
            << "etrangere"
            << "ce n'est pas un historique de parties" << false;
        QTest::newRow("a later format") << "recente"
                                        << "il vient d'une version plus récente de l'atelier "
                                           "(format 2)"
                                        << false;
    }
    void BaseAbimeeMiseDeCote()
    {
        QFETCH(QString, degat);
        QFETCH(QString, raison);
        QFETCH(bool, recuperees);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.sqlite");
        constexpr int Nombre = 300;
        QList<Partie> ecrites;
        for (int i = 0; i < Nombre; ++i) {
            Partie partie = UnePartie(i % 11, i % 60);
            partie.Id = QString::number(i);
            partie.Date = partie.Date.addSecs(60 * (i / 60));
            partie.Reponse = QString("marque-%1").arg(i);
            ecrites << partie;
        }
        Ecrire(dossier.filePath("historique.json"), atelier::EcrireHistorique(ecrites));
        QCOMPARE(Historique(dossier.path()).Charger().Resultat, Historique::Etat::Charge);
        // The workshop gone, its journal is copied into the file.
        QVERIFY(!QFile::exists(chemin + "-wal"));
        if (degat == "etrangere" || degat == "recente") {
            Connexion autre(chemin);
            QVERIFY(degat == "recente" ? autre.Executer("PRAGMA user_version = 2")
                                       : autre.Executer("PRAGMA application_id = 7"));
        } else {
            QFile fichier(chemin);
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            const QByteArray octets = fichier.readAll();
            if (degat == "coupe")
                QVERIFY(fichier.resize(octets.size() / 2));
            else {
                // The page holding game 150 (4,096 bytes a page), or the file's first.
                const qint64 page = degat == "page" ? octets.indexOf("marque-150") / 4096 : 0;
                QVERIFY(page >= 0 && fichier.seek(page * 4096));
                fichier.write(QByteArray(4096, '\xa5'));
            }
        }
        const QByteArray abimee = Lire(chemin);

        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::MisDeCote);
        QCOMPARE(bilan.Raison, raison);
        QCOMPARE(bilan.Fichier, chemin);
        QVERIFY(QFileInfo(bilan.Detail).fileName().startsWith("historique-illisible-"));
        QVERIFY(bilan.Detail.endsWith(".sqlite"));
        QCOMPARE(Lire(bilan.Detail), abimee);
        QCOMPARE(bilan.Recuperees, int(historique.Parties().size()));
        if (recuperees) {
            QVERIFY2(bilan.Recuperees > 0 && bilan.Recuperees < Nombre,
                qPrintable(QString::number(bilan.Recuperees)));
            // Each kept as it was written.
            QHash<QString, QString> reponses;
            for (const Partie &partie : ecrites)
                reponses.insert(partie.Id, partie.Reponse);
            for (const Partie &partie : historique.Parties())
                QCOMPARE(partie.Reponse, reponses.value(partie.Id));
        } else
            QCOMPARE(bilan.Recuperees, 0);

        Historique relu(dossier.path());
        QCOMPARE(relu.Charger().Resultat,
            recuperees ? Historique::Etat::Charge : Historique::Etat::Nouveau);
        QCOMPARE(Ids(relu.Parties()), Ids(historique.Parties()));
        QVERIFY(relu.Ajouter(UnePartie(5)).Erreur.isEmpty());
    }

    // A row that is no game (written by another program, or changed on the disk) is set aside
    // alone into a file of the JSON form, named by its number and date; the others stay.
    void LigneIllisibleMiseDeCote()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("historique.sqlite");
        {
            Historique historique(dossier.path());
            for (int i = 1; i <= 3; ++i)
                QVERIFY(historique.Ajouter(UnePartie(i, 10 * i)).Erreur.isEmpty());
        }
        {
            Connexion autre(chemin);
            QVERIFY(autre.Executer("UPDATE parties SET points = 11 WHERE numero = 2"));
        }
        Historique historique(dossier.path());
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::Charge);
        QCOMPARE(bilan.Ecartees,
            QStringList {"la partie 2 (16 décembre 2026) a 11 points, plus que le maximum de 10"});
        QCOMPARE(Secondes(historique.Parties()), (QList<int> {10, 30}));
        const QJsonArray misDeCote
            = QJsonDocument::fromJson(Lire(bilan.FichierEcartees))["parties"].toArray();
        QCOMPARE(misDeCote.size(), 1);
        QCOMPARE(misDeCote[0]["points"].toInt(), 11);
        QCOMPARE(misDeCote[0]["plaques"].toString(), QString("1 3 7 25 50 100"));

        Historique relu(dossier.path());
        QVERIFY(relu.Charger().Ecartees.isEmpty());
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {10, 30}));
    }

    // A folder that cannot be made (its parent is a file, which holds even for root): the game
    // is kept in memory and the reason given.
    void DossierInutilisable()
    {
        QTemporaryDir dossier;
        Ecrire(dossier.filePath("fichier"), "x");
        Historique historique(dossier.filePath("fichier/calcivore"));
        QCOMPARE(historique.Charger().Resultat, Historique::Etat::Nouveau);
        QCOMPARE(
            historique.Ajouter(UnePartie(10)).Erreur, QString("le dossier ne peut pas être créé"));
        QCOMPARE(historique.Parties().size(), 1);
    }

    // The ten best of a level: the most points, then the shortest time, then the earliest. The
    // lists are by level alone: a quick easy game is not in a harder level's, whatever its
    // points, nor a game whose level is not known yet in any. They open at the last game's level.
    void MeilleuresParties()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QCOMPARE(historique.NiveauDesRecords(), Partie::NiveauMin);
        for (int i = 0; i < 12; ++i) {
            Partie partie = UnePartie(i % 4 == 0 ? 10 : i % 4, i);
            partie.TempsMs = 30000 - 1000 * (i % 3);
            partie.Niveau = 4;
            historique.Ajouter(partie);
        }
        Partie facile = UnePartie(10, 40);
        facile.TempsMs = 4000;
        facile.Niveau = 1;
        historique.Ajouter(facile);
        historique.Ajouter(UnePartie(10, 50)); // level not known
        QCOMPARE(Secondes(historique.MeilleuresParties(4, 10)),
            (QList<int> {8, 4, 0, 11, 7, 3, 2, 10, 6, 5}));
        QCOMPARE(historique.MeilleuresParties(4, 20).size(), 12);
        QCOMPARE(Secondes(historique.MeilleuresParties(1, 10)), QList<int> {40});
        QVERIFY(historique.MeilleuresParties(5, 10).isEmpty());
        QCOMPARE(historique.NiveauDesRecords(), 1);
    }
};

QTEST_MAIN(HistoriqueTest)
#include "HistoriqueTest.moc"
