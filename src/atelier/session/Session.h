// The workshop's state of play, without widgets: the draw in play and its best possible, the
// calculation being built, the last verdict, the timed round with its hints and points, the
// session's score, the daily challenge's rounds and the history. Widgets show this state and send
// intents; the session says what changed through its signals, and decides what may be done in
// each state (Permises). The clock is given, so that a round is played by hand in tests.
//
// A round is asked for as a DemandeManche: its puzzle, its rule and countdown, and what it is
// part of (a puzzle of the daily challenge, played for the score or replayed). A finished round is
// one record, MancheJouee, that the end screen shows, the history keeps and the texts word.
#pragma once

#include "analyse/Adversaire.h"
#include "analyse/Analyse.h"
#include "analyse/Serie.h"
#include "atelier/session/Calcul.h"
#include "atelier/session/CommandesPermises.h"
#include "atelier/session/Historique.h"
#include "atelier/session/Manche.h"
#include "atelier/session/ServiceHistorique.h"
#include "atelier/session/Tirages.h"
#include "verification/Verification.h"

#include <QDate>
#include <QFutureWatcher>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>
#include <random>

class SuiviOptimum;

namespace atelier {

struct DemandeManche
{
    Donne Probleme;
    jeu::Jeu Regle = jeu::Jeu::Plaques28;
    // The countdown, and the level the puzzle was asked at (NiveauAuHasard: any, or a draw given
    // whole): the challenge's own for its puzzles, which the round's controls show while it runs.
    int Secondes = 0;
    int Niveau = NiveauAuHasard;
    // A puzzle of the daily challenge: its date and which one (1 to NbEpreuves); whether it counts
    // (a replay is practice: neither recorded nor scored). No date for any other round.
    QDate Defi {};
    int Epreuve = 0;
    bool Compte = true;
    // A puzzle of a series (its code; Epreuve which one), played as the challenge's are.
    QString Serie {};
    // A round of a match against the computer (Duel): the match's id and its number of rounds,
    // the computer's strength, and its plan, worked out before the clock starts; its answer is
    // what the plan had found by the end of the countdown (or the player's stop), kept in the
    // record beside the player's.
    QString Duel {};
    int ManchesDuel = 0;
    int Adversaire = 0;
    std::shared_ptr<const analyse::PlanAdversaire> Plan {};
};

struct MancheJouee
{
    FinManche Fin = FinManche::TempsEcoule;
    // The round as the history keeps it: the calculation as the player left it, the points (the
    // answer's less the hints), the time used, the level and best distance of the puzzle.
    Partie Enregistrement;
    verification::Verdict Verdict; // of the calculation on screen at the end
    bool Compte = true; // scored and recorded
};

class Session : public QObject
{
    Q_OBJECT

public:
    // `horloge` drives the rounds (the system clock when null); the history lives in `dossier`
    // (the user's data folder when empty), read and written on a worker thread, so that nothing
    // here waits for it. Nothing is read before ChargerHistorique.
    explicit Session(
        Horloge *horloge = nullptr, const QString &dossier = {}, QObject *parent = nullptr);
    ~Session() override;

    // ---- The draw in play
    jeu::Jeu Regle() const { return LaRegle; }
    // The six plates, sorted, whether the rule allows them or not.
    const jeu::Tirage &Plaques() const { return LesPlaques; }
    int Cible() const { return LaCible; }
    // The draw, when the rule allows it.
    std::optional<Donne> DonneCourante() const;
    // The puzzle's code; empty for a draw the rule does not allow.
    QString Code() const;
    // The best possible of the draw, once worked out on a worker thread.
    const std::optional<analyse::Optimum> &Meilleur() const;

