// The option parser's checks and messages that CLI11 leaves to the program: values given to flags,
// and its errors in the program's language.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace cli {

// The reason to refuse `arguments` (those after the program's name) when one before "--" gives a
// value to a flag of `app`: "--json=false", "--help=", "-h=1". CLI11 would take the value for the
// flag's state, so that "--json=false" would quietly mean no JSON. No value: nothing to refuse.
std::optional<std::string> RefusValeurDrapeau(
    const CLI::App &app, std::span<const std::string> arguments);

// Why a text is not an integer from min to max: no whole number in decimal, or one out of range.
struct RefusEntier
{
    bool Nombre = false; // a number, out of range
    std::string Raison; // "« abc » n'est pas un nombre entier", "-1 n'est pas entre 0 et 6"
};

// The value `texte` writes, or why it is refused: not a whole number in decimal, or one outside
// [min, max] (with `deuxValeurs`, other than min or max).
std::variant<std::uint64_t, RefusEntier> LireEntier(
    std::string_view texte, std::uint64_t min, std::uint64_t max, bool deuxValeurs = false);

// The same for the integer option `nom`, refused with a message that names it. The program reads
// these itself: CLI11 takes a number too large for its type as the type's largest value, and says
// "out of range" of a word.
std::variant<std::uint64_t, std::string> LireEntierOption(std::string_view nom,
    std::string_view texte, std::uint64_t min, std::uint64_t max, bool deuxValeurs = false);

// Numbers as a French list ending with `et` or `ou`: "25, 50, 75 et 100".
std::string Enumerer(std::span<const std::int32_t> nombres, std::string_view conjonction);

// The parser's own error in French, naming the option concerned when CLI11's message names one.
std::string MessageErreurAnalyse(const CLI::ParseError &erreur);

} // namespace cli
