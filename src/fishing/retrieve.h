// One retrieve turn, one second of the angler's time: the rig moves and sinks, the fish
// take their turns, one key is handled, the drag acts and the gauges follow, and turns
// are paced against the clock by the speed-up factor.
#pragma once

#include "catalog/catalog.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "fishing/cast_state.h"
#include "fishing/fish_in_hole.h"
#include "fishing/gauges.h"
#include "shell/shell.h"
#include "world/map_session.h"

namespace trollwick {

inline constexpr int kFreespool = 5;
inline constexpr int kAntireverseOff = 10;
inline constexpr int kNoBaitSinkKind = 130;

// The clock as the last turn saw it.
struct PacingClock {
  int Minute = -1;
  int Second = -1;
  int Hundredths = 0;
};

struct FightState;
struct RetrieveView;
struct TextSideView;

// The fish's side of a retrieve turn: the bite, the fight and how they end. The game
// plays it with FightTurns (bite_and_fight_outcomes.h); a test of the rig and of the fish
// swimming around it supplies steps that play less, or nothing.
class FightSteps {
 public:
  virtual ~FightSteps() = default;
  virtual void Snag() = 0;                        // the rig has caught on the bottom
  virtual void SpaceKey() = 0;                    // the hook set, or more pressure on a fish
  virtual void ReelAgainstFish(double turn) = 0;  // a turn of the handle with a fish on
  virtual void FishAtTheRig() = 0;                // a hooked fish's checks, else a bite
  virtual void AfterTheKeys() = 0;                // a landing, a nibble that runs out
  virtual void FightTurn() = 0;                   // with a fish on
  virtual void LineBreakCheck() = 0;
};

struct RetrieveContext {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  const HoleRecord& Hole;
  trollwick::Character& Character;
  PlayerSession& Session;
  CastState& Cast;
  SpotState& Spot;
  const DepthProfile& Profile;
  HoleFish Fish;
  GaugeContext Gauges;
  MapHooks& Hooks;  // the time gauge
  int Player = 1;
  FightState& Fight;  // the fish on the line or at the bait
  PacingClock Clock{};
  RetrieveView* Side = nullptr;      // the side view, on graphics displays
  TextSideView* TextSide = nullptr;  // its text cells, on text screens where the aid is on
};

// The retrieve's keys as they arrive: an extended key is its scan code, apart from the
// ordinary keys so that Space is never taken for Alt-D nor a letter for an arrow.
struct RetrieveKey {
  int Code = 0;
  bool Extended = false;
};

void RetrieveTurn(RetrieveContext& context, FightSteps& fight);

// Bottom depth (inches) under the rig as it hangs from the line out.
int BottomUnderRig(const DepthProfile& profile, double lineOut, double rigDepth);
// The rig's new depth after a turn of sinking, diving, rising and resting on a bobber.
double SinkRig(const RetrieveContext& context, int sinkKind);
// Whether a rig dragging over the bottom snags this turn.
bool BottomSnags(RetrieveContext& context);
void HandleRetrieveKey(RetrieveContext& context, RetrieveKey key, FightSteps& fight);
// The drag acting on the fish: it doubles as the spool empties.
int EffectiveDragOf(const RetrieveContext& context);
// Waits until the next turn may start, at SpeedUp turns per second.
void PaceTurn(Platform& pc, PacingClock& clock, int speedUp);

}  // namespace trollwick
