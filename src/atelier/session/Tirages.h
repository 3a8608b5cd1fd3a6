// The workshop draws its games with the engine's drawing, shared with the command line.
#pragma once

#include "analyse/Tirages.h"

namespace atelier {

using analyse::Donne;
using analyse::GrandesAuHasard;
using analyse::NiveauAuHasard;
using analyse::TirageDuJour;
using analyse::TirerAuHasard;
using analyse::TirerDuNiveau;
using analyse::Uniforme;

} // namespace atelier
