// calcivore-solve: the window's solve command for scripts, and the analysis engine's. The command
// line says which mode runs (LireCommande); each mode runs from its own file.
#include "Commande.h"
#include "Sorties.h"
#include "Tirage.h"

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

namespace {

// The draw of seven arguments none of which can be an option: the parser would find no option
// and the same seven fields. Building the parser and its option table costs more than a search
// here, so the most common call goes straight to the search. It runs before the static objects of
// the option parser and of the C++ streams are built, which it does not use: the C library calls
// its constructors with the program's arguments, this one first. It reads, solves, writes and ends
// the program; anything else goes on to main.
[[gnu::constructor(101)]] void ResoudreAvantLeReste(int argc, char **argv, char **)
{
    if (argc != cli::NbChamps + 1)
        return;
    for (int k = 1; k < argc; ++k)
        if (argv[k][0] == '-')
            return;
    try {
        std::exit(cli::Executer(cli::CommandeTirage {{argv + 1, argv + argc}, false, false}));
    } catch (...) {
        std::exit(cli::TerminerSurException());
    }
}

} // namespace

int main(int argc, char **argv)
try {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto lue = cli::LireCommande(arguments);
    if (const auto *sortie = std::get_if<cli::Sortie>(&lue))
        return cli::Terminer(*sortie);
    return std::visit(
        [](const auto &commande) { return cli::Executer(commande); }, std::get<cli::Commande>(lue));
} catch (...) {
    return cli::TerminerSurException();
}
