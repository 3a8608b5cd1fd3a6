/*
 * Turns games into JSON bytes and back, refusing whatever does not describe a playable game.
 * Reading goes from the whole document to single games: LireHistorique parses the bytes, rescues
 * the complete games of a file cut short, checks the format, then hands each object to LirePartie
 * through a lookup function. LirePartie stops at the first fault and words it for the player, so
 * one bad game costs only itself. Writing goes the other way, through EcrirePartie, and leaves out
 * the optional values a game lacks, which LirePartie reads back as missing.
 */
#include "FichierHistorique.h"

#include "Defi.h"
#include "analyse/Adversaire.h"
#include "analyse/Serie.h"
#include "atelier/textes/TraductionJeu.h"
#include "verification/Verification.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QUuid>

#include <cmath>
#include <limits>

namespace atelier {

namespace {

    // Both the number written and the sole one accepted: LireHistorique refuses lower numbers as
    // well as higher ones, so raising this without teaching it the old form would shut out
    // existing files.
    constexpr int Format = 1;

    // Games of files written before games had an id get one from what they are, the same in every
    // workshop that reads them, so that merging two copies of such a file keeps each game once.
    const QUuid EspaceIdentifiants = QUuid("{6f1d2c3e-8a47-4b59-9c0e-2d7f5a1b3e84}");

    // A version 5 UUID is a hash of its namespace and name, so the same date, tiles, target and
    // answer give the same id on each reading. Changing the namespace, the separator, the order or
    // the text of a part would give old games new ids, and a merge would then keep them twice.
    QString IdentifiantDeContenu(const Partie &partie)
    {
        return QUuid::createUuidV5(EspaceIdentifiants,
            QStringList {partie.Date.toString(Qt::ISODateWithMs), TexteTirage(partie.Plaques),
                QString::number(partie.Cible), partie.Reponse}
                .join('|'))
            .toString(QUuid::WithoutBraces);
    }

    // An integer field, or nothing when it is missing or anything else: 10.5, "10", true. (The
    // default 0.5 is no integer, and nothing a player's history holds comes near 2^53.)
    std::optional<qint64> Entier(const QJsonValue &valeur)
    {
        // A value that is not a number becomes 0.5, which the next test refuses because its
        // truncation is 0. The bound 9.0e15 lies just under 2^53 (about 9.007e15), below which a
        // double holds each integer exactly, so the cast loses nothing.
        const double nombre = valeur.toDouble(0.5);
        if (nombre != std::trunc(nombre) || std::abs(nombre) > 9.0e15)
            return std::nullopt;
        return static_cast<qint64>(nombre);
    }

    bool Absent(const QJsonValue &valeur)
    {
        return valeur.isUndefined() || valeur.isNull();
    }

