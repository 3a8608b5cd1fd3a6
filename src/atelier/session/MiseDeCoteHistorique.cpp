#include "MiseDeCoteHistorique.h"

#include "FichierHistorique.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace atelier {

namespace {

    // Far above any real history (a game takes some 250 bytes: this is sixty thousand games), and
    // small enough to read at once.
    constexpr qint64 TailleMax = 16 * 1024 * 1024;

    QString RaisonVerrou(QLockFile::LockError erreur)
    {
        switch (erreur) {
        case QLockFile::LockFailedError:
            return Historique::tr("un autre atelier ouvert l'enregistre en ce moment");
        case QLockFile::PermissionError:
            return RaisonEcriture(QFileDevice::PermissionsError);
        default:
            return RaisonEcriture(QFileDevice::WriteError);
        }
    }

    // `octets` in the file `chemin`, replacing it whole or not at all.
    bool EcrireFichier(const QString &chemin, const QByteArray &octets, QString *erreur)
    {
        QSaveFile fichier(chemin);
        // Qt 6.4's commit() renames the file into place even when the flush it makes fails (a full
        // disk, a file size limit), which would replace the file with its truncated copy: the flush
        // is made and checked first, and a failed one leaves the old file as it was.
        if (fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size()
            && fichier.flush() && fichier.commit())
            return true;
        *erreur = RaisonEcriture(fichier.error());
        return false;
    }

    struct Lecture
    {
        bool Existe = false;
        atelier::ContenuHistorique Contenu;
    };

    Lecture Lire(const QString &chemin)
    {
        Lecture lecture;
        const QFileInfo info(chemin);
        if (!Existe(chemin))
            return lecture;
        lecture.Existe = true;
        // A pipe or a device in its place is never opened: reading it could wait or never end.
        QFile fichier(chemin);
        if (!info.isFile())
            lecture.Contenu.Raison = Historique::tr("ce n'est pas un fichier ordinaire");
        else if (!fichier.open(QIODevice::ReadOnly))
            lecture.Contenu.Raison = Historique::tr("le fichier ne peut pas être lu");
        else if (const QByteArray octets = fichier.read(TailleMax + 1); octets.size() > TailleMax)
            lecture.Contenu.Raison
                = Historique::tr("plus de %1 Mo, bien plus qu'un historique réel")
                      .arg(TailleMax >> 20);
        else
            lecture.Contenu = LireHistorique(octets);
        return lecture;
    }

    // A name beside `fichier` that no file has yet: historique-illisible-20261216-021500.json, then
    // with -2, -3 ... if that one is taken; `extension` with its dot.
    QString NomDeCote(const QString &fichier, const QString &mot, const QString &extension)
    {
        const QFileInfo info(fichier);
        const QString base = info.dir().filePath(info.completeBaseName() + '-' + mot + '-'
            + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
        QString nom = base + extension;
        for (int n = 2; Existe(nom); ++n)
            nom = base + '-' + QString::number(n) + extension;
        return nom;
    }

} // namespace

bool Existe(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() || info.isSymLink();
}

bool Ecarter(BaseHistorique &base, const BaseHistorique::Lecture &lecture, const QString &fichier,
    Historique::Bilan &bilan, Annulation &annulation)
{
    if (lecture.Illisibles.isEmpty())
        return true;
    const auto lignes = base.Retirer(lecture.Illisibles);
    QString erreur = base.Raison();
    const QString nouveau = NomDeCote(fichier, "illisible", ".json");
    if (lignes && lignes->isEmpty())
        return true; // set aside meanwhile by another workshop, which said so
    if (lignes && EcrireFichier(nouveau, atelier::EcrireIllisibles(*lignes), &erreur)) {
        annulation.Crees.append(nouveau);
        bilan.Ecartees += lecture.Raisons;
        bilan.FichierEcartees = nouveau;
        return true;
    }
    bilan.Resultat = Historique::Etat::Bloque;
    bilan.Ecartees += lecture.Raisons;
    bilan.Detail = erreur;
    return false;
}

void Combiner(Historique::Bilan &bilan, const Historique::Bilan &autre)
{
    using Etat = Historique::Etat;
    const auto grave = [](Etat etat) { return etat == Etat::MisDeCote || etat == Etat::Bloque; };
    if (!grave(bilan.Resultat) && (grave(autre.Resultat) || bilan.Resultat == Etat::Nouveau)) {
        bilan.Resultat = autre.Resultat;
        if (grave(autre.Resultat))
            bilan.Fichier = autre.Fichier;
        bilan.Raison = autre.Raison;
        bilan.Detail = autre.Detail;
        bilan.Recuperees = autre.Recuperees;
    }
    if (!autre.Ecartees.isEmpty() && bilan.Ecartees.isEmpty() && !grave(bilan.Resultat))
        bilan.Fichier = autre.Fichier;
    bilan.Ecartees += autre.Ecartees;
    if (bilan.FichierEcartees.isEmpty())
        bilan.FichierEcartees = autre.FichierEcartees;
    if (!autre.Erreur.isEmpty())
        bilan.Erreur = autre.Erreur;
}

} // namespace atelier

