// calcivore-solve: the window's solve command for scripts, and the analysis engine's. The command
// line says which mode runs (LireCommande); each mode runs from its own file.
#include "Commande.h"
#include "Sorties.h"

#include <string>
#include <variant>
#include <vector>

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
