// "Meilleurs scores": the ten best timed games of the history, the most points first and, among
// equal points, the quickest, in a table to read; a snapshot of the history as it was opened.
#pragma once

#include <QDialog>

class Historique;
class QDialogButtonBox;
class QTableView;

class DialogueRecords : public QDialog
{
    Q_OBJECT

public:
    static constexpr int NbRecords = 10;

    explicit DialogueRecords(const Historique &historique, QWidget *parent = nullptr);

private:
    QTableView *LaTable = nullptr;
    QDialogButtonBox *Boutons = nullptr;
};