    // A draw set by hand: it is analysed once the edits settle. Nothing during a round.
    void ModifierTirage(const jeu::Tirage &plaques, int cible, jeu::Jeu regle);
    // A draw given whole (drawn, generated): analysed at once. False during a round.
    bool ChoisirDonne(const Donne &donne, jeu::Jeu regle);
    // A puzzle given to be played or studied (a code pasted): as ChoisirDonne, its best possible
    // kept hidden, with the map and the solutions, until the player reveals it (Devoiler) or plays
    // it out (JouerTirage).
    bool ProposerDonne(const Donne &donne, jeu::Jeu regle);
    // The hidden puzzle revealed: its best possible may be shown (MeilleurDevoile).
    void Devoiler();
    // Whether the best possible of the draw may be shown: not during a round (its hints show what
    // is paid for), nor for a hidden puzzle.
    bool MeilleurVisible() const { return !MancheEnCours() && !Cache; }
    bool MeilleurCache() const { return Cache; }
    // What the verdict's box shows: why a draw is impossible; otherwise the last verdict, and the
    // best possible when it may be shown.
    QString TexteVerdict() const;
    // What "Copier le code" gives: the puzzle's code, or, when there is none, why not (Refus).
    struct CodeACopier
    {
        QString Code;
        QString Refus;
    };
    CodeACopier CodeAPartager() const;
    bool TirerAuHasard(int nbGrandes);
    bool ChoisirTirageDuJour(QDate date);

    // ---- The calculation and its verdict
    Calcul &LeCalcul() { return *LeCalculEnCours; }
    const Calcul &LeCalcul() const { return *LeCalculEnCours; }
    // The last calculation checked, until the draw or a round changes.
    const std::optional<verification::Verdict> &Verdict() const { return DernierVerdict; }
    // Checks the calculation. In a round, one the rules accept ends it; a refused one only says
    // what is wrong. Nothing when validating is not permitted.
    void Valider();

    // ---- The timed round
    // Starts the round asked for: its puzzle becomes the draw, rated before the clock starts.
    bool CommencerManche(DemandeManche demande);
    // A round of a puzzle drawn at `niveau` (NiveauAuHasard: any), with `nbGrandes` large plates.
    bool NouvelleManche(int secondes, int niveau, int nbGrandes);
    // The puzzle `epreuve` (0 to NbEpreuves - 1) of the challenge of `date`. A counted one is
    // recorded as it starts: should the workshop quit or crash, it stays played, with the
    // calculation as it was on the board at the last beat of the clock.
    bool JouerEpreuve(QDate date, int epreuve, bool compte);
    // The puzzle `epreuve` (from 0) of the series of `code`, as the challenge's puzzles: a counted
    // one is recorded as it starts. The first time, the series' puzzles are drawn on a worker and
    // the round starts once they are (MancheCommencee). False for a code that does not check, or
    // while a series is being drawn.
    bool JouerEpreuveSerie(const QString &code, int epreuve, bool compte);
    // A round of the draw on screen. It counts when its best possible was never shown (a puzzle
    // pasted and not studied); otherwise it is practice, neither scored nor recorded.
    bool JouerTirage(int secondes);
    // Pauses the round, or resumes it.
    void BasculerPause();
    void DemanderIndice();
    // The player stops: the round ends with the calculation as it is.
    void Arreter();

    const Manche &LaManche() const { return *LeChrono; }
    // The round in play: its countdown in seconds and the level asked (MancheDemandee's), for the
    // round's controls; 0 and NiveauAuHasard between rounds.
    int SecondesManche() const { return Demande ? Demande->Secondes : 0; }
    int NiveauDemande() const { return Demande ? Demande->Niveau : NiveauAuHasard; }
    // The round in play is one of a match against the computer.
    bool EnDuel() const { return Demande && !Demande->Duel.isEmpty(); }
    bool MancheEnCours() const { return LeChrono->EnCours(); }
    bool EnPause() const { return LeChrono->EnPause(); }
    // The round in play, or nothing between rounds.
    const std::optional<DemandeManche> &MancheDemandee() const { return Demande; }
    // A round's end is shown, from its end until the draw changes or another round starts.
    bool FinAffichee() const { return Fin; }
    // The last round played, when FinAffichee.
    const std::optional<MancheJouee> &DerniereManche() const { return Derniere; }
    // The hints to show: the round's, while it runs and at its end; none otherwise.
    int IndicesVisibles() const;

