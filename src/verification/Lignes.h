// Where a line of text ends: at LF, at CR LF or at a lone CR, whichever system wrote the text. One
// rule for every reader of lines, the checker's calculation as the command line's batches.
#pragma once

#include <algorithm>
#include <string_view>

namespace verification {

// Cuts a text into lines, piece after piece: a text read from a pipe comes in several pieces, and
// a CR that ends one piece and a LF that begins the next are one line end.
class DecoupeurLignes
{
public:
    // The text at the start of `reste` up to the next line end, or all of it; `reste` is left just
    // after that line end, or empty. `finie` tells whether a line end was met.
    std::string_view Couper(std::string_view &reste, bool &finie)
    {
        if (ApresCR && !reste.empty()) {
            ApresCR = false;
            if (reste.front() == '\n')
                reste.remove_prefix(1);
        }
        const std::size_t fin = std::min(reste.find_first_of("\r\n"), reste.size());
        const std::string_view texte = reste.substr(0, fin);
        finie = fin < reste.size();
        if (finie)
            ApresCR = reste[fin] == '\r';
        reste.remove_prefix(finie ? fin + 1 : fin);
        return texte;
    }

private:
    bool ApresCR = false; // the last line end was a CR: a LF right after it ends nothing
};

} // namespace verification
