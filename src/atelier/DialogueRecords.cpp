/*
 * Builds the whole dialog in its constructor, in an order that matters: the model is filled first,
 * then the table is sized on its contents, and the sentence above it is chosen from the number of
 * rows obtained. Nothing refreshes it afterwards.
 */
#include "DialogueRecords.h"

#include "Elements.h"
#include "ModeleHistorique.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

DialogueRecords::DialogueRecords(const Historique &historique, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogueRecords"));
    setWindowTitle(tr("Meilleurs scores"));
    using Colonne = ModeleParties::Colonne;
    auto *modele = new ModeleParties(
        {Colonne::Date, Colonne::Points, Colonne::Temps, Colonne::Tirage, Colonne::Cible}, this);
    modele->Afficher(historique.MeilleuresParties(NbRecords));
    LaTable = atelier::TableDeParties("TableRecords", tr("Meilleurs scores"), modele);
    // The rows' numbers are the ranks; every column shows whole.
    LaTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would take the spare width and override the width fitted to its
    // contents.
    LaTable->horizontalHeader()->setStretchLastSection(false);
    // Measures the rows present now, so it has to follow Afficher; the size policy below then
    // makes the table ask for the room these columns take.
    LaTable->resizeColumnsToContents();
    LaTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    // May be under NbRecords, down to 0 for a history without timed games; the count is written
    // only in the plural sentence.
    const int nombre = modele->rowCount();
    auto *etiquette = atelier::Etiquette(nombre > 1
            ? tr("Les %1 meilleures &parties chronométrées : le plus de points, puis le moins de "
                 "temps.")
                  .arg(nombre)
            : nombre == 1 ? tr("La seule &partie chronométrée jouée jusqu'ici.")
                          : tr("Aucune &partie chronométrée jouée jusqu'ici."),
        LaTable);
    etiquette->setObjectName(QStringLiteral("ExplicationRecords"));
    etiquette->setWordWrap(true);

    Boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *fermer = Boutons->button(QDialogButtonBox::Close);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    fermer->setText(tr("&Fermer"));
    fermer->setAccessibleName(tr("Fermer les meilleurs scores"));
    fermer->setDefault(true);
    // The Close button has the reject role, so it ends the dialog as Escape does.
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(etiquette);
    colonne->addWidget(LaTable, 1);
    colonne->addWidget(Boutons);
    setTabOrder(fermer, LaTable);
    fermer->setFocus();
}
