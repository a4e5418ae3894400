// How a nibble or a fight ends: the hook set, the fish getting off, the line breaking, a
// snag, the rod pulled in, and the fish landed.
#pragma once

#include <string>

#include "fishing/bite_and_fight.h"
#include "fishing/catch_points.h"

namespace trollwick {

// What the endings change beyond the retrieve: the character's bag and the session's rules.
struct FightContext {
  RetrieveContext& Retrieve;
  FightState& Fight;
  trollwick::Character& Character;
  const CatchRules& Rules;
  int CurrentHole = 0;
  int SurfaceY = 0;  // the water's surface line of the side view
  int BottomY = 0;   // the drawn water bottom of the side view
};

// The whole rig is gone: bait, weight, bobber, misc item, and perhaps some line.
void LoseRig(FightContext& context);
// A snag: the line breaks or the rig comes free, perhaps without its bait.
void SnagOutcome(FightContext& context);
void Snag(FightContext& context);

// Space with no fish hooked.
void HookSet(FightContext& context);
// Each turn with a fish hooked, in place of the bite event: it swims harder and may throw
// the hook.
void HookedFishChecks(FightContext& context);
// Each turn after the keys: a nibbling fish lets go when its time is up.
void NibbleTimeout(FightContext& context);
// Each turn after the keys: a beaten fish close in is landed.
void LandingCheck(FightContext& context);
// The last step of each turn: a force above the line's strength breaks it.
void LineBreakCheck(FightContext& context);

// "The fight lasted m minute(s), s seconds!"
std::string FightLengthText(int seconds);

// The fish's side of the game's retrieve turns, played to its end.
class FightTurns final : public FightSteps {
 public:
  explicit FightTurns(FightContext& context) : context_(context) {}
  void Snag() override { trollwick::Snag(context_); }
  void SpaceKey() override;
  void ReelAgainstFish(double turn) override { trollwick::ReelAgainstFish(context_.Retrieve, context_.Fight, turn); }
  void FishAtTheRig() override;
  void AfterTheKeys() override {
    LandingCheck(context_);
    NibbleTimeout(context_);
  }
  void FightTurn() override { trollwick::FightTurn(context_.Retrieve, context_.Fight); }
  void LineBreakCheck() override { trollwick::LineBreakCheck(context_); }

 private:
  FightContext& context_;
};

}  // namespace trollwick
