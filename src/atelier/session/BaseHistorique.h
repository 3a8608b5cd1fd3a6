// The history's database, historique.sqlite: one row a round in the table `parties`, written by
// SQLite's transactions, which lock the file between the workshops that share it (a crash in the
// middle of a write is rolled back by the next one to open it). Writes go to SQLite's write-ahead
// log, historique.sqlite-wal (with its index -shm), copied into the file now and then and when
// the workshop stops; the folder must be on this machine's own disk, as the user's data folder is.
// One object is one connection, for one operation: the file is opened again each time, so that a
// file set aside and replaced by another workshop is never written through a connection that
// still holds the old one.
//
// The rows are read through the same checks as the JSON file's games (LirePartie): a row that is
// no game is returned apart, with why, for the caller to set aside.
#pragma once

#include "Historique.h"

#include <QFileDevice>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace atelier {

// Why a file could not be written, in the player's words: Qt's own texts name the temporary file
// and are not all translated.
QString RaisonEcriture(QFileDevice::FileError erreur);

class BaseHistorique
{
public:
    // How long a write waits at most for another workshop's, by default; past it, Occupee.
    static constexpr int AttenteVerrouMs = 300;

    enum class Statut {
        Prete,
        Occupee, // another workshop is writing
        Abimee, // SQLite finds the file damaged, or it is no database
        Etrangere, // a database, but not a history of games
        Recente, // a history of a later format
        MiseDeCote, // set aside meanwhile by another workshop: open the file again
        Echec, // cannot be opened or written: Raison says why
    };

    enum class Fermeture {
        GarderJournal, // leaves the journal files as they are when the connection closes
        // Copies the journal into the file and deletes its files when this is the last
        // connection: for when the workshop stops.
        Ranger,
    };
    explicit BaseHistorique(const QString &chemin, Fermeture fermeture = Fermeture::GarderJournal,
        int attenteVerrouMs = AttenteVerrouMs);
    ~BaseHistorique();
    BaseHistorique(const BaseHistorique &) = delete;
    BaseHistorique &operator=(const BaseHistorique &) = delete;

    // Begins a transaction, a writing one taking the lock at once, and checks what the file is;
    // a writing transaction makes the table in a new file.
    Statut Commencer(bool ecriture);
    bool Valider();
    void Annuler();

    // What failed last: its kind, and in the player's words why.
    Statut Defaut() const { return LeDefaut; }
    QString Raison() const { return LaRaison; }
    int Format() const { return LeFormat; }

    struct Lecture
    {
        QList<Partie> Parties;
        QList<qint64> Illisibles; // the rows' numbers
        QStringList Raisons; // one sentence each
        qint64 Dernier = 0; // the last row's number read
        bool Complete = true; // false when reading stopped on damage
    };
    // The rows numbered after `apres`, in their order.
    Lecture Lire(qint64 apres);
    // Marks the damaged file `chemin` set aside, for the workshops that opened it before it is
    // renamed, and reads every row that can still be read from it, one by one.
    static Lecture Recuperer(const QString &chemin);

    // Adds the games whose id is not in the table yet; those of the ids `remplacees` take the
    // place of their row, as a new row.
    bool Inserer(const QList<Partie> &parties, const QSet<QString> &remplacees = {});
    // Gives the games of those ids the level and best distance they lack.
    bool Completer(const QHash<QString, Historique::Evaluation> &evaluations);
    // Takes out the rows of those numbers, and gives them back as they were, as JSON objects.
    std::optional<QList<QJsonValue>> Retirer(const QList<qint64> &numeros);

private:
    Lecture LireRecuperables();
    // Whether the table has the columns added since its first format, a duel's and a series'
    // (a table made before them has not).
    bool AColonnesAjoutees();
    bool Executer(const QString &requete);
    bool Echoue(const QSqlError &erreur);

    QString Chemin;
    QString Connexion;
    Statut LeDefaut = Statut::Prete;
    QString LaRaison;
    int LeFormat = 0;
    bool ColonnesAjoutees = true;
};

} // namespace atelier
