#include "Session.h"

#include "analyse/Difficulte.h"
#include "atelier/session/Defi.h"
#include "atelier/session/SuiviOptimum.h"
#include "jeu/Code.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace atelier {

namespace {

    QString DossierDonnees(const QString &dossier)
    {
        return dossier.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 : dossier;
    }

} // namespace

Session::Session(Horloge *horloge, const QString &dossier, QObject *parent)
    : QObject(parent)
    , Optimum(new SuiviOptimum(this))
    , LeCalculEnCours(new Calcul(this))
    , LeChrono(new Manche(horloge ? horloge : new HorlogeSysteme(this), this))
    , Service(new ServiceHistorique(DossierDonnees(dossier), this))
    , Recueil(Service->Chemin(), {})
    , Generateur(QRandomGenerator::global()->generate())
{
    connect(Optimum, &SuiviOptimum::Connu, this, &Session::MeilleurConnu);
    connect(LeChrono, &Manche::TempsEcoule, this, [this] { Finir(FinManche::TempsEcoule); });
    connect(&Evaluations, &QFutureWatcherBase::finished, this, [this] {
        ++Requetes;
        Service->Completer(Evaluations.result());
    });
    connect(Service, &ServiceHistorique::Lu, this, &Session::Recevoir);
    connect(Service, &ServiceHistorique::Completee, this,
        [this](const QList<Partie> &parties, const Historique::Bilan &bilan) {
            Evaluation = false;
            Recevoir(parties, bilan);
        });
    connect(Service, &ServiceHistorique::Ajoutee, this,
        [this](const Partie &partie, const QList<Partie> &parties, const Historique::Bilan &bilan) {
            EnRoute.removeIf([&](const Partie &p) { return p.Id == partie.Id; });
            Recevoir(parties, bilan);
        });
    LeCalculEnCours->Commencer(LesPlaques);
}

// The service, going, writes what is waiting: rounds that another workshop's write kept waiting
// get a last chance.
Session::~Session()
{
    Evaluations.waitForFinished();
}

std::optional<Donne> Session::DonneCourante() const
{
    if (!jeu::TiragePossible(LesPlaques, LaRegle))
        return std::nullopt;
    return Donne {LesPlaques, LaCible};
}

QString Session::Code() const
{
    return DonneCourante() ? QString::fromStdString(jeu::Coder({LaRegle, LesPlaques, LaCible}))
                           : QString();
}

const std::optional<analyse::Optimum> &Session::Meilleur() const
{
    return Optimum->Meilleur();
}

// A new draw starts a new calculation, and leaves a round's end.
void Session::Installer(const jeu::Tirage &plaques, int cible, jeu::Jeu regle)
{
    LesPlaques = plaques;
    std::sort(LesPlaques.begin(), LesPlaques.end());
    LaCible = cible;
    LaRegle = regle;
    Optimum->Suivre(DonneCourante());
    DernierVerdict.reset();
    if (!MancheEnCours())
        Fin = false;
    LeCalculEnCours->Commencer(LesPlaques);
    emit TirageModifie();
}

void Session::ModifierTirage(const jeu::Tirage &plaques, int cible, jeu::Jeu regle)
{
    if (!MancheEnCours())
        Installer(plaques, cible, regle);
}

bool Session::ChoisirDonne(const Donne &donne, jeu::Jeu regle)
{
    if (MancheEnCours())
        return false;
    Installer(donne.Plaques, donne.Cible, regle);
    Optimum->Lancer();
    return true;
}

bool Session::TirerAuHasard(int nbGrandes)
{
    return !MancheEnCours()
        && ChoisirDonne(atelier::TirerAuHasard(Generateur, LaRegle, nbGrandes), LaRegle);
}

bool Session::ChoisirTirageDuJour(QDate date)
{
    return !MancheEnCours()
        && ChoisirDonne(TirageDuJour(date.year(), date.month(), date.day(), LaRegle), LaRegle);
}

void Session::Valider()
{
    const auto donne = DonneCourante();
    if (!donne || !Permises().Valider)
        return;
    DernierVerdict = verification::Verifier(
        donne->Plaques, donne->Cible, LeCalculEnCours->Texte().toStdString());
    if (MancheEnCours() && DernierVerdict->Valide()) {
        Finir(FinManche::Validee);
        return;
    }
    emit VerdictModifie();
}

// The puzzle's level and best distance are known before the clock starts: a few milliseconds.
bool Session::CommencerManche(DemandeManche demande)
{
    if (MancheEnCours() || !ChoisirDonne(demande.Probleme, demande.Regle))
        return false;
    const analyse::Difficulte difficulte = analyse::EvaluerDifficulte(
        demande.Probleme.Plaques, demande.Probleme.Cible, demande.Regle);
    NiveauManche = difficulte.Niveau;
    EcartManche = difficulte.Difference;
    Demande = demande;
    LeChrono->Commencer(demande.Secondes);
    emit MancheCommencee();
    emit IndicesModifies();
    return true;
}

bool Session::NouvelleManche(int secondes, int niveau, int nbGrandes)
{
    if (MancheEnCours())
        return false;
    DemandeManche demande;
    demande.Probleme = TirerDuNiveau(Generateur, LaRegle, nbGrandes, niveau);
    demande.Regle = LaRegle;
    demande.Secondes = secondes;
    return CommencerManche(demande);
}

