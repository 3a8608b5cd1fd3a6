/*
 * Presents a list of games as a read-only Qt table whose columns, and their order, are chosen at
 * construction. Afficher replaces the whole list under a model reset, and the views then read
 * cells, tool tips and headers through data and headerData, which turn a column's position into
 * its kind before choosing a text. The history's table adds only a fixed choice of columns and a
 * reversed copy of the games, taken when Actualiser is called; between two calls it does not
 * follow the history.
 */
#include "ModeleHistorique.h"

#include "atelier/session/Duel.h"
#include "atelier/textes/TextesVerdict.h"

#include <QLocale>

#include <algorithm>

namespace {

QString TexteSecondes(qint64 millisecondes)
{
    return ModeleParties::tr("%1 s").arg(TextesVerdict::TexteSecondes(double(millisecondes)));
}

// The value is optional: a dash means that there is none, while a value of 0 is shown as 0.
QString TexteValeur(const Partie &partie)
{
    return partie.Valeur ? QLocale().toString(qint64(*partie.Valeur)) : QStringLiteral("—");
}

// Starts with the lines common to all games, then adds level, code, challenge, answer and duel
// only where the game has them, so a plain game gets a short tip.
QString InfoBulle(const Partie &partie)
{
    QStringList lignes {
        ModeleParties::tr("%1 — jeu de %2 plaques")
            .arg(QLocale().toString(partie.Date.toLocalTime(), QLocale::ShortFormat))
            .arg(static_cast<int>(partie.Regle)),
        ModeleParties::tr("Tirage : %1 — cible : %2")
            .arg(TexteTirage(partie.Plaques))
            .arg(partie.Cible),
        partie.DureeMs > 0 ? ModeleParties::tr("Temps : %1 sur %2")
                                 .arg(TexteSecondes(partie.TempsMs), TexteSecondes(partie.DureeMs))
                           : ModeleParties::tr("Temps : %1").arg(TexteSecondes(partie.TempsMs)),
        ModeleParties::tr("Points : %1 — indices : %2 — valeur atteinte : %3")
            .arg(partie.Points)
            .arg(partie.Indices)
            .arg(TexteValeur(partie)),
    };
    if (partie.Niveau)
        lignes << ModeleParties::tr("Niveau : %1").arg(TextesVerdict::TexteNiveau(*partie.Niveau));
    // An empty code means no line, rather than a label with nothing after it.
    if (const QString code = CodePartie(partie); !code.isEmpty())
        lignes << ModeleParties::tr("Code : %1").arg(code);
    if (partie.Defi.isValid())
        lignes << ModeleParties::tr("Défi du %1, épreuve %2")
                      .arg(QLocale().toString(partie.Defi, QLocale::ShortFormat))
                      .arg(partie.Epreuve);
    if (!partie.Reponse.isEmpty())
        lignes << partie.Reponse;
    if (!partie.Duel.isEmpty()) {
        lignes << ModeleParties::tr("Duel contre %1 — valeur de l'ordinateur : %2")
                      .arg(atelier::NomForce(partie.Adversaire))
                      .arg(partie.ValeurAdverse ? QLocale().toString(qint64(*partie.ValeurAdverse))
                                                : QStringLiteral("—"));
        // Nested in the duel's case: the opponent's working is shown only under the line that
        // names the opponent.
        if (!partie.CalculAdverse.isEmpty())
            lignes << partie.CalculAdverse;
    }
    return lignes.join('\n');
}

} // namespace

ModeleParties::ModeleParties(QList<Colonne> colonnes, QObject *parent)
    : QAbstractTableModel(parent)
    , Colonnes(std::move(colonnes))
{ }

// The reset makes the views drop their indexes and selection and read everything again, so a row
// number kept from before may now mean another game.
void ModeleParties::Afficher(QList<Partie> parties)
{
    beginResetModel();
    Parties = std::move(parties);
    endResetModel();
}

int ModeleParties::rowCount(const QModelIndex &parent) const
{
    // A table has no children under its cells, so a valid parent has no rows; columnCount follows
    // the same rule.
    return parent.isValid() ? 0 : int(Parties.size());
}

int ModeleParties::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(Colonnes.size());
}

QVariant ModeleParties::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Parties.size() || index.column() >= Colonnes.size())
        return {};
    const Partie &partie = Parties.at(index.row());
    // The position is not the enum's value: in the history's table, position 3 is Niveau, whereas
    // the enum's 3 is Indices. Go through Colonnes each time.
    const Colonne colonne = Colonnes.at(index.column());
    if (role == Qt::ToolTipRole)
        return InfoBulle(partie);
    // Dates and texts keep the view's default alignment, which an empty QVariant asks for; the
    // figures go to the right so that their digits line up.
    if (role == Qt::TextAlignmentRole)
        return colonne == Date || colonne == Tirage || colonne == Reponse
            ? QVariant()
            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (colonne) {
    case Date:
        return QLocale().toString(partie.Date.toLocalTime(), QLocale::ShortFormat);
    case Points:
        return partie.Points;
    case Temps:
        return TexteSecondes(partie.TempsMs);
    case Indices:
        return partie.Indices;
    case Valeur:
        return TexteValeur(partie);
    case Cible:
        return partie.Cible;
    case Tirage:
        return TexteTirage(partie.Plaques);
    case Reponse:
        // Works on a copy, since replace changes the string in place: the cell shows a
        // several-line answer on one line, and the tool tip keeps its line breaks.
        return QString(partie.Reponse).replace('\n', QStringLiteral(" ; "));
    case Niveau:
        // A known level is given as a number, without its name; the tool tip has the name.
        return partie.Niveau ? QVariant(*partie.Niveau) : QVariant(QStringLiteral("—"));
    }
    return {};
}

QVariant ModeleParties::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, other roles and sections out of range go to Qt's default, which numbers the
    // sections from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= Colonnes.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (Colonnes.at(section)) {
    case Date:
        return tr("Date");
    case Points:
        return tr("Points");
    case Temps:
        return tr("Temps");
    case Indices:
        return tr("Indices");
    case Valeur:
        return tr("Valeur");
    case Cible:
        return tr("Cible");
    case Tirage:
        return tr("Tirage");
    case Reponse:
        return tr("Réponse");
    case Niveau:
        return tr("Niveau");
    }
    return {};
}

// Only a reference to the history is kept, so it must outlive this model. The table stays empty
// until the first Actualiser.
ModeleHistorique::ModeleHistorique(const RecueilParties &historique, QObject *parent)
    : ModeleParties({Date, Points, Temps, Niveau, Indices, Valeur, Cible, Tirage, Reponse}, parent)
    , LHistorique(historique)
{ }

void ModeleHistorique::Actualiser()
{
    QList<Partie> parties = LHistorique.Parties();
    // Reverses the model's own copy, leaving the history in its order; row 0, and so PartieDe(0),
    // is then the latest game.
    std::reverse(parties.begin(), parties.end());
    Afficher(std::move(parties));
}
