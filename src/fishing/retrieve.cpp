/*
 * Plays a retrieve one second of session time at a time. RetrieveTurn fixes the order: the rod and
 * rig move, the fish answer to the rig's new place, at most one key is handled, and then the drag
 * and the fight work with the line which that key left out. The steps share RetrieveContext and
 * end things through flags in its Spot, CastEnded for the cast and LeaveSpot for the place, which
 * later steps of the same turn read. Bites and fights are reached through FightSteps, and a side
 * view whose pointer is null is passed over.
 */
#include "fishing/retrieve.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "characters/inventory.h"
#include "fishing/bite_and_fight.h"
#include "fishing/bite_and_fight_outcomes.h"
#include "fishing/cast.h"
#include "fishing/coach.h"
#include "fishing/depth_finder.h"
#include "fishing/retrieve_side_view.h"
#include "fishing/text_side_view.h"
#include "shell/screen/instructions.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/keys.h"
#include "shell/screen/screen.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr int kDeepestGaugeDepth = 3047;  // inches
constexpr const char* kRodDownText = "Beware! Rod is set down!";

bool FishHooked(const RetrieveContext& context) { return context.Spot.Rig.HookedSlot != 0; }

// A rig without a bait record falls back to kind 130, which SinkRig lets sink by eight times the
// sinking weight.
int SinkKindOf(const RetrieveContext& context) {
  const BaitLureRecord* bait = RigBaitRecord(context.Catalog, context.Session.Rig);
  return bait != nullptr ? bait->SinkKind : kNoBaitSinkKind;
}

void ShowRodDown(RetrieveContext& context, bool down) { PrintAt(context.Shell, 2, 7, down ? 7 : 0, 0, kRodDownText); }

void ChangeDrag(RetrieveContext& context, int change) {
  Rig& rig = context.Session.Rig;
  // The floor of 20 keeps a real drag apart from kFreespool (5) and kAntireverseOff (10), which
  // share DragInForce with it. At the top, 98 raised by 5 stops at 100.
  rig.DragSetting = std::uint8_t(std::clamp(rig.DragSetting + change, 20, 100));
  // In freespool or with the antireverse off only the setting changes; it comes into force when
  // the drag is engaged again.
  if (context.Spot.DragInForce > 19) context.Spot.DragInForce = rig.DragSetting;
}

// Switches between kAntireverseOff and the set drag. Freespool is left alone, and a spincast reel
// gets a message instead.
void SwitchAntireverse(RetrieveContext& context) {
  SpotState& spot = context.Spot;
  if (spot.DragInForce == kFreespool) return;
  if (RigReelRecord(context.Catalog, context.Session.Rig).ReelType == kSpincastReel) {
    FlashMessage(context.Shell, Message::kNoAntireverse);
    return;
  }
  spot.DragInForce = spot.DragInForce == kAntireverseOff ? context.Session.Rig.DragSetting : kAntireverseOff;
}

void SetRodDown(RetrieveContext& context) {
  if (FishHooked(context)) return;
  context.Spot.RodDown = !context.Spot.RodDown;
  ShowRodDown(context, context.Spot.RodDown);
}

// The help takes over the screen, so the gauges and whichever side view is in use are drawn afresh
// afterwards.
void ShowKeyHelp(RetrieveContext& context) {
  FishingKeyHelp(context.Shell);
  const GaugeReadings readings{context.Cast.LineOut, context.Spot.Rig.Depth, context.Session.Rig.DragSetting,
                               context.Cast.EffectiveDrag, context.Cast.ShownForce};
  DrawGauges(context.Gauges, context.Cast.Shown, readings);
  // The depth finder's display is not drawn again here, so its mode goes off with it.
  context.Spot.LcrMode = kLcrOff;
  if (context.Side != nullptr) {
    context.Side->RodBend = 9;  // so that the next turn draws the rod again
    RedrawSideView(context, *context.Side);
  }
  if (context.TextSide != nullptr) {
    TextWindowAfterHelp(context, *context.TextSide);
    DrawTextSideView(*context.TextSide);
  }
}

