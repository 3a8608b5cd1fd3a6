// calcivore-solve --adversaire: what the computer opponent of a strength would answer on a puzzle
// when the round's clock stops, and what it had found before.
#pragma once

#include "jeu/Regles.h"

#include <cstdint>
#include <string>

namespace cli {

// Its answer as text, or as a JSON object on one line without the newline:
// {"plaques":[…],"cible":N,"force":F,"nom":"…","graine":S,"duree":D,"etapes":[…],"valeur":V,
// "difference":E,"secondes":T,"trouvailles":[{"etapes":…,"valeur":…,"difference":…,
// "secondes":…},…]}, the answer's fields null when it found nothing in time, and the trouvailles
// those it found before its answer. Times in seconds, to the tenth.
std::string EcrireAdversaire(const jeu::Tirage &plaques, std::int32_t cible, int force,
    std::uint64_t graine, int secondes, bool json);

} // namespace cli
