/*
 * Ranks the timed games of one level at a time in a table. The constructor copies the rankings of
 * all levels into Classements, so later changes to the history do not show and the reference to it
 * is not kept. ChoisirNiveau is the single way to change level, whether called from outside, by
 * the constructor or by the combo box: it aligns the box, fills the model, then lets Ajuster widen
 * the dialog to the new columns.
 */
#include "DialogueRecords.h"

#include "ModeleHistorique.h"
#include "atelier/plateau/Elements.h"
#include "atelier/textes/TextesVerdict.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

DialogueRecords::DialogueRecords(const RecueilParties &historique, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogueRecords"));
    setWindowTitle(tr("Meilleurs scores"));
    // The index is the level less NiveauMin, so the lowest level sits at 0. ChoisirNiveau uses the
    // same shift, and the array in the header is sized to match.
    for (int niveau = Partie::NiveauMin; niveau <= Partie::NiveauMax; ++niveau)
        Classements[std::size_t(niveau - Partie::NiveauMin)]
            = historique.MeilleuresParties(niveau, NbRecords);

    Niveaux = new QComboBox;
    Niveaux->setObjectName(QStringLiteral("NiveauxRecords"));
    Niveaux->setAccessibleName(tr("Niveau des meilleurs scores"));
    // The level travels as the item's data, so that neither findData nor itemData depends on the
    // text or on the position.
    for (int niveau = Partie::NiveauMin; niveau <= Partie::NiveauMax; ++niveau)
        Niveaux->addItem(TextesVerdict::TexteNiveau(niveau), niveau);
    auto *ligneNiveau = new QHBoxLayout;
    ligneNiveau->addWidget(atelier::Etiquette(tr("&Niveau :"), Niveaux));
    ligneNiveau->addWidget(Niveaux);
    ligneNiveau->addStretch(1);

    using Colonne = ModeleParties::Colonne;
    Modele = new ModeleParties({Colonne::Date, Colonne::Points, Colonne::Temps, Colonne::Tirage,
                                   Colonne::Cible, Colonne::Niveau},
        this);
    LaTable = atelier::TableDeParties("TableRecords", tr("Meilleurs scores"), Modele);
    // The rows' numbers are the ranks; every column shows whole.
    LaTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LaTable->horizontalHeader()->setStretchLastSection(false);
    LaTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    // Left without text here: ChoisirNiveau writes it, as the sentence depends on the level and
    // the number of games.
    Explication = atelier::Etiquette({}, LaTable);
    Explication->setObjectName(QStringLiteral("ExplicationRecords"));
    Explication->setWordWrap(true);

    Boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *fermer = Boutons->button(QDialogButtonBox::Close);
    fermer->setObjectName(QStringLiteral("BoutonFermer"));
    fermer->setText(tr("&Fermer"));
    fermer->setAccessibleName(tr("Fermer les meilleurs scores"));
    fermer->setDefault(true);
    connect(Boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colonne = new QVBoxLayout(this);
    colonne->addLayout(ligneNiveau);
    colonne->addWidget(Explication);
    colonne->addWidget(LaTable, 1);
    colonne->addWidget(Boutons);
    // Tab goes from the close button to the level, then to the table, unlike the order in which
    // they were created.
    setTabOrder(fermer, Niveaux);
    setTabOrder(Niveaux, LaTable);
    // Connected only after the box is filled and the table built: adding the first item to an
    // empty combo box already changes its index, and the slot needs Modele and LaTable.
    connect(Niveaux, &QComboBox::currentIndexChanged, this,
        [this](int index) { ChoisirNiveau(Niveaux->itemData(index).toInt()); });
    ChoisirNiveau(historique.NiveauDesRecords());
    fermer->setFocus();
}

void DialogueRecords::ChoisirNiveau(int niveau)
{
    // Keeps the index into Classements within the array. A level out of range leaves the display
    // as it was.
    if (niveau < Partie::NiveauMin || niveau > Partie::NiveauMax)
        return;
    // If this changes the index, the signal calls ChoisirNiveau again with the same level. That
    // inner call finds the index already set, so it stops there, and this one then repeats the
    // same filling with the same result.
    Niveaux->setCurrentIndex(Niveaux->findData(niveau));
    Modele->Afficher(Classements[std::size_t(niveau - Partie::NiveauMin)]);
    // The columns must take their new widths before Ajuster, which adds them up through the
    // header's length.
    LaTable->resizeColumnsToContents();
    Ajuster();
    const int nombre = Modele->rowCount();
    // The number is that of the games found, not NbRecords: with 7 games played the text says 7.
    // One game and none each have their own sentence.
    Explication->setText(nombre > 1
            ? tr("Les %1 meilleures &parties chronométrées du niveau %2 : le plus de points, "
                 "puis le moins de temps.")
                  .arg(nombre)
                  .arg(TextesVerdict::TexteNiveau(niveau))
            : nombre == 1 ? tr("La seule &partie chronométrée du niveau %1 jouée jusqu'ici.")
                                .arg(TextesVerdict::TexteNiveau(niveau))
                          : tr("Aucune &partie chronométrée du niveau %1 jouée jusqu'ici.")
                                .arg(TextesVerdict::TexteNiveau(niveau)));
}

// The dialog as wide as the table's columns, whole, within the screen.
void DialogueRecords::Ajuster()
{
    // Row numbers, columns, both frame edges and the vertical scroll bar, counted even when it is
    // not shown.
    const int largeur = LaTable->verticalHeader()->sizeHint().width()
        + LaTable->horizontalHeader()->length() + 2 * LaTable->frameWidth()
        + LaTable->verticalScrollBar()->sizeHint().width();
    // At most nine tenths of the available width: 1728 pixels on a screen of 1920. Beyond that the
    // table scrolls sideways. Without a screen, no limit applies.
    const int ecran = screen() ? screen()->availableSize().width() * 9 / 10 : largeur;
    LaTable->setMinimumWidth(std::min(largeur, ecran));
    // The dialog only grows: going to a level with narrower columns keeps the width already
    // reached, including one the user chose.
    if (width() < sizeHint().width())
        resize(sizeHint().width(), height());
}
