// The fish's turns while the rig is in the water (declared in fish_in_hole.h).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fishing/depth_finder.h"
#include "fishing/fish_in_hole.h"
#include "pictures/new_fish.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr double kNearRig = 47;  // hole units plus feet of depth
constexpr int kNoDepthLimit = 255;
constexpr double kHoleEdge = 100;

bool IsSnagOrTurtle(int species) { return species == kSnagSpecies || species == kTurtleSpecies; }

const SpeciesRecord& RecordOf(const HoleFish& context, const FishSlot& fish) {
  return SpeciesOf(context.Fish.Catalog, fish.Species);
}

// A step on one axis: kept inside the cell, else as the habitat ranks allow.
void StepAxis(HoleFish& context, int slot, double& value, double next, int more, int less, int mode) {
  // Cells are 10 units wide, so 34 to 38 stays in its cell unasked, while 38 to 41 crosses and
  // needs MoveAccepted; a refused step leaves the value as it was. A step from 4 to -3 still
  // truncates to cell 0 and passes, which is why KeepInBounds must clamp afterwards.
  if (std::trunc(next / 10) == std::trunc(value / 10) || MoveAccepted(context, slot, next > value ? more : less, mode))
    value = next;
}

void Wander(HoleFish& context, int slot, const RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  RandomSource& rng = context.Fish.Shell.Rng;
  // Depth is kept in inches and divided by 12 here: 20 units east, 15 south and 96 inches apart
  // make 20 + 15 + 8 = 43, near enough to notice the rig.
  const double distance = std::abs(fish.X - rig.X) + std::abs(fish.Y - rig.Y) + std::abs((rig.Depth - fish.Depth) / 12);
  if (distance < kNearRig && rig.AttractedSet.test(std::size_t(slot)) && rig.HookedSlot == 0) {
    fish.State = kApproaching;
    return;
  }
  if (!IsSnagOrTurtle(fish.Species) && RecordOf(context, fish).LeapChance() > rng.Random(4700)) {
    fish.State = kRising;
    // The rise starts from rest; LeapStep builds up the speed turn by turn.
    fish.Speed = 0;
    return;
  }
  if (rng.RandomReal() >= 0.1) return;
  StepAxis(context, slot, fish.X, fish.X + rng.Random(23) - 11, kEast, kWest, 1);
  StepAxis(context, slot, fish.Y, fish.Y + rng.Random(23) - 11, kSouth, kNorth, 1);
  // Wandering adds to the depth and never takes from it; KeepInBounds draws the fish up again once
  // it passes its species' maximum.
  fish.Depth += rng.Random(6);
}

// The step is not cut off at the target, so a fish at 50 heading for 52 may end at 59 and turn
// back on its next turn.
double Towards(RandomSource& rng, double value, double target) {
  if (value > target) return value - 10 * rng.RandomReal();
  if (value < target) return value + 10 * rng.RandomReal();
  return value;
}

void Approach(HoleFish& context, int slot, const RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  RandomSource& rng = context.Fish.Shell.Rng;
  if (!rig.BaitOn || rng.RandomReal() < 0.1) {
    fish.State = kWandering;
    return;
  }
  if (fish.X != rig.X) StepAxis(context, slot, fish.X, Towards(rng, fish.X, rig.X), kEast, kWest, 2);
  if (fish.Y != rig.Y) StepAxis(context, slot, fish.Y, Towards(rng, fish.Y, rig.Y), kSouth, kNorth, 2);
  // Within 5 inches of the rig the fish holds its depth: with the rig at 60, a fish at 64 stays
  // and one at 70 rises by up to 9.
  if (rig.Depth + 5 < fish.Depth)
    fish.Depth -= 9 * rng.RandomReal();
  else if (rig.Depth - 5 > fish.Depth)
    fish.Depth += 9 * rng.RandomReal();
}

// A fish that swam out east is replaced at once by a newcomer.
void SwimOut(HoleFish& context, int slot, const RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  fish.X += context.Fish.Shell.Rng.Random(20);
  // KeepInBounds clamps a fish that is still leaving to the edge, so standing at exactly 100 must
  // not count as gone; the next draw above zero takes it over.
  if (fish.X <= kHoleEdge) return;
  RemoveFish(context, slot);
  context.Fish.Pictures.LoadedFishPictures.reset(std::size_t(slot));
  // A two-page screen makes the newcomer's images at once; on the hidden page, so that
  // no picture is left on the one the angler watches.
  Shell& shell = context.Fish.Shell;
  if (shell.Screen.TwoPages) shell.Pc.SetActivePage(1);
  CreateFish(context, slot);
  if (shell.Screen.TwoPages) shell.Pc.SetActivePage(0);
  FishSlot& newcomer = context.Fish.Slots[slot];
  newcomer.ScreenX[1] = newcomer.ScreenX[2] = 0;
  newcomer.ScreenY[1] = newcomer.ScreenY[2] = std::int16_t(rig.WaterBottomY);
  SoundFishAlarm(shell, newcomer.Weight);  // when the alarm and the sound are on
  newcomer.State = kWandering;
}

