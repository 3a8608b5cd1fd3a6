// calcivore-solve --code: the code of a puzzle (jeu::Coder), or the puzzle of a code; and a code
// read in place of a draw's seven numbers by every mode that takes one, on the command line or on
// a batch line.
#pragma once

#include "Sorties.h"
#include "jeu/Code.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

struct CommandeCode
{
    std::vector<std::string> Textes; // the six plates and the target to code, or one code to read
    std::optional<jeu::Jeu> Regle; // --jeu
    bool Json = false;

    bool operator==(const CommandeCode &) const = default;
};

// The puzzle that `code` writes, or the sentence that refuses it: a code that does not check, or
// one of another rule than `regle` (--jeu) when it is given.
std::variant<jeu::Enonce, std::string> LireCode(
    std::string_view code, std::optional<jeu::Jeu> regle);

// The puzzle's seven numbers in decimal: the plates in the draw's order, then the target.
std::vector<std::string> TextesEnonce(const jeu::Enonce &enonce);

// The fields of a batch line.
struct ChampsLot
{
    std::vector<std::string> Textes;
    std::optional<jeu::Jeu> Regle; // a code's rule
};

// A batch line's fields (DecouperLigne), or for a line of one field, which is a code as one
// argument is on the command line, the puzzle's seven numbers and its rule; or the sentence that
// refuses the code (LireCode, `regle` being the rule --jeu gives).
std::variant<ChampsLot, std::string> LireChampsLot(
    std::string_view ligne, std::optional<jeu::Jeu> regle);

// The code of the seven texts (the rule 28 unless --jeu says 24), or the puzzle of the code, as a
// line of text or a JSON object: {"code":...}, or {"plaques":[...],"cible":N,"jeu":24|28}. A
// refused draw or code: its message and status 2.
Sortie Coder(const CommandeCode &commande);

int Executer(const CommandeCode &commande);

} // namespace cli
