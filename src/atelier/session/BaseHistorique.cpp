#include "BaseHistorique.h"

#include "FichierHistorique.h"

#include <QAtomicInteger>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace atelier {

namespace {

    // The file's own marks: "Calc" as its application id (the `file` command shows it), and the
    // format of its table, 1, as its user version; -1 once set aside.
    constexpr int IdentifiantApplication = 0x43616c63;
    constexpr int FormatBase = 1;
    constexpr int MarqueMiseDeCote = -1;

    // SQLite's result codes that matter here (sqlite3.h); Qt gives them as the native error code.
    constexpr int SqlitePerm = 3;
    constexpr int SqliteBusy = 5;
    constexpr int SqliteLocked = 6;
    constexpr int SqliteReadOnly = 8;
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteCantOpen = 14;
    constexpr int SqliteNotADb = 26;

    // The columns after `numero`, named as the JSON file's fields, so that a row is read through
    // the same checks as a game of the file. Those of a duel and of a series came later: a table
    // made before them gets them at its next write, and is read meanwhile as if they were empty,
    // so that the format stays the same for the workshops that do not know them.
    constexpr std::array<const char *, 23> Colonnes {"id", "date", "jeu", "plaques", "cible",
        "reponse", "points", "temps_ms", "indices", "valeur", "duree_ms", "niveau", "ecart_optimal",
        "defi", "epreuve", "code", "duel", "manches_duel", "adversaire", "valeur_adverse",
        "calcul_adverse", "temps_adverse_ms", "serie"};
    constexpr std::size_t PremiereColonneAjoutee = 16;
    constexpr std::array<const char *, 7> TypesColonnesAjoutees {
        "TEXT", "INTEGER", "INTEGER", "INTEGER", "TEXT", "INTEGER", "TEXT"};
    static_assert(PremiereColonneAjoutee + TypesColonnesAjoutees.size() == Colonnes.size());

    QString ListeColonnes(bool avecDuel = true)
    {
        QStringList noms;
        for (std::size_t i = 0; i < Colonnes.size(); ++i)
            noms << (avecDuel || i < PremiereColonneAjoutee ? QString()
                                                            : QStringLiteral("NULL AS "))
                    + QLatin1String(Colonnes[i]);
        return noms.join(", ");
    }

    QString Selection(bool avecDuel)
    {
        return "SELECT numero, " + ListeColonnes(avecDuel) + " FROM parties ";
    }

    // The value of column `colonne` as the JSON file would hold it: the plates, "1 3 7 25 50 100"
    // in the table, as an array; an empty cell as null.
    QJsonValue ValeurJson(std::size_t colonne, const QVariant &valeur)
    {
        constexpr std::size_t ColonnePlaques = 3;
        static_assert(std::string_view(Colonnes[ColonnePlaques]) == "plaques");
        if (valeur.isNull())
            return QJsonValue::Null;
        if (colonne == ColonnePlaques && valeur.typeId() == QMetaType::QString) {
            QJsonArray plaques;
            for (const QString &texte : valeur.toString().split(' ', Qt::SkipEmptyParts)) {
                bool nombre = false;
                const int plaque = texte.toInt(&nombre);
                plaques.append(nombre ? QJsonValue(plaque) : QJsonValue(texte));
            }
            return plaques;
        }
        return QJsonValue::fromVariant(valeur);
    }

    // Reads the current row of `requete`, its number first, into `lecture`.
    void LireLigne(const QSqlQuery &requete, BaseHistorique::Lecture &lecture)
    {
        const qint64 numero = requete.value(0).toLongLong();
        const Champs champ = [&](const char *nom) -> QJsonValue {
            for (std::size_t i = 0; i < Colonnes.size(); ++i)
                if (std::strcmp(nom, Colonnes[i]) == 0)
                    return ValeurJson(i, requete.value(int(i) + 1));
            return QJsonValue::Undefined;
        };
        QString raison;
        if (auto partie = LirePartie(champ, int(numero), &raison))
            lecture.Parties.append(std::move(*partie));
        else {
            lecture.Illisibles.append(numero);
            lecture.Raisons.append(raison);
        }
        lecture.Dernier = numero;
    }

