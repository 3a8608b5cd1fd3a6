/*
 * Searches the solutions of one request at a time on a worker thread and hands them to the view
 * page by page. Chercher starts a search or leaves the request in Suivante; when the worker ends,
 * Termine turns to that request or publishes the result in Toutes. Toutes holds the whole result,
 * while NbChargees says how many of its rows the view knows and must not exceed its size.
 */
#include "ModeleSolutions.h"

#include "atelier/textes/TraductionJeu.h"

#include <QtConcurrent/QtConcurrentRun>

ModeleSolutions::ModeleSolutions(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&Calcul, &QFutureWatcherBase::finished, this, &ModeleSolutions::Termine);
}

ModeleSolutions::~ModeleSolutions()
{
    // A search started this way cannot be cancelled, so closing may wait until it has run to its
    // end.
    Calcul.waitForFinished();
}

void ModeleSolutions::Chercher(const jeu::Tirage &plaques, int cible)
{
    const Demande demande {plaques, cible};
    if (Calcul.isRunning()) {
        Suivante = demande;
        return;
    }
    if (EnCours == demande && Toutes)
        return; // already shown
    Lancer(demande);
}

void ModeleSolutions::Lancer(const Demande &demande)
{
    Suivante.reset();
    EnCours = demande;
    beginResetModel();
    Toutes.reset();
    NbChargees = 0;
    endResetModel();
    emit CalculCommence();
    Calcul.setFuture(QtConcurrent::run(
        [demande] { return analyse::ChercherToutes(demande.Plaques, demande.Cible); }));
}

void ModeleSolutions::Vider()
{
    Suivante.reset();
    // With EnCours empty, Termine ignores what the worker brings back.
    EnCours.reset();
    beginResetModel();
    Toutes.reset();
    NbChargees = 0;
    endResetModel();
    emit SolutionsChangees();
}

void ModeleSolutions::Termine()
{
    if (Suivante && Suivante != EnCours) {
        Lancer(*Suivante);
        return;
    }
    // Anything left in Suivante here is the request just answered, asked again meanwhile, so it
    // needs no second search.
    Suivante.reset();
    if (!EnCours) // emptied meanwhile
        return;
    beginResetModel();
    Toutes = Calcul.result();
    NbChargees = std::min(Page, static_cast<int>(Toutes->Solutions.size()));
    endResetModel();
    emit SolutionsChangees();
}

QString ModeleSolutions::Texte(int ligne) const
{
    // Checked against the whole result and not NbChargees, so a row the view has not fetched yet
    // can be read too.
    if (!Toutes || ligne < 0 || ligne >= static_cast<int>(Toutes->Solutions.size()))
        return {};
    const analyse::Solution &s = Toutes->Solutions[static_cast<std::size_t>(ligne)];
    if (s.Etapes.empty())
        return QString::number(s.Valeur);
    QStringList lignes;
    for (const std::string &etape : s.Etapes)
        lignes << TexteCalcul(etape);
    return lignes.join(QLatin1Char('\n'));
}

int ModeleSolutions::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NbChargees;
}

QVariant ModeleSolutions::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !Toutes || index.row() >= NbChargees)
        return {};
    const analyse::Solution &s = Toutes->Solutions[static_cast<std::size_t>(index.row())];
    const QString resume = (s.NbPlaques == 1 ? tr("1 plaque") : tr("%1 plaques").arg(s.NbPlaques))
        + tr(", coût %1").arg(s.Cout);
    switch (role) {
    case Qt::DisplayRole:
        return tr("Solution %1 — %2").arg(index.row() + 1).arg(resume) + QLatin1Char('\n')
            + Texte(index.row());
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return tr("Solution %1 : %2").arg(index.row() + 1).arg(resume);
    case EtapesRole:
        // One entry per step, by cutting Texte at its line breaks; a plate alone gives a list of
        // one.
        return Texte(index.row()).split(QLatin1Char('\n'));
    case NbPlaquesRole:
        return s.NbPlaques;
    case CoutRole:
        return s.Cout;
    case ValeurRole:
        return s.Valeur;
    default:
        return {};
    }
}

bool ModeleSolutions::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && Toutes && NbChargees < static_cast<int>(Toutes->Solutions.size());
}

void ModeleSolutions::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const int suivantes = std::min(Page, static_cast<int>(Toutes->Solutions.size()) - NbChargees);
    // With 120 solutions the first page shows 50; the next calls announce rows 50 to 99, then 100
    // to 119. NbChargees changes between the begin and end calls, as Qt requires.
    beginInsertRows({}, NbChargees, NbChargees + suivantes - 1);
    NbChargees += suivantes;
    endInsertRows();
}
