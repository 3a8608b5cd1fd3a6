// The history of timed games on screen: its table, latest first, and the best and average scores
// under it. The panel keeps the history file; what goes wrong with it is said by Avertissement,
// and the games go on. The table shows every game the file holds, other workshops' too, as of
// the last reading or writing.
#pragma once

#include "Historique.h"
#include "ModeleHistorique.h"

#include <QFutureWatcher>
#include <QGroupBox>
#include <QHash>
#include <QList>

class QLabel;
class QTableView;

class PanneauHistorique : public QGroupBox
{
    Q_OBJECT

public:
    // The history of `dossier`, or of the user's data folder when empty; nothing is read before
    // Charger.
    explicit PanneauHistorique(const QString &dossier, QWidget *parent = nullptr);
    ~PanneauHistorique() override;

    void Charger();
    // Adds a game and writes the history; false, with an Avertissement, when it cannot be written.
    bool Ajouter(const Partie &partie);

    const Historique &LHistorique() const { return Histo; }
    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

signals:
    void Avertissement(const QString &texte);
    // The games known have changed (read, added, written with other workshops' games, or given
    // the levels worked out for them).
    void HistoriqueModifie();

private:
    void Actualiser();
    // Works out, on a worker thread, the level and best distance of the games that lack them.
    void Evaluer();
    void Evalue();
    // Tells the player what reading or writing the file found and did.
    void Signaler(const Historique::Bilan &bilan);

    Historique Histo;
    QFutureWatcher<QHash<QString, Historique::Evaluation>> Evaluations;
    ModeleHistorique *Modele = nullptr;
    QTableView *LaTable = nullptr;
    QLabel *Resume = nullptr;
};
