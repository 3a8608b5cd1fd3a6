/*
 * Shows the history of games as a table with a summary line under it, and tells the rest of the
 * program what happens there through signals. Choosing a row emits the game itself, and Signaler
 * turns the outcome of reading or saving the history file into sentences for the user, sent as one
 * warning. The panel reads the history but does not change it; after a change, Actualiser must be
 * called for the table and the summary to follow.
 */
#include "PanneauHistorique.h"

#include "atelier/plateau/Elements.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QVBoxLayout>

PanneauHistorique::PanneauHistorique(const RecueilParties &historique, QWidget *parent)
    : QGroupBox(tr("Historique"), parent)
    , Histo(historique)
    , Modele(new ModeleHistorique(Histo, this))
{
    auto *pile = new QVBoxLayout(this);
    // The short columns come first and fit a narrow panel; the answer, last, takes what is left.
    LaTable = atelier::TableDeParties("Table", tr("Historique des parties"), Modele);
    LaTable->verticalHeader()->hide();
    pile->addWidget(atelier::Etiquette(tr("His&torique des parties :"), LaTable));
    pile->addWidget(LaTable, 1);
    // Opened by a double click, or by Enter (which item views call activating).
    const auto choisir = [this](const QModelIndex &index) {
        // PartieDe does not check its row, so an index past the last game has to stop here.
        if (index.isValid() && index.row() < Modele->rowCount())
            emit PartieChoisie(Modele->PartieDe(index.row()));
    };
    connect(LaTable, &QAbstractItemView::activated, this, choisir);
    connect(LaTable, &QAbstractItemView::doubleClicked, this, choisir);
    Resume = new QLabel;
    Resume->setObjectName("Resume");
    Resume->setWordWrap(true);
    Resume->setAccessibleName(tr("Meilleur score et moyenne"));
    pile->addWidget(Resume);
    // Last, because it fills both the model and the summary label, which must exist by now.
    Actualiser();
}

// The table lets go of its model before the child widgets go.
PanneauHistorique::~PanneauHistorique()
{
    // The model and the table are both children of the panel, deleted by the base destructors
    // after this body, and the model was added first: without this line it would go while the
    // table still used it.
    LaTable->setModel(nullptr);
}

// Up to three subjects can be told, each as its own paragraph: the file as a whole, single games
// that could not be read, and a failed save. The first two have one wording for what was set aside
// and another for what could not be.
void PanneauHistorique::Signaler(const Historique::Bilan &bilan)
{
    using Etat = Historique::Etat;
    // The report's own file name wins; the history's current path serves when the report names
    // none.
    const QString chemin = bilan.Fichier.isEmpty() ? Histo.Chemin() : bilan.Fichier;
    const QString enAttente = tr("les parties de cette session sont gardées en mémoire et "
                                 "l'enregistrement sera retenté après chaque partie.");
    QStringList textes;
    if (bilan.Resultat == Etat::MisDeCote) {
        // Games are kept only from a file cut short: those before the cut.
        QString texte;
        // The first two wordings number their blanks %1 to %3. The plural one has the count as %1
        // and fills it at once, which leaves %2 to %4 for the path, the reason and the new name.
        if (bilan.Recuperees == 0)
            texte = tr("L'historique « %1 » était illisible (%2). Il a été mis de côté sous le nom "
                       "« %3 » et un nouvel historique commence.");
        else if (bilan.Recuperees == 1)
            texte = tr("L'historique « %1 » était illisible (%2). Il a été mis de côté sous le nom "
                       "« %3 » ; la partie complète d'avant la coupure est gardée dans un nouvel "
                       "historique.");
        else
            texte = tr("L'historique « %2 » était illisible (%3). Il a été mis de côté sous le nom "
                       "« %4 » ; les %1 parties complètes d'avant la coupure sont gardées dans un "
                       "nouvel historique.")
                        .arg(bilan.Recuperees);
        // This arg fills the three lowest blanks left, whichever wording was chosen, and does so
        // in one pass: a "%1" inside a path is not taken for a blank.
        textes << texte.arg(chemin, bilan.Raison, bilan.Detail);
    } else if (bilan.Resultat == Etat::Bloque && !bilan.Raison.isEmpty())
        textes << tr("L'historique « %1 » est illisible (%2) et n'a pas pu être mis de côté "
                     "(%3). Il reste tel quel ; %4")
                      .arg(chemin, bilan.Raison, bilan.Detail, enAttente);

    // The games set aside alone, or that could not be.
    const int nombre = int(bilan.Ecartees.size());
    // The blocked state covers two cases, told apart by Raison: with a reason the whole file is
    // unreadable, as handled above; without one, only the games listed here are concerned, and
    // they could not be set aside.
    const QString raisons = bilan.Ecartees.join(QStringLiteral(" ; "));
    if (nombre > 0 && !bilan.FichierEcartees.isEmpty())
        textes << (nombre == 1 ? tr("Une partie de l'historique « %1 » est illisible : %2. Elle "
                                    "a été mise de côté dans « %3 » ; les autres sont gardées.")
                                     .arg(chemin, raisons, bilan.FichierEcartees)
                               : tr("%1 parties de l'historique « %2 » sont illisibles : %3. "
                                    "Elles ont été mises de côté dans « %4 » ; les autres sont "
                                    "gardées.")
                                     .arg(nombre)
                                     .arg(chemin, raisons, bilan.FichierEcartees));
    else if (nombre > 0 && bilan.Resultat == Etat::Bloque && bilan.Raison.isEmpty())
        textes << (nombre == 1 ? tr("Une partie de l'historique « %1 » est illisible : %2. Elle "
                                    "n'a pas pu être mise de côté (%3) : le fichier reste tel "
                                    "quel ; %4")
                                     .arg(chemin, raisons, bilan.Detail, enAttente)
                               : tr("%1 parties de l'historique « %2 » sont illisibles : %3. "
                                    "Elles n'ont pas pu être mises de côté (%4) : le fichier "
                                    "reste tel quel ; %5")
                                     .arg(nombre)
                                     .arg(chemin, raisons, bilan.Detail, enAttente));

    // The blocked state is left out because its sentences already say that the games stay in
    // memory and that saving will be tried again.
    if (!bilan.Erreur.isEmpty() && bilan.Resultat != Etat::Bloque)
        textes << tr("L'historique n'a pas pu être enregistré dans « %1 » : %2. Les parties non "
                     "enregistrées restent en mémoire et le seront avec la prochaine. La partie "
                     "continue.")
                      .arg(chemin, bilan.Erreur);
    // A report with nothing to tell gives no signal, so the caller can pass every report here.
    if (!textes.isEmpty())
        emit Avertissement(textes.join(QStringLiteral("\n\n")));
}

// The table is the panel's only stop for the Tab key; the summary is a plain label.
QList<QWidget *> PanneauHistorique::OrdreTabulation() const
{
    return {LaTable};
}

// The model holds a copy of the games, so it has to be refreshed whenever the history changes. The
// summary is read from the history in the same call, which keeps its count equal to the number of
// rows. The average is written in the user's locale with one decimal.
void PanneauHistorique::Actualiser()
{
    Modele->Actualiser();
    Resume->setText(tr("Parties : %1 — meilleur score : %2 — moyenne : %3")
                        .arg(Histo.Parties().size())
                        .arg(Histo.MeilleurScore())
                        .arg(QLocale().toString(Histo.ScoreMoyen(), 'f', 1)));
}