    int ScoreSession() const { return PointsSession; }
    int ManchesSession() const { return NbManchesSession; }

    CommandesPermises Permises() const;

    // ---- The history
    // Reads the history on its worker: HistoriqueModifie once read.
    void ChargerHistorique();
    // The games known, as the history last gave them, with the rounds played since.
    const RecueilParties &LHistorique() const { return Recueil; }
    // Requests made to the history's worker that it has not answered yet.
    bool HistoriqueEnAttente() const { return Requetes > 0; }

signals:
    // The draw changed: a new calculation, no verdict, the best possible unknown.
    void TirageModifie();
    void MeilleurConnu();
    // A hidden puzzle's best possible may now be shown, with the map and the solutions.
    void MeilleurDevoile();
    void VerdictModifie();
    void MancheCommencee();
    void PauseModifiee();
    void IndicesModifies();
    // The round ended: DerniereManche holds it.
    void MancheTerminee();
    // The rounds known changed (a round played, the history read or written with other
    // workshops' rounds, older rounds rated).
    void HistoriqueModifie();
    // What reading or writing the history file found, to tell the player.
    void HistoriqueSignale(const Historique::Bilan &bilan);

private:
    void Installer(const jeu::Tirage &plaques, int cible, jeu::Jeu regle, bool cache = false);
    // The round in play as the history keeps it, were it to end now by `fin`.
    MancheJouee Relever(FinManche fin) const;
    void Finir(FinManche fin);
    // A counted round of the challenge is in the history from its start, written again as the
    // calculation changes (at the clock's beats) and at its end, under one id.
    void EnregistrerEnCours();
    void Enregistrer(const Partie &partie);
    // A series' puzzle, its puzzles drawn.
    bool CommencerEpreuveSerie(const QString &code, int epreuve, bool compte);
    // The history's worker answered: the games it knows, and what it found.
    void Recevoir(const QList<Partie> &parties, const Historique::Bilan &bilan);
    // Works out, on a worker thread, the level and best distance of the rounds that lack them.
    void Evaluer();

    jeu::Jeu LaRegle = jeu::Jeu::Plaques28;
    jeu::Tirage LesPlaques {};
    int LaCible = jeu::CibleMin;
    SuiviOptimum *Optimum = nullptr;
    Calcul *LeCalculEnCours = nullptr;
    std::optional<verification::Verdict> DernierVerdict;

    Manche *LeChrono = nullptr;
    std::optional<DemandeManche> Demande;
    // The puzzle's level and best distance, rated when the round starts.
    std::optional<int> NiveauManche;
    std::optional<std::int64_t> EcartManche;
    bool Fin = false;
    bool Cache = false;
    std::optional<MancheJouee> Derniere;
    // The id of the round in play when the history has it already (a counted challenge puzzle),
    // and whether its calculation changed since last written.
    QString IdEnCours;
    QDateTime DateEnCours;
    bool EnCoursModifiee = false;
    int PointsSession = 0;
    int NbManchesSession = 0;

    ServiceHistorique *Service;
    RecueilParties Recueil;
    // The rounds played here that the worker has not answered for yet, kept in Recueil meanwhile:
    // the latest version of each, and how many of its writes are still unanswered.
    QList<Partie> EnRoute;
    QHash<QString, int> EcrituresEnRoute;
    int Requetes = 0; // the requests the worker has not answered yet
    bool Evaluation = false; // rounds are being rated, or their ratings written
    QFutureWatcher<QHash<QString, Historique::Evaluation>> Evaluations;
    std::mt19937 Generateur;
    QHash<QString, std::vector<analyse::EpreuveSerie>> EpreuvesSeries;
    struct EpreuveDemandee
    {
        QString Code;
        int Epreuve = 0;
        bool Compte = true;
    };
    std::optional<EpreuveDemandee> SerieEnAttente;
    QFutureWatcher<std::vector<analyse::EpreuveSerie>> TirageSerie;
};

} // namespace atelier
