// The rod on the side view: a straight butt from the angler's hands and a tip that
// curves towards the line, and the rod pulled into the water by a big fish.
#pragma once

#include <vector>

#include "catalog/catalog.h"
#include "shell/shell.h"

namespace trollwick {

struct ScreenPoint {
  int X = 0;
  int Y = 0;
};

// The RodTable entry of a casting (125-132) or spinning (141-148) rod item; 0 for
// anything else.
int RodEntryOf(int rodItem);
// Colour 0 erases; bend is in tens of degrees above the level.
void DrawRod(Shell& shell, const Catalog& catalog, int rodItem, int colour, int bend, ScreenPoint pivot,
             ScreenPoint target, int force);
// The pixels DrawRod sets for a rod on a screen of the given display mode: the butt from
// the pivot, then the curved tip from the butt end out.
std::vector<ScreenPoint> RodPoints(const Catalog& catalog, int rodItem, int bend, ScreenPoint pivot, ScreenPoint target,
                                   int force, int mode);
// The colour DrawRod gives a rod on a screen of the given display mode.
int RodColourOn(int mode, int rodItem);
// The rod rises and falls along an arc into the water, with a falling tone; the caller
// ends the tone.
void RodIntoWater(Shell& shell, const Catalog& catalog, int rodItem, int bend, int surfaceY, double fishWeight);

}  // namespace trollwick
