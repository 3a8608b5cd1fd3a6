// Games as tables: the columns a table of games can show, in the order it chooses, and the
// history's own table, latest first.
#pragma once

#include "atelier/session/Historique.h"

#include <QAbstractTableModel>
#include <QList>

class ModeleParties : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonne { Date, Points, Temps, Indices, Valeur, Cible, Tirage, Reponse, Niveau };

    explicit ModeleParties(QList<Colonne> colonnes, QObject *parent = nullptr);

    // The games to show, in the order of the rows.
    void Afficher(QList<Partie> parties);
    int Position(Colonne colonne) const { return int(Colonnes.indexOf(colonne)); }
    // The game of row `ligne`.
    const Partie &PartieDe(int ligne) const { return Parties.at(ligne); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // Each cell's tool tip tells the whole game: its rule, length, hints, value and answer.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Colonne> Colonnes;
    QList<Partie> Parties;
};

// The history's games, latest first: the short columns first (date, points, time used, hints,
// value reached, target), so that a narrow panel shows them, then the draw and the answer.
class ModeleHistorique : public ModeleParties
{
    Q_OBJECT

public:
    explicit ModeleHistorique(const RecueilParties &historique, QObject *parent = nullptr);

    // The history has changed: the view shows it again.
    void Actualiser();

private:
    const RecueilParties &LHistorique;
};
