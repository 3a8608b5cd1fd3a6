// The history of timed games, kept in an SQLite database in the user's data folder
// (BaseHistorique), which several workshops open at once share: a write adds the new games' rows
// in one transaction, under SQLite's lock, and reads the rows other workshops added since, so that
// its cost does not grow with the history and no workshop loses another's games. The JSON file of
// the first versions, or one exported and put in its place, is merged into it when found and then
// renamed. What cannot be read is set aside under a new name: a whole file that is no history at
// all (damaged, cut short, far too large, not a regular file), its readable games being kept, or
// the unreadable games alone.
#pragma once

#include "analyse/Difficulte.h"
#include "jeu/Regles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

struct Partie
{
    static constexpr int NiveauMin = analyse::NiveauFacile;
    static constexpr int NiveauMax = analyse::NiveauExpert;

    QDateTime Date; // UTC
    jeu::Tirage Plaques {};
    int Cible = 0;
    QString Reponse; // the calculation as typed
    int Points = 0;
    qint64 TempsMs = 0; // time used
    int Indices = 0; // hints revealed
    std::optional<std::int64_t> Valeur {}; // the value reached; none for a refused or empty answer
    qint64 DureeMs = 0; // the countdown's length; 0 when unknown (older files)
    std::optional<int> Niveau {}; // the draw's difficulty, NiveauMin to NiveauMax, when known
    // The distance to the target of the best the draw can do (0 when it is reachable), when known.
    std::optional<std::int64_t> EcartOptimal {};
    jeu::Jeu Regle = jeu::Jeu::Plaques28; // the game the draw was taken from
    // A round of the daily challenge: its date, and which of its puzzles (1 to 3); no date and 0
    // for any other round.
    QDate Defi {};
    int Epreuve = 0;
    // A round of a series (its code, in capitals): Epreuve is which of its puzzles (1 to 20).
    QString Serie {};
    // A round of a match against the computer: the match's id and its number of rounds (before
    // any decisive one), the computer's strength (1 to 5), what it answered (the value of its
    // calculation, none when it had found nothing) and when it had found it. No match and
    // strength 0 for any other round.
    QString Duel {};
    int ManchesDuel = 0;
    int Adversaire = 0;
    std::optional<std::int64_t> ValeurAdverse {};
    QString CalculAdverse {};
    qint64 TempsAdverseMs = 0;
    QString Id {}; // unique; given by Historique::Ajouter when empty
};

namespace atelier {
struct Annulation;
}

// The draw as the workshop writes it: "1 3 7 25 50 100".
QString TexteTirage(const jeu::Tirage &plaques);

// The puzzle's short code ("5WBCXEBC"); empty for a draw its rule does not allow.
QString CodePartie(const Partie &partie);

// Whether the round reached the best the draw can do: its distance to the target is the best
// possible one, or, when that is not known, the target itself.
bool Reussie(const Partie &partie);

// The games known, in the order they were played, and what is read from them: what the interface
// shows of the history, as the history last gave it. A value: a copy shares the list.
class RecueilParties
{
public:
    RecueilParties() = default;
    RecueilParties(QString fichier, QList<Partie> parties)
        : Fichier(std::move(fichier))
        , LesParties(std::move(parties))
    { }

    // Every game known, the file's and this workshop's, in the order they were played.
    const QList<Partie> &Parties() const { return LesParties; }
    QString Chemin() const { return Fichier; }
    int MeilleurScore() const; // 0 without games
    double ScoreMoyen() const; // 0 without games
    // The high scores are by level alone, so that a hard puzzle solved is not outranked by an easy
    // one solved in four seconds: the best `nombre` games of the level `niveau`, the most points,
    // then the shortest time, then the earliest. A game whose level is not known yet is in none.
    QList<Partie> MeilleuresParties(int niveau, int nombre) const;
    // The level whose high scores show first: the last game's of known level; the easiest
    // without one.
    int NiveauDesRecords() const;

protected:
    QString Fichier;
    QList<Partie> LesParties;
};

