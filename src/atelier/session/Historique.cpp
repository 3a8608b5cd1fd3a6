/*
 * Keeps the games in memory, sorted by date, in step with a SQLite file that other workshops may
 * write to as well. Changes enter memory and a queue first; Ecrire then sends the queues in one
 * transaction, reads the rows added since DernierNumero and places them in the list. The queues
 * are emptied only after the commit, so a failed write is tried again with the next one. Charger
 * must run first to bring in earlier games, and it drops whatever is still queued. The remaining
 * functions compute scores and records from the list.
 */
#include "Historique.h"

#include "BaseHistorique.h"
#include "FichierHistorique.h"
#include "MiseDeCoteHistorique.h"
#include "jeu/Code.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <algorithm>
#include <numeric>

using atelier::Annulation;
using atelier::BaseHistorique;
using atelier::Combiner;
using atelier::Ecarter;
using atelier::Existe;
using atelier::PeremptionVerrouMs;

// This text also enters the ids that IdentifiantDeContenu derives for old games: another separator
// or order would change those ids.
QString TexteTirage(const jeu::Tirage &plaques)
{
    QStringList textes;
    for (const std::int32_t plaque : plaques)
        textes << QString::number(plaque);
    return textes.join(' ');
}

QString CodePartie(const Partie &partie)
{
    return QString::fromStdString(jeu::Coder({partie.Regle, partie.Plaques, partie.Cible}));
}

bool Reussie(const Partie &partie)
{
    // Without a value reached there is nothing to compare, so the game is not a success even if
    // its best gap is known.
    if (!partie.Valeur)
        return false;
    const std::int64_t ecart = *partie.Valeur > partie.Cible ? *partie.Valeur - partie.Cible
                                                             : partie.Cible - *partie.Valeur;
    // The best gap possible counts as success: for a target of 500 and a value of 498 the gap is
    // 2, a success if EcartOptimal is 2 or more. When it is unknown, only the exact target counts.
    return ecart <= partie.EcartOptimal.value_or(0);
}

// Sets the paths only: no file is opened until Charger or a write.
Historique::Historique(const QString &dossier, int attenteVerrouMs)
    : RecueilParties(QDir(dossier).filePath("historique.sqlite"), {})
    , Dossier(dossier)
    , FichierJson(QDir(dossier).filePath("historique.json"))
    , AttenteVerrou(attenteVerrouMs)
{ }

Historique::~Historique()
{
    // Not while another workshop is setting the file aside.
    QLockFile verrou(Fichier + ".lock");
    verrou.setStaleLockTime(PeremptionVerrouMs);
    // A wait of 0 ms keeps closing from hanging on another workshop's lock; the tidying is then
    // simply skipped.
    if (QFileInfo(Fichier).isFile() && verrou.tryLock(0)) {
        // No queued change is written here: the transaction begun is cancelled at once, and the
        // base is opened for its Ranger closing mode, where Ecrire uses GarderJournal.
        BaseHistorique base(Fichier, BaseHistorique::Fermeture::Ranger);
        if (base.Commencer(false) == BaseHistorique::Statut::Prete)
            base.Annuler();
    }
}

Historique::Bilan Historique::Charger()
{
    LesParties.clear();
    Ids.clear();
    AEcrire.clear();
    ARemplacer.clear();
    ACompleter.clear();
    // Back to 0, so that if the database cannot be read now, the next write reads it from its
    // first row.
    DernierNumero = 0;
    Bilan bilan;
    bilan.Fichier = Fichier;
    if (Existe(Fichier))
        bilan = LireBase();
    // The file of the first versions, or an export put in its place, is merged by a write.
    JsonAMerger = Existe(FichierJson);
    // The queues were emptied above, so without a JSON file a write happens only if reading the
    // database left something to write.
    if (JsonAMerger || EnAttente())
        Combiner(bilan, Ecrire());
    return bilan;
}

