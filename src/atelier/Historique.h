// The history of timed games, kept as one compact JSON file in the user's data folder. The file is
// always replaced whole and atomically; a file that cannot be read (damaged, far too large, or not
// a regular file at all) is set aside under a new name, never written over.
#pragma once

#include "analyse/Analyse.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

struct Partie
{
    QDateTime Date; // UTC
    jeu::Tirage Plaques {};
    int Cible = 0;
    QString Reponse; // the calculation as typed
    int Points = 0;
    qint64 TempsMs = 0; // time used
};

class Historique
{
    Q_DECLARE_TR_FUNCTIONS(Historique)

public:
    // The history of `dossier`, in its file historique.json. Nothing is read before Charger.
    explicit Historique(const QString &dossier);

    enum class Etat {
        Nouveau, // no file yet
        Charge,
        MisDeCote, // the file could not be read; renamed to Detail, a new history starts
        Bloque, // the file could not be read nor renamed; nothing is written over it
    };
    struct Chargement
    {
        Etat Resultat = Etat::Nouveau;
        QString Raison; // why the file could not be read
        QString Detail; // MisDeCote: the new name; Bloque: why the renaming failed
    };

    Chargement Charger();

    // Adds a game and writes the whole history. The game stays in memory even when writing
    // fails; the text then says why.
    bool Ajouter(const Partie &partie, QString *erreur);

    const QList<Partie> &Parties() const { return LesParties; }
    QString Chemin() const { return Fichier; }
    int MeilleurScore() const; // 0 without games
    double ScoreMoyen() const; // 0 without games

private:
    bool Enregistrer(QString *erreur) const;

    QString Dossier;
    QString Fichier;
    QList<Partie> LesParties;
    bool Bloque = false;
    QString RaisonBlocage;
};

// The games as a table, the latest first: date, draw, target, answer, points, time used.
class ModeleHistorique : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ModeleHistorique(const Historique &historique, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The history has changed: the view shows it again.
    void Actualiser();

private:
    const Historique &LHistorique;
};