// One turn of the handle.
void TurnHandle(RetrieveContext& context, FightSteps& fight) {
  SpotState& spot = context.Spot;
  // The bend eases by one step a turn of the handle but stays at 1, because 0 stands for a rod
  // that is not drawn.
  spot.RodBend = std::max(1, spot.RodBend - 1);
  // The rate is in inches and the line in feet: a rate of 18 brings in 1.5 feet.
  const double turn = RigReelRecord(context.Catalog, context.Session.Rig).RetrieveRate / 12.0;
  // Noted before the line shortens, so that the crossing can be seen below: from 128 feet a turn
  // of 1.5 leaves 126.5, and the view goes back to the near water.
  const bool far = context.Cast.LineOut > 127;
  if (FishHooked(context)) {
    fight.ReelAgainstFish(turn);
  } else {
    if (spot.RodDown) {
      spot.RodDown = false;
      ShowRodDown(context, false);
    }
    // Momentum outlasts the key: RetrieveTurn takes off 1 each turn, and while some is left
    // SinkRig lifts or dives the rig and BottomSnags can catch it.
    spot.Momentum += 5;
    context.Cast.LineOut -= turn;
  }
  if (far && context.Cast.LineOut < 127 && context.Side != nullptr) BackToNearWindow(context, *context.Side);
  if (far && context.Cast.LineOut < 127 && context.TextSide != nullptr) TextNearWindow(*context.TextSide);
  if (context.Cast.LineOut < 0) {
    context.Cast.LineOut = 0;
    spot.CastEnded = true;
  }
}

// Does nothing with a fish on, so a fight can't be left this way. Otherwise the way in may still
// snag, the more likely the higher the hole's SnagFactor.
void ReelInAndLeave(RetrieveContext& context, FightSteps& fight) {
  if (FishHooked(context)) return;
  if (context.Hole.SnagFactor > context.Shell.Rng.Random(1000)) {
    fight.Snag();
    context.Spot.BaitStolen = false;
  }
  context.Spot.LeaveSpot = true;
  context.Spot.CastEnded = true;
}

void HandleExtendedKey(RetrieveContext& context, int code) {
  switch (code) {
    case kKeyUp: ChangeDrag(context, 5); break;
    case kKeyDown: ChangeDrag(context, -5); break;
    case kKeyRight: ChangeDrag(context, 1); break;
    case kKeyLeft: ChangeDrag(context, -1); break;
    case kKeyAltA: SwitchAntireverse(context); break;
    case kKeyAltS: SetRodDown(context); break;
    case kKeyAltD: ToggleDepthFinder(context); break;
    case kKeyAltF: ToggleFishAlarm(context.Shell, context.Character); break;
    case kKeyF1: ShowKeyHelp(context); break;
    case kKeyAltR:
      if (context.Side != nullptr) ToggleRod(context, *context.Side);
      break;
    default: break;
  }
}

void HandleOrdinaryKey(RetrieveContext& context, int code, FightSteps& fight) {
  SpotState& spot = context.Spot;
  if (code == kEnter) {
    TurnHandle(context, fight);
  } else if (code == kSpace) {
    // Values below 20 are freespool or antireverse off. The first Space then only engages the
    // drag; the next one reaches the hook set or the fight.
    if (spot.DragInForce < 20)
      spot.DragInForce = context.Session.Rig.DragSetting;
    else
      fight.SpaceKey();
  } else if (code < 128 && std::isalpha(code) != 0) {
    // Pressure drops on the way into freespool only; further letters while already there leave it
    // alone.
    if (spot.DragInForce != kFreespool) context.Fight.Pressure = 0;
    spot.DragInForce = kFreespool;
  } else if (code == kEsc) {
    ReelInAndLeave(context, fight);
  } else if (code == kKeyHelp) {
    ShowKeyHelp(context);
  }
}