    // A field added after the first files: nothing when it is missing or null; its value when
    // it is a whole number of at least `min`; false when it is anything else.
    bool LireFacultatif(const QJsonValue &valeur, std::int64_t min, std::optional<std::int64_t> *lu)
    {
        // Emptied first because LirePartie passes the same variable for several fields: without
        // this, a missing field would take the value of the one read before it.
        lu->reset();
        if (Absent(valeur))
            return true;
        const auto entier = Entier(valeur);
        // With `min` 0, a field of 12 is stored, while -1, 2.5 and "12" are refused and leave `lu`
        // empty.
        if (!entier || *entier < min)
            return false;
        *lu = *entier;
        return true;
    }

} // namespace

std::optional<Partie> LirePartie(const Champs &champ, int position, QString *raison)
{
    // Filled field by field, and returned only once all checks have passed. The order matters in
    // places: the date comes first because refusals quote it, and the id last because it may be
    // computed from the other fields.
    Partie partie;
    partie.Date = QDateTime::fromString(champ("date").toString(), Qt::ISODateWithMs);
    // Named only when refused: the local date costs more than reading the rest of the game.
    const auto refus = [&](const QString &defaut) -> std::optional<Partie> {
        const QString nom = partie.Date.isValid()
            ? Historique::tr("la partie %1 (%2)")
                  .arg(position)
                  .arg(QLocale().toString(partie.Date.toLocalTime().date(), "d MMMM yyyy"))
            : Historique::tr("la partie %1").arg(position);
        *raison = nom + ' ' + defaut;
        return std::nullopt;
    };
    if (!partie.Date.isValid())
        return refus(Historique::tr("n'a pas de date lisible"));

    // toArray gives an empty array for a missing field or one of another type, so the size test
    // refuses these along with arrays of the wrong length.
    const QJsonArray plaques = champ("plaques").toArray();
    if (plaques.size() != jeu::NbPlaques)
        return refus(Historique::tr("n'a pas %1 plaques").arg(TexteEnLettres(jeu::NbPlaques)));
    for (int i = 0; i < jeu::NbPlaques; ++i) {
        const auto plaque = Entier(plaques.at(i));
        if (!plaque || !jeu::EstPlaque(static_cast<std::int32_t>(*plaque)))
            return refus(Historique::tr("a une plaque qui n'existe pas (%1)")
                             .arg(plaques.at(i).toVariant().toString()));
        partie.Plaques[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(*plaque);
    }
    // Only a missing field keeps the default rule. A null is refused here, unlike in the optional
    // fields below, since Entier finds no integer in it.
    if (const QJsonValue regle = champ("jeu"); !regle.isUndefined()) {
        const auto plaquesDuJeu = Entier(regle);
        const auto jeuConnu = plaquesDuJeu ? jeu::JeuAPlaques(*plaquesDuJeu) : std::nullopt;
        if (!jeuConnu)
            return refus(Historique::tr("a une règle de jeu inconnue (%1 plaques au lieu de %2 ou "
                                        "%3)")
                             .arg(regle.toVariant().toString())
                             .arg(jeu::NbPlaquesDu(jeu::Jeux[0]))
                             .arg(jeu::NbPlaquesDu(jeu::Jeux[1])));
        partie.Regle = *jeuConnu;
    }
    // Checked after the loop and the rule: tiles that each exist can still form a draw that the
    // chosen rule does not allow.
    if (!jeu::TiragePossible(partie.Plaques, partie.Regle))
        return refus(Historique::tr("a un tirage impossible au jeu de %1 plaques : %2")
                         .arg(static_cast<int>(partie.Regle))
                         .arg(TexteTirage(partie.Plaques)));

    const auto cible = Entier(champ("cible"));
    if (!cible)
        return refus(Historique::tr("n'a pas de cible lisible"));
    // Tested on the 64-bit value, before the narrowing to int, so that a huge number is refused
    // and quoted as it stands instead of wrapping into the valid range.
    if (!jeu::CibleValide(*cible))
        return refus(Historique::tr("a la cible %1, hors de %2 à %3")
                         .arg(*cible)
                         .arg(jeu::CibleMin)
                         .arg(jeu::CibleMax));
    partie.Cible = static_cast<int>(*cible);
    const QJsonValue reponse = champ("reponse");
    if (!reponse.isString())
        return refus(Historique::tr("n'a pas de réponse lisible"));
    partie.Reponse = reponse.toString();

    // The ceiling is taken from the scoring function, so this check follows if the scale changes.
    const int pointsMax = verification::PointsTelevision(0);
    const auto points = Entier(champ("points"));
    if (!points || *points < 0)
        return refus(Historique::tr("n'a pas de nombre de points lisible"));
    if (*points > pointsMax)
        return refus(
            Historique::tr("a %1 points, plus que le maximum de %2").arg(*points).arg(pointsMax));
    partie.Points = static_cast<int>(*points);
    const auto temps = Entier(champ("temps_ms"));
    if (!temps || *temps < 0)
        return refus(Historique::tr("n'a pas de temps de jeu lisible"));
    partie.TempsMs = *temps;

    // The fields added later: missing in older files, which take their defaults.
    std::optional<std::int64_t> lu;
    if (!LireFacultatif(champ("indices"), 0, &lu))
        return refus(Historique::tr("n'a pas de nombre d'indices lisible"));
    // An empty optional compares less than any number, so a missing field passes this test, and
    // `*lu` is read only when there is a value.
    if (lu > verification::NbIndicesMax)
        return refus(Historique::tr("a %1 indices, plus que le maximum de %2")
                         .arg(*lu)
                         .arg(verification::NbIndicesMax));
    partie.Indices = static_cast<int>(lu.value_or(0));
    // Every step of the game gives a positive integer.
    if (!LireFacultatif(champ("valeur"), 1, &partie.Valeur))
        return refus(Historique::tr("n'a pas de valeur atteinte lisible"));
    if (!LireFacultatif(champ("duree_ms"), 0, &lu))
        return refus(Historique::tr("n'a pas de durée lisible"));
    partie.DureeMs = lu.value_or(0);
    // The lowest possible minimum lets any integer through, so that a level out of range gets the
    // more precise message below instead of being called unreadable.
    if (!LireFacultatif(champ("niveau"), std::numeric_limits<std::int64_t>::min(), &lu))
        return refus(Historique::tr("n'a pas de niveau lisible"));
    if (lu && (*lu < Partie::NiveauMin || *lu > Partie::NiveauMax))
        return refus(Historique::tr("a le niveau %1, hors de %2 à %3")
                         .arg(*lu)
                         .arg(Partie::NiveauMin)
                         .arg(Partie::NiveauMax));
    // A missing level stays empty rather than becoming 0: Historique::Completer fills in only
    // levels that are empty.
    partie.Niveau = lu ? std::optional<int>(static_cast<int>(*lu)) : std::nullopt;
    if (!LireFacultatif(champ("ecart_optimal"), 0, &partie.EcartOptimal))
        return refus(Historique::tr("n'a pas de meilleur écart lisible"));
    // "epreuve" is read only alongside a daily challenge or a series. Both use the same field and
    // the same member, so a game carrying both must have a number within both limits.
    if (const QJsonValue defi = champ("defi"); !Absent(defi)) {
        partie.Defi = QDate::fromString(defi.toString(), Qt::ISODate);
        const auto epreuve = Entier(champ("epreuve"));
        if (!partie.Defi.isValid() || !epreuve || *epreuve < 1 || *epreuve > atelier::NbEpreuves)
            return refus(Historique::tr("n'est pas une épreuve lisible d'un défi du jour"));
        partie.Epreuve = static_cast<int>(*epreuve);
    }
    if (const QJsonValue serie = champ("serie"); !Absent(serie)) {
        const auto epreuve = Entier(champ("epreuve"));
        // A value that is not a string decodes as empty text here. The isString test below refuses
        // it whatever the decoding gave, and `lus` is null when decoding gave no parameters.
        const auto parametres = analyse::DecoderSerie(serie.toString().toStdString());
        const auto *lus = std::get_if<analyse::ParametresSerie>(&parametres);
        if (!serie.isString() || !lus || !epreuve || *epreuve < 1 || *epreuve > lus->Nombre)
            return refus(Historique::tr("n'est pas une épreuve lisible d'une série"));
        // Encoded again from the decoded parameters, so the game holds the text CoderSerie gives
        // them and not the spelling found in the file.
        partie.Serie = QString::fromStdString(analyse::CoderSerie(*lus));
        partie.Epreuve = static_cast<int>(*epreuve);
    }
    if (const QJsonValue duel = champ("duel"); !Absent(duel)) {
        const auto force = Entier(champ("adversaire"));
        const auto manches = Entier(champ("manches_duel"));
        const QJsonValue calcul = champ("calcul_adverse");
        // The conditions run in order and stop at the first failure. The adverse time must stay
        // the last field read into `lu`, since its value is taken from there after the test. A
        // missing calculation is accepted and becomes an empty string.
        if (!duel.isString() || duel.toString().isEmpty() || !manches || *manches < 1
            || *manches > 99 || !force || *force < analyse::ForceMin || *force > analyse::ForceMax
            || !(Absent(calcul) || calcul.isString())
            || !LireFacultatif(champ("valeur_adverse"), 1, &partie.ValeurAdverse)
            || !LireFacultatif(champ("temps_adverse_ms"), 0, &lu))
            return refus(Historique::tr("n'est pas une manche lisible d'un duel"));
        partie.Duel = duel.toString();
        partie.ManchesDuel = static_cast<int>(*manches);
        partie.Adversaire = static_cast<int>(*force);
        partie.CalculAdverse = calcul.toString();
        partie.TempsAdverseMs = lu.value_or(0);
    }
    // A missing id is derived from the content, which needs the date, tiles, target and answer
    // read above. An id that is null, empty or not a string is refused instead, as toString gives
    // an empty text for it.
    if (const QJsonValue id = champ("id"); id.isUndefined())
        partie.Id = IdentifiantDeContenu(partie);
    else if (id.toString().isEmpty())
        return refus(Historique::tr("n'a pas d'identifiant lisible"));
    else
        partie.Id = id.toString();
    return partie;
}

namespace { } // namespace

// The counterpart of LirePartie: a field renamed or given another type here must change there too.
// The date is written in UTC, so the text does not depend on the time zone of the machine that
// writes it.
QJsonObject EcrirePartie(const Partie &partie)
{
    QJsonArray plaques;
    for (const std::int32_t plaque : partie.Plaques)
        plaques.append(plaque);
    QJsonObject objet {{"id", partie.Id}, {"date", partie.Date.toUTC().toString(Qt::ISODateWithMs)},
        {"jeu", static_cast<int>(partie.Regle)}, {"plaques", plaques}, {"cible", partie.Cible},
        {"reponse", partie.Reponse}, {"points", partie.Points}, {"temps_ms", partie.TempsMs},
        {"indices", partie.Indices}, {"duree_ms", partie.DureeMs}};
    // Where std::int64_t is `long`, it matches no QJsonValue constructor exactly and the call
    // would be ambiguous; qint64 names the one meant.
    if (partie.Valeur)
        objet.insert("valeur", qint64(*partie.Valeur));
    if (partie.Niveau)
        objet.insert("niveau", *partie.Niveau);
    if (partie.EcartOptimal)
        objet.insert("ecart_optimal", qint64(*partie.EcartOptimal));
    // A valid date is what marks a game of a daily challenge. Its number is written only with it
    // or with a series, because "epreuve" means nothing alone.
    if (partie.Defi.isValid()) {
        objet.insert("defi", partie.Defi.toString(Qt::ISODate));
        objet.insert("epreuve", partie.Epreuve);
    }
    if (!partie.Serie.isEmpty()) {
        objet.insert("serie", partie.Serie);
        objet.insert("epreuve", partie.Epreuve);
    }
    // The id of the duel decides for the whole group: LirePartie refuses a duel without its number
    // of rounds or its opponent, so these go together.
    if (!partie.Duel.isEmpty()) {
        objet.insert("duel", partie.Duel);
        objet.insert("manches_duel", partie.ManchesDuel);
        objet.insert("adversaire", partie.Adversaire);
        if (partie.ValeurAdverse)
            objet.insert("valeur_adverse", qint64(*partie.ValeurAdverse));
        objet.insert("calcul_adverse", partie.CalculAdverse);
        objet.insert("temps_adverse_ms", partie.TempsAdverseMs);
    }
    // For other programs reading the file: the workshop reads the puzzle from its numbers.
    if (const QString code = CodePartie(partie); !code.isEmpty())
        objet.insert("code", code);
    return objet;
}

namespace {

    // Shared by the games and by the values set aside, so that LireHistorique accepts the envelope
    // of both files.
    QByteArray EcrireDocument(const QJsonArray &parties)
    {
        return QJsonDocument(QJsonObject {{"format", Format}, {"parties", parties}})
            .toJson(QJsonDocument::Compact);
    }

    // Whether the file stops before its end, inside a string or an object or array left open, as a
    // file cut short does; `fin` is then the last byte of the last complete game before the cut, or
    // -1. The games are the objects at depth 3: in the array of games, in the root object.
    bool EstCoupe(const QByteArray &octets, qsizetype *fin)
    {
        // Follows only strings and nesting, not the grammar. Working on bytes is enough: in UTF-8,
        // the bytes of a character outside ASCII are never equal to a quote, a backslash or a
        // bracket.
        int profondeur = 0;
        bool chaine = false;
        bool echappe = false;
        *fin = -1;
        for (qsizetype i = 0; i < octets.size(); ++i) {
            const char octet = octets[i];
            // Brackets inside a string must not count, as a player's answer may hold any text.
            // After a backslash one byte is skipped, so an escaped quote does not end the string.
            if (chaine) {
                if (echappe)
                    echappe = false;
                else if (octet == '\\')
                    echappe = true;
                else if (octet == '"')
                    chaine = false;
            } else if (octet == '"')
                chaine = true;
            else if (octet == '{' || octet == '[')
                ++profondeur;
            else if (octet == '}' || octet == ']') {
                // More closings than openings means the text is damaged rather than cut short.
                if (--profondeur < 0)
                    return false;
                // Closing a game brings the depth from 3 back to 2. In
                // {"format":1,"parties":[{"a":1},{"b" the brace after the first 1 is kept in
                // `fin`, and the second game, never closed, does not move it.
                if (octet == '}' && profondeur == 2)
                    *fin = i;
            }
        }
        return chaine || profondeur > 0;
    }

} // namespace

ContenuHistorique LireHistorique(const QByteArray &octets)
{
    ContenuHistorique contenu;
    QJsonParseError erreur;
    QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
    if (erreur.error != QJsonParseError::NoError) {
        // The parser's own texts are no words for a player, and a file cut short, as a crash in
        // the middle of an older program's write leaves it, keeps its complete games.
        qsizetype fin = -1;
        // Trimmed, so a file holding only white space is also called empty.
        if (octets.trimmed().isEmpty())
            contenu.Raison = Historique::tr("le fichier est vide");
        else if (EstCoupe(octets, &fin)) {
            contenu.Raison = Historique::tr("le fichier est incomplet : il s'arrête au milieu, "
                                            "sans doute coupé pendant qu'il était écrit");
            // The cut falls right after a complete game, so "]}" closes the array and the root
            // object. This relies on "format" standing before "parties", as it does in files
            // written here, since QJsonObject keeps its keys sorted.
            if (fin >= 0)
                document = QJsonDocument::fromJson(octets.left(fin + 1) + "]}", &erreur);
        } else
            contenu.Raison
                = Historique::tr("le fichier est abîmé : il n'est plus lisible vers l'octet %1")
                      .arg(erreur.offset);
        // Goes on only when the shortened text parsed. If no complete game was found, or the file
        // is damaged elsewhere, the first error still stands and the reason alone is returned.
        if (erreur.error != QJsonParseError::NoError || fin < 0)
            return contenu;
    }

    const QJsonObject racine = document.object();
    // A format that is missing or not an integer reads as 0 and ends as unknown, while 2 is
    // reported as coming from a newer workshop.
    const int format = racine.value("format").toInt();
    QString raisonFormat;
    if (!document.isObject() || !racine.value("parties").isArray())
        raisonFormat = Historique::tr("ce n'est pas un historique de parties");
    else if (format > Format)
        raisonFormat
            = Historique::tr("il vient d'une version plus récente de l'atelier (format %1)")
                  .arg(format);
    else if (format != Format)
        raisonFormat = Historique::tr("format inconnu");
    if (!raisonFormat.isEmpty()) {
        // For a file cut short, the reason already given is kept, as it tells the player more.
        if (contenu.Raison.isEmpty())
            contenu.Raison = raisonFormat;
        return contenu;
    }
    // Counts entries that are not objects too, so the position in a message is the entry's place
    // in the file.
    int position = 0;
    for (const QJsonValue &valeur : racine.value("parties").toArray()) {
        QString raison;
        // Looking up an absent key in a QJsonObject gives an undefined value, distinct from null,
        // which is the distinction LirePartie makes for "jeu" and "id".
        const QJsonObject objet = valeur.toObject();
        std::optional<Partie> partie;
        if (!valeur.isObject())
            raison = Historique::tr("la partie %1").arg(++position) + ' '
                + Historique::tr("n'est pas décrite comme une partie");
        else
            partie = LirePartie([&](const char *nom) { return objet.value(QLatin1String(nom)); },
                ++position, &raison);
        if (partie)
            contenu.Parties.append(*partie);
        else {
            // Added in step with Raisons: the same index in both lists gives a refused entry and
            // its reason.
            contenu.Illisibles.append(valeur);
            contenu.Raisons.append(raison);
        }
    }
    return contenu;
}

QByteArray EcrireHistorique(const QList<Partie> &parties)
{
    QJsonArray tableau;
    for (const Partie &partie : parties)
        tableau.append(EcrirePartie(partie));
    return EcrireDocument(tableau);
}

QByteArray EcrireIllisibles(const QList<QJsonValue> &illisibles)
{
    // The values go back untouched, unknown fields included, so nothing of a refused game is lost.
    QJsonArray tableau;
    for (const QJsonValue &valeur : illisibles)
        tableau.append(valeur);
    return EcrireDocument(tableau);
}

} // namespace atelier
