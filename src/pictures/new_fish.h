// What every new fish gets, in a hole and in the fish scene alike: a species from the
// hole's odds, a picture, a length and weight, the small picture where it applies, its
// images on two-page screens and a screen x. Where it then goes is the caller's part.
#pragma once

#include "pictures/fish_pictures.h"
#include "world/world_model.h"

namespace trollwick {

// The species' record, or an empty one for a number no species has.
const SpeciesRecord& SpeciesOf(const Catalog& catalog, int species);
// Clears the slot and makes its new fish up to its screen x.
void MakeNewFish(FishPictureContext& fish, const HoleRecord& hole, int slot, bool nightFishing);

}  // namespace trollwick
