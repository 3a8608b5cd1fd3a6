// A match against the computer: rounds of the same draw and the same clock for both, played through
// the session. Before each round the computer's plan (analyse::PlanifierAdversaire) is worked out
// on a worker thread, and the clock starts once it is known; during the round the computer only
// thinks (or, when asked, says that it has a count); at the end its answer joins the player's in
// the round's record. The one closer to the target scores, both when equally close; when the
// rounds leave the match level, decisive rounds follow until one side wins one alone.
#pragma once

#include "analyse/Adversaire.h"
#include "atelier/session/Historique.h"
#include "atelier/session/Tirages.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace atelier {

class Session;

inline constexpr int ManchesParDuel = 5;
inline constexpr int ManchesDuelMin = 1;
inline constexpr int ManchesDuelMax = 15;
// The strength picked from the player's recent results (ForceAdaptee).
inline constexpr int ForceAMaMesure = 0;

// What one side answered in a round: the value of its calculation (none: no calculation the
// rules accept, or nothing found) and when.
struct ReponseDuel
{
    std::optional<std::int64_t> Valeur;
    qint64 TempsMs = 0;
};

// Who scores a round.
enum class Marque {
    Personne,
    Joueur,
    Ordinateur,
    LesDeux,
};

// The one closer to `cible` scores, both when equally close, nobody when neither answered. In a
// decisive round equal distances go to the quicker, and to nobody at the same time.
Marque Departager(
    int cible, const ReponseDuel &joueur, const ReponseDuel &ordinateur, bool decisive = false);

ReponseDuel ReponseDuJoueur(const Partie &manche);
ReponseDuel ReponseDeLOrdinateur(const Partie &manche);

// A match as its rounds tell it (those of one id, in the order played).
struct BilanDuel
{
    int Force = 0;
    int ManchesPrevues = 0;
    int Jouees = 0;
    int PointsJoueur = 0;
    int PointsOrdinateur = 0;
    Marque DerniereMarque = Marque::Personne;
    // The next round is decisive: the planned ones are played and the score is level.
    bool Decisive = false;
    // Played out: a side ahead once the planned rounds are played.
    bool Fini = false;
    bool Gagne() const { return Fini && PointsJoueur > PointsOrdinateur; }
};
BilanDuel BilanDe(const QList<Partie> &manches);

// The matches of the history, each as its rounds tell it, in the order they started.
QList<BilanDuel> Duels(const QList<Partie> &parties);

// The matches played out at each strength (index force - 1): won and lost.
struct DuelsALaForce
{
    int Gagnes = 0;
    int Perdus = 0;
};
std::array<DuelsALaForce, analyse::ForceMax> DuelsParForce(const QList<Partie> &parties);

// "À ma mesure": the strength of the last match played out, one up when the player won it and
// one down when lost; without one, from the share of the last timed rounds that reached the best
// possible (a fifth of them a strength).
int ForceAdaptee(const QList<Partie> &parties);

// The strength's name, "Débutant" to "Champion" (analyse::NomForce), in the reader's language.
QString NomForce(int force);

class Duel : public QObject
{
    Q_OBJECT

public:
    struct Parametres
    {
        int Force = ForceAMaMesure;
        int Manches = ManchesParDuel;
        int Secondes = 45;
        int Niveau = NiveauAuHasard;
        int NbGrandes = GrandesAuHasard;
        // The computer says when it has a count, as a player announces one.
        bool Annonce = false;
        // Seeds the match's puzzles and the computer's plans: the same seed, the same match.
        std::optional<std::uint32_t> Graine {};
    };
    // What the computer plans for a round; the engine's model, or a test's own.
    using Planificateur = std::function<analyse::PlanAdversaire(
        const Donne &donne, int force, std::uint64_t graine)>;

    explicit Duel(Session &session, Planificateur planificateur = {}, QObject *parent = nullptr);
    ~Duel() override;

    // Starts a match and readies its first round. False while a round or a match is on.
    bool Commencer(const Parametres &parametres);
    // Readies the match's next round, once the last one has ended.
    bool MancheSuivante();
    // Leaves the match: a round in play is stopped, and the match ends without a winner.
    void Abandonner();

    // From the match's start to its last round's end, unless left.
    bool EnCours() const { return !Id.isEmpty() && !Quitte && !Bilan().Fini; }
    bool Abandonne() const { return Quitte; }
    // The computer's plan for the next round is being worked out: the clock has not started.
    bool EnPreparation() const { return LEtat == EtatOrdinateur::Prepare; }
    // A round of the match is in play.
    bool MancheEnCours() const;
    int Force() const { return LesParametres.Force; }
    bool Annonce() const { return LesParametres.Annonce; }
    const QList<Partie> &Manches() const { return LesManches; }
    BilanDuel Bilan() const;

    enum class EtatOrdinateur {
        Attend, // between rounds
        Prepare, // its plan is being worked out
        Reflechit,
        ACompte, // announced: it has a calculation, of Annoncee's distance
    };
    EtatOrdinateur Etat() const { return LEtat; }
    std::optional<std::int32_t> Annoncee() const { return DifferenceAnnoncee; }

signals:
    // The score, the round or the computer's state changed.
    void Modifie();
    // The match is played out: Bilan tells the winner.
    void Termine();

private:
    void Preparer();
    void Lancer();
    void Suivre();
    void Recevoir();

    Session &LaSession;
    Planificateur Planifier;
    Parametres LesParametres;
    QString Id;
    QList<Partie> LesManches;
    std::mt19937 Generateur;
    Donne Prochaine;
    jeu::Jeu RegleProchaine = jeu::Jeu::Plaques28;
    QFutureWatcher<analyse::PlanAdversaire> Plans;
    std::shared_ptr<const analyse::PlanAdversaire> LePlan;
    bool Quitte = false;
    EtatOrdinateur LEtat = EtatOrdinateur::Attend;
    std::optional<std::int32_t> DifferenceAnnoncee;
};

} // namespace atelier
