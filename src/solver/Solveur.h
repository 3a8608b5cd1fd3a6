// The solver of the numbers game.
//
// Model. Every value the search computes is a `Combinaison`: the value, the two stored records it
// was made from, the operation, and the set of plates it uses. Records live in one table per
// level, the level being the number of plates used (1 to 6). Level 1 holds the six plates; level n
// is built by crossing two lower levels whose plate counts add up to n (`CroiserNiveaux`), every
// disjoint pair giving up to four results (`CombinerDeux`). Levels 1 to 5 have a fixed capacity
// and silently drop what does not fit; level 5 is counted but not kept, but for the records an
// answer may name; level 6 is a single slot that keeps only the best record. Every stored or
// examined record is compared with the target, and the best-so-far (the first record met at the
// smallest distance) is the answer. The search stops at the end of the first stage that reaches the
// target exactly (`RechercherSolution`).
//
// The solver state is module-wide, one instance per thread: each thread that searches has its own
// tables, reserved at its first search and kept for the thread's life; a solve allocates nothing
// after that. Within a thread the solver is not re-entrant. Callers that only want an answer use
// `commandes::Resoudre`, which hides this state.
#pragma once

// Only targets that link the solver itself see its state; the window, which reaches it through the
// command rules, gets the records and notifications of Types.h alone.
#ifndef CALCIVORE_ETAT_SOLVEUR
#error "solver/Solveur.h is for targets that link the solver; use solver/Types.h or commandes"
#endif

#include "Types.h"

namespace solveur {

// ---- Module-wide state, one instance per thread ---------------------------------------------

// The six plate values, positions 1 to 6 (index 0 unused), and the target. Set by the caller
// before `RechercherSolution`.
extern constinit thread_local std::array<std::int32_t, NbPositions + 1> Plaques;
extern constinit thread_local std::int32_t NombreAAtteindre;

// Levels 1 to 5: number of records in the table. Level 6: number of six-plate records examined.
extern constinit thread_local std::array<std::int32_t, NiveauMax + 1> NbCombinaisons;

// The best-so-far: its distance to the target (0: exact) and where it is stored.
extern constinit thread_local std::int32_t MeilleureDifference;
extern constinit thread_local RefCombinaison MeilleureCombinaison;

// Whether the six-plate crossings may use AVX2 where the processor has it; on unless turned off.
// Both ways give the same results: the switch lets the tests and the benchmark run the plain
// crossings on any machine. Set it only while no search runs.
extern bool Avx2Permis;

// Whether the crossings may count by groups of records with the same value and plate sets of
// the same values, and by blocks of records that left records of one group formed; on unless
// turned off. Same results either way: the switch lets the tests and the benchmark run the
// pair-by-pair crossings. Set it only while no search runs.
extern bool GroupesPermis;

// Reserves this thread's tables if they are not yet: about 500 KB, kept for the thread's life.
// False when the memory cannot be had; nothing else in the solver can fail.
bool ReserverTables();

// ---- Tables (combination store) -------------------------------------------------------------

// Copy of the stored record `ref` designates. The reference must designate a stored record; of
// level 5, one that the best-so-far names, directly or as an operand, or the last one stored.
Combinaison LireCombinaison(RefCombinaison ref);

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

// Resets the counters and the best-so-far and stores the six plates as level-1 records.
void InitialiserUnePlaque();

// Combines every ordered pair (i of niveauGauche, j of niveauDroite), i outer, j inner, and
// returns as soon as the target is reached. niveauGauche >= niveauDroite, sum at most 6.
void CroiserNiveaux(int niveauGauche, int niveauDroite);

// Sum of the counters of levels 2 to 6.
std::int32_t NbOperationsExaminees();

// Runs the whole search on `Plaques` and `NombreAAtteindre`, sending each progress notification
// to `puits` on the caller's thread. The answer is then the best-so-far. False, with no search and
// no notification, when this thread's tables cannot be reserved.
bool RechercherSolution(const PuitsProgression &puits);

// ---- Write-out ----------------------------------------------------------------------------------

// Appends to `puits` the calculation steps of the designated record, operands first (left
// subtree, right subtree, then the joining step). A single plate writes nothing.
void EcrireSolution(RefCombinaison ref, const PuitsLignes &puits);

// Appends the one step line of the designated record, such as "25 - 7 = 18".
void EcrireEtape(RefCombinaison ref, const PuitsLignes &puits);

} // namespace solveur