bool Session::JouerEpreuve(QDate date, int epreuve, bool compte)
{
    if (MancheEnCours() || epreuve < 0 || epreuve >= NbEpreuves)
        return false;
    DemandeManche demande;
    demande.Probleme
        = DefiDuJour(date.year(), date.month(), date.day())[std::size_t(epreuve)].Probleme;
    demande.Regle = RegleDefi;
    demande.Secondes = SecondesEpreuve;
    demande.Defi = date;
    demande.Epreuve = epreuve + 1;
    demande.Compte = compte;
    return CommencerManche(demande);
}

// The pause stops the clock; the same intent resumes.
void Session::BasculerPause()
{
    if (LeChrono->EnPause())
        LeChrono->Reprendre();
    else if (!LeChrono->Suspendre())
        return;
    emit PauseModifiee();
}

void Session::DemanderIndice()
{
    if (LeChrono->DemanderIndice())
        emit IndicesModifies();
}

void Session::Arreter()
{
    if (MancheEnCours())
        Finir(FinManche::Arretee);
}

// The calculation on screen at the end counts when the rules accept it; the round is recorded
// unless it is a replay of the challenge, which is practice.
void Session::Finir(FinManche fin)
{
    const auto donne = DonneCourante();
    if (!donne || !Demande)
        return;
    LeChrono->Terminer();
    MancheJouee manche;
    manche.Fin = fin;
    const QString calcul = LeCalculEnCours->Texte().trimmed();
    manche.Verdict = verification::Verifier(donne->Plaques, donne->Cible, calcul.toStdString());
    Partie &partie = manche.Enregistrement;
    partie.Date = QDateTime::currentDateTimeUtc();
    partie.Plaques = donne->Plaques;
    partie.Cible = donne->Cible;
    partie.Reponse = calcul;
    partie.Indices = LeChrono->NbIndices();
    partie.Points = verification::PointsManche(manche.Verdict.Points, partie.Indices);
    partie.TempsMs = LeChrono->Utilise();
    if (manche.Verdict.Valide())
        partie.Valeur = manche.Verdict.Valeur;
    partie.DureeMs = LeChrono->Duree();
    partie.Regle = LaRegle;
    partie.Niveau = NiveauManche;
    partie.EcartOptimal = EcartManche;
    partie.Defi = Demande->Defi;
    partie.Epreuve = Demande->Epreuve;
    manche.Compte = Demande->Compte;
    DernierVerdict = manche.Verdict;
    Demande.reset();
    NiveauManche.reset();
    EcartManche.reset();
    // The round shows in the history at once; the worker writes it and answers with the games
    // every workshop wrote.
    if (manche.Compte) {
        PointsSession += partie.Points;
        ++NbManchesSession;
        partie.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        EnRoute << partie;
        QList<Partie> parties = Recueil.Parties();
        parties << partie;
        Recueil = RecueilParties(Recueil.Chemin(), parties);
        ++Requetes;
        Service->Ajouter(partie);
    }
    Derniere = manche;
    Fin = true;
    emit MancheTerminee();
    if (manche.Compte)
        emit HistoriqueModifie();
}

int Session::IndicesVisibles() const
{
    return MancheEnCours() || Fin ? LeChrono->NbIndices() : 0;
}

CommandesPermises Session::Permises() const
{
    return atelier::Permises({
        .TirageValide = DonneCourante().has_value(),
        .MancheEnCours = LeChrono->EnCours(),
        .EnPause = LeChrono->EnPause(),
        .FinAffichee = Fin,
        .IndiceRestant = LeChrono->NbIndices() < verification::NbIndicesMax,
    });
}

void Session::ChargerHistorique()
{
    ++Requetes;
    Service->Charger();
}

// The worker's list, and the rounds it has not answered for yet after it: what was played here
// is never out of sight, whatever the order of the answers.
void Session::Recevoir(const QList<Partie> &parties, const Historique::Bilan &bilan)
{
    --Requetes;
    QList<Partie> connues = parties;
    for (const Partie &partie : std::as_const(EnRoute))
        if (std::none_of(connues.cbegin(), connues.cend(),
                [&](const Partie &p) { return p.Id == partie.Id; }))
            connues << partie;
    Recueil = RecueilParties(Service->Chemin(), connues);
    emit HistoriqueSignale(bilan);
    emit HistoriqueModifie();
    Evaluer();
}

void Session::Evaluer()
{
    if (Evaluation)
        return; // its answer looks again
    QList<Partie> aEvaluer;
    for (const Partie &partie : Recueil.Parties())
        if (!partie.Niveau || !partie.EcartOptimal)
            aEvaluer << partie;
    if (aEvaluer.isEmpty())
        return;
    Evaluation = true;
    Evaluations.setFuture(QtConcurrent::run([aEvaluer] {
        QHash<QString, Historique::Evaluation> evaluations;
        for (const Partie &partie : aEvaluer) {
            const analyse::Difficulte d
                = analyse::EvaluerDifficulte(partie.Plaques, partie.Cible, partie.Regle);
            evaluations.insert(partie.Id, {d.Niveau, d.Difference});
        }
        return evaluations;
    }));
}

} // namespace atelier
