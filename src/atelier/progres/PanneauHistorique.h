// The history of timed games on screen: its table, latest first, and the best and average scores
// under it, and the words for what reading or writing its file found. The session keeps the
// history; the table shows every game the file holds, other workshops' too, as of the last
// reading or writing.
#pragma once

#include "ModeleHistorique.h"
#include "atelier/session/Historique.h"

#include <QGroupBox>
#include <QList>

class QLabel;
class QTableView;

class PanneauHistorique : public QGroupBox
{
    Q_OBJECT

public:
    explicit PanneauHistorique(const RecueilParties &historique, QWidget *parent = nullptr);
    ~PanneauHistorique() override;

    // The games known have changed: the table and the scores follow.
    void Actualiser();
    // Tells the player what reading or writing the file found and did, through Avertissement.
    void Signaler(const Historique::Bilan &bilan);

    // The controls in the keyboard's order.
    QList<QWidget *> OrdreTabulation() const;

signals:
    void Avertissement(const QString &texte);
    // A game of the table opened (double click, or Enter), to be told again.
    void PartieChoisie(const Partie &partie);

private:
    const RecueilParties &Histo;
    ModeleHistorique *Modele = nullptr;
    QTableView *LaTable = nullptr;
    QLabel *Resume = nullptr;
};
