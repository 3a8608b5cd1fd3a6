// The level crossings, as the stage driver (`CroiserNiveaux`) calls them. Each crossing of the left
// level `niveauGauche` with the right level `niveauDroite` walks the lists of disjoint right
// records
// (`ListesDisjointes`) that the driver built for it, meets the pairs in the order of the full i, j
// square and stops at an exact hit.
#pragma once

#include "Stockage.h"

namespace solveur::stockage {

// Into levels 2 to 4: every result is stored until the table is full, and the blocks of the new
// level are noted (`Bloc`).
void CroiserVersTable(int niveauGauche, int niveauDroite);

// Into level 5, counted by groups and blocks where nothing can change, and through the store
// (`Ranger`) elsewhere.
void CroiserVersCinq(int niveauGauche, int niveauDroite);

// Into six plates, counted by groups and blocks. Returns the left record (0-based) the crossing is
// to go on from pair by pair, `NbCombinaisons[niveauGauche]` when it is done.
std::int32_t CroiserVersSixParGroupes(int niveauGauche, int niveauDroite);

// Into six plates from the left record `debut` (0-based) on, pair by pair.
void CroiserVersSix(int niveauGauche, int niveauDroite, std::int32_t debut);

// Runs a six-plate crossing from its left record `debut` (0-based) on with AVX2 when the processor
// has it, `Avx2Permis` is set and the values allow; false when it did nothing and the plain
// crossing must run. Both give the same results; the switch lets the tests run the plain one on
// any machine.
bool CroiserVersSixAvx2(int niveauGauche, int niveauDroite, std::int32_t debut);

// Takes the crossing of level 5 with level 1, run ahead in stage 5, into the search: its count,
// and its closest result when strictly closer than the best-so-far.
void FusionnerCinqUn();

// One pair of a six-plate crossing, left record `i` (0-based) of value `a` and entry `k` of its
// list, through the full record path, which counts and compares its results. Kept out of line,
// for the crossing compiled for AVX2 (Vectoriel.cpp) calls it.
[[gnu::noinline]] void RejouerPaireSix(
    int niveauGauche, std::int32_t i, std::int32_t a, int niveauDroite, std::int32_t k);

} // namespace solveur::stockage