// Never waits, so a turn goes on without a key. An extended key arrives as 0 and then its code,
// and both are read together; otherwise the code would pass for an ordinary key on the next turn.
std::optional<RetrieveKey> WaitingKey(Shell& shell) {
  if (!shell.Pc.KeyPressed()) return std::nullopt;
  const int key = shell.Pc.ReadKey();
  if (key == 0) return RetrieveKey{shell.Pc.ReadKey(), true};
  return RetrieveKey{key, false};
}

void PlaceRig(RetrieveContext& context) {
  SpotState& spot = context.Spot;
  // The far point lies at 255 feet of line, so with 51 feet out the rig is a fifth of the way from
  // the angler to it.
  const double share = context.Cast.LineOut / 255;
  spot.Rig.X = spot.Angler.X + (spot.FarPoint.X - spot.Angler.X) * share;
  spot.Rig.Y = spot.Angler.Y + (spot.FarPoint.Y - spot.Angler.Y) * share;
}

// Every fish of the hole takes its turn: the free ones by their state, the hooked and
// the nibbling fish held at the rig.
void FishTurns(RetrieveContext& context) {
  if (context.Spot.Stock <= 0) return;
  FishSlots& slots = context.Fish.Fish.Slots;
  RigInWater& rig = context.Spot.Rig;
  rig.BaitOn = context.Session.Rig.RigBait != 0;  // a stolen bait draws no fish
  const int nibbling = context.Fight.NibbleSlot;
  RetrieveView* side = context.Side;
  // The rig is lifted off the picture while the fish are drawn and put back after the loop. The
  // two calls must stay paired, since both are the same drawing and one alone would leave the rig
  // wiped out.
  if (side != nullptr) TakeRigOff(context, *side);
  for (int slot = 1; slot <= kFishSlots; ++slot) {
    if (slots[slot].Species == 0) continue;
    if (slot == rig.HookedSlot || slot == nibbling)
      HeldFishTurn(context.Fish, slot, rig);
    else
      FishTurn(context.Fish, slot, rig);
    if (side != nullptr) DrawSlotOnSideView(context, *side, slot);
  }
  if (side != nullptr) PutRigBack(context, *side);
  if (context.TextSide != nullptr) {
    TextFishStep(context, *context.TextSide);
    DrawTextSideView(*context.TextSide);
  }
}

void UpdateLineGauges(RetrieveContext& context) {
  UpdateLineOut(context.Shell, context.Cast.Shown, context.Cast.LineOut);
  const double depth = context.Spot.Rig.Depth;
  // Outside this range the depth gauge keeps its last reading.
  if (depth >= 0 && depth < kDeepestGaugeDepth) UpdateDepth(context.Shell, context.Cast.Shown, depth);
}

void StepClock(RetrieveContext& context) {
  context.Session.TimeLeft -= 1.0 / 60;
  // A hooked fish may be fought past the end of the session; the cast ends once it is off the
  // line.
  if (context.Session.TimeLeft < 0 && !FishHooked(context)) context.Spot.CastEnded = true;
}

}  // namespace

int BottomUnderRig(const DepthProfile& profile, double lineOut, double rigDepth) {
  // With 40 feet out and the rig 120 inches deep, it hangs 40 - 10 = 30 feet along, which is entry
  // 29 of the profile. The clamp keeps the index inside the profile's 255 feet.
  const double along = std::trunc(lineOut - rigDepth / 12);
  const int foot = int(std::clamp(along, 1.0, 255.0));
  return profile[std::size_t(foot - 1)];
}

