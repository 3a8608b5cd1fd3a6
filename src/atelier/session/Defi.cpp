/*
 * Copies the first NbEpreuves puzzles of the day's series into a fixed array, which needs a series
 * at least that long.
 */
#include "Defi.h"

#include <algorithm>

namespace atelier {

std::array<Epreuve, NbEpreuves> DefiDuJour(int annee, int mois, int jour)
{
    const std::vector<Epreuve> serie = analyse::EpreuvesDe(analyse::SerieDuJour(annee, mois, jour));
    std::array<Epreuve, NbEpreuves> epreuves;
    std::copy_n(serie.begin(), epreuves.size(), epreuves.begin());
    return epreuves;
}

} // namespace atelier
