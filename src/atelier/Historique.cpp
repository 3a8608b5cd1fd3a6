/*
 * Keeps the games played in a list, mirrors them in a JSON file and shows them as a table. Charger
 * comes first and replaces the list; a file it cannot accept is renamed out of the way, and if
 * even that fails, saving is blocked so that the file is not overwritten. Ajouter then extends the
 * list and rewrites the whole file. ModeleHistorique stores no rows of its own: it reads the list
 * at each request, and needs Actualiser after a change.
 */
#include "Historique.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "verification/Verification.h"

#include <algorithm>
#include <numeric>

namespace {

// Written by Enregistrer and required by Charger: once this number changes, files that carry the
// old one are put aside as unknown.
constexpr int Format = 1;

// Far above any real history (a game takes some 150 bytes: this is a hundred thousand games), and
// small enough to read at once.
constexpr qint64 TailleMax = 16 * 1024 * 1024;

// Why the history could not be written, in the player's words: Qt's own texts name the
// temporary file and are not all translated.
QString RaisonEcriture(QFileDevice::FileError erreur)
{
    switch (erreur) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return Historique::tr("le fichier ne peut pas être créé dans ce dossier");
    case QFileDevice::RenameError:
        return Historique::tr("l'ancien fichier ne peut pas être remplacé");
    default:
        return Historique::tr("l'écriture a échoué (le disque est peut-être plein)");
    }
}

// One game from its JSON object, or nothing if any field is missing or out of its range.
std::optional<Partie> LirePartie(const QJsonValue &valeur)
{
    // The JSON conversions do not fail, they return a default. The defaults of -1 fall outside the
    // valid ranges, so a missing "points" becomes -1 and is refused by the same test as a negative
    // score.
    const QJsonObject objet = valeur.toObject();
    const QJsonArray plaques = objet.value("plaques").toArray();
    Partie partie;
    partie.Date = QDateTime::fromString(objet.value("date").toString(), Qt::ISODateWithMs);
    partie.Cible = objet.value("cible").toInt(-1);
    partie.Reponse = objet.value("reponse").toString();
    partie.Points = objet.value("points").toInt(-1);
    // Read as a double because a time in milliseconds may exceed an int.
    partie.TempsMs = static_cast<qint64>(objet.value("temps_ms").toDouble(-1));
    // The type of "reponse" is checked because an empty answer is valid, and toString() alone
    // would not tell it from a missing one. The size of `plaques` is settled here, before the loop
    // below indexes it.
    if (!valeur.isObject() || !partie.Date.isValid() || plaques.size() != jeu::NbPlaques
        || !jeu::CibleValide(partie.Cible) || !objet.value("reponse").isString()
        || partie.Points < 0 || partie.Points > verification::PointsTelevision(0)
        || partie.TempsMs < 0)
        return std::nullopt;
    for (int i = 0; i < jeu::NbPlaques; ++i)
        partie.Plaques[static_cast<std::size_t>(i)] = plaques.at(i).toInt(-1);
    // The file does not record the rule of a game, so each draw is checked against the same set of
    // plates.
    if (!jeu::TiragePossible(partie.Plaques, jeu::Jeu::Plaques28))
        return std::nullopt;
    return partie;
}

QJsonObject EcrirePartie(const Partie &partie)
{
    QJsonArray plaques;
    for (const std::int32_t plaque : partie.Plaques)
        plaques.append(plaque);
    // Dates are stored in UTC and turned back to local time for display: 14:30 in a UTC+2 zone is
    // written as 12:30 with a final Z.
    return {{"date", partie.Date.toUTC().toString(Qt::ISODateWithMs)}, {"plaques", plaques},
        {"cible", partie.Cible}, {"reponse", partie.Reponse}, {"points", partie.Points},
        {"temps_ms", partie.TempsMs}};
}

