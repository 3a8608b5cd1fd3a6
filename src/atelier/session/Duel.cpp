/*
 * Scores matches from their recorded rounds, and plays one through the session. BilanDe does the
 * tally for both the history and the match in play, so the two follow one rule. A round in play
 * goes from Preparer, which draws the puzzle and starts the plan on a worker, to Lancer, which
 * starts the clock once the plan is ready, then to Suivre at each beat and Recevoir at the end;
 * the next one waits for MancheSuivante. The match's Id, carried by each of its rounds, tells them
 * from the session's other rounds.
 */
#include "Duel.h"

#include "atelier/session/Session.h"
#include "atelier/textes/TraductionJeu.h"

#include <QRandomGenerator>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>

namespace atelier {

namespace {

    // The timed rounds "À ma mesure" reads without a match played out, and the strength it gives
    // a player who has played nothing yet.
    constexpr int ManchesLues = 20;
    constexpr int ForceSansHistoire = 2;

    std::optional<std::int64_t> Distance(int cible, const ReponseDuel &reponse)
    {
        if (!reponse.Valeur)
            return std::nullopt;
        return std::abs(*reponse.Valeur - cible);
    }

} // namespace

Marque Departager(
    int cible, const ReponseDuel &joueur, const ReponseDuel &ordinateur, bool decisive)
{
    const auto dj = Distance(cible, joueur);
    const auto dor = Distance(cible, ordinateur);
    if (!dj && !dor)
        return Marque::Personne;
    // At least one side has answered from here on, so without `dor` the player alone did.
    if (!dor || (dj && *dj < *dor))
        return Marque::Joueur;
    if (!dj || *dor < *dj)
        return Marque::Ordinateur;
    // Both answered at the same distance: for a target of 500, 498 and 502 give each side a point
    // in a planned round.
    if (!decisive)
        return Marque::LesDeux;
    if (joueur.TempsMs == ordinateur.TempsMs)
        return Marque::Personne;
    return joueur.TempsMs < ordinateur.TempsMs ? Marque::Joueur : Marque::Ordinateur;
}

ReponseDuel ReponseDuJoueur(const Partie &manche)
{
    return {manche.Valeur, manche.TempsMs};
}

ReponseDuel ReponseDeLOrdinateur(const Partie &manche)
{
    return {manche.ValeurAdverse, manche.TempsAdverseMs};
}

BilanDuel BilanDe(const QList<Partie> &manches)
{
    BilanDuel bilan;
    // An empty list has no first round to read the strength from; the defaults say neither
    // finished nor decisive.
    if (manches.isEmpty())
        return bilan;
    bilan.Force = manches.front().Adversaire;
    bilan.ManchesPrevues = manches.front().ManchesDuel;
    for (const Partie &manche : manches) {
        // Jouees still counts the rounds before this one: with 5 planned, the fifth sees 4 and is
        // an ordinary round, the sixth sees 5 and is decisive.
        const bool decisive = bilan.Jouees >= bilan.ManchesPrevues;
        bilan.DerniereMarque = Departager(
            manche.Cible, ReponseDuJoueur(manche), ReponseDeLOrdinateur(manche), decisive);
        if (bilan.DerniereMarque == Marque::Joueur || bilan.DerniereMarque == Marque::LesDeux)
            ++bilan.PointsJoueur;
        if (bilan.DerniereMarque == Marque::Ordinateur || bilan.DerniereMarque == Marque::LesDeux)
            ++bilan.PointsOrdinateur;
        ++bilan.Jouees;
    }
    // After 5 rounds of 5, a score of 3 to 2 ends the match, while 3 to 3 (one round scored by
    // both) calls for a decisive round.
    const bool prevuesJouees = bilan.Jouees >= bilan.ManchesPrevues;
    bilan.Fini = prevuesJouees && bilan.PointsJoueur != bilan.PointsOrdinateur;
    bilan.Decisive = prevuesJouees && !bilan.Fini;
    return bilan;
}

QList<BilanDuel> Duels(const QList<Partie> &parties)
{
    // The hash keeps no order, so the ids are listed apart as they are first met.
    QList<QString> ordre;
    QHash<QString, QList<Partie>> manches;
    for (const Partie &partie : parties) {
        if (partie.Duel.isEmpty())
            continue;
        auto &liste = manches[partie.Duel];
        if (liste.isEmpty())
            ordre << partie.Duel;
        liste << partie;
    }
    QList<BilanDuel> duels;
    for (const QString &id : std::as_const(ordre))
        duels << BilanDe(manches.value(id));
    return duels;
}

std::array<DuelsALaForce, analyse::ForceMax> DuelsParForce(const QList<Partie> &parties)
{
    std::array<DuelsALaForce, analyse::ForceMax> parForce {};
    // The strength is checked before it serves as an index: 3 goes to index 2, and one out of
    // range is passed over.
    for (const BilanDuel &duel : Duels(parties))
        if (duel.Fini && duel.Force >= analyse::ForceMin && duel.Force <= analyse::ForceMax)
            ++(duel.Gagne() ? parForce[std::size_t(duel.Force - 1)].Gagnes
                            : parForce[std::size_t(duel.Force - 1)].Perdus);
    return parForce;
}

int ForceAdaptee(const QList<Partie> &parties)
{
    const QList<BilanDuel> duels = Duels(parties);
    // Read from the match started last; one that is not finished is skipped, not taken as a loss.
    for (auto duel = duels.crbegin(); duel != duels.crend(); ++duel)
        if (duel->Fini)
            return std::clamp(
                duel->Force + (duel->Gagne() ? 1 : -1), analyse::ForceMin, analyse::ForceMax);
    int lues = 0;
    int reussies = 0;
    for (auto partie = parties.crbegin(); partie != parties.crend() && lues < ManchesLues; ++partie)
        if (partie->Duel.isEmpty()) {
            ++lues;
            reussies += Reussie(*partie) ? 1 : 0;
        }
    if (lues == 0)
        return ForceSansHistoire;
    // With 20 rounds read and 9 at the best possible, 9 * 5 / 20 gives 2 in whole numbers, so
    // ForceMin + 2. All 20 would give ForceMin + 5, which the clamp brings back to ForceMax.
    return std::clamp(
        analyse::ForceMin + reussies * 5 / lues, analyse::ForceMin, analyse::ForceMax);
}

QString NomForce(int force)
{
    return QString::fromStdString(TraduireJeu(analyse::NomForce(force)));
}

Duel::Duel(Session &session, Planificateur planificateur, QObject *parent)
    : QObject(parent)
    , LaSession(session)
    , Planifier(std::move(planificateur))
{
    if (!Planifier)
        Planifier = [](const Donne &donne, int force, std::uint64_t graine) {
            return analyse::PlanifierAdversaire(donne.Plaques, donne.Cible, force, graine);
        };
    // The watcher signals in its own thread, so Lancer runs there and not on the worker.
    connect(&Plans, &QFutureWatcherBase::finished, this, &Duel::Lancer);
    connect(&LaSession, &Session::MancheTerminee, this, &Duel::Recevoir);
    connect(&LaSession.LaManche(), &Manche::Decompte, this, &Duel::Suivre);
}

Duel::~Duel()
{
    // Waits for a plan still being worked out, so that no worker outlives the match that started
    // it.
    Plans.waitForFinished();
}

bool Duel::Commencer(const Parametres &parametres)
{
    if (EnCours() || EnPreparation() || LaSession.MancheEnCours())
        return false;
    LesParametres = parametres;
    LesParametres.Manches = std::clamp(parametres.Manches, ManchesDuelMin, ManchesDuelMax);
    // ForceAMaMesure is tested before the clamp, which would turn it into a plain strength. It is
    // settled once here and holds for the whole match.
    LesParametres.Force = parametres.Force == ForceAMaMesure
        ? ForceAdaptee(LaSession.LHistorique().Parties())
        : std::clamp(parametres.Force, analyse::ForceMin, analyse::ForceMax);
    Generateur.seed(parametres.Graine.value_or(QRandomGenerator::global()->generate()));
    Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Quitte = false;
    LesManches.clear();
    Preparer();
    return true;
}

bool Duel::MancheSuivante()
{
    if (!EnCours() || EnPreparation() || LaSession.MancheEnCours())
        return false;
    Preparer();
    return true;
}

void Duel::Abandonner()
{
    if (!EnCours())
        return;
    // Set before the round is stopped, so that Recevoir leaves that round out of the score and
    // does not announce a winner.
    Quitte = true;
    if (MancheEnCours())
        LaSession.Arreter(); // recorded as it stands, a round of a match left
    LePlan.reset();
    LEtat = EtatOrdinateur::Attend;
    DifferenceAnnoncee.reset();
    emit Modifie();
}

bool Duel::MancheEnCours() const
{
    const auto &demande = LaSession.MancheDemandee();
    // An ordinary round has an empty Duel, which an empty Id would match: hence the first test.
    return !Id.isEmpty() && demande && demande->Duel == Id;
}

BilanDuel Duel::Bilan() const
{
    BilanDuel bilan = BilanDe(LesManches);
    // Taken from the parameters, since before the first round has ended BilanDe has no record to
    // read them from.
    bilan.Force = LesParametres.Force;
    bilan.ManchesPrevues = LesParametres.Manches;
    return bilan;
}

// The puzzle is drawn here, a few milliseconds; the computer's plan on a worker.
void Duel::Preparer()
{
    // Kept with the draw, so that Lancer asks for the rule the puzzle was drawn under even if the
    // session's changes meanwhile.
    RegleProchaine = LaSession.Regle();
    Prochaine
        = TirerDuNiveau(Generateur, RegleProchaine, LesParametres.NbGrandes, LesParametres.Niveau);
    const std::uint64_t graine = std::uint64_t {Generateur()} << 32 | Generateur();
    LEtat = EtatOrdinateur::Prepare;
    DifferenceAnnoncee.reset();
    // The worker gets its own copies of the planner, the draw and the strength, and reads no
    // member of this object.
    Plans.setFuture(
        QtConcurrent::run([planifier = Planifier, donne = Prochaine, force = LesParametres.Force,
                              graine] { return planifier(donne, force, graine); }));
    emit Modifie();
}

void Duel::Lancer()
{
    // A plan that arrives after the match was left is dropped here.
    if (Quitte || LEtat != EtatOrdinateur::Prepare)
        return;
    LePlan = std::make_shared<const analyse::PlanAdversaire>(Plans.result());
    DemandeManche demande;
    demande.Probleme = Prochaine;
    demande.Regle = RegleProchaine;
    demande.Secondes = LesParametres.Secondes;
    demande.Niveau = LesParametres.Niveau;
    demande.Duel = Id;
    demande.ManchesDuel = LesParametres.Manches;
    demande.Adversaire = LesParametres.Force;
    demande.Plan = LePlan;
    LEtat = EtatOrdinateur::Reflechit;
    // On a refusal the match stays on, and MancheSuivante can ready a round again, with a new
    // draw.
    if (!LaSession.CommencerManche(demande)) {
        LEtat = EtatOrdinateur::Attend; // a round was started meanwhile: the player asks again
        LePlan.reset();
    }
    emit Modifie();
}

// At the clock's beats: the computer announces a count found by then, when it does.
void Duel::Suivre()
{
    if (!LesParametres.Annonce || !LePlan || !MancheEnCours())
        return;
    const auto *trouvaille
        = analyse::ReponseA(*LePlan, double(LaSession.LaManche().Utilise()) / 1000);
    // Beats come often, but a count is announced once: 3 away is said the first time, then nothing
    // until the distance changes, say to 1.
    if (!trouvaille || DifferenceAnnoncee == trouvaille->Difference)
        return;
    DifferenceAnnoncee = trouvaille->Difference;
    LEtat = EtatOrdinateur::ACompte;
    emit Modifie();
}

void Duel::Recevoir()
{
    const auto &derniere = LaSession.DerniereManche();
    if (Id.isEmpty() || !derniere || derniere->Enregistrement.Duel != Id)
        return;
    if (!Quitte)
        LesManches << derniere->Enregistrement;
    LePlan.reset();
    LEtat = EtatOrdinateur::Attend;
    DifferenceAnnoncee.reset();
    emit Modifie();
    // Sent after Modifie, so that whoever listens to both has been told of the final score first.
    if (Bilan().Fini && !Quitte)
        emit Termine();
}

} // namespace atelier
