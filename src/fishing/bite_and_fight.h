// The fish's side of a retrieve: which fish take the rig, a fish nibbling and the bite
// felt, the hook set, the fight against the drag, and the bait or rig lost.
#pragma once

#include "fishing/retrieve.h"

namespace trollwick {

inline constexpr int kMaxPressure = 50;

// The fight's own state, kept by the retrieve for one cast. The hooked slot and the
// fish's stamina are in the rig the fish see (SpotState::Rig).
struct FightState {
  int NibbleSlot = 0;    // the fish holding the bait, 0 = none
  double NibbleEnd = 0;  // it lets go when TimeLeft falls below this (minutes)
  bool Swallowed = false;
  bool CanGetOff = false;
  int Pressure = 0;  // the angler's pull, 0..50
  bool DragStuck = false;
  double HookTime = 0;  // TimeLeft when the fish was hooked
  bool BiteShown = false;
  int FruitlessTurns = 0;  // turns of the handle that gained no line on a beaten fish
};

// The preference column of a bait (its item) or lure (after the baits); 0 for nothing.
int PrefColumn(const Catalog& catalog, int item);
// Whether the slot's fish will take the bait or lure on the player's rig.
bool IsAttracted(RetrieveContext& context, int slot);
// The slots whose fish take the present bait, drawn once when the loop starts.
void ComputeAttractedSet(RetrieveContext& context);

// The bait and, when it needs one, its hook are gone, with a few feet of line.
void LoseBait(Shell& shell, Character& character, PlayerSession& session);

// Each turn with no fish hooked or nibbling and fish left: a fish may come to the bait.
void BiteEvent(RetrieveContext& context, FightState& fight);
// The force on the line, the fish tiring, line taken out against the drag.
void FightTurn(RetrieveContext& context, FightState& fight);
// Space with a fish on: more pressure and a higher rod.
void PullHarder(RetrieveContext& context, FightState& fight);
// A turn of the handle against a hooked fish: line comes in only while the fish swims
// slower than the angler pulls.
void ReelAgainstFish(RetrieveContext& context, FightState& fight, double turn);
// A turn of the handle that would gain no line on a beaten fish. A hooked fish rising to
// leap speeds up every turn and, held at the rig's depth, may never break the surface, so
// a beaten fish could outswim the reel for ever. After a minute of such turns the fish
// gives in: it stops rising, slows by one with each further turn and, once it no longer
// swims, comes in at every turn. So a reeling angler lands every fish in bounded time.
bool BeatenFishGivesIn(const RetrieveContext& context, FightState& fight, FishSlot& fish);

}  // namespace trollwick