// A name beside `fichier` that no file has yet: historique-illisible-20261216-021500.json, then
// with -2, -3 ... if that one is taken.
QString NomDeCote(const QString &fichier)
{
    const QFileInfo info(fichier);
    const QString base = info.dir().filePath(info.completeBaseName() + "-illisible-"
        + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    QString nom = base + ".json";
    for (int n = 2; QFileInfo::exists(nom); ++n)
        nom = base + '-' + QString::number(n) + ".json";
    return nom;
}

} // namespace

Historique::Historique(const QString &dossier)
    : Dossier(dossier)
    , Fichier(QDir(dossier).filePath("historique.json"))
{ }

Historique::Chargement Historique::Charger()
{
    // Starts from nothing, so a second call reloads instead of adding, and lifts an earlier block.
    LesParties.clear();
    Bloque = false;
    Chargement chargement;
    QFile fichier(Fichier);
    const QFileInfo info(Fichier);
    if (!info.exists())
        return chargement;

    // A pipe or a device in its place is never opened: reading it could wait or never end.
    QString raison;
    QByteArray octets;
    if (!info.isFile())
        raison = Historique::tr("ce n'est pas un fichier ordinaire");
    else if (!fichier.open(QIODevice::ReadOnly))
        raison = Historique::tr("le fichier ne peut pas être lu");
    else
        octets = fichier.read(TailleMax + 1);
    fichier.close();
    // The read asked for one byte beyond the limit, which is how an oversized file shows: 16777216
    // bytes pass, 16777217 do not. The shift turns the limit into 16 for the message.
    if (raison.isEmpty() && octets.size() > TailleMax)
        raison
            = Historique::tr("plus de %1 Mo, bien plus qu'un historique réel").arg(TailleMax >> 20);
    if (raison.isEmpty()) {
        QJsonParseError erreur;
        const QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
        // Releases up to 16 MB of text before the games are built.
        octets.clear();
        // A document whose root is not an object gives an empty one here; its "format" then reads
        // as 0, and the file is refused as unknown.
        const QJsonObject racine = document.object();
        if (erreur.error != QJsonParseError::NoError)
            raison
                = Historique::tr("le fichier est tronqué ou abîmé (octet %1)").arg(erreur.offset);
        else if (racine.value("format").toInt() != Format || !racine.value("parties").isArray())
            raison = Historique::tr("format inconnu");
        else
            for (const QJsonValue &valeur : racine.value("parties").toArray()) {
                const auto partie = LirePartie(valeur);
                if (!partie) {
                    // The list holds the games already accepted: with 4 read, the bad one is
                    // number 5. The number is taken before the list is cleared, and one bad game
                    // refuses the whole file.
                    raison = Historique::tr("partie %1 invalide").arg(LesParties.size() + 1);
                    LesParties.clear();
                    break;
                }
                LesParties.append(*partie);
            }
    }
    if (raison.isEmpty()) {
        chargement.Resultat = Etat::Charge;
        return chargement;
    }

    chargement.Raison = raison;
    const QString nouveau = NomDeCote(Fichier);
    // Once renamed, the unreadable file is kept beside the new one, and the next save starts
    // afresh under the usual name.
    if (fichier.rename(nouveau)) {
        chargement.Resultat = Etat::MisDeCote;
        chargement.Detail = nouveau;
    } else {
        chargement.Resultat = Etat::Bloque;
        chargement.Detail = Historique::tr("le système refuse de le renommer");
        // The file is still in place under its own name, so Enregistrer refuses to write until a
        // later Charger succeeds in reading or moving it.
        Bloque = true;
        RaisonBlocage = chargement.Detail;
    }
    return chargement;
}

bool Historique::Ajouter(const Partie &partie, QString *erreur)
{
    // The game stays in the list even if the save fails; as each save writes the full list, the
    // next one that succeeds includes it.
    LesParties.append(partie);
    return Enregistrer(erreur);
}

