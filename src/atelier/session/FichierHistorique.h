// The history's JSON form: one JSON object {"format": 1, "parties": [...]}, one object a game (see
// docs/atelier.md), as the first versions kept the history and as it is exported for other
// programs. Fields added since the first files are optional, with defaults, so that every file
// written since reads back. No file access here: bytes in, bytes out.
#pragma once

#include "Historique.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace atelier {

// What a history file holds.
struct ContenuHistorique
{
    // Why the file is no history at all, in the player's words; empty when it is one. Of a file
    // cut short, Parties and Illisibles still hold the complete games before the cut.
    QString Raison;
    QList<Partie> Parties;
    // The games that could not be read, as they were, and why, one sentence each naming the game
    // by its position and date: "la partie 3 (12 décembre 2026) a 11 points, plus que le maximum
    // de 10".
    QList<QJsonValue> Illisibles;
    QStringList Raisons;
};

ContenuHistorique LireHistorique(const QByteArray &octets);

// A game's fields by their names in the file ("date", "plaques", "niveau"...), whether from a JSON
// object or from a row of the database: undefined when missing, null when empty.
using Champs = std::function<QJsonValue(const char *nom)>;
// The game those fields describe, checked as every game read is; or nothing, with in `raison` what
// is wrong with it, naming it by its position (from 1) and its date when it has one.
std::optional<Partie> LirePartie(const Champs &champ, int position, QString *raison);

// A game as the file holds it, with its id.
QJsonObject EcrirePartie(const Partie &partie);
// The file of `parties`, compact, each with its id.
QByteArray EcrireHistorique(const QList<Partie> &parties);
// A file of the same form for games set aside, as they were read.
QByteArray EcrireIllisibles(const QList<QJsonValue> &illisibles);

} // namespace atelier
