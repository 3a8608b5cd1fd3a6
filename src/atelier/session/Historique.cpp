#include "Historique.h"

#include "FichierHistorique.h"
#include "jeu/Code.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <numeric>

namespace {

// Far above any real history (a game takes some 250 bytes: this is sixty thousand games), and
// small enough to read at once.
constexpr qint64 TailleMax = 16 * 1024 * 1024;

// A write holds the lock for some milliseconds. A lock whose workshop has ended is taken over at
// once (QLockFile knows the process is gone); one this old was left by a workshop that stopped on
// another machine sharing the folder.
constexpr int PeremptionVerrouMs = 15000;
// The interface waits no longer than this for another workshop's write; past it, the games wait
// in memory for the next write.
constexpr int AttenteVerrouMs = 300;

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
    // disk, a file size limit), which would replace the history with its truncated copy: the
    // flush is made and checked first, and a failed one leaves the old file as it was.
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
    if (!info.exists())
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
            = Historique::tr("plus de %1 Mo, bien plus qu'un historique réel").arg(TailleMax >> 20);
    else
        lecture.Contenu = atelier::LireHistorique(octets);
    return lecture;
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
    if (!partie.Valeur)
        return false;
    const std::int64_t ecart = *partie.Valeur > partie.Cible ? *partie.Valeur - partie.Cible
                                                             : partie.Cible - *partie.Valeur;
    return ecart <= partie.EcartOptimal.value_or(0);
}

Historique::Historique(const QString &dossier)
    : Dossier(dossier)
    , Fichier(QDir(dossier).filePath("historique.json"))
{ }

Historique::Bilan Historique::Charger()
{
    LesParties.clear();
    // Read without the lock: the file is only ever replaced whole, by a rename.
    const Lecture lecture = Lire(Fichier);
    Bilan bilan;
    if (!lecture.Existe)
        return bilan;
    LesParties = lecture.Contenu.Parties;
    Fusionner({}); // the same game twice in the file is one game
    if (lecture.Contenu.Raison.isEmpty() && lecture.Contenu.Illisibles.isEmpty()) {
        bilan.Resultat = Etat::Charge;
        return bilan;
    }
    // What cannot be read is set aside under the lock, and what can is written back at once.
    return Enregistrer();
}

Historique::Bilan Historique::Ajouter(Partie partie)
{
    if (partie.Id.isEmpty())
        partie.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    LesParties.append(partie);
    return Enregistrer();
}

Historique::Bilan Historique::Enregistrer()
{
    Bilan bilan = Ecrire();
    Attente = !bilan.Erreur.isEmpty();
    return bilan;
}

Historique::Bilan Historique::Ecrire()
{
    Bilan bilan;
    if (!QDir().mkpath(Dossier)) {
        bilan.Erreur = tr("le dossier ne peut pas être créé");
        return bilan;
    }
    QLockFile verrou(Fichier + ".lock");
    verrou.setStaleLockTime(PeremptionVerrouMs);
    const bool verrouille = verrou.tryLock(AttenteVerrouMs);

    // Without the lock, the file is still read, for the games to show, but nothing is written.
    const Lecture lecture = Lire(Fichier);
    const atelier::ContenuHistorique &contenu = lecture.Contenu;
    bilan.Resultat = lecture.Existe ? Etat::Charge : Etat::Nouveau;
    bilan.Raison = contenu.Raison;
    bilan.Ecartees = contenu.Raisons;
    Fusionner(contenu.Parties);
    if (!verrouille) {
        bilan.Erreur = RaisonVerrou(verrou.error());
        if (!contenu.Raison.isEmpty() || !contenu.Illisibles.isEmpty()) {
            bilan.Resultat = Etat::Bloque;
            bilan.Detail = bilan.Erreur;
        }
        return bilan;
    }
    if (!MettreDeCote(contenu, bilan))
        return bilan;
    // A file set aside with nothing to keep leaves the place empty until the first game.
    if (LesParties.isEmpty() && !QFileInfo::exists(Fichier))
        return bilan;
    EcrireFichier(Fichier, atelier::EcrireHistorique(LesParties), &bilan.Erreur);
    return bilan;
}

bool Historique::MettreDeCote(const atelier::ContenuHistorique &contenu, Bilan &bilan)
{
    const auto bloque = [&](const QString &pourquoi) {
        bilan.Resultat = Etat::Bloque;
        bilan.Detail = pourquoi;
        bilan.Erreur = pourquoi;
        return false;
    };
    if (!contenu.Raison.isEmpty()) {
        const QString nouveau = NomDeCote(Fichier);
        if (!QFile::rename(Fichier, nouveau))
            return bloque(tr("le système refuse de le renommer"));
        bilan.Resultat = Etat::MisDeCote;
        bilan.Detail = nouveau;
        bilan.Recuperees = int(contenu.Parties.size());
        if (!contenu.Illisibles.isEmpty())
            bilan.FichierEcartees = nouveau;
    } else if (!contenu.Illisibles.isEmpty()) {
        const QString nouveau = NomDeCote(Fichier);
        QString erreur;
        if (!EcrireFichier(nouveau, atelier::EcrireIllisibles(contenu.Illisibles), &erreur))
            return bloque(erreur);
        bilan.FichierEcartees = nouveau;
    }
    return true;
}

// The games of both, each once (by its id), in the order they were played; those of the file
// first among games of the same moment.
void Historique::Completer(const QHash<QString, Evaluation> &evaluations)
{
    for (Partie &partie : LesParties)
        if (const auto trouvee = evaluations.constFind(partie.Id); trouvee != evaluations.cend()) {
            if (!partie.Niveau)
                partie.Niveau = trouvee->Niveau;
            if (!partie.EcartOptimal)
                partie.EcartOptimal = trouvee->EcartOptimal;
        }
}

void Historique::Fusionner(const QList<Partie> &duFichier)
{
    QList<Partie> toutes;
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
}

int Historique::MeilleurScore() const
{
    int meilleur = 0;
    for (const Partie &partie : LesParties)
        meilleur = std::max(meilleur, partie.Points);
    return meilleur;
}

double Historique::ScoreMoyen() const
{
    if (LesParties.isEmpty())
        return 0;
    const int total = std::accumulate(LesParties.begin(), LesParties.end(), 0,
        [](int somme, const Partie &partie) { return somme + partie.Points; });
    return double(total) / double(LesParties.size());
}

QList<Partie> Historique::MeilleuresParties(int nombre, std::optional<int> niveau) const
{
    QList<Partie> parties = LesParties;
    if (niveau)
        parties.removeIf([&](const Partie &partie) { return partie.Niveau != niveau; });
    std::stable_sort(parties.begin(), parties.end(), [](const Partie &a, const Partie &b) {
        if (a.Points != b.Points)
            return a.Points > b.Points;
        if (a.TempsMs != b.TempsMs)
            return a.TempsMs < b.TempsMs;
        return a.Date < b.Date;
    });
    return parties.mid(0, std::min<qsizetype>(nombre, parties.size()));
}