    QAtomicInteger<quint64> Connexions = 0;

} // namespace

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

BaseHistorique::BaseHistorique(const QString &chemin, Fermeture fermeture, int attenteVerrouMs)
    : Chemin(chemin)
    , Connexion(QStringLiteral("historique-%1").arg(++Connexions))
{
    QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", Connexion);
    base.setDatabaseName(Chemin);
    base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteVerrouMs));
    if (!base.open()) {
        Echoue(base.lastError());
        return;
    }
    // Closing the last connection would copy the journal into the file and delete the journal by
    // its name, which, were the file set aside meanwhile, would be the new file's.
    const QVariant pointeur = base.driver()->handle();
    if (fermeture == Fermeture::GarderJournal && pointeur.isValid()
        && qstrcmp(pointeur.typeName(), "sqlite3*") == 0)
        if (sqlite3 *sqlite = *static_cast<sqlite3 *const *>(pointeur.constData()))
            sqlite3_db_config(sqlite, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

BaseHistorique::~BaseHistorique()
{
    {
        QSqlDatabase base = QSqlDatabase::database(Connexion, false);
        if (base.isOpen()) {
            Annuler();
            base.close();
        }
    }
    QSqlDatabase::removeDatabase(Connexion);
}

bool BaseHistorique::Echoue(const QSqlError &erreur)
{
    const int code = erreur.nativeErrorCode().toInt();
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        LeDefaut = Statut::Occupee;
        LaRaison = Historique::tr("un autre atelier ouvert l'enregistre en ce moment");
        break;
    case SqliteCorrupt:
        LeDefaut = Statut::Abimee;
        LaRaison = Historique::tr("la base de données est abîmée");
        break;
    case SqliteNotADb:
        LeDefaut = Statut::Abimee;
        LaRaison = Historique::tr("ce n'est pas une base de données SQLite");
        break;
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteCantOpen:
        LeDefaut = Statut::Echec;
        LaRaison = RaisonEcriture(QFileDevice::PermissionsError);
        break;
    default:
        LeDefaut = Statut::Echec;
        LaRaison = RaisonEcriture(QFileDevice::WriteError);
    }
    return false;
}

bool BaseHistorique::Executer(const QString &texte)
{
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    return requete.exec(texte) || Echoue(requete.lastError());
}

