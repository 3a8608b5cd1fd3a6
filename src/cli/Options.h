// The option parser's checks and messages that CLI11 leaves to the program: values given to flags,
// and its errors in the program's language.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace cli {

// The reason to refuse `arguments` (those after the program's name) when one before "--" gives a
// value to a flag of `app`: "--json=false", "--help=", "-h=1". CLI11 would take the value for the
// flag's state, so that "--json=false" would quietly mean no JSON. No value: nothing to refuse.
std::optional<std::string> RefusValeurDrapeau(
    const CLI::App &app, std::span<char *const> arguments);

// The parser's own error in French, naming the option concerned when CLI11's message names one.
std::string MessageErreurAnalyse(const CLI::ParseError &erreur);

} // namespace cli