// Every free fish ends its turn inside the hole and within its depths.
void KeepInBounds(HoleFish& context, FishSlot& fish) {
  fish.X = std::clamp(fish.X, 0.0, kHoleEdge);
  fish.Y = std::clamp(fish.Y, 0.0, kHoleEdge);
  const SpeciesRecord& record = RecordOf(context, fish);
  RandomSource& rng = context.Fish.Shell.Rng;
  // Depth is corrected by up to 10 a turn, not set to the limit at once, so a fish far outside its
  // range needs several turns to return.
  if (record.MinDepth() > fish.Depth)
    fish.Depth += 10 * rng.RandomReal();
  else if (record.MaxDepth() < fish.Depth && record.MaxDepth() != kNoDepthLimit)
    fish.Depth -= 10 * rng.RandomReal();
  if (fish.Depth < 0) fish.Depth = 0;
}

void Leap(HoleFish& context, int slot, RigInWater& rig) {
  Shell& shell = context.Fish.Shell;
  FishSlot& fish = context.Fish.Slots[slot];
  const bool hooked = slot == rig.HookedSlot;
  fish.State = kLeapt;
  if (hooked) ShowFishingMessage(shell, Message::kLeaps, 22, 7);
  // DrawLeap is set only while a retrieve runs, so it is tested before the call. When no picture
  // is drawn, the delay below gives the angler time to read the message.
  const bool shown = shell.Screen.GraphicsActive != 0 && !context.NightFishing && rig.DrawLeap && rig.DrawLeap(slot);
  if (!shown && hooked) shell.Pc.Delay(1000);
  // The clamp keeps the roll within a byte: weight 3 gives 48, 0.5 gives 8 and is raised to 10, 20
  // gives 320 and is cut to 250.
  NoiseRoll(shell, std::uint8_t(Clamp(10, 250, int(std::trunc(fish.Weight * 16)))));
  if (hooked) ShowFishingMessage(shell, Message::kLeaps, 22, 0);
  if (rig.Stamina <= 0) fish.Speed = 1;
  fish.Depth = 1;  // back just under the surface
}

}  // namespace

void LeapStep(HoleFish& context, int slot, RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  // The fish moves before it speeds up. From depth 6 with acceleration 2 and top speed 5 the
  // depths run 6, 4, 0, -5, and the leap comes on the fourth step, because 0 is not yet out of the
  // water.
  fish.Depth -= fish.Speed;
  if (fish.Depth < 0) {
    Leap(context, slot, rig);
    return;
  }
  const SpeciesRecord& record = RecordOf(context, fish);
  fish.Speed = std::int16_t(std::min(fish.Speed + record.RiseAcceleration(), record.MaxRiseSpeed()));
}

void FishTurn(HoleFish& context, int slot, RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  switch (fish.State) {
    case kWandering: Wander(context, slot, rig); break;
    case kApproaching: Approach(context, slot, rig); break;
    case kRising: LeapStep(context, slot, rig); break;
    case kLeapt: fish.State = kWandering; break;
    case kSwimmingOut: SwimOut(context, slot, rig); break;
    default: break;
  }
  // The slot is looked up again because SwimOut may have put a newcomer in it, which is then
  // bounded in the same turn.
  KeepInBounds(context, context.Fish.Slots[slot]);
}

void HeldFishTurn(HoleFish& context, int slot, RigInWater& rig) {
  FishSlot& fish = context.Fish.Slots[slot];
  // A held fish starts each turn at the rig's depth, so its rise is measured from there: speed 5
  // breaks the surface with the rig at 4 but not at 40.
  fish.Depth = rig.Depth;
  if (fish.State == kApproaching && !IsSnagOrTurtle(fish.Species) &&
      RecordOf(context, fish).LeapChance() > context.Fish.Shell.Rng.Random(512))
    fish.State = kRising;
  else if (fish.State == kRising)
    LeapStep(context, slot, rig);
}

}  // namespace trollwick