BaseHistorique::Statut BaseHistorique::Commencer(bool ecriture)
{
    if (LeDefaut != Statut::Prete)
        return LeDefaut;
    // A write appends to the journal beside the file (SQLite's write-ahead log), with one flush
    // to the disk. A writing transaction takes the lock now, or waits for it: taken later, when a
    // read one first writes, it could not wait without risking a deadlock.
    if (ecriture)
        QSqlQuery(QSqlDatabase::database(Connexion, false)).exec("PRAGMA journal_mode = WAL");
    if (!Executer(ecriture ? "BEGIN IMMEDIATE" : "BEGIN"))
        return LeDefaut;
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    const auto entier = [&](const QString &texte) -> std::optional<int> {
        if (!requete.exec(texte) || !requete.next())
            return Echoue(requete.lastError()), std::nullopt;
        return requete.value(0).toInt();
    };
    const auto application = entier("PRAGMA application_id");
    const auto format = application ? entier("PRAGMA user_version") : std::nullopt;
    const auto tables = format ? entier("SELECT count(*) FROM sqlite_master") : std::nullopt;
    if (!tables)
        return Annuler(), LeDefaut;
    LeFormat = *format;
    const auto refus = [&](Statut statut, const QString &raison) {
        Annuler();
        LeDefaut = statut;
        LaRaison = raison;
        return statut;
    };
    if (*format == MarqueMiseDeCote)
        return refus(Statut::MiseDeCote, {});
    if (*application == 0 && *format == 0 && *tables == 0) {
        // A new file: the table is made by the first write.
        if (ecriture
            && !(Executer("CREATE TABLE parties (numero INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT "
                          "NOT NULL UNIQUE, date TEXT NOT NULL, jeu INTEGER NOT NULL, plaques TEXT "
                          "NOT NULL, cible INTEGER NOT NULL, reponse TEXT NOT NULL, points INTEGER "
                          "NOT NULL, temps_ms INTEGER NOT NULL, indices INTEGER NOT NULL, valeur "
                          "INTEGER, duree_ms INTEGER NOT NULL, niveau INTEGER, ecart_optimal "
                          "INTEGER, defi TEXT, epreuve INTEGER, code TEXT, duel TEXT, manches_duel "
                          "INTEGER, adversaire INTEGER, valeur_adverse INTEGER, calcul_adverse "
                          "TEXT, temps_adverse_ms INTEGER, serie TEXT)")
                && Executer(
                    QStringLiteral("PRAGMA application_id = %1").arg(IdentifiantApplication))
                && Executer(QStringLiteral("PRAGMA user_version = %1").arg(FormatBase))))
            return Annuler(), LeDefaut;
        return Statut::Prete;
    }
    if (*application != IdentifiantApplication)
        return refus(Statut::Etrangere, Historique::tr("ce n'est pas un historique de parties"));
    if (*format > FormatBase)
        return refus(Statut::Recente,
            Historique::tr("il vient d'une version plus récente de l'atelier (format %1)")
                .arg(*format));
    if (*format != FormatBase)
        return refus(Statut::Etrangere, Historique::tr("format inconnu"));
    ColonnesAjoutees = AColonnesAjoutees();
    if (!ColonnesAjoutees && ecriture) {
        for (std::size_t i = PremiereColonneAjoutee; i < Colonnes.size(); ++i)
            if (!Executer(
                    QStringLiteral("ALTER TABLE parties ADD COLUMN %1 %2")
                        .arg(QLatin1String(Colonnes[i]),
                            QLatin1String(TypesColonnesAjoutees[i - PremiereColonneAjoutee]))))
                return Annuler(), LeDefaut;
        ColonnesAjoutees = true;
    }
    return Statut::Prete;
}

bool BaseHistorique::AColonnesAjoutees()
{
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    return requete.exec(QStringLiteral("SELECT count(*) FROM pragma_table_info('parties') WHERE "
                                       "name = '%1'")
                            .arg(QLatin1String(Colonnes[PremiereColonneAjoutee])))
        && requete.next() && requete.value(0).toInt() > 0;
}

bool BaseHistorique::Valider()
{
    return Executer("COMMIT");
}

void BaseHistorique::Annuler()
{
    QSqlQuery(QSqlDatabase::database(Connexion, false)).exec("ROLLBACK");
}

BaseHistorique::Lecture BaseHistorique::Lire(qint64 apres)
{
    Lecture lecture;
    lecture.Dernier = apres;
    if (LeFormat == 0)
        return lecture; // a new file, no table yet
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    requete.setForwardOnly(true);
    if (!requete.prepare(Selection(ColonnesAjoutees) + "WHERE numero > ? ORDER BY numero")) {
        lecture.Complete = Echoue(requete.lastError());
        return lecture;
    }
    requete.addBindValue(apres);
    if (!requete.exec()) {
        lecture.Complete = Echoue(requete.lastError());
        return lecture;
    }
    if (apres == 0) {
        QSqlQuery compte(QSqlDatabase::database(Connexion, false));
        if (compte.exec("SELECT count(*) FROM parties") && compte.next())
            lecture.Parties.reserve(compte.value(0).toLongLong());
    }
    while (requete.next())
        LireLigne(requete, lecture);
    // Reading stops where SQLite finds a damaged page.
    if (requete.lastError().isValid())
        lecture.Complete = Echoue(requete.lastError());
    return lecture;
}

