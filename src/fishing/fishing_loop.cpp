/*
 * Runs an angler's stay at one spot: a cast is tested for a tangle, thrown at the target cell,
 * retrieved turn by turn and closed, again and again until the spot is given up. The steps share
 * one Loop and steer each other through flags in its SpotState: CastOk cleared skips the retrieve,
 * CastEnded stops the retrieve turns, and LeaveSpot ends the whole loop. The water line must be
 * found before the side views are opened, and the cast weight before the tangle test. When the
 * loop ends, the fish left are written back to the visit and to the character's record of the
 * hole.
 */
#include "fishing/fishing_loop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "fishing/bite_and_fight.h"
#include "fishing/bite_and_fight_outcomes.h"
#include "fishing/cast.h"
#include "fishing/coach.h"
#include "fishing/depth_finder.h"
#include "fishing/retrieve.h"
#include "fishing/retrieve_side_view.h"
#include "fishing/text_side_view.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/map_view.h"
#include "world/messages.h"

namespace trollwick {

namespace {

// State that lasts from cast to cast at one spot. FishingLoop fills it by position, so a new field
// needs its value at the same place there. Once OpenSideView has run, View points into Side, so
// the Loop must not be copied or moved.
struct Loop {
  HoleVisit& Visit;
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  PlayerSession& Session;
  trollwick::Character& Character;
  std::string PlayerName;
  std::string HoleName;
  CastState Cast;
  SpotState Spot;
  DepthProfile Profile{};
  FightState Fight;
  CatchRules Relaxing;  // the rules when no tournament sets them
  int SurfaceY = 0;
  int BottomY = 0;
  std::optional<SideView> Side;
  RetrieveView View;
  std::optional<TextSideView> TextSide;
  int TargetColumn;
  int TargetRow;
};

// The text is erased by printing it again in colour 0, so it must be the same string at the same
// place. The coach starts before the key is awaited and is stopped as soon as it comes.
void ShowAndWait(Loop& loop, int row, std::string_view text, bool beep,
                 std::optional<CoachMoment> coach = std::nullopt) {
  PrintAt(loop.Shell, 1, row, 7, 0, text);
  if (beep) ErrorBeep(loop.Shell);
  if (coach) CoachSays(loop.Shell, *coach);
  WaitKey(loop.Shell);
  if (coach) CoachStops(loop.Shell);
  PrintAt(loop.Shell, 1, row, 0, 0, text);
}

void ShowAndWait(Loop& loop, int row, Message message, bool beep, std::optional<CoachMoment> coach = std::nullopt) {
  ShowAndWait(loop, row, FishingMessageText(message), beep, coach);
}

void LoseMinutes(Loop& loop, double minutes) {
  loop.Session.TimeLeft -= minutes;
  // The time left keeps its fraction and the shown minutes drop it: 42.5 less 1 leaves 41.5 and
  // shows 41.
  loop.Session.ShownMinutes = std::int16_t(std::trunc(loop.Session.TimeLeft));
}

// The screen's water line and the drawn bottom under it.
void FindWaterLine(Loop& loop) {
  const int mode = loop.Shell.Screen.DisplayMode;
  int lowest = 167;
  loop.SurfaceY = 72;
  if (mode == 9) loop.SurfaceY = 173, lowest = 400;
  if (mode == 7) loop.SurfaceY = 115, lowest = 267;
  // Each unit of depth takes one screen row below the surface, down to the mode's lowest row. With
  // the surface at 72, a depth of 60 puts the bottom at 132, or 144 with sunglasses, while a depth
  // of 100 would give 172 and is held at 167.
  int bottom = loop.SurfaceY + loop.Visit.Hole.DeepestDepth;
  if (loop.Character.Inventory[kSunglasses] != 0) bottom += 12;
  loop.BottomY = std::min(bottom, lowest);
  loop.View.SurfaceY = loop.SurfaceY;
  loop.View.BottomY = loop.BottomY;
  loop.View.LowerLimit = lowest;
}

// The side view is drawn on graphics screens, but not at night; on the text screen its
// cells stand in the blank half where that aid is on.
void OpenSideView(Loop& loop) {
  HoleVisit& visit = loop.Visit;
  if (visit.Context.Map.View.NightFishing) return;
  if (loop.Shell.Screen.DisplayMode == 0 && loop.Shell.Aids.TextSideView)
    loop.TextSide.emplace(loop.Shell, loop.Catalog, loop.Profile, visit.Slots, visit.Pictures, loop.SurfaceY,
                          loop.BottomY);
  if (loop.Shell.Screen.GraphicsActive == 0) return;
  loop.Side.emplace(SideView{loop.Shell, loop.Catalog, visit.Pictures, visit.Slots, loop.Profile, 64});
  // The pointer stays good because Side is filled once and lives as long as the Loop.
  loop.View.View = &*loop.Side;
  loop.View.Images = &visit.Context.Map.View.World.RigImages;
}

void Backlash(Loop& loop) {
  Shell& shell = loop.Shell;
  const std::string cry = BacklashCry(shell.Rng);
  RandomTone(shell, 1050, 100, 700);
  Rig& rig = loop.Session.Rig;
  const BacklashCut cut = CutBacklash(shell.Rng, rig.LineOnReel);
  // These are the lines for a backlash that costs no line; a cut replaces the last two. The array
  // is kept unchanged until the key comes, since the same strings then erase the message.
  std::string lines[3] = {cry, "Whew! You don't have to cut the line!", "However, you have to recast!"};
  if (cut.Cut) {
    // With 300 feet on the reel and 40 cut, 260 remain. CutBacklash must not return more than the
    // length it is given, or the 16-bit result would wrap round to a huge one.
    rig.LineOnReel = std::uint16_t(rig.LineOnReel - cut.Feet);
    loop.Session.LineLostFeet = std::uint16_t(loop.Session.LineLostFeet + cut.Feet);
    lines[1] = "You cut the line, losing " + std::to_string(cut.Feet) + " feet!";
    lines[2] = "Delay in minutes: " + std::to_string(cut.Delay);
    loop.Session.TimeLeft -= cut.Delay;
  }
  for (int i = 0; i < 3; ++i) PrintAt(shell, 1, 22 + i, 7, 0, lines[i]);
  WaitKey(shell);
  for (int i = 0; i < 3; ++i) PrintAt(shell, 1, 22 + i, 0, 0, lines[i]);
}

// Needs SinkWeight to be set for this cast. A tangle clears CastOk, so the rig neither flies nor
// is retrieved, and costs at least a minute.
void Tangle(Loop& loop) {
  Shell& shell = loop.Shell;
  const double chance = TangleChance(loop.Catalog, loop.Session.Rig, loop.Spot.SinkWeight);
  if (shell.Rng.RandomReal() >= chance) return;
  loop.Spot.CastOk = false;
  ShowFishingMessage(shell, Message::kTangled, 22, 7);
  ErrorBeep(shell);
  LoseMinutes(loop, 1 + shell.Rng.Random(3));
  WaitKey(shell);
  ShowFishingMessage(shell, Message::kTangled, 22, 0);
  // The same chance is drawn a second time for a baitcasting reel, so a chance of 0.2 leads to a
  // backlash in about 0.04 of all its casts.
  if (RigReelRecord(loop.Catalog, loop.Session.Rig).ReelType == kBaitcastReel && shell.Rng.RandomReal() < chance)
    Backlash(loop);
}

void HookYourself(Loop& loop) {
  ShowFishingMessage(loop.Shell, Message::kHookedYourself, 22, 7);
  RandomTone(loop.Shell, 1100, 110, 570);
  LoseMinutes(loop, 1);
  loop.Spot.CastOk = false;
  WaitKey(loop.Shell);
  ShowFishingMessage(loop.Shell, Message::kHookedYourself, 22, 0);
}

HolePoint ScatteredTarget(Loop& loop, HolePoint target) {
  const HolePoint angler = loop.Spot.Angler;
  const Rig& rig = loop.Session.Rig;
  // Distance is twice the hole units, so a target 30 units away counts as 60.
  const double distance = std::hypot(2 * (angler.X - target.X), 2 * (angler.Y - target.Y));
  const double mismatch = TackleMismatch(loop.Catalog, rig) * WeightMismatch(loop.Catalog, rig, loop.Spot.SinkWeight);
  // A scatter of 1 means a true cast, hence the subtraction. With distance 60 and scatter 1.5,
  // each axis can miss by 60 * 0.4 * 0.5 = 12 units either way; a draw of 0.75 shifts it by 6.
  const double e = CastScatter(loop.Catalog, rig, mismatch) - 1;
  const double r1 = loop.Shell.Rng.RandomReal();
  target.X += (2 * r1 - 1) * distance * 0.4 * e;
  const double r2 = loop.Shell.Rng.RandomReal();
  target.Y += (2 * r2 - 1) * distance * 0.4 * e;
  // Stopping at 99 keeps the target in the tenth cell, which begins at 90; 100 would already fall
  // in an eleventh.
  return {std::clamp(target.X, 0.0, 99.0), std::clamp(target.Y, 0.0, 99.0)};
}

// The context has to work on the Loop's own state, not on a copy: Retrieve runs until a turn sets
// CastEnded in loop.Spot.
RetrieveContext RetrieveContextOf(Loop& loop, GaugeContext& gauges) {
  HoleContext& hole = loop.Visit.Context;
  return RetrieveContext{loop.Shell,     loop.Catalog,      loop.Visit.Hole, loop.Character,    loop.Session,
                         loop.Cast,      loop.Spot,         loop.Profile,    loop.Visit.Fish(), gauges,
                         hole.Map.Hooks, loop.Visit.Player, loop.Fight};
}

const CatchRules& RulesOf(const Loop& loop) {
  return loop.Visit.Context.Rules != nullptr ? *loop.Visit.Context.Rules : loop.Relaxing;
}

FightContext FightContextOf(Loop& loop, RetrieveContext& context) {
  return FightContext{context,       loop.Fight,  loop.Character, RulesOf(loop), loop.Visit.Context.Map.Map.CurrentHole,
                      loop.SurfaceY, loop.BottomY};
}

void CaughtATree(Loop& loop, double feet) {
  ShowFishingMessage(loop.Shell, Message::kTreeBass, 22, 7);
  ErrorBeep(loop.Shell);
  loop.Spot.CastOk = false;
  // The line out is set before SnagOutcome, so that the ending is worked out with the length of
  // this flight and not that of the cast before.
  loop.Cast.LineOut = feet;
  GaugeContext gauges{loop.Shell, loop.Catalog, loop.PlayerName, loop.HoleName, loop.Session};
  RetrieveContext context = RetrieveContextOf(loop, gauges);
  FightContext endings = FightContextOf(loop, context);
  SnagOutcome(endings);
  WaitKey(loop.Shell);
  ShowFishingMessage(loop.Shell, Message::kTreeBass, 22, 0);
  // With the bait gone there is nothing to cast. Setting LeaveSpot here also keeps BaitOffAtTheEnd
  // from showing its own message about the missing bait.
  if (loop.Session.Rig.RigBait == 0) loop.Spot.LeaveSpot = true;
}

void CrackBobber(Loop& loop) {
  Rig& rig = loop.Session.Rig;
  ShowAndWait(loop, 24, Message::kBobberCracks, true);
  // The bobber's item number is the index into the inventory, so the count is lowered before the
  // rig forgets the bobber. The test keeps the count from going below zero.
  auto& count = loop.Character.Inventory[rig.RigBobber];
  if (count > 0) count -= 1;
  loop.Session.ItemsLost += 1;
  rig.RigBobber = 0;
  rig.BobberDepth = 0;
  loop.Spot.CastOk = false;
  loop.Spot.LeaveSpot = true;
  loop.Spot.CastEnded = true;
}

// A rig without a bobber has nothing to crack. A rock met in flight or a landing on cliffs breaks
// it for certain, a landing on rocks half the time.
bool BobberCracks(Loop& loop, bool rock, int landingCode) {
  if (loop.Session.Rig.RigBobber == 0) return false;
  if (rock || landingCode == kCliffs) return true;
  return kRocks.Contains(landingCode) && loop.Shell.Rng.RandomReal() < 0.5;
}

void FlightDot(Loop& loop, double x, double y) {
  const ScreenState& screen = loop.Shell.Screen;
  // One hole unit is 1.6 pixels, so a cell is 16 wide before scaling. At scale 1 the point 50, 50
  // lands on pixel 128, 88. The scale applies to the distance across the hole and not to the left
  // margin of 48.
  loop.Shell.Pc.PutPixel(int(48 + 1.6 * x * screen.HorizontalScale), int(8 + 1.6 * y), 15);
}

void FlyTheRig(Loop& loop) {
  SpotState& spot = loop.Spot;
  spot.CastLimit = CastLimit(loop.Catalog, loop.Session.Rig, spot.SinkWeight);
  // The aim is the middle of the target cell: column 3 gives 25. The scatter is applied to that
  // point before the flight is worked out.
  const HolePoint aimed{10.0 * loop.TargetColumn - 5, 10.0 * loop.TargetRow - 5};
  const HolePoint target = ScatteredTarget(loop, aimed);
  // On a text screen the function stays empty and the flight leaves no dots.
  std::function<void(double, double)> dot;
  if (loop.Shell.Screen.GraphicsActive != 0) dot = [&loop](double x, double y) { FlightDot(loop, x, y); };
  const CastFlight flight = FlyCast(loop.Visit.Hole, spot.Angler, target, spot.CastLimit, loop.Profile, dot);
  spot.CastDistance = flight.Distance;
  spot.Step = flight.Step;
  spot.FarPoint = flight.FarPoint;
  spot.LandingPoint = flight.LandingPoint;
  spot.CoverCount += flight.CoverCount;
  if (flight.Stop == FlightStop::kTree) CaughtATree(loop, flight.Distance);
  // The rig comes down where its line ends: where a tree, a rock or a stop cell stopped it,
  // or at the cast limit when that is a whole number of feet; otherwise at the target.
  const int code = LandingCode(loop.Visit.Hole, flight.LandingPoint);
  if (!kFishWater.Contains(code)) {
    ShowAndWait(loop, 23, Message::kCastOnLand, true);
    spot.CastOk = false;
  }
  if (BobberCracks(loop, flight.Rock, code)) CrackBobber(loop);
}

// VGA retrieves on its single-page 640 x 480 screen; text on 80 x 25. The cast cursor's
// blinking may have left the pages swapped: the retrieve draws on page 0 and shows it, so
// every print must leave page 0 active too.
void SetUpFishingScreen(Loop& loop) {
  Shell& shell = loop.Shell;
  shell.Screen.DrawPage = 0;
  shell.Screen.OtherPage = 1;
  if (shell.Screen.DisplayMode == 0)
    shell.Pc.SetTextMode(kTextMode80);
  else if (shell.Screen.DisplayMode == kVga)
    OpenScreen(shell, kSceneScreen);
  else
    ClearScreen(shell);
  // The screen has just been cleared, so the old shadows no longer match it; DrawGauges fills them
  // again from the readings. Line out and drag must therefore be set before this function is
  // called.
  loop.Cast.Shown = GaugeShadows{};
  GaugeContext gauges{shell, loop.Catalog, loop.PlayerName, loop.HoleName, loop.Session};
  const GaugeReadings readings{loop.Cast.LineOut, 12, loop.Session.Rig.DragSetting, loop.Cast.EffectiveDrag, 0};
  DrawGauges(gauges, loop.Cast.Shown, readings);
}

// A cast that went as far as the line on the reel let it, and would have gone farther.
bool CutShortByLine(const Loop& loop) {
  Rig fullSpool = loop.Session.Rig;
  // 65535 is the most the 16-bit field holds, so this copy of the rig gives the limit the tackle
  // would have with ample line. If the real limit is 90 and this one 140, a cast of 90 was cut
  // short by the line and one of 70 was not.
  fullSpool.LineOnReel = 65535;
  const double limit = CastLimit(loop.Catalog, fullSpool, loop.Spot.SinkWeight);
  return loop.Spot.CastLimit < limit && loop.Spot.CastDistance >= loop.Spot.CastLimit;
}

void StartRetrieve(Loop& loop) {
  Shell& shell = loop.Shell;
  SpotState& spot = loop.Spot;
  CastState& cast = loop.Cast;
  // The clamp makes the roll fit a byte and keeps light rigs audible: a weight of 0.5 gives 32,
  // and 0.1 gives 6, raised to 10.
  NoiseRoll(shell, std::uint8_t(std::clamp(std::trunc(spot.SinkWeight * 64), 10.0, 255.0)));
  ShowAndWait(loop, 23, "Your cast went " + std::to_string(long(std::trunc(spot.CastDistance))) + " feet!", false,
              CutShortByLine(loop) ? CoachMoment::kCastCutShort : CoachMoment::kCastLanded);
  spot.DragInForce = loop.Session.Rig.DragSetting;
  cast.EffectiveDrag = spot.DragInForce;
  cast.LineOut = spot.CastDistance;
  spot.Momentum = 4;
  cast.ShownForce = cast.Force = 0;
  cast.LureShown = true;
  SetUpFishingScreen(loop);
  spot.Rig.Depth = 12;
  DrawCastSideView(loop.View, loop.Session.Rig, spot.CastDistance, spot.SinkWeight);
  if (loop.TextSide)
    StartTextSideView(*loop.TextSide, loop.Session.Rig, spot.CastDistance, spot.SinkWeight, spot.Stock);
  spot.RodDown = false;
  // A spot without fish is announced, but the cast is still retrieved as usual.
  if (spot.Stock == 0) ShowAndWait(loop, 22, Message::kActionTerminated, false, CoachMoment::kFishedOut);
  FishSlots& slots = loop.Visit.Slots;
  // The new screen shows no fish yet, so positions from the last cast are cleared. Fish slots
  // count from 1, and the stock may be larger than the number of slots.
  for (int slot = 1; slot <= std::min(spot.Stock, kFishSlots); ++slot) {
    slots[slot].ScreenX.Fill(0);
    slots[slot].ScreenY.Fill(0);
  }
  for (FishSlot& fish : slots) fish.State = 0;
  spot.RodBend = 1;
  cast.RodShown = shell.Screen.GraphicsActive != 0 && !loop.Visit.Context.Map.View.NightFishing &&
                  shell.Settings.ShowRodAfterCast == 1;
  // A finished retrieve leaves this flag set, and without clearing it the next Retrieve would end
  // before its first turn.
  spot.CastEnded = false;
}

// The fish that will take this bait, drawn once as the angler starts on the spot.
void AttractFish(Loop& loop) {
  GaugeContext gauges{loop.Shell, loop.Catalog, loop.PlayerName, loop.HoleName, loop.Session};
  RetrieveContext context = RetrieveContextOf(loop, gauges);
  ComputeAttractedSet(context);
}

void Retrieve(Loop& loop) {
  GaugeContext gauges{loop.Shell, loop.Catalog, loop.PlayerName, loop.HoleName, loop.Session};
  RetrieveContext context = RetrieveContextOf(loop, gauges);
  FightContext endings = FightContextOf(loop, context);
  FightTurns fight(endings);
  if (loop.Shell.Screen.GraphicsActive != 0) context.Side = &loop.View;
  if (loop.TextSide) context.TextSide = &*loop.TextSide;
  RigInWater& rig = loop.Spot.Rig;
  // The callback follows context.Side, which is set only on graphics screens; Leap tests for
  // graphics and daylight before it calls. It also refers to the local context, so it must be
  // taken out of the rig before this function returns, as the rig lives on in the Loop.
  rig.DrawLeap = [&context](int slot) { return DrawLeap(context, *context.Side, slot); };
  while (!loop.Spot.CastEnded) RetrieveTurn(context, fight);
  CoachStops(loop.Shell);
  rig.DrawLeap = nullptr;
}

// The bait may come off as the rig comes in; a spot without bait is given up.
void BaitOffAtTheEnd(Loop& loop) {
  Rig& rig = loop.Session.Rig;
  if (rig.RigBait != 0) {
    const BaitLureRecord* bait = RigBaitRecord(loop.Catalog, rig);
    const bool lure = rig.RigBait >= kFirstLureItem;
    // A lure comes off more easily than bait: a factor of 32 becomes 44.8, cut to 44, against a
    // draw from 256, about one cast in six. An item without a record gets 0, which no draw lies
    // below, so it stays on.
    const int steal = bait == nullptr ? 0 : lure ? int(std::trunc(bait->StealFactor * 1.4)) : bait->StealFactor;
    if (steal > loop.Shell.Rng.Random(256)) {
      if (lure) loop.Session.ItemsLost += 1;
      rig.RigBait = 0;
    }
  }
  // The bait may also have gone during the retrieve, and BaitStolen then picks the message.
  // Nothing is said when the spot is being left for another reason.
  if (rig.RigBait == 0 && !loop.Spot.LeaveSpot) {
    loop.Spot.LeaveSpot = true;
    ShowAndWait(loop, 23, loop.Spot.BaitStolen ? Message::kBaitStolen : Message::kBaitFellOff, true,
                CoachMoment::kRebait);
  }
}

bool TurnIsOver(const Loop& loop) {
  const HoleContext& context = loop.Visit.Context;
  const double left = loop.Session.TimeLeft;
  // Alone, the angler fishes until the time falls below zero. With several players each round is
  // worth 15 minutes: in round 3 of an 8-hour session the turn ends below 480 - 45 = 435, so 435.2
  // goes on and 434.9 is over.
  return left < 0 || (context.Players > 1 && std::trunc(left) < context.SessionHours * 60 - context.Round * 15);
}

void AskToCastAgain(Loop& loop) {
  Shell& shell = loop.Shell;
  ShowFishingMessage(shell, Message::kAskSameSpot, 24, 7);
  if (!AskYesNo(shell)) {
    loop.Spot.LeaveSpot = true;
    return;
  }
  if (shell.Screen.DisplayMode == kVga)
    OpenScreen(shell, kPlayScreen);  // back to the two pages of the hole view
  else
    ClearScreen(shell);
  HoleVisit& visit = loop.Visit;
  DrawGridView(visit.Context.Map.View, visit.Hole.Cells, visit.Column, visit.Row, visit.Context.Session.InBoat == 1);
}

// Runs after failed casts as well. The bait and the clock come first, because either can settle
// that the spot is left, and then the question is not asked.
void EndTheCast(Loop& loop) {
  loop.Shell.Pc.NoSound();
  BaitOffAtTheEnd(loop);
  if (TurnIsOver(loop)) loop.Spot.LeaveSpot = true;
  if (!loop.Spot.LeaveSpot) AskToCastAgain(loop);
}

void CastOnce(Loop& loop) {
  Shell& shell = loop.Shell;
  SpotState& spot = loop.Spot;
  if (shell.Screen.DisplayMode == 0) shell.Pc.SetTextMode(kTextMode40);
  // These fields belong to a single cast and start afresh; LeaveSpot is left alone, since it ends
  // the loop in FishingLoop.
  spot.CastOk = true;
  spot.LcrMode = kLcrOff;
  spot.Rig.HookedSlot = 0;
  spot.BaitStolen = false;
  spot.SinkWeight = CastWeight(loop.Catalog, loop.Session.Rig);
  Tangle(loop);
  // A target in the angler's own cell never flies: it hooks the angler, whether or not the line
  // tangled first.
  if (loop.TargetColumn == loop.Visit.Column && loop.TargetRow == loop.Visit.Row)
    HookYourself(loop);
  else if (spot.CastOk)
    FlyTheRig(loop);
  if (spot.CastOk) {
    StartRetrieve(loop);
    Retrieve(loop);
  }
  EndTheCast(loop);
}

}  // namespace

void FishingLoop(HoleVisit& visit, int targetColumn, int targetRow) {
  HoleContext& context = visit.Context;
  Shell& shell = context.Map.View.Shell;
  Loop loop{visit,
            shell,
            context.Map.View.Catalog,
            context.Session,
            context.Character,
            context.Character.Name.Str(),
            visit.Hole.Name.Str(),
            {},
            {},
            {},
            {},
            {},
            0,
            0,
            {},
            {},
            {},
            targetColumn,
            targetRow};
  SpotState& spot = loop.Spot;
  spot.Angler = {10.0 * visit.Column - 5, 10.0 * visit.Row - 5};
  spot.Stock = visit.Stock;
  FindWaterLine(loop);
  OpenSideView(loop);
  spot.Rig.WaterBottomY = loop.BottomY;
  // The attracted fish are drawn once, outside the loop, so casting again on the same spot does
  // not change which fish are interested.
  if (spot.Stock > 0) AttractFish(loop);
  while (!spot.LeaveSpot) CastOnce(loop);
  // The casts work on the SpotState's count, so it is copied back here. The character's record is
  // written only if the world's offset plus the hole number is an index the table has.
  visit.Stock = spot.Stock;
  const int index = context.Map.View.World.HoleStockBase + context.Map.Map.CurrentHole;
  if (Table<std::uint8_t, 1, 512>::Contains(index)) context.Character.HoleStock[index] = std::uint8_t(spot.Stock);
}

}  // namespace trollwick
