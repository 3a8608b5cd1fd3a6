/*
 * Classes how far the nearest count is from a target, and keeps the map of one draw in step with a
 * single worker run. Calculer starts a run or, while one is going, sets the draw aside in Demande;
 * Termine then goes on to that draw or puts the result into Points. Plaques names the draw in
 * hand, so a draw without points is one still being worked out. Points changes only between
 * beginResetModel and endResetModel.
 */
#include "ModeleCarte.h"

#include <algorithm>

#include <QPalette>
#include <QtConcurrent/QtConcurrentRun>

// Takes a distance of zero or more, each test catching what the ones before let through: 5 gives
// UnACinq, 6 and 10 give SixADix, 11 gives Loin.
Proximite ProximiteDe(int difference)
{
    if (difference == 0)
        return Proximite::Exact;
    if (difference <= 5)
        return Proximite::UnACinq;
    if (difference <= 10)
        return Proximite::SixADix;
    return Proximite::Loin;
}

QColor CouleurProximite(Proximite proximite, const QPalette &palette)
{
    QColor couleur;
    switch (proximite) {
    case Proximite::Exact:
        couleur = QColor(0x00, 0x72, 0xB2);
        break;
    case Proximite::UnACinq:
        couleur = QColor(0x56, 0xB4, 0xE9);
        break;
    case Proximite::SixADix:
        couleur = QColor(0xF0, 0xE4, 0x42);
        break;
    case Proximite::Loin:
        couleur = QColor(0xD5, 0x5E, 0x00);
        break;
    }
    const bool sombre = palette.color(QPalette::Window).lightness() < 128;
    return sombre ? couleur.darker(115) : couleur;
}

ModeleCarte::ModeleCarte(QObject *parent)
    : QAbstractTableModel(parent)
{
    connect(&Calcul, &QFutureWatcherBase::finished, this, &ModeleCarte::Termine);
}

ModeleCarte::~ModeleCarte()
{
    // The worker only reads its own copy of the draw; waiting keeps it from outliving the model.
    Calcul.waitForFinished();
}

void ModeleCarte::Calculer(const jeu::Tirage &plaques)
{
    if (Calcul.isRunning()) {
        // One slot is enough: a newer request overwrites the one waiting, so draws asked in
        // between are skipped.
        Demande = plaques;
        return;
    }
    Demande.reset();
    if (Plaques == plaques && Pret())
        return;
    Plaques = plaques;
    beginResetModel();
    Points.clear();
    endResetModel();
    // Sent before the future is set, so slots called here still find EnCalcul() false; Tirage()
    // and Pret() already describe the new draw.
    emit CalculCommence();
    Calcul.setFuture(QtConcurrent::run([plaques] { return analyse::DresserCarte(plaques, true); }));
}

void ModeleCarte::Vider()
{
    Demande.reset();
    // The worker runs on; an empty Plaques is what makes Termine discard its result.
    Plaques.reset();
    beginResetModel();
    Points.clear();
    endResetModel();
    emit CarteChangee();
}

void ModeleCarte::Termine()
{
    // Asking for A, then B, then A again while A is running leaves Demande equal to Plaques: the
    // result is kept and no second run starts.
    if (Demande && Demande != Plaques) {
        // Copied because Calculer empties Demande while it still reads its argument.
        const jeu::Tirage suivant = *Demande;
        Demande.reset();
        Calculer(suivant);
        return;
    }
    Demande.reset();
    if (!Plaques) // emptied meanwhile
        return;
    beginResetModel();
    Points = Calcul.result();
    endResetModel();
    emit CarteChangee();
}

QModelIndex ModeleCarte::PositionDe(const QAbstractItemModel &modele, int cible)
{
    if (cible < jeu::CibleMin || cible > jeu::CibleMax)
        return {};
    // Target 457 has rank 357: row 3, column 57.
    const int rang = cible - jeu::CibleMin;
    return modele.index(rang / NbColonnes, rang % NbColonnes);
}

int ModeleCarte::NbAtteintes() const
{
    return static_cast<int>(std::count_if(Points.begin(), Points.end(),
        [](const analyse::PointCarte &p) { return p.Difference == 0; }));
}

int ModeleCarte::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || Points.empty() ? 0 : NbLignes;
}

int ModeleCarte::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || Points.empty() ? 0 : NbColonnes;
}

QString ModeleCarte::Description(const analyse::PointCarte &point) const
{
    QString texte = tr("Cible %1").arg(point.Cible) + QLatin1Char('\n');
    if (point.Difference == 0) {
        texte += tr("Compte exact") + QLatin1Char('\n');
        texte += (point.NbSolutions == 1 ? tr("1 solution distincte")
                                         : tr("%1 solutions distinctes").arg(point.NbSolutions))
            + QLatin1Char('\n');
        texte += point.PlaquesMin == 1 ? tr("Une plaque suffit")
                                       : tr("Au moins %1 plaques").arg(point.PlaquesMin);
    } else {
        texte += tr("Pas de compte exact : différence = %1").arg(point.Difference);
    }
    return texte;
}

QVariant ModeleCarte::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || Points.empty())
        return {};
    // Points must list the targets in ascending order from CibleMin, as the position alone picks
    // the point.
    const auto rang = static_cast<std::size_t>(index.row() * NbColonnes + index.column());
    if (rang >= Points.size())
        return {};
    const analyse::PointCarte &p = Points[rang];
    switch (role) {
    case Qt::DisplayRole:
    case CibleRole:
        return p.Cible;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return Description(p);
    case DifferenceRole:
        return p.Difference;
    case PlaquesMinRole:
        return p.PlaquesMin;
    case NbSolutionsRole:
        return QVariant::fromValue(static_cast<qlonglong>(p.NbSolutions));
    case ProximiteRole:
        return static_cast<int>(ProximiteDe(p.Difference));
    default:
        return {};
    }
}

QVariant ModeleCarte::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // The two headers add up to the target: row 3 reads 400 and column 57 reads +57, for 457.
    if (orientation == Qt::Vertical)
        return jeu::CibleMin + section * NbColonnes;
    return QStringLiteral("+%1").arg(section);
}