Historique::Bilan Historique::LireBase()
{
    Bilan bilan;
    bilan.Fichier = Fichier;
    bilan.Resultat = Etat::Charge;
    // A second turn looks again at what stands in the file's place when MettreDeCoteBase returned
    // no report.
    for (int essai = 0; essai < 2; ++essai) {
        // A pipe or a device in its place is never opened: reading it could wait or never end.
        if (!QFileInfo(Fichier).isFile()) {
            if (auto misDeCote = MettreDeCoteBase(tr("ce n'est pas un fichier ordinaire"), false))
                return *misDeCote;
            continue;
        }
        BaseHistorique::Lecture lecture;
        BaseHistorique::Statut statut = BaseHistorique::Statut::Prete;
        QString raison;
        {
            // The inner block destroys `base` before the file is set aside or opened again for
            // writing. The status and the reason are copied out first, as they are needed
            // afterwards.
            BaseHistorique base(Fichier);
            statut = base.Commencer(false);
            if (statut == BaseHistorique::Statut::Prete) {
                lecture = base.Lire(0);
                statut = base.Defaut();
                base.Annuler();
            }
            raison = base.Raison();
        }
        using Statut = BaseHistorique::Statut;
        // The list stays empty and DernierNumero stays 0, so the read after the next write's
        // insertions starts from the beginning and brings in all the games.
        if (statut == Statut::Occupee || statut == Statut::Echec) {
            // Read with the next write.
            bilan.Erreur = raison;
            return bilan;
        }
        if (statut != Statut::Prete) {
            const bool lisible = statut == Statut::Abimee || statut == Statut::MiseDeCote;
            if (auto misDeCote = MettreDeCoteBase(raison, lisible))
                return *misDeCote;
            continue;
        }
        LesParties = std::move(lecture.Parties);
        const auto avant = [](const Partie &a, const Partie &b) { return a.Date < b.Date; };
        // The other methods rely on this order: Integrer searches by halves and NiveauDesRecords
        // walks back from the newest. A stable sort keeps games of the same moment in the order
        // they were read.
        if (!std::is_sorted(LesParties.cbegin(), LesParties.cend(), avant))
            std::stable_sort(LesParties.begin(), LesParties.end(), avant);
        Ids.reserve(LesParties.size());
        for (const Partie &partie : std::as_const(LesParties))
            Ids.insert(partie.Id);
        // Ecrire asks only for the rows after this number, this workshop's and others'.
        DernierNumero = lecture.Dernier;
        if (!lecture.Illisibles.isEmpty()) {
            // Reading took no write transaction; one is needed only now, to take the unreadable
            // rows out. The games already read stay in the list even if this fails.
            BaseHistorique base(Fichier);
            Annulation annulation;
            if (base.Commencer(true) != Statut::Prete) {
                bilan.Resultat = Etat::Bloque;
                bilan.Ecartees = lecture.Raisons;
                bilan.Detail = base.Raison();
            } else if (!Ecarter(base, lecture, Fichier, bilan, annulation) || !base.Valider()) {
                // Without a commit the rows are still in the database, so what was done outside it
                // is undone, and the report must no longer name a file of games set aside.
                annulation.Defaire();
                bilan.Resultat = Etat::Bloque;
                bilan.FichierEcartees.clear();
                bilan.Ecartees = lecture.Raisons;
                if (bilan.Detail.isEmpty())
                    bilan.Detail = base.Raison();
            }
        }
        return bilan;
    }
    bilan.Erreur = tr("un autre atelier ouvert l'enregistre en ce moment");
    return bilan;
}

Historique::Bilan Historique::Ajouter(Partie partie)
{
    if (partie.Id.isEmpty())
        partie.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A known id means the game replaces its earlier copy. It leaves the list and the queue, so
    // that it is neither shown nor inserted twice, and ARemplacer tells the insertion that the
    // database may already hold it.
    if (Ids.contains(partie.Id)) {
        // Most often the last game, at the end.
        for (auto place = LesParties.end(); place != LesParties.begin();)
            if ((--place)->Id == partie.Id) {
                LesParties.erase(place);
                break;
            }
        AEcrire.removeIf([&](const Partie &p) { return p.Id == partie.Id; });
        ARemplacer.insert(partie.Id);
    }
    Integrer(partie);
    AEcrire.append(partie);
    // If the write fails, the game is still in the list and in the queue.
    return Ecrire();
}

Historique::Bilan Historique::Enregistrer()
{
    return Ecrire();
}

Historique::Bilan Historique::Completer(const QHash<QString, Evaluation> &evaluations)
{
    for (Partie &partie : LesParties)
        if (const auto trouvee = evaluations.constFind(partie.Id); trouvee != evaluations.cend()) {
            // Values already known are never overwritten, and a game that has both is not queued.
            if (partie.Niveau && partie.EcartOptimal)
                continue;
            if (!partie.Niveau)
                partie.Niveau = trouvee->Niveau;
            if (!partie.EcartOptimal)
                partie.EcartOptimal = trouvee->EcartOptimal;
            ACompleter.insert(partie.Id, *trouvee);
        }
    // With no evaluation waiting, the disk is left alone. One left from a failed write still leads
    // to another attempt, even if this call added none.
    if (ACompleter.isEmpty()) {
        Bilan bilan;
        bilan.Fichier = Fichier;
        bilan.Resultat = Etat::Charge;
        return bilan;
    }
    return Ecrire();
}