using namespace atelier;

std::optional<Historique::Bilan> Historique::MettreDeCoteBase(const QString &raison, bool recuperer)
{
    Bilan bilan;
    bilan.Fichier = Fichier;
    bilan.Raison = raison;
    const auto bloque = [&](const QString &pourquoi) {
        bilan.Resultat = Etat::Bloque;
        bilan.Detail = pourquoi;
        bilan.Erreur = pourquoi;
        return bilan;
    };
    QLockFile verrou(Fichier + ".lock");
    verrou.setStaleLockTime(PeremptionVerrouMs);
    if (!verrou.tryLock(BaseHistorique::AttenteVerrouMs))
        return bloque(RaisonVerrou(verrou.error()));
    // Another workshop may have set it aside and started a new one meanwhile.
    if (QFileInfo(Fichier).isFile() || !Existe(Fichier)) {
        BaseHistorique base(Fichier);
        if (!Existe(Fichier)
            || (base.Commencer(false) == BaseHistorique::Statut::Prete && base.Lire(0).Complete))
            return std::nullopt;
    }
    BaseHistorique::Lecture lecture;
    if (recuperer)
        lecture = BaseHistorique::Recuperer(Fichier);
    const QString nouveau = NomDeCote(Fichier, "illisible", ".sqlite");
    if (!QFile::rename(Fichier, nouveau))
        return bloque(tr("le système refuse de le renommer"));
    // SQLite's journal files belong to the file: its last writes may be in them.
    for (const char *suffixe : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(Fichier + suffixe))
            QFile::rename(Fichier + suffixe, nouveau + suffixe);
    bilan.Resultat = Etat::MisDeCote;
    bilan.Detail = nouveau;
    bilan.Recuperees = int(lecture.Parties.size());
    if (!lecture.Illisibles.isEmpty()) {
        bilan.Ecartees = lecture.Raisons;
        bilan.FichierEcartees = nouveau;
    }
    // Every game known goes into the new database.
    Fusionner(lecture.Parties);
    AEcrire = LesParties;
    DernierNumero = 0;
    return bilan;
}

Historique::Bilan Historique::MergerJson(Annulation *annulation, const QString &sansVerrou)
{
    Bilan bilan;
    bilan.Fichier = FichierJson;
    bilan.Resultat = Etat::Charge;
    const Lecture lecture = Lire(FichierJson);
    if (!lecture.Existe)
        return bilan; // merged meanwhile by another workshop
    const atelier::ContenuHistorique &contenu = lecture.Contenu;
    for (const Partie &partie : contenu.Parties)
        if (!Ids.contains(partie.Id))
            AEcrire.append(partie);
    Fusionner(contenu.Parties);
    bilan.Raison = contenu.Raison;
    const bool illisibles = !contenu.Illisibles.isEmpty();
    if (illisibles)
        bilan.Ecartees = contenu.Raisons;
    const auto bloque = [&](const QString &pourquoi) {
        bilan.Resultat = Etat::Bloque;
        bilan.Detail = pourquoi;
        return bilan;
    };
    if (!annulation)
        return contenu.Raison.isEmpty() && !illisibles ? bilan : bloque(sansVerrou);
    if (!contenu.Raison.isEmpty()) {
        const QString nouveau = NomDeCote(FichierJson, "illisible", ".json");
        if (!annulation->Renommer(FichierJson, nouveau))
            return bloque(tr("le système refuse de le renommer"));
        bilan.Resultat = Etat::MisDeCote;
        bilan.Detail = nouveau;
        bilan.Recuperees = int(contenu.Parties.size());
        if (illisibles)
            bilan.FichierEcartees = nouveau;
        return bilan;
    }
    if (illisibles) {
        const QString nouveau = NomDeCote(FichierJson, "illisible", ".json");
        QString erreur;
        if (!EcrireFichier(nouveau, atelier::EcrireIllisibles(contenu.Illisibles), &erreur))
            return bloque(erreur);
        annulation->Crees.append(nouveau);
        bilan.FichierEcartees = nouveau;
    }
    // Kept beside the database, under a name that no workshop merges again.
    if (!annulation->Renommer(FichierJson, NomDeCote(FichierJson, "importe", ".json"))
        && illisibles) {
        QFile::remove(bilan.FichierEcartees);
        annulation->Crees.removeLast();
        bilan.FichierEcartees.clear();
        return bloque(tr("le système refuse de le renommer"));
    }
    return bilan;
}

QString Historique::Exporter(const QString &chemin) const
{
    QString erreur;
    EcrireFichier(chemin, atelier::EcrireHistorique(LesParties), &erreur);
    return erreur;
}