class Historique : public RecueilParties
{
    Q_DECLARE_TR_FUNCTIONS(Historique)

public:
    // The history of `dossier`: its database historique.sqlite, and the file historique.json
    // merged into it when there is one. Nothing is read before Charger. An object is used from
    // one thread at a time (each operation opens its own connection to SQLite). A write waits at
    // most `attenteVerrouMs` for another workshop's: little on the interface thread, longer on a
    // worker thread.
    static constexpr int AttenteInterfaceMs = 300;
    explicit Historique(const QString &dossier, int attenteVerrouMs = AttenteInterfaceMs);
    // Copies SQLite's journal into the file and deletes it, when no other workshop has the file
    // open, for the folder to hold the history alone.
    ~Historique();

    enum class Etat {
        Nouveau, // no history yet
        Charge, // read; its unreadable games, if any, were set aside alone
        // The file named by Fichier could not be read; renamed to Detail, with the games that
        // could be read kept in the database.
        MisDeCote,
        Bloque, // something unreadable could not be set aside: it is left as it is
    };
    // What reading the history, or writing it, found and did: what the player is told.
    struct Bilan
    {
        Etat Resultat = Etat::Nouveau;
        QString Fichier; // the file spoken of: the database, or the JSON file being merged
        QString Raison; // why the whole file could not be read
        QString Detail; // MisDeCote: the new name; Bloque: why it could not be set aside
        // MisDeCote: the games that could be read, kept: those before the place where a JSON file
        // was cut, or every row of a damaged database that SQLite could still read.
        int Recuperees = 0;
        // The games that could not be read, one sentence each, and the file they were saved to
        // (empty when Bloque).
        QStringList Ecartees;
        QString FichierEcartees;
        // Why the history could not be written; empty when written or when there was nothing to
        // write. The games stay in memory and are written with the next game.
        QString Erreur;
    };

    Bilan Charger();

    // Adds a game (giving it an id if it has none) and writes it, reading the games other
    // workshops wrote meanwhile. The game stays in memory even when writing fails: the next write
    // takes it again. A game of an id known already is a later version of it (a round recorded as
    // it starts, then as it ends): it takes the earlier one's place, and its row is written anew,
    // after every other, for the other workshops to read it again.
    Bilan Ajouter(Partie partie);

    // Whether games or levels in memory are not in the database yet, the last write having
    // failed; and writing them, with the games other workshops wrote meanwhile.
    bool EnAttente() const { return !AEcrire.isEmpty() || !ACompleter.isEmpty(); }
    Bilan Enregistrer();

    // A game's level and best distance, worked out after reading (older files lack them).
    struct Evaluation
    {
        int Niveau = Partie::NiveauMin;
        std::int64_t EcartOptimal = 0;
    };
    // Gives the games of those ids what was worked out for them, where they lack it, and writes
    // it; kept in memory for the next write when it cannot be written.
    Bilan Completer(const QHash<QString, Evaluation> &evaluations);

    // Writes every game known to `chemin`, whole and atomically, in the JSON form of
    // docs/atelier.md, for other programs (and for another workshop to merge, put in the place of
    // its historique.json). Empty when written, else why not, in the player's words.
    QString Exporter(const QString &chemin) const;

private:
    Bilan LireBase();
    Bilan Ecrire();
    // Sets the database aside under a new name, under a lock file that keeps two workshops from
    // doing it at once, keeping the rows that can be read when `recuperer`; nothing when the file
    // in its place is sound by then (another workshop set it aside first).
    std::optional<Bilan> MettreDeCoteBase(const QString &raison, bool recuperer);
    // Reads historique.json, takes its games, and, under the database's lock (when `annulation`
    // is given, which can undo it), renames it, setting aside what cannot be read; without the
    // lock, says it is blocked by `sansVerrou`.
    Bilan MergerJson(atelier::Annulation *annulation, const QString &sansVerrou);
    void Fusionner(const QList<Partie> &duFichier);
    void Integrer(const Partie &partie);
    void Placer(const QList<Partie> &ecrites);

    QString Dossier;
    QString FichierJson;
    QSet<QString> Ids;
    QList<Partie> AEcrire; // the games not in the database yet
    QSet<QString> ARemplacer; // the ids among them whose earlier row goes
    QHash<QString, Evaluation> ACompleter; // the levels not in the database yet
    qint64 DernierNumero = 0; // the last row read from the database
    bool JsonAMerger = false; // a historique.json was found and is not merged yet
    int AttenteVerrou = AttenteInterfaceMs;
};
