/*
 * Shows the recorded games in a table with a one-line summary, and passes reading and writing on
 * to the Historique it owns. Construction reads nothing and leaves the summary blank; Charger
 * fills both, and Ajouter adds a game and writes. Each of the two ends in Actualiser, so table and
 * summary describe the same list. Failures become Avertissement texts and do not interrupt the
 * caller, so a receiver must be connected before Charger to hear of a damaged file.
 */
#include "PanneauHistorique.h"

#include "Elements.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The standard path is built from the application's name, which must therefore be set before a
// panel is constructed with an empty folder.
QString DossierDonnees(const QString &dossier)
{
    return dossier.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : dossier;
}

} // namespace

// The model keeps a reference to Histo, so Histo must be declared before it in the class: members
// are built in the order of declaration, not in that of this list.
PanneauHistorique::PanneauHistorique(const QString &dossier, QWidget *parent)
    : QGroupBox(tr("Historique"), parent)
    , Histo(DossierDonnees(dossier))
    , Modele(new ModeleHistorique(Histo, this))
{
    auto *pile = new QVBoxLayout(this);
    LaTable = new QTableView;
    LaTable->setObjectName("Table");
    LaTable->setAccessibleName(tr("Historique des parties"));
    LaTable->setModel(Modele);
    LaTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    LaTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move inside it.
    LaTable->setTabKeyNavigation(false);
    LaTable->verticalHeader()->hide();
    LaTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LaTable->horizontalHeader()->setStretchLastSection(true);
    pile->addWidget(atelier::Etiquette(tr("His&torique des parties :"), LaTable));
    pile->addWidget(LaTable, 1);
    Resume = new QLabel;
    Resume->setObjectName("Resume");
    Resume->setAccessibleName(tr("Meilleur score et moyenne"));
    pile->addWidget(Resume);
}

// The history outlives nothing that reads it: the table lets go of its model before the members
// go, the history among them, while the child widgets go only afterwards.
PanneauHistorique::~PanneauHistorique()
{
    LaTable->setModel(nullptr);
}

void PanneauHistorique::Charger()
{
    // A missing file and a good one both pass in silence; only the two unreadable cases are
    // announced.
    const Historique::Chargement chargement = Histo.Charger();
    if (chargement.Resultat == Historique::Etat::MisDeCote)
        emit Avertissement(
            tr("L'historique « %1 » était illisible (%2). Il a été mis de côté sous le nom "
               "« %3 » et un nouvel historique commence.")
                .arg(Histo.Chemin(), chargement.Raison, chargement.Detail));
    else if (chargement.Resultat == Historique::Etat::Bloque)
        emit Avertissement(
            tr("L'historique « %1 » est illisible (%2) et n'a pas pu être mis de côté (%3). "
               "Il reste tel quel : les parties de cette session ne seront pas enregistrées.")
                .arg(Histo.Chemin(), chargement.Raison, chargement.Detail));
    Actualiser();
}

bool PanneauHistorique::Ajouter(const Partie &partie)
{
    QString erreur;
    const bool enregistre = Histo.Ajouter(partie, &erreur);
    if (!enregistre)
        emit Avertissement(
            tr("L'historique n'a pas pu être enregistré dans « %1 » : %2. La partie continue.")
                .arg(Histo.Chemin(), erreur));
    // Refreshed after a failed write too: the game is still in memory and belongs in the table.
    Actualiser();
    return enregistre;
}

QList<QWidget *> PanneauHistorique::OrdreTabulation() const
{
    // The summary is a plain label that takes no keyboard focus, so it has no place here.
    return {LaTable};
}

void PanneauHistorique::Actualiser()
{
    Modele->Actualiser();
    // The average has one decimal, written as the user's locale does: 7.5 reads « 7,5 » in French.
    Resume->setText(tr("Parties : %1 — meilleur score : %2 — moyenne : %3")
                        .arg(Histo.Parties().size())
                        .arg(Histo.MeilleurScore())
                        .arg(QLocale().toString(Histo.ScoreMoyen(), 'f', 1)));
}
