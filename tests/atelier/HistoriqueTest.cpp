// The history file: written whole, compactly and atomically, read back with every field, older
// files too; two workshops writing in turn under the lock, a lock held or left behind; a damaged
// file or anything but a file set aside under a new name, an unreadable game set aside alone, a
// file cut short keeping its complete games; a folder or a write that fails reported while the
// games stay in memory.
#include "atelier/session/Historique.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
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
        // Nothing but the file itself: the temporary file of the atomic write and the lock are
        // gone.
        QCOMPARE(QDir(sousDossier).entryList(QDir::Files), QStringList {"historique.json"});
        // Written compactly: a long history stays as small as its games.
        const QByteArray octets = Lire(QDir(sousDossier).filePath("historique.json"));
        QVERIFY(!octets.contains('\n'));
        // The puzzle's code, for whoever reads the file.
        QVERIFY(octets.contains("\"code\":\"" + CodePartie(complete).toLatin1() + '"'));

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

    // Another workshop holds the lock: the interface does not wait for it, the game stays in
    // memory, the file as it was, and the next write takes the game with it.
    void VerrouTenu()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QVERIFY(historique.Ajouter(UnePartie(7, 1)).Erreur.isEmpty());
        const QByteArray avant = Lire(dossier.filePath("historique.json"));

        auto autre = std::make_unique<QLockFile>(dossier.filePath("historique.json.lock"));
        QVERIFY(autre->tryLock(0));
        const Historique::Bilan bilan = historique.Ajouter(UnePartie(8, 2));
        QCOMPARE(bilan.Erreur, QString("un autre atelier ouvert l'enregistre en ce moment"));
        QCOMPARE(historique.Parties().size(), 2);
        QVERIFY(historique.EnAttente());
        QCOMPARE(Lire(dossier.filePath("historique.json")), avant);

        autre.reset();
        QVERIFY(historique.Ajouter(UnePartie(9, 3)).Erreur.isEmpty());
        QVERIFY(!historique.EnAttente());
        Historique relu(dossier.path());
        relu.Charger();
        QCOMPARE(Secondes(relu.Parties()), (QList<int> {1, 2, 3}));
    }

    // A lock left behind by a workshop that ended in the middle of a write, on this machine or on
    // another one sharing the folder long ago, is taken over.
    void VerrouAbandonne_data()
    {
        QTest::addColumn<bool>("ici");
        QTest::newRow("process ended") << true;
        QTest::newRow("another machine, an hour ago") << false;
    }
    void VerrouAbandonne()
    {
        QFETCH(bool, ici);
        QTemporaryDir dossier;
        const QString verrou = dossier.filePath("historique.json.lock");
        if (ici) {
            const pid_t enfant = ::fork();
            QVERIFY(enfant >= 0);
            if (enfant == 0) {
                QLockFile abandonne(verrou);
                std::_Exit(abandonne.lock() ? 0 : 1); // no destructor: the lock file stays
            }
            int etat = 0;
            QCOMPARE(::waitpid(enfant, &etat, 0), enfant);
            QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        } else {
            Ecrire(verrou, "4242\nhistorique_test\nune-autre-machine\n");
            QFile fichier(verrou);
            QVERIFY(fichier.open(QIODevice::Append));
            QVERIFY(fichier.setFileTime(
                QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::exists(verrou));

        Historique historique(dossier.path());
        QCOMPARE(historique.Ajouter(UnePartie(7)).Erreur, QString());
        QVERIFY(!QFile::exists(verrou));
        QCOMPARE(Historique(dossier.path()).Charger().Resultat, Historique::Etat::Charge);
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

    // A file cut short wherever the cut falls: set aside whole as it was, its complete games
    // before the cut kept in a new history.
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
        {
            Historique historique(dossier.path());
            for (int i = 1; i <= 3; ++i)
                QVERIFY(historique.Ajouter(UnePartie(i, i)).Erreur.isEmpty());
        }
        const QByteArray entier = Lire(chemin);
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
        const Historique::Bilan bilan = historique.Charger();
        QCOMPARE(bilan.Resultat, Historique::Etat::MisDeCote);
        QVERIFY(!bilan.Raison.isEmpty());
        QVERIFY(QFileInfo(bilan.Detail).fileName().startsWith("historique-illisible-"));
        QVERIFY(!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink());
        QVERIFY(historique.Ajouter(UnePartie(5)).Erreur.isEmpty());
        QCOMPARE(Historique(dossier.path()).Charger().Resultat, Historique::Etat::Charge);
    }

    // A write that fails midway (here past the process's file size limit, which holds even for
    // root) leaves the previous history whole, and says why in French.
    void EcritureInterrompue()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        QVERIFY(historique.Ajouter(UnePartie(7)).Erreur.isEmpty());
        const QByteArray avant = Lire(dossier.filePath("historique.json"));

        rlimit limite {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limite), 0);
        const rlimit reduite {rlim_t(avant.size()), limite.rlim_max};
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &reduite), 0);
        const Historique::Bilan bilan = historique.Ajouter(UnePartie(10));
        ::setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, signalAvant);

        QCOMPARE(bilan.Erreur, QString("l'écriture a échoué (le disque est peut-être plein)"));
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
        QCOMPARE(
            historique.Ajouter(UnePartie(10)).Erreur, QString("le dossier ne peut pas être créé"));
        QCOMPARE(historique.Parties().size(), 1);
    }

    // The ten best: the most points, then the shortest time, then the earliest.
    void MeilleuresParties()
    {
        QTemporaryDir dossier;
        Historique historique(dossier.path());
        for (int i = 0; i < 12; ++i) {
            Partie partie = UnePartie(i % 4 == 0 ? 10 : i % 4, i);
            partie.TempsMs = 30000 - 1000 * (i % 3);
            historique.Ajouter(partie);
        }
        QCOMPARE(Secondes(historique.MeilleuresParties(10)),
            (QList<int> {8, 4, 0, 11, 7, 3, 2, 10, 6, 5}));
        QCOMPARE(historique.MeilleuresParties(20).size(), 12);
    }
};

QTEST_MAIN(HistoriqueTest)
#include "HistoriqueTest.moc"
