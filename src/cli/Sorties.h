// What every mode of calcivore-solve writes and how it ends: its output, its messages on standard
// error, and its exit status, which says a failed write too.
#pragma once

#include <string>
#include <string_view>

namespace cli {

inline constexpr int SortieSucces = 0;
inline constexpr int SortieRefus = 1; // a refused batch line or calculation, or no problem
inline constexpr int SortieErreur = 2; // bad arguments, a refused draw, or input or output failing

// What a run writes, put together before any of it is written, and its status.
struct Sortie
{
    int Statut = SortieSucces;
    std::string Texte; // for standard output
    std::string Erreur; // for standard error, without its last newline; empty: nothing
};

// False when standard output did not take it all.
bool EcrireSortie(std::string_view texte);

// `ligne` and a newline on standard error; false when it did not take them.
bool EcrireErreur(std::string_view ligne);

// The status to exit with once everything is written: output that cannot be written is a failure,
// not a success with a lost answer, and is said on standard error; so is progress lost on standard
// error, where no message can be written either.
int Terminer(int statut);

// Writes `sortie`, its message first, then ends as Terminer.
int Terminer(const Sortie &sortie);

// For an exception that no mode handles itself, such as memory running out in an analysis or
// while its output is put together, to be called in a catch clause: a message and status 2
// rather than an abort.
int TerminerSurException();

} // namespace cli
