/*
 * Keeps the workshop's state in step with the player's intents, the round's clock and the answers
 * of worker threads. A draw enters through Installer, which resets the verdict and the
 * calculation. Each kind of round becomes a DemandeManche, starts in CommencerManche and ends in
 * Finir, whether by the clock, a valid answer or a stop. Rounds to keep go through Enregistrer,
 * which shows them at once and sends them to the history's worker; its answers come back to
 * Recevoir, which merges them with the writes still unanswered.
 */
#include "Session.h"

#include "analyse/Difficulte.h"
#include "atelier/session/Defi.h"
#include "atelier/session/SuiviOptimum.h"
#include "atelier/textes/TextesVerdict.h"
#include "jeu/Code.h"

#include <cmath>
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

// Service is declared before Recueil and so is built first, which Recueil needs to take its path
// from it. The objects given `this` as parent are deleted by QObject's destructor, after the body
// of ~Session has run.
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
    // A recorded round in play is written again at the clock's next beat after it changes.
    const auto modifiee = [this] { EnCoursModifiee = true; };
    connect(LeCalculEnCours, &Calcul::Construit, this, modifiee);
    connect(LeCalculEnCours, &Calcul::Ecrit, this, modifiee);
    connect(LeChrono, &Manche::Decompte, this, [this] {
        if (MancheEnCours() && EnCoursModifiee)
            EnregistrerEnCours();
    });
    // Requetes goes up with each request whose answer ends in Recevoir, which takes one off. A
    // request sent without this increment would make HistoriqueEnAttente false too early.
    connect(&Evaluations, &QFutureWatcherBase::finished, this, [this] {
        ++Requetes;
        Service->Completer(Evaluations.result());
    });
    connect(&TirageSerie, &QFutureWatcherBase::finished, this, [this] {
        // The waiting request is taken out first, so it is served once at most. The drawn puzzles
        // are kept even when another round has started meanwhile; only the start of this one is
        // then dropped.
        const auto attente = SerieEnAttente;
        SerieEnAttente.reset();
        if (!attente)
            return;
        EpreuvesSeries.insert(attente->Code, TirageSerie.result());
        if (!MancheEnCours())
            CommencerEpreuveSerie(attente->Code, attente->Epreuve, attente->Compte);
    });
    connect(Service, &ServiceHistorique::Lu, this, &Session::Recevoir);
    connect(Service, &ServiceHistorique::Completee, this,
        [this](const QList<Partie> &parties, const Historique::Bilan &bilan) {
            // Cleared before Recevoir, which ends by calling Evaluer: with the flag still set,
            // rounds that still lack a rating would not be looked at.
            Evaluation = false;
            Recevoir(parties, bilan);
        });
    connect(Service, &ServiceHistorique::Ajoutee, this,
        [this](const Partie &partie, const QList<Partie> &parties, const Historique::Bilan &bilan) {
            // The last write of a round answered: the worker's list has its latest version.
            if (--EcrituresEnRoute[partie.Id] <= 0) {
                // With two writes of one round on their way, the first answer brings the count
                // from 2 to 1 and the newer copy stays in EnRoute; the second brings it to 0 and
                // both entries go. This comes before Recevoir, which lays what is left in EnRoute
                // over the worker's list.
                EcrituresEnRoute.remove(partie.Id);
                EnRoute.removeIf([&](const Partie &p) { return p.Id == partie.Id; });
            }
            Recevoir(parties, bilan);
        });
    LeCalculEnCours->Commencer(LesPlaques);
}

