// The fishing loop at one spot of a hole: the cast, then retrieve turn after turn until
// the angler gives up on the spot.
#pragma once

#include "fishing/hole_screen.h"

namespace trollwick {

void FishingLoop(HoleVisit& visit, int targetColumn, int targetRow);

}  // namespace trollwick