BaseHistorique::Lecture BaseHistorique::Recuperer(const QString &chemin)
{
    // Workshops that opened the file before it is renamed see the mark and leave it.
    {
        BaseHistorique original(chemin);
        original.Executer("BEGIN IMMEDIATE")
            && original.Executer(QStringLiteral("PRAGMA user_version = %1").arg(MarqueMiseDeCote))
            && original.Executer("COMMIT");
    }
    // Read from a copy, as long as its header says it was: SQLite reads nothing of a file cut
    // short, and the pages of a cut that are zeros again are damaged ones like any other.
    QTemporaryDir dossier;
    const QString copie = dossier.filePath("historique.sqlite");
    Lecture lecture;
    lecture.Complete = false;
    if (!QFile::copy(chemin, copie))
        return lecture;
    QFile::copy(chemin + "-wal", copie + "-wal");
    QFile fichier(copie);
    if (fichier.open(QIODevice::ReadWrite)) {
        const QByteArray entete = fichier.read(32);
        if (entete.size() == 32) {
            const auto grand = [&](int debut, int taille) {
                qint64 nombre = 0;
                for (int i = debut; i < debut + taille; ++i)
                    nombre = nombre << 8 | quint8(entete[i]);
                return nombre;
            };
            const qint64 page = grand(16, 2) == 1 ? 65536 : grand(16, 2);
            if (const qint64 taille = page * grand(28, 4); taille > fichier.size())
                fichier.resize(taille);
        }
        fichier.close();
    }
    BaseHistorique base(copie);
    return base.LireRecuperables();
}

BaseHistorique::Lecture BaseHistorique::LireRecuperables()
{
    // The rows before the damage, then every row after it that can be read alone: a row's own
    // page may be intact when one before it is not. The last number given is in SQLite's own
    // small table, which the damage may have spared.
    LeFormat = FormatBase;
    ColonnesAjoutees = AColonnesAjoutees();
    Lecture lecture = Lire(0);
    lecture.Complete = false;
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    qint64 dernier = lecture.Dernier;
    for (const char *texte : {"SELECT seq FROM sqlite_sequence WHERE name = 'parties'",
             "SELECT max(numero) FROM parties"})
        if (requete.exec(QLatin1String(texte)) && requete.next())
            dernier = std::max(dernier, requete.value(0).toLongLong());
    std::unordered_set<QString> ids;
    for (const Partie &partie : std::as_const(lecture.Parties))
        ids.insert(partie.Id);
    qsizetype lues = lecture.Parties.size();
    requete.setForwardOnly(true);
    if (requete.prepare(Selection(ColonnesAjoutees) + "WHERE numero = ?"))
        for (qint64 numero = lecture.Dernier + 1; numero <= dernier; ++numero) {
            requete.addBindValue(numero);
            if (requete.exec() && requete.next()) {
                LireLigne(requete, lecture);
                // A damaged file may show an older copy of a game read already: it is left.
                if (!lecture.Parties.isEmpty() && lecture.Parties.size() > lues
                    && !ids.insert(lecture.Parties.back().Id).second)
                    lecture.Parties.removeLast();
                lues = lecture.Parties.size();
            }
            requete.finish();
        }
    return lecture;
}