// The service, going, writes what is waiting: rounds that another workshop's write kept waiting
// get a last chance. A recorded round still in play is written as it stands, stopped; nothing is
// said of it, the widgets being gone.
Session::~Session()
{
    // Relever reads the clock, the calculation and the request, so this must run while they still
    // exist. Ajouter only queues the write; the service's own destructor then waits for it.
    if (MancheEnCours() && !IdEnCours.isEmpty())
        Service->Ajouter(Relever(FinManche::Arretee).Enregistrement);
    Evaluations.waitForFinished();
    TirageSerie.waitForFinished();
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
void Session::Installer(const jeu::Tirage &plaques, int cible, jeu::Jeu regle, bool cache)
{
    // The callers refuse during a round, so the draw cannot change under a running clock. `cache`
    // is false unless given, so any draw that does not come from ProposerDonne is no longer
    // hidden.
    Cache = cache;
    LesPlaques = plaques;
    // Sorted before DonneCourante is read, so that the best possible, the code, the calculation
    // and the records all work from the same order of plates.
    std::sort(LesPlaques.begin(), LesPlaques.end());
    LaCible = cible;
    LaRegle = regle;
    // Receives nothing when the rule does not allow the draw.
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
    // ModifierTirage leaves this call out, as more edits may follow; a draw given whole has
    // nothing to wait for.
    Optimum->Lancer();
    return true;
}

bool Session::ProposerDonne(const Donne &donne, jeu::Jeu regle)
{
    if (MancheEnCours())
        return false;
    Installer(donne.Plaques, donne.Cible, regle, true);
    Optimum->Lancer();
    return true;
}

void Session::Devoiler()
{
    if (!Permises().Devoiler)
        return;
    Cache = false;
    emit MeilleurDevoile();
}

// The analysis is launched along with the draw, so Meilleur() may be filled while a round runs or
// a puzzle is hidden. The last return is the only one that passes it on, and the order of the
// tests keeps it so.
QString Session::TexteVerdict() const
{
    if (!DonneCourante())
        return TextesVerdict::TexteTirageImpossible(LesPlaques, LaRegle);
    if (MancheEnCours())
        return DernierVerdict ? TextesVerdict::TexteRefusEnManche(*DernierVerdict) : QString();
    if (Cache) {
        QStringList lignes;
        if (DernierVerdict)
            lignes << TextesVerdict::TexteJugement(*DernierVerdict);
        return (lignes << TextesVerdict::TexteMeilleurCache()).join('\n');
    }
    return TextesVerdict::TexteVerdict(DernierVerdict, Meilleur());
}

Session::CodeACopier Session::CodeAPartager() const
{
    if (MancheEnCours())
        return {{}, TextesVerdict::TexteCodePendantManche()};
    if (!DonneCourante())
        return {{}, TextesVerdict::TexteSansCode(LesPlaques, LaRegle)};
    return {Code(), {}};
}

bool Session::TirerAuHasard(int nbGrandes)
{
    // The round is tested first, so a refused request does not advance the generator. The
    // qualified name is needed because this method hides the free function.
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
    // Finir checks the calculation again through Relever and announces the end with
    // MancheTerminee, so VerdictModifie is not sent for an accepted answer. A refused one leaves
    // the clock running.
    if (MancheEnCours() && DernierVerdict->Valide()) {
        Finir(FinManche::Validee);
        return;
    }
    emit VerdictModifie();
}

// The puzzle's level and best distance are known before the clock starts: a few milliseconds.
bool Session::CommencerManche(DemandeManche demande)
{
    // ChoisirDonne also clears the last verdict, the previous round's end and the hidden flag. The
    // puzzle must be one its rule allows, since Relever takes DonneCourante as present.
    if (MancheEnCours() || !ChoisirDonne(demande.Probleme, demande.Regle))
        return false;
    const analyse::Difficulte difficulte = analyse::EvaluerDifficulte(
        demande.Probleme.Plaques, demande.Probleme.Cible, demande.Regle);
    NiveauManche = difficulte.Niveau;
    EcartManche = difficulte.Difference;
    // The request, the rating and the clock must be in place before EnregistrerEnCours below,
    // because Relever builds the record from them.
    Demande = demande;
    LeChrono->Commencer(demande.Secondes);
    // Other counted rounds, such as a random draw, have no id while they run and are recorded by
    // Finir alone.
    const bool enregistree = (demande.Defi.isValid() || !demande.Serie.isEmpty()) && demande.Compte;
    if (enregistree) {
        // One id and one date for the whole round: each later write replaces the earlier version
        // instead of adding a round.
        IdEnCours = QUuid::createUuid().toString(QUuid::WithoutBraces);
        DateEnCours = QDateTime::currentDateTimeUtc();
        EnregistrerEnCours();
    }
    emit MancheCommencee();
    emit IndicesModifies();
    if (enregistree)
        emit HistoriqueModifie();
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
    demande.Niveau = niveau;
    return CommencerManche(demande);
}

bool Session::JouerTirage(int secondes)
{
    const auto donne = DonneCourante();
    if (!donne || !Permises().JouerTirage)
        return false;
    DemandeManche demande;
    demande.Probleme = *donne;
    demande.Regle = LaRegle;
    demande.Secondes = secondes;
    // Read here because CommencerManche clears Cache when it installs the draw.
    demande.Compte = Cache;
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
    demande.Niveau = NiveauxDefi[std::size_t(epreuve)];
    demande.Defi = date;
    // Callers count puzzles from 0 and records from 1: `epreuve` 2 is stored as 3, and
    // ResultatsDefi takes the 1 off again.
    demande.Epreuve = epreuve + 1;
    demande.Compte = compte;
    return CommencerManche(demande);
}

// The series' puzzles are drawn once for the session, on a worker: up to twenty draws of a level,
// a few tenths of a second. The round starts once they are known.
bool Session::JouerEpreuveSerie(const QString &code, int epreuve, bool compte)
{
    const auto lus = analyse::DecoderSerie(code.toStdString());
    const auto *parametres = std::get_if<analyse::ParametresSerie>(&lus);
    // One request waits at a time in SerieEnAttente, so a second is refused while a series is
    // being drawn. The bounds come from the decoded code, and make the index valid once the
    // puzzles are there.
    if (MancheEnCours() || TirageSerie.isRunning() || !parametres || epreuve < 0
        || epreuve >= parametres->Nombre)
        return false;
    // The canonical form is both the key of the drawn puzzles and the code put in the record, so
    // two spellings of one series share them.
    const QString canonique = QString::fromStdString(analyse::CoderSerie(*parametres));
    if (EpreuvesSeries.contains(canonique))
        return CommencerEpreuveSerie(canonique, epreuve, compte);
    // Set before the worker starts, as the handler of its end reads it. True then means that the
    // request was accepted, not that the round has begun.
    SerieEnAttente = EpreuveDemandee {canonique, epreuve, compte};
    TirageSerie.setFuture(QtConcurrent::run(
        [serie = analyse::SerieDe(*parametres)] { return analyse::EpreuvesDe(serie); }));
    return true;
}

bool Session::CommencerEpreuveSerie(const QString &code, int epreuve, bool compte)
{
    // `code` must be canonical and already in EpreuvesSeries: std::get throws on a code that does
    // not decode, and operator[] would insert an empty list for an unknown one.
    const auto parametres
        = std::get<analyse::ParametresSerie>(analyse::DecoderSerie(code.toStdString()));
    const analyse::EpreuveSerie &choisie = EpreuvesSeries[code][std::size_t(epreuve)];
    DemandeManche demande;
    demande.Probleme = choisie.Probleme;
    demande.Regle = parametres.Regle;
    demande.Secondes = parametres.Secondes;
    demande.Niveau = choisie.Niveau;
    demande.Serie = code;
    demande.Epreuve = epreuve + 1;
    demande.Compte = compte;
    return CommencerManche(demande);
}

// The pause stops the clock; the same intent resumes.
void Session::BasculerPause()
{
    // When Suspendre refuses, nothing has changed and no signal is sent.
    if (LeChrono->EnPause())
        LeChrono->Reprendre();
    else if (!LeChrono->Suspendre())
        return;
    else if (EnCoursModifiee)
        EnregistrerEnCours(); // the clock stops beating
    emit PauseModifiee();
}

// A match's rounds have no hints: the computer has none.
void Session::DemanderIndice()
{
    if (!EnDuel() && LeChrono->DemanderIndice()) {
        // The calculation is untouched, but the record's hints and points are not, so the stored
        // version is out of date.
        EnCoursModifiee = true;
        emit IndicesModifies();
    }
}

void Session::Arreter()
{
    if (MancheEnCours())
        Finir(FinManche::Arretee);
}

// The calculation on screen counts when the rules accept it.
MancheJouee Session::Relever(FinManche fin) const
{
    // Needs an allowed draw and a request in play; both are dereferenced unchecked. Nothing is
    // changed here, so it serves for the versions written during the round as well as for the end.
    const Donne donne = *DonneCourante();
    MancheJouee manche;
    manche.Fin = fin;
    const QString calcul = LeCalculEnCours->Texte().trimmed();
    manche.Verdict = verification::Verifier(donne.Plaques, donne.Cible, calcul.toStdString());
    Partie &partie = manche.Enregistrement;
    partie.Id = IdEnCours;
    // A round recorded at its start keeps that date in all its versions; any other takes the
    // moment of this call.
    partie.Date = IdEnCours.isEmpty() ? QDateTime::currentDateTimeUtc() : DateEnCours;
    partie.Plaques = donne.Plaques;
    partie.Cible = donne.Cible;
    partie.Reponse = calcul;
    partie.Indices = LeChrono->NbIndices();
    partie.Points = verification::PointsManche(manche.Verdict.Points, partie.Indices);
    partie.TempsMs = LeChrono->Utilise();
    // Valeur stays unset for a refused calculation.
    if (manche.Verdict.Valide())
        partie.Valeur = manche.Verdict.Valeur;
    partie.DureeMs = LeChrono->Duree();
    partie.Regle = LaRegle;
    // The rating made before the clock started goes into the record, so Evaluer does not have to
    // work it out again.
    partie.Niveau = NiveauManche;
    partie.EcartOptimal = EcartManche;
    partie.Defi = Demande->Defi;
    partie.Epreuve = Demande->Epreuve;
    partie.Serie = Demande->Serie;
    manche.Compte = Demande->Compte;
    if (Demande->Duel.isEmpty() || !Demande->Plan)
        return manche;
    partie.Duel = Demande->Duel;
    partie.ManchesDuel = Demande->ManchesDuel;
    partie.Adversaire = Demande->Adversaire;
    // The computer has the whole countdown, as the player does: a calculation validated early does
    // not stop it; the player stopping the round does.
    const qint64 tempsAdverse = fin == FinManche::Arretee ? partie.TempsMs : partie.DureeMs;
    // In a 45 s round validated at 12 s, the plan is asked for its answer at 45.0; stopped by the
    // player at 12 s, at 12.0. With no answer by then, the opponent's fields keep their defaults.
    if (const auto *trouvaille = analyse::ReponseA(*Demande->Plan, double(tempsAdverse) / 1000)) {
        partie.ValeurAdverse = trouvaille->Calcul.Valeur;
        QStringList etapes;
        for (const std::string &etape : trouvaille->Calcul.Etapes)
            etapes << QString::fromStdString(etape);
        partie.CalculAdverse = etapes.join('\n');
        // Rounded to the nearest millisecond: 12.3456 s gives 12346.
        partie.TempsAdverseMs = std::llround(trouvaille->Secondes * 1000);
    }
    return manche;
}

// The round is recorded unless it is practice (a replay of the challenge, a puzzle already
// studied).
void Session::Finir(FinManche fin)
{
    // Demande is emptied below, so a second call for the same round does nothing and the round is
    // scored once.
    if (!DonneCourante() || !Demande)
        return;
    LeChrono->Terminer();
    // Taken before the resets that follow, which wipe the request, the rating and the id it reads.
    MancheJouee manche = Relever(fin);
    Partie &partie = manche.Enregistrement;
    DernierVerdict = manche.Verdict;
    Demande.reset();
    NiveauManche.reset();
    EcartManche.reset();
    IdEnCours.clear();
    EnCoursModifiee = false;
    Cache = false; // played out: its best possible shows with the end
    if (manche.Compte) {
        PointsSession += partie.Points;
        ++NbManchesSession;
        // Empty unless the round was recorded at its start; a round already known keeps its id, so
        // this last write replaces the version stopped midway.
        if (partie.Id.isEmpty())
            partie.Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Enregistrer(partie);
    }
    // Stored once the id is given and before MancheTerminee, whose listeners read it through
    // DerniereManche.
    Derniere = manche;
    Fin = true;
    emit MancheTerminee();
    if (manche.Compte)
        emit HistoriqueModifie();
}

void Session::EnregistrerEnCours()
{
    // Each version is written as if the player stopped now, so what is stored is complete even if
    // no later write follows. A round without an id only has its flag cleared.
    EnCoursModifiee = false;
    if (!IdEnCours.isEmpty())
        Enregistrer(Relever(FinManche::Arretee).Enregistrement);
}

// The round shows in the history at once, in place of an earlier version of it; the worker
// writes it and answers with the games every workshop wrote.
void Session::Enregistrer(const Partie &partie)
{
    // Replaces the round of the same id in place, keeping its position in the order played, or
    // adds it at the end.
    const auto remplacer = [&](QList<Partie> &parties) {
        for (Partie &connue : parties)
            if (connue.Id == partie.Id) {
                connue = partie;
                return;
            }
        parties << partie;
    };
    remplacer(EnRoute);
    // Counted by id because one round may be written several times before the first answer; the
    // handler of Ajoutee counts back down.
    ++EcrituresEnRoute[partie.Id];
    QList<Partie> parties = Recueil.Parties();
    remplacer(parties);
    Recueil = RecueilParties(Recueil.Chemin(), parties);
    ++Requetes;
    Service->Ajouter(partie);
}

int Session::IndicesVisibles() const
{
    // The clock object keeps its count after the round, so the hints stay on show with the end and
    // vanish once the draw changes.
    return MancheEnCours() || Fin ? LeChrono->NbIndices() : 0;
}

CommandesPermises Session::Permises() const
{
    // A match leaves no hint to ask for, whatever the count. Hiding and the end shown are passed
    // as they stand, and the rules themselves are in the free function of the same name.
    return atelier::Permises({
        .TirageValide = DonneCourante().has_value(),
        .MancheEnCours = LeChrono->EnCours(),
        .EnPause = LeChrono->EnPause(),
        .FinAffichee = Fin,
        .IndiceRestant = LeChrono->NbIndices() < verification::NbIndicesMax && !EnDuel(),
        .MeilleurCache = Cache,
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
    // If the worker answers with version 1 of a round while version 2 is on its way, version 2
    // takes its place in the list; a round absent from the answer goes at the end.
    for (const Partie &partie : std::as_const(EnRoute)) {
        const auto connue = std::find_if(
            connues.begin(), connues.end(), [&](const Partie &p) { return p.Id == partie.Id; });
        if (connue == connues.end())
            connues << partie;
        else
            *connue = partie; // a later version, not written yet
    }
    Recueil = RecueilParties(Service->Chemin(), connues);
    // The report goes out after Recueil is replaced, so its listeners already see the new list.
    emit HistoriqueSignale(bilan);
    emit HistoriqueModifie();
    Evaluer();
}

void Session::Evaluer()
{
    if (Evaluation)
        return; // its answer looks again
    // Copied here so that the worker thread never touches Recueil. A round lacking either the
    // level or the distance has both worked out again.
    QList<Partie> aEvaluer;
    for (const Partie &partie : Recueil.Parties())
        if (!partie.Niveau || !partie.EcartOptimal)
            aEvaluer << partie;
    if (aEvaluer.isEmpty())
        return;
    // Stays set until Completee answers, not just until the computation ends: the ratings are not
    // in Recueil before that, and the same rounds would be rated twice.
    Evaluation = true;
    Evaluations.setFuture(QtConcurrent::run([aEvaluer] {
        QHash<QString, Historique::Evaluation> evaluations;
        for (const Partie &partie : aEvaluer) {
            const analyse::Difficulte d
                = analyse::EvaluerDifficulte(partie.Plaques, partie.Cible, partie.Regle);
            // Keyed by the round's id, by which Completer receives them, so the order of the list
            // does not matter.
            evaluations.insert(partie.Id, {d.Niveau, d.Difference});
        }
        return evaluations;
    }));
}

} // namespace atelier