Historique::Bilan Historique::Ecrire()
{
    using Statut = BaseHistorique::Statut;
    Bilan bilan;
    bilan.Fichier = Fichier;
    // Taken before anything is opened, since the database may come into being during this write.
    bilan.Resultat = Existe(Fichier) ? Etat::Charge : Etat::Nouveau;
    if (!QDir().mkpath(Dossier)) {
        bilan.Erreur = tr("le dossier ne peut pas être créé");
        return bilan;
    }
    // A database that cannot be used is set aside and the write starts again on what is then in
    // its place; the limit keeps two workshops from chasing each other forever.
    for (int essai = 0; essai < 3; ++essai) {
        if (Existe(Fichier) && !QFileInfo(Fichier).isFile()) {
            if (auto misDeCote = MettreDeCoteBase(tr("ce n'est pas un fichier ordinaire"), false))
                Combiner(bilan, *misDeCote);
            if (bilan.Resultat == Etat::Bloque)
                return bilan;
        }
        // A file set aside with nothing to keep leaves the place empty until the first game.
        if (!EnAttente() && !JsonAMerger && !Existe(Fichier))
            return bilan;
        Annulation annulation;
        Statut statut = Statut::Prete;
        QString raison;
        {
            BaseHistorique base(Fichier, BaseHistorique::Fermeture::GarderJournal, AttenteVerrou);
            statut = base.Commencer(true);
            if (statut == Statut::Prete) {
                // What this write sets aside, told only once it is done.
                Bilan fait = JsonAMerger ? MergerJson(&annulation, {}) : Bilan {};
                BaseHistorique::Lecture lecture;
                // Insertions come first, so that an evaluation can reach a game queued in the same
                // write.
                if (base.Inserer(AEcrire, ARemplacer) && base.Completer(ACompleter)) {
                    // Read inside the same transaction, after the insertions, so it returns this
                    // workshop's new rows along with those of others. If the commit then fails,
                    // DernierNumero has not moved: the rows are read again next time, and Placer
                    // replaces the copies by id.
                    lecture = base.Lire(DernierNumero);
                    Placer(lecture.Parties);
                }
                // Defaut gathers a failure of the insertions or of the reading. Unreadable rows
                // are set aside before the commit, so they leave the database only once they are
                // kept elsewhere.
                if (base.Defaut() == Statut::Prete
                    && Ecarter(base, lecture, Fichier, fait, annulation) && base.Valider()) {
                    AEcrire.clear();
                    ARemplacer.clear();
                    ACompleter.clear();
                    DernierNumero = lecture.Dernier;
                    JsonAMerger = false;
                    Combiner(bilan, fait);
                    return bilan;
                }
                // The database and the files beside it must agree: with no commit, what was set
                // aside goes back.
                annulation.Defaire();
                statut = base.Defaut();
                if (statut == Statut::Prete) // the rows could not be set aside
                    statut = Statut::Echec;
            }
            raison = base.Raison();
        }
        // These statuses condemn the file itself, so trying again on it would not help. Any other
        // failure ends the write with its reason and keeps the queues.
        if (statut == Statut::Abimee || statut == Statut::MiseDeCote || statut == Statut::Etrangere
            || statut == Statut::Recente) {
            const bool lisible = statut == Statut::Abimee || statut == Statut::MiseDeCote;
            if (auto misDeCote = MettreDeCoteBase(raison, lisible))
                Combiner(bilan, *misDeCote);
            if (bilan.Resultat == Etat::Bloque)
                return bilan;
            continue;
        }
        // Without the lock, the JSON file is still read, for its games to show, but nothing is
        // set aside.
        if (JsonAMerger)
            Combiner(bilan, MergerJson(nullptr, raison));
        bilan.Erreur = raison;
        return bilan;
    }
    bilan.Erreur = tr("un autre atelier ouvert l'enregistre en ce moment");
    return bilan;
}

int RecueilParties::MeilleurScore() const
{
    int meilleur = 0;
    for (const Partie &partie : LesParties)
        meilleur = std::max(meilleur, partie.Points);
    return meilleur;
}

double RecueilParties::ScoreMoyen() const
{
    // Avoids dividing by zero. The sum is converted before the division, so scores of 7 and 10
    // average 8.5 and not 8.
    if (LesParties.isEmpty())
        return 0;
    const int total = std::accumulate(LesParties.begin(), LesParties.end(), 0,
        [](int somme, const Partie &partie) { return somme + partie.Points; });
    return double(total) / double(LesParties.size());
}

