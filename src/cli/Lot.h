// A batch: draws read one per line from a file descriptor, each non-blank line answered by one
// output line (an answer or the refusal of that line), written in input order whatever the number
// of threads that solve them.
#pragma once

#include "Analyses.h"
#include "Lecture.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// calcivore-solve --batch: the draws on standard input, answered by the window's search or by an
// analysis mode.
struct CommandeLot
{
    std::optional<OptionsAnalyse> Analyse; // no value: the window's search
    std::optional<unsigned> Fils; // no value: one per core
    bool Progression = false; // the window's search's notifications on standard error as well

    bool operator==(const CommandeLot &) const = default;
};

// Answers standard input and writes one JSON line per non-blank line, each as soon as it and the
// lines before it are known, so that a consumer at the other end of a pipe gets each answer in
// turn; the exit status.
int Executer(const CommandeLot &commande);

// What a batch line gives: its output line with its newline (empty for a blank line), and the
// progress lines of its search when they are asked for.
struct SortieLigne
{
    std::string Texte;
    std::string Progression;
    bool Refusee = false;
};

// Answers the text of one non-blank line, numbered from 1. No value: the search's tables could
// not be reserved. Called on several threads at once.
using RepondreLigneTexte
    = std::function<std::optional<SortieLigne>(std::string_view, std::uintmax_t)>;

// The window's answer to a batch line, as JSON; with `progression`, the search's notifications
// as well.
std::optional<SortieLigne> RepondreTirage(
    std::string_view texte, std::uintmax_t numero, bool progression);

// A line as read: a line too long is refused, a byte order mark at the very start is skipped, a
// blank line gives nothing, and any other is answered by `repondre`.
std::optional<SortieLigne> RepondreLigneLue(
    const LigneLue &ligne, const RepondreLigneTexte &repondre);

struct BilanLot
{
    bool Refus = false; // at least one line was refused
    bool MemoireManquante = false;
    bool EcritureImpossible = false; // `ecrire` said no: the batch stopped there
    bool ErreurLecture = false;
    std::uintmax_t NbLignes = 0; // lines read
};

// Reads `descripteur` to its end, answers its lines on `nbFils` threads, and hands each output in
// input order to `ecrire` (false: stop) on the calling thread. Fewer threads than asked run it
// when the system refuses some. What a line's answer throws, such as std::bad_alloc, stops the
// batch and is thrown again here.
BilanLot TraiterLot(int descripteur, unsigned nbFils, const RepondreLigneTexte &repondre,
    const std::function<bool(const SortieLigne &)> &ecrire);

} // namespace cli
