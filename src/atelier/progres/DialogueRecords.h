// "Meilleurs scores": the ten best timed games of the history, the most points first and, among
// equal points, the quickest, in a table to read, of every level or of the one chosen; a snapshot
// of the history as it was opened.
#pragma once

#include "atelier/session/Historique.h"

#include <QDialog>
#include <QList>

#include <array>

class ModeleParties;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableView;

class DialogueRecords : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NbRecords = 10;

    explicit DialogueRecords(const RecueilParties &historique, QWidget *parent = nullptr);

    // Shows the best games of every level (0) or of the level `niveau`.
    void ChoisirNiveau(int niveau);

private:
    // The best games of every level, then of each level in turn.
    std::array<QList<Partie>, Partie::NiveauMax + 1> Classements;
    ModeleParties *Modele = nullptr;
    QComboBox *Niveaux = nullptr;
    QLabel *Explication = nullptr;
    QTableView *LaTable = nullptr;
    QDialogButtonBox *Boutons = nullptr;
};
