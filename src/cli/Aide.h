// The help of calcivore-solve, in French, and the message that refuses bad arguments.
#pragma once

#include <string>
#include <string_view>

namespace CLI {
class App;
} // namespace CLI

namespace cli {

// Gives `app` the program's name, its help (the usage of every mode first, the description, the
// options, then the notes on each mode and the exit statuses) and its --help and --version flags,
// before any other option.
void PreparerAide(CLI::App &app);

// What standard error says of arguments refused for `raison`: the reason, the usage, and where the
// help is; without the last newline.
std::string TexteRefus(std::string_view raison);

} // namespace cli
