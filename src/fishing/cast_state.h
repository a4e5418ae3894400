// What one run of the fishing loop shares with the turns of a retrieve, the bite and the
// fight: the line out and the forces on it, the drag, and what the gauges and the side
// view show of them; and the bottom along the cast line.
#pragma once

#include "fishing/depth_finder.h"
#include "fishing/fish_in_hole.h"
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

// The fishing loop's own state at one spot, kept across its casts. The rig as the fish
// see it (place, depth, the hooked fish) is in Rig.
struct SpotState {
  bool CastOk = true;
  bool CastEnded = false;
  bool LeaveSpot = false;
  double SinkWeight = 0;    // ounces
  double CastDistance = 0;  // feet
  double CastLimit = 0;     // feet
  HolePoint Step;           // hole units per foot along the cast line (length 0.5)
  HolePoint Angler;
  HolePoint FarPoint;  // 255 feet out along the cast line
  HolePoint LandingPoint;
  int CoverCount = 0;  // weed and brush crossed by the cast
  RigInWater Rig;      // Depth: inches below the surface, 12 when a retrieve starts
  int Momentum = 0;
  int DragInForce = 0;  // DragSetting engaged, 10 antireverse off, 5 freespool
  bool RodDown = false;
  int RodBend = 1;  // tens of degrees above the horizontal, 1..8
  int LcrMode = kLcrOff;
  int Stock = 0;
  int Frame = 1;
  bool BaitStolen = false;
};

}  // namespace trollwick
