// The fight steps of a retrieve turn that the tests supply in place of the game's
// FightTurns: each plays as much of the fish's side as its tests need.
#pragma once

#include "fishing/bite_and_fight.h"
#include "fishing/retrieve.h"

namespace trollwick::testing {

// Fight steps that play nothing.
struct NoFight final : FightSteps {
  void Snag() override {}
  void SpaceKey() override {}
  void ReelAgainstFish(double) override {}
  void FishAtTheRig() override {}
  void AfterTheKeys() override {}
  void FightTurn() override {}
  void LineBreakCheck() override {}
};

// Fight steps that only turn the handle against a hooked fish.
class ReelingOnly final : public FightSteps {
 public:
  explicit ReelingOnly(RetrieveContext& context) : context_(context) {}
  void Snag() override {}
  void SpaceKey() override {}
  void ReelAgainstFish(double turn) override { trollwick::ReelAgainstFish(context_, context_.Fight, turn); }
  void FishAtTheRig() override {}
  void AfterTheKeys() override {}
  void FightTurn() override {}
  void LineBreakCheck() override {}

 private:
  RetrieveContext& context_;
};

// The fight played turn by turn with nothing to end it: no landing, no break, no escape.
class FightWithoutEndings final : public FightSteps {
 public:
  explicit FightWithoutEndings(RetrieveContext& context) : context_(context) {}
  void Snag() override {}
  void SpaceKey() override {
    if (context_.Spot.Rig.HookedSlot != 0) PullHarder(context_, context_.Fight);
  }
  void ReelAgainstFish(double turn) override { trollwick::ReelAgainstFish(context_, context_.Fight, turn); }
  void FishAtTheRig() override {
    if (context_.Spot.Rig.HookedSlot == 0) BiteEvent(context_, context_.Fight);
  }
  void AfterTheKeys() override {}
  void FightTurn() override { trollwick::FightTurn(context_, context_.Fight); }
  void LineBreakCheck() override {}

 private:
  RetrieveContext& context_;
};

}  // namespace trollwick::testing
