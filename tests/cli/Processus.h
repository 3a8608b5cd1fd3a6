// Runs the built calcivore-solve as a separate process, the way scripts use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Execution
{
    int Statut = -1; // exit status, or 128 + the signal that ended the process
    std::string Sortie;
    std::string Erreurs;

    // Standard output cut at each newline; a last line without newline is kept.
    std::vector<std::string> Lignes() const;
};

// Runs the program with `arguments`, giving it `entree` on standard input. With `cheminSortie`,
// such as /dev/full, standard output goes to that path and is not captured; the same for standard
// error with `cheminErreurs`.
Execution Lancer(const std::vector<std::string> &arguments, std::string_view entree = {},
    const std::string &cheminSortie = {}, const std::string &cheminErreurs = {});

// The same with the process's address space limited to `limiteKo` KiB (the shell's ulimit -v).
Execution LancerLimite(
    const std::vector<std::string> &arguments, long limiteKo, std::string_view entree = {});

// The same with standard input opened on a path, such as a directory that cannot be read.
Execution LancerDepuis(const std::vector<std::string> &arguments, const std::string &cheminEntree);

// Checks a refusal of bad arguments: status 2, nothing on standard output, standard error beginning
// with `debut` and, with `usage`, giving the usage after it.
void VerifierRefus(const Execution &r, const std::string &debut, bool usage = true);