// Works in inches and changes nothing itself; RetrieveTurn stores the result. The limits are
// applied in order: line, bottom, bobber, surface.
double SinkRig(const RetrieveContext& context, int sinkKind) {
  const SpotState& spot = context.Spot;
  const Rig& rig = context.Session.Rig;
  double depth = spot.Rig.Depth;
  // Kind 100 dives while it has momentum and floats up 9 inches a turn without it; the other kinds
  // are lifted by momentum.
  if (sinkKind == 100)
    depth += spot.Momentum > 0 ? spot.Momentum : -9;
  else
    depth -= spot.Momentum;
  // The rig's own weight is taken out here because it is added apart below, at 32 inches a unit
  // whatever the sink kind.
  const double sinking = spot.SinkWeight - rig.RigWeight;
  if (sinkKind == 0) depth -= 9;
  if (sinkKind == 130) depth += sinking * 8;
  if (sinkKind == 200) depth += sinking * 16;
  if (sinkKind == 255) depth += sinking * 32;
  if (rig.RigWeight > 0) depth += rig.RigWeight * 32;
  // The rig can't hang deeper than the line is long. This comes before the bottom limit, which
  // looks up the foot under the rig from this depth.
  depth = std::min(depth, context.Cast.LineOut * 12);
  // The 5 inches let the rig lie deeper than the bottom reading, which is what BottomSnags looks
  // for.
  depth = std::min(depth, BottomUnderRig(context.Profile, context.Cast.LineOut, depth) + 5.0);
  // Under a light load the bobber raises the rig 14 inches a turn but not past its own setting:
  // with the bobber at 50, a rig at 60 goes to 46 and is held at 50.
  if (rig.RigBobber != 0 && spot.SinkWeight + context.Cast.Force < 4 && rig.BobberDepth < depth) {
    depth -= 14;
    depth = std::max(depth, double(rig.BobberDepth));
  }
  return std::max(depth, 0.0);
}

bool BottomSnags(RetrieveContext& context) {
  const SpotState& spot = context.Spot;
  if (BottomUnderRig(context.Profile, context.Cast.LineOut, spot.Rig.Depth) >= spot.Rig.Depth) return false;
  const BaitLureRecord* bait = RigBaitRecord(context.Catalog, context.Session.Rig);
  // A hole factor of 500 and a bait factor of 100 give 0.5, set against a roll out of 100. A rig
  // without a bait record counts as 100.
  const double chance = context.Hole.SnagFactor * (bait != nullptr ? bait->SnagFactor : 100) * 0.00001;
  return spot.Momentum > 0 && context.Shell.Rng.Random(100) < chance && !FishHooked(context);
}

void HandleRetrieveKey(RetrieveContext& context, RetrieveKey key, FightSteps& fight) {
  if (key.Extended)
    HandleExtendedKey(context, key.Code);
  else
    HandleOrdinaryKey(context, key.Code, fight);
}

int EffectiveDragOf(const RetrieveContext& context) {
  // A stuck drag holds at full strength whatever its setting.
  if (context.Fight.DragStuck) return 100;
  const Rig& rig = context.Session.Rig;
  const int capacity =
      ReelCapacity(context.Catalog, rig.RigReel - (kFirstReelItem - 1), RigLineTest(context.Catalog, rig));
  // A reel that cannot hold this line has no spool to empty: the drag stays as set.
  if (capacity <= 0) return std::min(context.Spot.DragInForce, 100);
  // This is the share of the spool still filled. With a capacity of 200, 200 feet on the reel and
  // 50 out it is 0.75, so a drag of 40 acts as 40 * 1.25 = 50; with all 200 out it acts as 80.
  const double spent = (rig.LineOnReel - context.Cast.LineOut) / capacity;
  return std::min(int(std::trunc(context.Spot.DragInForce * (2 - spent))), 100);
}

