/*
 * Supplies the default thread count, one when the library cannot tell.
 */
#include "Parallele.h"

namespace cli {

unsigned NbFilsParDefaut()
{
    const unsigned coeurs = std::thread::hardware_concurrency();
    return coeurs == 0 ? 1 : coeurs;
}

} // namespace cli