bool Historique::Enregistrer(QString *erreur) const
{
    // `erreur` may be null for a caller that needs only the result.
    const auto echec = [&](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (Bloque)
        return echec(RaisonBlocage);
    if (!QDir().mkpath(Dossier))
        return echec(Historique::tr("le dossier ne peut pas être créé"));
    QJsonArray parties;
    for (const Partie &partie : LesParties)
        parties.append(EcrirePartie(partie));
    const QJsonObject racine {{"format", Format}, {"parties", parties}};

    // Writes to a temporary file that takes the place of the old one at commit(). Returning
    // earlier discards it and leaves the previous history untouched.
    QSaveFile fichier(Fichier);
    if (!fichier.open(QIODevice::WriteOnly))
        return echec(RaisonEcriture(fichier.error()));
    const QByteArray octets = QJsonDocument(racine).toJson(QJsonDocument::Compact);
    // Qt 6.4's commit() renames the file into place even when the flush it makes fails (a full
    // disk, a file size limit), which would replace the history with its truncated copy: the
    // flush is made and checked first, and a failed one leaves the old file as it was.
    if (fichier.write(octets) != octets.size() || !fichier.flush() || !fichier.commit())
        return echec(RaisonEcriture(fichier.error()));
    return true;
}

int Historique::MeilleurScore() const
{
    // Also the result for an empty history.
    int meilleur = 0;
    for (const Partie &partie : LesParties)
        meilleur = std::max(meilleur, partie.Points);
    return meilleur;
}

double Historique::ScoreMoyen() const
{
    // Avoids dividing by zero when no game has been played.
    if (LesParties.isEmpty())
        return 0;
    const int total = std::accumulate(LesParties.begin(), LesParties.end(), 0,
        [](int somme, const Partie &partie) { return somme + partie.Points; });
    // Divided as doubles to keep the fraction: 10, 7 and 0 points give 17 / 3, about 5.67, not 5.
    return double(total) / double(LesParties.size());
}

ModeleHistorique::ModeleHistorique(const Historique &historique, QObject *parent)
    : QAbstractTableModel(parent)
    , LHistorique(historique)
{ }

int ModeleHistorique::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(LHistorique.Parties().size());
}

int ModeleHistorique::columnCount(const QModelIndex &parent) const
{
    // Must agree with the cases of data() and headerData(), where `default` serves the last
    // column, number 5.
    return parent.isValid() ? 0 : 6;
}

QVariant ModeleHistorique::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const QList<Partie> &parties = LHistorique.Parties();
    // The newest game comes first: with 5 games, row 0 reads index 4 and row 4 reads index 0.
    const Partie &partie = parties.at(parties.size() - 1 - index.row());
    switch (index.column()) {
    case 0:
        return QLocale().toString(partie.Date.toLocalTime(), QLocale::ShortFormat);
    case 1: {
        QStringList plaques;
        for (const std::int32_t plaque : partie.Plaques)
            plaques << QString::number(plaque);
        return plaques.join(' ');
    }
    case 2:
        return partie.Cible;
    case 3:
        // An answer of several lines is joined to fit one row, "25*4" and "100+3" becoming "25*4 ;
        // 100+3"; the tool tip keeps the line breaks.
        return role == Qt::ToolTipRole
            ? partie.Reponse
            : QString(partie.Reponse).replace('\n', QStringLiteral(" ; "));
    case 4:
        return partie.Points;
    default:
        // One decimal, in the user's locale: 12340 ms shows as 12.3 s, or 12,3 s in French.
        return tr("%1 s").arg(QLocale().toString(double(partie.TempsMs) / 1000, 'f', 1));
    }
}

QVariant ModeleHistorique::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles keep Qt's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return tr("Date");
    case 1:
        return tr("Tirage");
    case 2:
        return tr("Cible");
    case 3:
        return tr("Réponse");
    case 4:
        return tr("Points");
    default:
        return tr("Temps");
    }
}

void ModeleHistorique::Actualiser()
{
    // Nothing happens between the two calls because the list has already changed: the reset makes
    // the views ask again for row counts and cells, at the cost of their selection.
    beginResetModel();
    endResetModel();
}