void PaceTurn(Platform& pc, PacingClock& clock, int speedUp) {
  TimeOfDay now = pc.GetTime();
  // If the clock has already moved to another second, the turn starts without waiting.
  if (now.Minute == clock.Minute && now.Second == clock.Second) {
    const double gap = 100.0 / std::max(speedUp, 1);
    auto mayStart = [&] {
      if (now.Second != clock.Second || now.Minute != clock.Minute) return true;
      return speedUp > 1 && (now.Hundredths - clock.Hundredths > gap || now.Hundredths < clock.Hundredths);
    };
    // The first hundredth a turn may start on: one past the gap, or the next second.
    const int firstFree = speedUp > 1 ? std::min(int(std::floor(clock.Hundredths + gap)) + 1, 100) : 100;
    while (!mayStart()) {
      // Hundredths become milliseconds. The wait is worked out again after each delay and is at
      // least 10 ms, so the loop does not spin. At a speed-up of 4, a turn begun at hundredth 10
      // waits for 36.
      pc.Delay(10 * std::max(firstFree - now.Hundredths, 1));
      now = pc.GetTime();
    }
  }
  // The second a turn waited into is remembered too: otherwise every other turn would
  // start at once and a speed-up of 1 would run two turns a second.
  clock.Minute = now.Minute;
  clock.Second = now.Second;
  clock.Hundredths = now.Hundredths;
}

void RetrieveTurn(RetrieveContext& context, FightSteps& fight) {
  Shell& shell = context.Shell;
  SpotState& spot = context.Spot;
  CastState& cast = context.Cast;
  if (shell.Screen.TwoPages != 0) {
    shell.Pc.SetActivePage(0);
    shell.Pc.SetVisualPage(0);
  }
  // Flips between frames 1 and 2.
  spot.Frame = 3 - spot.Frame;
  if (context.Side != nullptr) RedrawRod(context, *context.Side);
  if (context.TextSide != nullptr) TextRodStep(context, *context.TextSide);
  if (spot.Momentum > 0) spot.Momentum -= 1;
  PlaceRig(context);
  if (BottomSnags(context)) {
    // The line's full test strength stands in as the force, just long enough to draw the rod bent
    // by the snag.
    cast.Force = RigLineTest(context.Catalog, context.Session.Rig);
    if (context.Side != nullptr) RedrawRod(context, *context.Side);  // bent by the snag
    if (context.TextSide != nullptr) {
      TextRodStep(context, *context.TextSide);
      DrawTextSideView(*context.TextSide);
    }
    fight.Snag();
    // Keeps the force the bent rod was drawn with, in tenths, before Force is cleared; RedrawRod
    // needs it to erase that same bend.
    cast.RodDrawForce = cast.Force * 10;
    cast.Force = 0;
    spot.CastEnded = true;
  }
  // After a snag or any other end of the cast the rig stays at its last depth.
  if (!spot.CastEnded) spot.Rig.Depth = SinkRig(context, SinkKindOf(context));
  if (context.Side != nullptr) MoveRigOnSideView(context, *context.Side);
  if (context.TextSide != nullptr) TextRigStep(context, *context.TextSide);
  FishTurns(context);
  fight.FishAtTheRig();
  CoachRetrieveTurn(context);
  if (const auto key = WaitingKey(shell)) HandleRetrieveKey(context, *key, fight);
  fight.AfterTheKeys();
  UpdateLineGauges(context);
  // Worked out after the keys, so a changed drag or a shorter line already counts in this turn's
  // fight.
  cast.EffectiveDrag = EffectiveDragOf(context);
  if (FishHooked(context)) fight.FightTurn();
  UpdateEffectiveDrag(shell, cast.Shown, cast.EffectiveDrag);
  StepClock(context);
  CoachRetrieveTurn(context);
  PaceTurn(shell.Pc, context.Clock, shell.Settings.SpeedUp);
  context.Hooks.UpdateTimeLeft(context.Player);
  if (context.Session.TimeLeft < 0 && !FishHooked(context)) spot.LeaveSpot = true;
  UpdateDragSet(shell, cast.Shown, context.Session.Rig.DragSetting);
  UpdateForce(shell, cast.Shown, cast.ShownForce);
  fight.LineBreakCheck();
}

}  // namespace trollwick
