// How the rig flies: the tackle's casting factors, tangles and backlashes, the flight
// along the cast line with the bottom under it, and where the rig comes down.
#pragma once

#include <functional>
#include <string>

#include "catalog/catalog.h"
#include "characters/player_session.h"
#include "fishing/cast_state.h"
#include "shell/random.h"
#include "world/world_model.h"

namespace trollwick {

// The rod, reel and bait records of a rig; a missing or unknown item reads as all zeros.
const RodRecord& RigRodRecord(const Catalog& catalog, const Rig& rig);
const ReelRecord& RigReelRecord(const Catalog& catalog, const Rig& rig);
const BaitLureRecord* RigBaitRecord(const Catalog& catalog, const Rig& rig);
int RigLineTest(const Catalog& catalog, const Rig& rig);

// Factors of 1 or more for line outside the rod's and reel's ranges and a rod on the
// wrong kind of reel.
double TackleMismatch(const Catalog& catalog, const Rig& rig);
// Line too light or too heavy for the weight cast (ounces).
double WeightMismatch(const Catalog& catalog, const Rig& rig, double weight);
double CastScatter(const Catalog& catalog, const Rig& rig, double x);
// Ounces the cast throws.
double CastWeight(const Catalog& catalog, const Rig& rig);
double WeightReach(int reelType, double weight);
// Feet the tackle can cast at most.
double CastLimit(const Catalog& catalog, const Rig& rig, double sinkWeight);

double TangleChance(const Catalog& catalog, const Rig& rig, double sinkWeight);

// A backlash on a baitcast reel: its garbled cry, then whether the line is cut.
std::string BacklashCry(RandomSource& random);
struct BacklashCut {
  bool Cut = false;
  int Feet = 0;   // line lost, never more than was on the reel
  int Delay = 0;  // minutes
};
BacklashCut CutBacklash(RandomSource& random, int lineOnReel);

enum class FlightStop { kNone, kTree, kRock, kStopCell };

// The flight from the angler to a (scattered) target, at most limit feet.
struct CastFlight {
  double Distance = 0;  // feet
  HolePoint Step;
  HolePoint FarPoint;
  HolePoint LandingPoint;
  int CoverCount = 0;
  FlightStop Stop = FlightStop::kNone;
  bool Rock = false;
};

// Flies the cast over the hole's cells and charts the bottom under the whole cast line;
// dot (when given) is called for each foot of the flight with its point in hole units.
CastFlight FlyCast(const HoleRecord& hole, HolePoint angler, HolePoint target, double limit, DepthProfile& profile,
                   const std::function<void(double x, double y)>& dot);

// The code of the cell a point lies in; the rig takes only kFishWater.
int LandingCode(const HoleRecord& hole, HolePoint landing);

}  // namespace trollwick