QList<Partie> RecueilParties::MeilleuresParties(int niveau, int nombre) const
{
    QList<Partie> parties;
    // An empty level is never equal to a number, so games not yet evaluated are left out.
    for (const Partie &partie : LesParties)
        if (partie.Niveau == niveau)
            parties << partie;
    // Points decide, then the shorter time, then the older game: 10 points in 30 s come before 10
    // points in 45 s, and both before 7 points in 5 s.
    std::stable_sort(parties.begin(), parties.end(), [](const Partie &a, const Partie &b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        if (a.TempsMs != b.TempsMs)
            return a.TempsMs < b.TempsMs;
        return a.Date < b.Date;
    });
    return parties.mid(0, std::min<qsizetype>(nombre, parties.size()));
}

int RecueilParties::NiveauDesRecords() const
{
    // From the newest game back, the first with a level in range is the answer; without one, the
    // lowest level is.
    for (auto partie = LesParties.crbegin(); partie != LesParties.crend(); ++partie)
        if (partie->Niveau && *partie->Niveau >= Partie::NiveauMin
            && *partie->Niveau <= Partie::NiveauMax)
            return *partie->Niveau;
    return Partie::NiveauMin;
}

// The games of both, each once (by its id), in the order they were played; those of the file
// first among games of the same moment.
void Historique::Fusionner(const QList<Partie> &duFichier)
{
    QList<Partie> toutes;
    // Gives the index in `toutes` of each id. The indexes hold while games are only appended;
    // after the sort below only the keys are used.
    QHash<QString, qsizetype> connues;
    for (const QList<Partie> *liste : {&duFichier, &std::as_const(LesParties)})
        for (const Partie &partie : *liste) {
            if (const auto deja = connues.constFind(partie.Id); deja != connues.cend()) {
                // The file's copy is kept, with what was worked out here since.
                Partie &gardee = toutes[*deja];
                if (!gardee.Niveau)
                    gardee.Niveau = partie.Niveau;
                if (!gardee.EcartOptimal)
                    gardee.EcartOptimal = partie.EcartOptimal;
                continue;
            }
            connues.insert(partie.Id, toutes.size());
            toutes.append(partie);
        }
    std::stable_sort(toutes.begin(), toutes.end(),
        [](const Partie &a, const Partie &b) { return a.Date < b.Date; });
    LesParties = std::move(toutes);
    Ids = QSet<QString>(connues.keyBegin(), connues.keyEnd());
}

// One game more, after those of the same moment: most often at the end.
void Historique::Integrer(const Partie &partie)
{
    // The list must already be sorted. Among games at 10:00, 10:00 and 11:00, another of 10:00
    // goes third, before the later one.
    const auto place = std::upper_bound(LesParties.begin(), LesParties.end(), partie.Date,
        [](const QDateTime &date, const Partie &autre) { return date < autre.Date; });
    LesParties.insert(place, partie);
    Ids.insert(partie.Id);
}

// The rows written since the last write, this workshop's and others', placed as a reading would
// place them: games of the same moment in the order they were written.
void Historique::Placer(const QList<Partie> &ecrites)
{
    // Games already in memory are removed before their rows are placed, so the database's copy
    // wins. Ids needs no removal, as each of these games comes back below.
    QSet<QString> connues;
    for (const Partie &partie : ecrites)
        if (Ids.contains(partie.Id))
            connues.insert(partie.Id);
    // Most often this workshop's last game alone, at the end.
    if (connues.size() <= 16)
        for (const QString &id : std::as_const(connues)) {
            auto place = LesParties.end();
            while (place != LesParties.begin() && (--place)->Id != id)
                continue;
            // The search also stops at the first game without having compared it as a match, so
            // the id is checked again before erasing.
            if (place->Id == id)
                LesParties.erase(place);
        }
    else
        LesParties.removeIf([&](const Partie &partie) { return connues.contains(partie.Id); });
    if (ecrites.size() <= 16)
        for (const Partie &partie : ecrites)
            Integrer(partie);
    else {
        // For many rows, one sort replaces repeated insertions in the middle of the list.
        // Appending first and sorting stably gives the same order as Integrer: new games after
        // those of the same moment.
        LesParties.append(ecrites);
        std::stable_sort(LesParties.begin(), LesParties.end(),
            [](const Partie &a, const Partie &b) { return a.Date < b.Date; });
        for (const Partie &partie : ecrites)
            Ids.insert(partie.Id);
    }
}
