// What one run of the fishing loop shares with the turns of a retrieve, the bite and the
// fight: the line out and the forces on it, the drag, and what the gauges and the side
// view show of them; and the bottom along the cast line.
#pragma once

#include "fishing/depth_finder.h"
#include "fishing/gauges.h"

namespace trollwick {

struct CastState {
  double LineOut = 0;     // feet; the rig is this far along the cast line
  double ShownForce = 0;  // pounds on the force gauge, tested against the line's strength
  int EffectiveDrag = 0;  // percent acting on the fish, 0..100
  bool RodShown = false;
  bool LureShown = false;
  double Force = 0;         // pounds on the line this turn
  double RodDrawForce = 0;  // ten times Force when the rod was last drawn
  GaugeShadows Shown;       // the drag, line, depth and force values now on the gauges
};

// Bottom depth in inches at each foot from the angler along the cast direction.
using DepthProfile = BottomProfile;

}  // namespace trollwick
