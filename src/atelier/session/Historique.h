// The history of timed games, kept as one compact JSON file in the user's data folder, which
// several workshops open at once share. Every write takes a lock file beside it, reads the file
// again, adds the games it holds to this one's and replaces it whole and atomically: no workshop
// loses another's games. What cannot be read is set aside under a new name before anything is
// written over it: the whole file when it is no history at all (damaged, cut short, far too large,
// not a regular file), or the unreadable games alone, the others being kept.
#pragma once

#include "jeu/Regles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct Partie
{
    static constexpr int NiveauMin = 1;
    static constexpr int NiveauMax = 5;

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
    QString Id {}; // unique; given by Historique::Ajouter when empty
};

namespace atelier {
struct ContenuHistorique;
}

// The draw as the workshop writes it: "1 3 7 25 50 100".
QString TexteTirage(const jeu::Tirage &plaques);

// The puzzle's short code ("5WBCXEBC"); empty for a draw its rule does not allow.
QString CodePartie(const Partie &partie);

// Whether the round reached the best the draw can do: its distance to the target is the best
// possible one, or, when that is not known, the target itself.
bool Reussie(const Partie &partie);

class Historique
{
    Q_DECLARE_TR_FUNCTIONS(Historique)

public:
    // The history of `dossier`, in its file historique.json. Nothing is read before Charger.
    explicit Historique(const QString &dossier);

    enum class Etat {
        Nouveau, // no file yet
        Charge, // read; its unreadable games, if any, were set aside alone
        MisDeCote, // the file could not be read; renamed to Detail, a new history starts
        Bloque, // something unreadable could not be set aside: nothing is written over it
    };
    // What reading the file, or writing it, found and did: what the player is told.
    struct Bilan
    {
        Etat Resultat = Etat::Nouveau;
        QString Raison; // why the whole file could not be read
        QString Detail; // MisDeCote: the new name; Bloque: why it could not be set aside
        // MisDeCote: the complete games read before the place where the file was cut, kept.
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

    // Adds a game (giving it an id if it has none) and writes the history, with the games other
    // workshops wrote meanwhile. The game stays in memory even when writing fails: the next write
    // takes it again.
    Bilan Ajouter(Partie partie);

    // Whether games in memory are not in the file yet, the last write having failed; and writing
    // them, with the games other workshops wrote meanwhile.
    bool EnAttente() const { return Attente; }
    Bilan Enregistrer();

    // A game's level and best distance, worked out after reading (older files lack them).
    struct Evaluation
    {
        int Niveau = Partie::NiveauMin;
        std::int64_t EcartOptimal = 0;
    };
    // Gives the games of those ids what was worked out for them, where they lack it: kept in
    // memory, written with the next write.
    void Completer(const QHash<QString, Evaluation> &evaluations);

    // Every game known, the file's and this workshop's, in the order they were played.
    const QList<Partie> &Parties() const { return LesParties; }
    QString Chemin() const { return Fichier; }
    int MeilleurScore() const; // 0 without games
    double ScoreMoyen() const; // 0 without games
    // The best `nombre` games, of the level `niveau` alone when given: the most points, then the
    // shortest time, then the earliest.
    QList<Partie> MeilleuresParties(int nombre, std::optional<int> niveau = std::nullopt) const;

private:
    Bilan Ecrire();
    // Under the lock: sets aside what the file holds that cannot be read, and says so in
    // `bilan`; false when it could not be, and nothing may be written over it.
    bool MettreDeCote(const atelier::ContenuHistorique &contenu, Bilan &bilan);
    void Fusionner(const QList<Partie> &duFichier);

    QString Dossier;
    QString Fichier;
    QList<Partie> LesParties;
    bool Attente = false;
};
