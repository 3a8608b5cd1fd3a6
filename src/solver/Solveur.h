// The solver of the numbers game.
//
// Model. Every value the search computes is a `Combinaison`: the value, the two stored records it
// was made from, the operation, and the set of plates it uses. Records live in one table per
// level, the level being the number of plates used (1 to 6). Level 1 holds the six plates; level n
// is built by crossing two lower levels whose plate counts add up to n (`CroiserNiveaux`), every
// disjoint pair giving up to four results (`CombinerDeux`). Tables of levels 1 to 5 have a fixed
// capacity and silently drop what does not fit; level 6 is a single slot that keeps only the best
// record. Every stored or examined record is compared with the target, and the best-so-far (the
// first record met at the smallest distance) is the answer. The search stops at the end of the
// first stage that reaches the target exactly (`RechercherSolution`).
//
// There is one module-wide solver state, reserved once for the life of the process; a solve
// allocates nothing. The solver is single-threaded and not re-entrant.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace solveur {

constexpr int NbPositions = 6; // plates of a draw, positions 1 to 6
constexpr int NiveauMax = 6;

// Designates one stored record: its level (1 to 6) and its 1-based index in that level's table.
// Index 0 designates no record.
struct RefCombinaison
{
    std::uint8_t Niveau = 1;
    std::int32_t Indice = 0;

    friend bool operator==(const RefCombinaison &, const RefCombinaison &) = default;
};

enum class CodeOperation : std::int32_t {
    Addition = 0,
    Soustraction = 1,
    Multiplication = 2,
    Division = 3,
};

// The set of plate positions a record uses: bit p - 1 stands for position p.
using EnsemblePlaques = std::uint8_t;

struct Combinaison
{
    RefCombinaison Gauche; // left operand
    RefCombinaison Droite; // right operand
    EnsemblePlaques Utilisees = 0;
    std::int32_t ValeurGauche = 0;
    CodeOperation Operation = CodeOperation::Addition;
    std::int32_t ValeurDroite = 0;
    std::int32_t Valeur = 0; // ValeurGauche Operation ValeurDroite
};

// Capacity of each level's table, index 0 unused. Level 6 is the single best-so-far slot.
inline constexpr std::array<std::int32_t, NiveauMax + 1> CapaciteNiveau
    = {0, 7, 120, 1800, 27000, 270000, 1};

// ---- Module-wide state -------------------------------------------------------------------------

// The six plate values, positions 1 to 6 (index 0 unused), and the target. Set by the caller
// before `RechercherSolution`.
extern std::array<std::int32_t, NbPositions + 1> Plaques;
extern std::int32_t NombreAAtteindre;

// Levels 1 to 5: number of records in the table. Level 6: number of six-plate records examined.
extern std::array<std::int32_t, NiveauMax + 1> NbCombinaisons;

// The best-so-far: its distance to the target (0: exact) and where it is stored.
extern std::int32_t MeilleureDifference;
extern RefCombinaison MeilleureCombinaison;

// ---- Tables (combination store) -------------------------------------------------------------

// True when the record uses plate position p (1 to 6).
inline bool PlaqueUtilisee(const Combinaison &c, int position)
{
    return (c.Utilisees >> (position - 1)) & 1U;
}

// Copy of the stored record `ref` designates. The reference must designate a stored record.
Combinaison LireCombinaison(RefCombinaison ref);

// Absolute difference of a and b.
inline std::int32_t Ecart(std::int32_t a, std::int32_t b)
{
    return a >= b ? a - b : b - a;
}

// Number of plates the record uses, 0 to 6: its level.
int NombrePlaquesUtilisees(const Combinaison &c);

// Stores `c` in the table of its level and keeps the best-so-far (strictly closer wins). A record
// that finds its table (levels 1 to 5) full is dropped without a word; a six-plate record is
// counted and kept only when it becomes the best.
void EnregistrerCombinaison(const Combinaison &c);

// ---- Combining two records ------------------------------------------------------------------

// True when no plate position is used by both records.
bool PlaquesDisjointes(const Combinaison &a, const Combinaison &b);

// Hands to `EnregistrerCombinaison`, in this order, the results of gauche + droite, the larger
// minus the smaller (operands exchanged when the right one is larger, and kept exchanged), the
// product and the exact quotient. Nothing is formed for a pair that shares a plate, nor for a
// result that is not positive, not exact, or above 2,147,483,647.
void CombinerDeux(RefCombinaison gauche, RefCombinaison droite);

// ---- Staged search ----------------------------------------------------------------------------

struct Progression
{
    int NbPlaques = 1; // the running stage
    std::optional<std::int32_t> NbOperations; // operations examined so far, when given

    friend bool operator==(const Progression &, const Progression &) = default;
};

using PuitsProgression = std::function<void(const Progression &)>;

// Resets the counters and the best-so-far and stores the six plates as level-1 records.
void InitialiserUnePlaque();

// Combines every ordered pair (i of niveauGauche, j of niveauDroite), i outer, j inner, and
// returns as soon as the target is reached. niveauGauche >= niveauDroite, sum at most 6.
void CroiserNiveaux(int niveauGauche, int niveauDroite);

// Sum of the counters of levels 2 to 6.
std::int32_t NbOperationsExaminees();

// Runs the whole search on `Plaques` and `NombreAAtteindre`, sending each progress notification
// to `puits` on the caller's thread. The answer is then the best-so-far.
void RechercherSolution(const PuitsProgression &puits);

// ---- Write-out ----------------------------------------------------------------------------------

using PuitsLignes = std::function<void(const std::string &)>;

// Appends to `puits` the calculation steps of the designated record, operands first (left
// subtree, right subtree, then the joining step). A single plate writes nothing.
void EcrireSolution(RefCombinaison ref, const PuitsLignes &puits);

// Appends the one step line of the designated record, such as "25 - 7 = 18".
void EcrireEtape(RefCombinaison ref, const PuitsLignes &puits);

} // namespace solveur
