// The history on a worker thread, for the interface thread, which never waits for it: each request
// goes to the worker in the order it was made, and its answer comes back as a signal, emitted on
// the service's own thread. QtCore alone.
//
// Destroying the service finishes the requests already made, writes the games still waiting (a
// write kept waiting by another workshop), and ends the thread; their answers are not sent.
#pragma once

#include "Historique.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QThread>

class ServiceHistorique : public QObject
{
    Q_OBJECT

public:
    // Off the interface thread, a write waits this long for another workshop's before keeping its
    // game for the next one.
    static constexpr int AttenteFilMs = 2000;

    // The history of `dossier` (see Historique); nothing is read before Charger.
    explicit ServiceHistorique(const QString &dossier, QObject *parent = nullptr);
    ~ServiceHistorique() override;

    // Reads the history: Lu.
    void Charger();
    // Records a game, given an id here when it has none: Ajoutee.
    void Ajouter(Partie partie);
    // Gives older games their level and best distance, and writes them: Completee.
    void Completer(const QHash<QString, Historique::Evaluation> &evaluations);
    // Writes the games kept waiting by a write that failed: Enregistre.
    void Enregistrer();
    // Writes every game known to `chemin` in the JSON form: Exporte.
    void Exporter(const QString &chemin);

    // The database's path, for the player's messages.
    QString Chemin() const { return LeChemin; }

signals:
    // Each with every game known once done (other workshops' too), in the order played, and what
    // the player is told (Bilan.Erreur: not written; the games wait for the next write).
    void Lu(const QList<Partie> &parties, const Historique::Bilan &bilan);
    void Ajoutee(
        const Partie &partie, const QList<Partie> &parties, const Historique::Bilan &bilan);
    void Completee(const QList<Partie> &parties, const Historique::Bilan &bilan);
    void Enregistre(const QList<Partie> &parties, const Historique::Bilan &bilan);
    // Empty `erreur` when written.
    void Exporte(const QString &chemin, const QString &erreur);

private:
    // Runs `travail` on the worker thread after the requests made before.
    template <typename Travail> void Demander(Travail travail);
    // Emits, on the service's thread, what `signal` says of `bilan`.
    void Repondre(
        void (ServiceHistorique::*signal)(const QList<Partie> &, const Historique::Bilan &),
        const Historique::Bilan &bilan);

    const QString LeChemin;
    Historique Histo; // used on the worker thread alone
    QThread Fil;
    QObject *Travailleur = nullptr; // lives on Fil: what the requests are run by
};