bool BaseHistorique::Inserer(const QList<Partie> &parties, const QSet<QString> &remplacees)
{
    if (parties.isEmpty())
        return true;
    if (!remplacees.isEmpty()) {
        QSqlQuery retrait(QSqlDatabase::database(Connexion, false));
        if (!retrait.prepare("DELETE FROM parties WHERE id = ?"))
            return Echoue(retrait.lastError());
        for (const Partie &partie : parties)
            if (remplacees.contains(partie.Id)) {
                retrait.addBindValue(partie.Id);
                if (!retrait.exec())
                    return Echoue(retrait.lastError());
            }
    }
    QStringList marques;
    for (std::size_t i = 0; i < Colonnes.size(); ++i)
        marques << "?";
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    if (!requete.prepare("INSERT INTO parties (" + ListeColonnes() + ") VALUES ("
            + marques.join(", ") + ") ON CONFLICT (id) DO NOTHING"))
        return Echoue(requete.lastError());
    const auto facultatif
        = [](const auto &valeur) { return valeur ? QVariant(qint64(*valeur)) : QVariant(); };
    for (const Partie &partie : parties) {
        const bool defi = partie.Defi.isValid();
        const bool duel = !partie.Duel.isEmpty();
        const bool serie = !partie.Serie.isEmpty();
        for (const QVariant &valeur :
            {QVariant(partie.Id), QVariant(partie.Date.toUTC().toString(Qt::ISODateWithMs)),
                QVariant(int(partie.Regle)), QVariant(TexteTirage(partie.Plaques)),
                QVariant(partie.Cible),
                QVariant(partie.Reponse.isNull() ? QString("") : partie.Reponse),
                QVariant(partie.Points), QVariant(partie.TempsMs), QVariant(partie.Indices),
                facultatif(partie.Valeur), QVariant(partie.DureeMs), facultatif(partie.Niveau),
                facultatif(partie.EcartOptimal),
                defi ? QVariant(partie.Defi.toString(Qt::ISODate)) : QVariant(),
                defi || serie ? QVariant(partie.Epreuve) : QVariant(), QVariant(CodePartie(partie)),
                duel ? QVariant(partie.Duel) : QVariant(),
                duel ? QVariant(partie.ManchesDuel) : QVariant(),
                duel ? QVariant(partie.Adversaire) : QVariant(),
                duel ? facultatif(partie.ValeurAdverse) : QVariant(),
                duel ? QVariant(partie.CalculAdverse) : QVariant(),
                duel ? QVariant(partie.TempsAdverseMs) : QVariant(),
                serie ? QVariant(partie.Serie) : QVariant()})
            requete.addBindValue(valeur);
        if (!requete.exec())
            return Echoue(requete.lastError());
    }
    return true;
}

bool BaseHistorique::Completer(const QHash<QString, Historique::Evaluation> &evaluations)
{
    if (evaluations.isEmpty())
        return true;
    QSqlQuery requete(QSqlDatabase::database(Connexion, false));
    if (!requete.prepare("UPDATE parties SET niveau = coalesce(niveau, ?), ecart_optimal = "
                         "coalesce(ecart_optimal, ?) WHERE id = ?"))
        return Echoue(requete.lastError());
    for (auto e = evaluations.cbegin(); e != evaluations.cend(); ++e) {
        requete.addBindValue(e->Niveau);
        requete.addBindValue(qint64(e->EcartOptimal));
        requete.addBindValue(e.key());
        if (!requete.exec())
            return Echoue(requete.lastError());
    }
    return true;
}

std::optional<QList<QJsonValue>> BaseHistorique::Retirer(const QList<qint64> &numeros)
{
    QList<QJsonValue> lignes;
    QSqlQuery lecture(QSqlDatabase::database(Connexion, false));
    QSqlQuery retrait(QSqlDatabase::database(Connexion, false));
    if (!lecture.prepare(Selection(ColonnesAjoutees) + "WHERE numero = ?")
        || !retrait.prepare("DELETE FROM parties WHERE numero = ?"))
        return Echoue(lecture.lastError()), std::nullopt;
    for (const qint64 numero : numeros) {
        lecture.addBindValue(numero);
        if (!lecture.exec())
            return Echoue(lecture.lastError()), std::nullopt;
        if (!lecture.next())
            continue; // taken out meanwhile by another workshop
        QJsonObject objet;
        const QSqlRecord ligne = lecture.record();
        for (int i = 1; i < ligne.count(); ++i)
            if (!ligne.isNull(i))
                objet.insert(ligne.fieldName(i), QJsonValue::fromVariant(ligne.value(i)));
        lecture.finish();
        lignes.append(objet);
        retrait.addBindValue(numero);
        if (!retrait.exec())
            return Echoue(retrait.lastError()), std::nullopt;
    }
    return lignes;
}

} // namespace atelier
