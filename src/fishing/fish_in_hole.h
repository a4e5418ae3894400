// The fish of the hole the angler is at: where each new fish lives, how the free fish
// wander, come to the rig, rise and leap, and swim out to be replaced by another.
#pragma once

#include <bitset>
#include <functional>

#include "pictures/fish_pictures.h"
#include "world/world_model.h"

namespace trollwick {

inline constexpr int kWandering = 0;
inline constexpr int kApproaching = 1;
inline constexpr int kRising = 2;
inline constexpr int kLeapt = 3;
inline constexpr int kSwimmingOut = 5;

inline constexpr int kNorth = 1;
inline constexpr int kSouth = 2;
inline constexpr int kEast = 3;
inline constexpr int kWest = 4;

struct HoleFish {
  FishPictureContext Fish;  // the screen, the catalog, the slots and their pictures
  const HoleRecord& Hole;
  bool NightFishing = false;
};

// What the fish react to while the rig is in the water; the fishing loop keeps it.
struct RigInWater {
  double X = 0;  // hole units
  double Y = 0;
  double Depth = 0;  // inches
  bool BaitOn = false;
  int HookedSlot = 0;                        // 0: no fish hooked
  double Stamina = 0;                        // of the hooked fish
  std::bitset<kFishSlots + 1> AttractedSet;  // slots the bait draws
  int WaterBottomY = 0;                      // screen row where a fish coming in is drawn first
  // Draws a leaping fish in the air and takes it away again, when it has a place on the
  // screen in the frame being drawn; says whether it did. The retrieve's side view sets it,
  // and without it nothing is drawn.
  std::function<bool(int slot)> DrawLeap;
};

int BottomInches(const HoleRecord& hole, int column, int row);
bool SuitsDepth(const HoleFish& fish, int column, int row, int species);
// 1..4 for a cell of one of the species' habitats, 5 for any other; one worse when its
// depth does not suit the species.
int HabitatRank(const HoleFish& fish, int species, int column, int row);
// Whether the slot's fish may move from its cell to the neighbour in a direction; mode 1
// wandering, 2 drawn to the rig.
bool MoveAccepted(HoleFish& fish, int slot, int direction, int mode);

// A new fish for the slot, placed in the hole.
void CreateFish(HoleFish& fish, int slot);
// Fish in slots 1..count (at most all of them), the others empty.
void CreateFishes(HoleFish& fish, int count);
void RemoveFish(HoleFish& fish, int slot);

// One turn of a free fish.
void FishTurn(HoleFish& fish, int slot, RigInWater& rig);
// One turn of a hooked or nibbling fish.
void HeldFishTurn(HoleFish& fish, int slot, RigInWater& rig);
void LeapStep(HoleFish& fish, int slot, RigInWater& rig);

}  // namespace trollwick
