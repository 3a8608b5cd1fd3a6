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
#include <QTableView>
#include <QVBoxLayout>

DialogueRecords::DialogueRecords(const RecueilParties &historique, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogueRecords"));
    setWindowTitle(tr("Meilleurs scores"));
    Classements[0] = historique.MeilleuresParties(NbRecords);
    for (int niveau = Partie::NiveauMin; niveau <= Partie::NiveauMax; ++niveau)
        Classements[niveau] = historique.MeilleuresParties(NbRecords, niveau);

    Niveaux = new QComboBox;
    Niveaux->setObjectName(QStringLiteral("NiveauxRecords"));
    Niveaux->setAccessibleName(tr("Niveau des meilleurs scores"));
    Niveaux->addItem(tr("Tous niveaux"), 0);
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
    setTabOrder(fermer, Niveaux);
    setTabOrder(Niveaux, LaTable);
    connect(Niveaux, &QComboBox::currentIndexChanged, this,
        [this](int index) { ChoisirNiveau(Niveaux->itemData(index).toInt()); });
    ChoisirNiveau(0);
    fermer->setFocus();
}

void DialogueRecords::ChoisirNiveau(int niveau)
{
    if (niveau < 0 || niveau >= int(Classements.size()))
        return;
    Niveaux->setCurrentIndex(Niveaux->findData(niveau));
    Modele->Afficher(Classements[niveau]);
    LaTable->resizeColumnsToContents();
    const int nombre = Modele->rowCount();
    if (niveau == 0)
        Explication->setText(nombre > 1
                ? tr("Les %1 meilleures &parties chronométrées : le plus de points, puis le moins "
                     "de temps.")
                      .arg(nombre)
                : nombre == 1 ? tr("La seule &partie chronométrée jouée jusqu'ici.")
                              : tr("Aucune &partie chronométrée jouée jusqu'ici."));
    else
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
