// "Meilleurs scores": the ten best timed games of a level of the history, the most points first
// and, among equal points, the quickest, in a table to read, the level chosen in a list; a snapshot
// of the history as it was opened, at the level of the last game. By level alone, so that a hard
// puzzle solved is never outranked by an easy one solved quickly.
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

    // Shows the best games of the level `niveau`.
    void ChoisirNiveau(int niveau);

private:
    // Wide enough for every column of the table whole.
    void Ajuster();

    // The best games of each level, the easiest first.
    std::array<QList<Partie>, Partie::NiveauMax - Partie::NiveauMin + 1> Classements;
    ModeleParties *Modele = nullptr;
    QComboBox *Niveaux = nullptr;
    QLabel *Explication = nullptr;
    QTableView *LaTable = nullptr;
    QDialogButtonBox *Boutons = nullptr;
};
