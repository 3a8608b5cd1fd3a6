// The reader of a calculation: its lines read in order, each evaluated as it is read, the numbers
// taken from the plates and earlier results still free. Used by Verification.cpp only.
#pragma once

#include "Verification.h"

#include <optional>
#include <string_view>
#include <vector>

namespace verification {

// Reads the lines in order up to the first refused one: the right ones go to `lues`, and the
// refusal, if any, is returned.
std::optional<Refus> LireLignes(
    const Tirage &plaques, std::string_view calcul, std::vector<LigneLue> &lues);

} // namespace verification
