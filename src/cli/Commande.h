// What the command line of calcivore-solve asks for: the mode to run with its options, read and
// checked, or what the program writes at once and ends with (its help, its version, or the refusal
// of the arguments).
#pragma once

#include "Analyses.h"
#include "Atlas.h"
#include "CodeTirage.h"
#include "Generer.h"
#include "Lot.h"
#include "Serie.h"
#include "Sorties.h"
#include "UnTirage.h"
#include "Verifier.h"

#include <span>
#include <string>
#include <variant>

namespace cli {

// Each mode runs as cli::Executer(its command). The draw's texts are read when it runs: a refused
// draw is not a refusal of the arguments, and is said without the usage. A code given in place of
// the draw is read at once, for its rule, and refused the same way.
using Commande = std::variant<CommandeTirage, CommandeLot, CommandeVerification, CommandeAnalyse,
    CommandeAtlas, CommandeGeneration, CommandeCode, CommandeSerie>;

// `arguments` come after the program's name. A Sortie instead of a command ends the program with
// its status: 0 with the help or the version on standard output, 2 with the reason and the usage on
// standard error.
std::variant<Commande, Sortie> LireCommande(std::span<const std::string> arguments);

} // namespace cli
