// What a player's answer could have been: among the solutions of the closest value (the exact
// count when there is one), the one that shares the most steps with the player's calculation,
// where it parts from it, and the techniques that finish it; for an exact answer that was not the
// simplest, the simplest one. No toolkit here.
//
// A step is known by its value and the plates beneath it, not by how it is written: "17 * 25 =
// 425" and "(9 + 8) * 25 = 425" are the same step when 17 is 9 + 8, and the order of the lines
// does not matter.
#pragma once

#include "Analyse.h"
#include "Techniques.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analyse {

struct Conseil
{
    // The closest solution (the first, the simplest, among those that share as many steps).
    Solution Proche;
    // Its steps the player's calculation accounts for: those the player made too, and those
    // beneath them, which the player reached another way.
    int EtapesCommunes = 0;
    std::int64_t JusquA = 0; // when EtapesCommunes > 0: the value of the last step made too
    std::vector<std::string> Suite; // its other steps, in its order
    // The techniques of what finishes the closest solution: after an exact answer, of the simplest;
    // when the player made some of its steps, those of the chain that makes its value and those
    // inside it that the steps made do not use; otherwise, all of its own.
    Techniques Finition;
    bool ReponseExacte = false; // the player's calculation is right and reaches the target
    bool DejaLaPlusSimple = false; // the player's exact answer is the simplest
    std::optional<Solution> PlusSimple; // for an exact answer that is not the simplest
};

// How a step is shown: the engine's writing by default, the reader's division sign in the
// workshop.
using EcritureEtape = std::function<std::string(const std::string &etape)>;

// The comment on `calcul`, a player's calculation as the checker reads it (Verification.h); the
// lines after a refused one are not read. A few milliseconds: the complete list of solutions is
// searched.
Conseil Conseiller(const Tirage &plaques, std::int32_t cible, std::string_view calcul);

// The comment in sentences: "Jusqu'à 450, comme vous ; puis 450 + 3 = 453.", then the techniques.
std::vector<std::string> LignesConseil(const Conseil &conseil,
    jeu::Traduction traduction = jeu::EnFrancais, const EcritureEtape &ecrire = {});

} // namespace analyse
