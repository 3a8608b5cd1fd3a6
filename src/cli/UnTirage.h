// calcivore-solve P1 … P6 CIBLE: the window's search on one draw, written as its answer block or
// as JSON.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct CommandeTirage
{
    std::vector<std::string> Textes; // the six plates, then the target, as written
    bool Json = false;
    bool Progression = false; // the search's notifications on standard error as well

    bool operator==(const CommandeTirage &) const = default;
};

// Reads the draw, solves it and writes the answer, or why the draw is refused; the exit status.
int Executer(const CommandeTirage &commande);

} // namespace cli
