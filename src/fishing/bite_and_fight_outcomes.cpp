// The endings of nibbles and fights, each with its messages, waits and losses.
#include "fishing/bite_and_fight_outcomes.h"

#include <algorithm>
#include <cmath>

#include "characters/species_names.h"
#include "fishing/catch_evaluation.h"
#include "fishing/coach.h"
#include "fishing/retrieve_side_view.h"
#include "fishing/text_side_view.h"
#include "pictures/rod_picture.h"
#include "pictures/side_view.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/messages.h"

namespace trollwick {

namespace {

// Plays out the moments that settle a bite or a fight: the hook set, a thrown hook, a landing, a
// broken line, a snag, a rod dragged in. HookSet passes the nibbling slot to HookUp, which makes
// it HookedSlot; from then on HookedFishChecks, LandingCheck and LineBreakCheck watch that fish
// until one of them clears the slot. Lost tackle goes through LoseBait and LoseRig into the rig,
// the inventory and the session's counters, while CastEnded and LeaveSpot carry the result back to
// the retrieve. A slot is emptied only after the messages and pictures that still need its fish.
constexpr const char* kRodDownText = "Beware! Rod is set down!";

std::uint8_t Plus(std::uint8_t value, int more) { return std::uint8_t(std::clamp(value + more, 0, 255)); }

void Pause(Shell& shell, int milliseconds) { shell.Pc.Delay(milliseconds); }

// Printing the same text in colour 0 wipes it, so message and row have to match in both calls. The
// endings below use the same pair, often around WaitKey.
void ShowFor(Shell& shell, Message message, int row, int milliseconds) {
  ShowFishingMessage(shell, message, row, 7);
  Pause(shell, milliseconds);
  ShowFishingMessage(shell, message, row, 0);
}

int LineTestOf(const RetrieveContext& context) {
  const int entry = context.Session.Rig.RigLine - kFirstLineItem + 1;
  return LineTest::Contains(entry) ? context.Catalog.LineTest[entry] : 0;
}

const RodRecord* RodOf(const Catalog& catalog, int rod) {
  if (rod >= kFirstSpinningRod && RodTable::Contains(rod - kFirstSpinningRod + 1))
    return &catalog.RodTable[rod - kFirstSpinningRod + 1];
  if (rod >= kFirstCastingRod && RodTable::Contains(rod - kFirstCastingRod + 1))
    return &catalog.RodTable[rod - kFirstCastingRod + 1];
  return nullptr;
}

// Does no range check; test the slot with FishSlots::Contains before calling.
FishSlot& SlotFish(FightContext& context, int slot) { return context.Retrieve.Fish.Fish.Slots[slot]; }

// An unknown species gets a default record, so callers can read the result without a null test.
const SpeciesRecord& SpeciesOf(const RetrieveContext& context, int species) {
  static const SpeciesRecord kNone{};
  return species >= 1 && species <= kSpeciesCount ? context.Catalog.SpeciesTable[species] : kNone;
}

void LowerStock(SpotState& spot) {
  if (spot.Stock > 0) --spot.Stock;
}

// Even a full tally makes every fish able to get off, so none is landed without room.
bool TallyFull(const PlayerSession& session) { return session.CatchCount >= kMaxCatches; }

// Wipes the word only if it was drawn, but silences the speaker either way, since FeelBite leaves
// its tone running.
void EraseBite(FightContext& context) {
  Shell& shell = context.Retrieve.Shell;
  if (context.Fight.BiteShown) PrintAt(shell, 3, 25, 0, 0, "BITE");
  context.Fight.BiteShown = false;
  shell.Pc.NoSound();
}

// The side view shows the fish only on graphics displays in daylight, and only a fish
// whose images were made.
bool FishOnSideView(FightContext& context, int slot) {
  RetrieveContext& r = context.Retrieve;
  return r.Shell.Screen.GraphicsActive != 0 && !r.Fish.NightFishing &&
         r.Fish.Fish.Pictures.LoadedFishPictures[std::size_t(slot)];
}

// Built afresh for each use because the window's start follows LineOut, which changes during the
// fight.
SideView SideViewOf(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  return SideView{r.Shell,           r.Catalog, r.Fish.Fish.Pictures,
                  r.Fish.Fish.Slots, r.Profile, ViewWindowStart(int(r.Cast.LineOut))};
}

void TakeFishOffView(FightContext& context, int slot) {
  if (context.Retrieve.TextSide != nullptr) TextFishGone(*context.Retrieve.TextSide, slot);
  if (!FishOnSideView(context, slot)) return;
  SideView view = SideViewOf(context);
  EraseFish(view, slot, context.SurfaceY);
}

// A landed fish swims off across the view: to the far window's edge, or the near one's
// while the depth finder shows the far water.
void SwimOff(FightContext& context, int slot) {
  RetrieveContext& r = context.Retrieve;
  if (r.Shell.Screen.GraphicsActive == 0 || r.Fish.NightFishing || r.Fish.Fish.Slots[slot].Species <= 1) return;
  int rightLimit = r.Spot.LcrMode != kLcrOff ? 127 : 255;
  // On a screen 640 wide the limit of 127 becomes 254, and 255 becomes 510.
  if (r.Shell.Pc.MaxX() + 1 > 600) rightLimit *= 2;
  SideView view = SideViewOf(context);
  FishSwimsOff(view, slot, context.SurfaceY, context.BottomY, rightLimit);
}

// The item refers to the rig's own byte, so clearing it takes the part off the rig. The loss is
// counted even when the inventory count was already 0 and stays there.
void TakeFromRig(FightContext& context, std::uint8_t& item) {
  if (item == 0) return;
  std::uint8_t& count = context.Character.Inventory[item];
  if (count > 0) --count;
  item = 0;
  context.Retrieve.Session.ItemsLost = Plus(context.Retrieve.Session.ItemsLost, 1);
}

void LoseLine(PlayerSession& session, int feet) {
  feet = std::min<int>(feet, session.Rig.LineOnReel);
  session.Rig.LineOnReel = std::uint16_t(session.Rig.LineOnReel - feet);
  session.LineLostFeet = std::uint16_t(std::min(65535, session.LineLostFeet + feet));
}

double HookChance(FightContext& context, const FishSlot& fish) {
  if (fish.Species == kSnagSpecies) return 1;
  const RetrieveContext& r = context.Retrieve;
  const int column = PrefColumn(r.Catalog, r.Session.Rig.RigBait);
  const bool known = SpeciesPref::Contains(fish.Species) && Table<PrefRecord, 1, kPrefColumns>::Contains(column);
  const int factor = known ? r.Catalog.SpeciesPref[fish.Species][column].PrefByte1 : 0;
  const RodRecord* rod = RodOf(r.Catalog, r.Session.Rig.RigRod);
  // A factor of 80, a hook set power of 90 and a drag setting of 50 give 80 * 90 * 90 * 0.000001,
  // about 0.65. A setting of 0 still leaves 80 in the last factor, so loose drag costs a fifth at
  // that point. Without a rod the chance is 0.
  return factor * (rod ? rod->HookSetPower : 0) * (100 - (100 - r.Session.Rig.DragSetting) * 0.2) * 0.000001;
}

bool BreaksOff(FightContext& context, const FishSlot& fish) {
  RetrieveContext& r = context.Retrieve;
  // Anything in RigMisc rules out a break at the hook set, and no draw is made then.
  if (r.Session.Rig.RigMisc != 0 || fish.Species == kSnagSpecies || fish.Species == kTurtleSpecies) return false;
  const int test = LineTestOf(r);
  // A BreakOff() of 8 gives 8 percent on 10 test line and 20 percent on 4 test. With a line test
  // of 0 the huge value beats every roll.
  return r.Shell.Rng.Random(100) < (test > 0 ? SpeciesOf(r, fish.Species).BreakOff() * 10.0 / test : 1e9);
}

// A failed hook set leaves the bait on and the cast running; this ending costs the bait and sets
// both CastEnded and LeaveSpot.
void BreakOff(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  r.Session.FishGotAway = Plus(r.Session.FishGotAway, 1);
  LoseBait(r.Shell, context.Character, r.Session);
  ShowFishingMessage(r.Shell, Message::kLineBroke, 23, 7);
  WinnerSignal(r.Shell);
  CoachSays(r.Shell, CoachMoment::kBrokeAtHookSet);
  WaitKey(r.Shell);
  CoachStops(r.Shell);
  ShowFishingMessage(r.Shell, Message::kLineBroke, 23, 0);
  r.Spot.CastEnded = true;
  r.Spot.LeaveSpot = true;
}

void CheckDrag(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  const int reel = r.Session.Rig.RigReel - kFirstReelItem + 1;
  const int fail = ReelTable::Contains(reel) ? r.Catalog.ReelTable[reel].FailChance : 0;
  // Rolled anew at each hook-up and kept for the fight, so that LineBreakCheck can pass it on when
  // the coach's words are chosen.
  context.Fight.DragStuck = fail > r.Shell.Rng.Random(100);
  if (context.Fight.DragStuck) {
    ShowFishingMessage(r.Shell, Message::kDragStuck, 23, 7);
    ErrorBeep(r.Shell);
    Pause(r.Shell, 1000);
    ShowFishingMessage(r.Shell, Message::kDragStuck, 23, 0);
  }
}

void HookUp(FightContext& context, int slot) {
  RetrieveContext& r = context.Retrieve;
  FightState& fight = context.Fight;
  FishSlot& fish = SlotFish(context, slot);
  const bool snag = fish.Species == kSnagSpecies;
  if (!snag) {
    ShowFishingMessage(r.Shell, Message::kHookSet, 22, 7);
    CoachSays(r.Shell, CoachMoment::kFishOn);
  }
  CheckDrag(context);
  FlushKeys(r.Shell);
  fight.HookTime = r.Session.TimeLeft;
  fight.FruitlessTurns = 0;
  r.Spot.Rig.HookedSlot = slot;
  // The fish starts from rest, and HookedFishChecks builds its speed up while stamina lasts.
  fish.Speed = 0;
  RandomSource& rng = r.Shell.Rng;
  if (fish.Species == kTurtleSpecies) {
    fish.Weight = 1 + 5 * rng.RandomReal();
    fight.CanGetOff = false;
  } else if (snag) {
    // A snag is settled at once and not fought, so no slot may stay hooked when Snag runs.
    r.Spot.Rig.HookedSlot = 0;
    Snag(context);
    r.Spot.CastEnded = true;
  } else {
    const SpeciesRecord& species = SpeciesOf(r, fish.Species);
    // Weight 4 with stamina bounds of 2 and 3 and a draw of 0.5 gives 4 * 5 * 2.5 = 50. FightTurn
    // wears this down, and the fish cannot be landed before it is gone.
    r.Spot.Rig.Stamina = fish.Weight * 5 *
                         (species.LeastStamina() + rng.RandomReal() * (species.MostStamina() - species.LeastStamina()));
    // Decided once for the whole fight. A swallowed hook cannot be thrown, and no draw is made for
    // it, but a full tally overrides that.
    fight.CanGetOff = (!fight.Swallowed && species.CanThrowHook() > rng.Random(104)) || TallyFull(r.Session);
  }
  Pause(r.Shell, 1000);
  if (!snag) ShowFishingMessage(r.Shell, Message::kHookSet, 22, 0);
  LowerStock(r.Spot);
  if (!fight.Swallowed && !snag) r.Session.HookSetsMade = Plus(r.Session.HookSetsMade, 1);
  // With the fish at speed 0, this opening pressure lets the handle gain line until the fish has
  // picked up speed.
  fight.Pressure = 10;
  if (snag) RemoveFish(r.Fish, slot);
}

// Reprints the text one letter longer each time, which looks like typing. Empty text prints
// nothing and takes no time.
void TypeOut(Shell& shell, const std::string& text, int row, int perLetter) {
  for (std::size_t i = 1; i <= text.size(); ++i) {
    PrintAt(shell, 1, row, 7, 0, text.substr(0, i));
    Pause(shell, perLetter);
  }
}

void TellWhatHeWas(FightContext& context, const FishSlot& fish) {
  Shell& shell = context.Retrieve.Shell;
  ShowFishingMessage(shell, Message::kFishBrokeTheLine, 22, 0);
  ShowFishingMessage(shell, Message::kAskWhatHeWas, 23, 0);
  const std::string name(ShownSpeciesName(context.Retrieve.Catalog.SpeciesTable, context.Character, fish.Species));
  const std::string length = "He was about " + std::to_string(long(std::trunc(fish.Length))) + " inches long!";
  TypeOut(shell, "He was a ...", 22, 200);
  // The wait grows with the fish: weight 10 gives 2500 milliseconds here and 3200 before the
  // length is told.
  Pause(shell, int(150 * fish.Weight) + 1000);
  TypeOut(shell, name, 23, 250);
  Pause(shell, int(200 * fish.Weight) + 1200);
  TypeOut(shell, length, 24, 300);
  WaitKey(shell);
  PrintAt(shell, 1, 22, 0, 0, "He was a ...");
  PrintAt(shell, 1, 23, 0, 0, name);
  PrintAt(shell, 1, 24, 0, 0, length);
}

void LandTurtle(FightContext& context, const std::string& fightLine) {
  RetrieveContext& r = context.Retrieve;
  Shell& shell = r.Shell;
  ShowFishingMessage(shell, Message::kNotAFish, 24, 7);
  WaitKey(shell);
  ShowFishingMessage(shell, Message::kNotAFish, 24, 0);
  ShowFishingMessage(shell, Message::kLanded, 22, 0);
  PrintAt(shell, 1, 23, 0, 0, fightLine);
  ShowFishingMessage(shell, Message::kStinkpotTurtle, 22, 7);
  // Counted here because LandingCheck returns after a turtle without calling EvaluateCatch.
  context.Character.FishCaught[kTurtleSpecies] = std::uint16_t(context.Character.FishCaught[kTurtleSpecies] + 1);
  ShowFishingMessage(shell, Message::kCutInDisgust, 23, 7);
  LoseBait(shell, context.Character, r.Session);
  WaitKey(shell);
  ShowFishingMessage(shell, Message::kStinkpotTurtle, 22, 0);
  ShowFishingMessage(shell, Message::kCutInDisgust, 23, 0);
  r.Spot.CastEnded = true;
  r.Spot.LeaveSpot = true;
}

void SwallowedHook(FightContext& context) {
  Shell& shell = context.Retrieve.Shell;
  ShowFishingMessage(shell, Message::kSwallowedTheHook, 22, 7);
  ErrorBeep(shell);
  ShowFishingMessage(shell, Message::kCutTheLine, 23, 7);
  WaitKey(shell);
  ShowFishingMessage(shell, Message::kSwallowedTheHook, 22, 0);
  ShowFishingMessage(shell, Message::kCutTheLine, 23, 0);
  // This also clears RigBait, so the BaitAfterLanding that follows in LandingCheck finds nothing
  // to do.
  LoseBait(shell, context.Character, context.Retrieve.Session);
}

void BaitAfterLanding(FightContext& context, const FishSlot& fish) {
  RetrieveContext& r = context.Retrieve;
  Rig& rig = r.Session.Rig;
  if (rig.RigBait == 0 || rig.RigBait > kLastBaitItem) return;
  const bool known =
      SpeciesBait::Contains(fish.Species) && Table<SpeciesBaitRecord, 1, kBaitColumns>::Contains(rig.RigBait);
  const int steal = known ? r.Catalog.SpeciesBait[fish.Species][rig.RigBait].SpeciesBaitByte0 : 0;
  // The roll is out of 64, where TakeBait rolls out of 100, so the same bait goes more easily
  // here: a value of 32 takes it about half the time instead of a third, and 64 or more takes it
  // for certain.
  if (steal > r.Shell.Rng.Random(64)) {
    rig.RigBait = 0;
  } else {
    ShowFishingMessage(r.Shell, Message::kBaitStillOn, 22, 7);
    WaitKey(r.Shell);
    ShowFishingMessage(r.Shell, Message::kBaitStillOn, 22, 0);
  }
}

}  // namespace

// 60 gives "1 minute, 0 seconds!" and 135 gives "2 minutes, 15 seconds!". The caller holds the
// time at 0 or above.
std::string FightLengthText(int seconds) {
  const int m = seconds / 60;
  const int s = seconds % 60;
  return "The fight lasted " + std::to_string(m) + " minute" + (m == 1 ? "" : "s") + ", " + std::to_string(s) +
         " seconds!";
}

void LoseRig(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  Shell& shell = r.Shell;
  PlayerSession& session = r.Session;
  const int t = int(std::trunc(r.Cast.LineOut));
  LoseBait(shell, context.Character, session);
  // Chosen before RigWeight is cleared below, and kept so that the same text can be wiped after
  // the key.
  const Message lost = session.Rig.RigWeight > 0 ? Message::kLostHookLineAndSinker : Message::kLostTheRig;
  ShowFishingMessage(shell, lost, 24, 7);
  ErrorBeep(shell);
  WaitKey(shell);
  ShowFishingMessage(shell, lost, 24, 0);
  session.Rig.RigWeight = 0;
  TakeFromRig(context, session.Rig.RigBobber);
  TakeFromRig(context, session.Rig.RigMisc);
  // On top of the few feet LoseBait took, half the time more line goes, up to about the length
  // that was out. LoseLine holds it to what the reel still has.
  if (shell.Rng.RandomReal() < 0.5) LoseLine(session, 1 + shell.Rng.Random(std::max(t, 0)));
}

void SnagOutcome(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  Shell& shell = r.Shell;
  const int test = LineTestOf(r);
  // The second roll is made only when the first fails. On 10 test line the chances are 0.15 and
  // then 0.1 of the rest, 0.235 in all; with a line test of 0 the first is certain.
  const bool breaks = shell.Rng.RandomReal() < (test > 0 ? 1.5 / test : 1) || shell.Rng.RandomReal() < 0.1;
  if (breaks) {
    ShowFishingMessage(shell, Message::kLineBroke, 23, 7);
    ErrorBeep(shell);
    CoachSays(shell, CoachMoment::kSnagBroke);
    Pause(shell, 2000);
    CoachStops(shell);
    ShowFishingMessage(shell, Message::kLineBroke, 23, 0);
    if (shell.Rng.RandomReal() < 0.5)
      LoseRig(context);
    else
      LoseBait(shell, context.Character, r.Session);
    return;
  }
  ShowFishingMessage(shell, Message::kCameFree, 23, 7);
  Rig& rig = r.Session.Rig;
  if (shell.Rng.RandomReal() < 0.5 && rig.RigBait != 0) {
    const BaitLureRecord* record =
        rig.RigBait > kLastBaitItem
            ? (LureTable::Contains(rig.RigBait - kLastBaitItem) ? &r.Catalog.LureTable[rig.RigBait - kLastBaitItem]
                                                                : nullptr)
            : (BaitTable::Contains(rig.RigBait) ? &r.Catalog.BaitTable[rig.RigBait] : nullptr);
    // Reached at even odds, and only with something on the hook. A StealFactor of 47 or more then
    // loses it for certain, while an item without a record stays on.
    if ((record ? record->StealFactor : 0) > shell.Rng.Random(47)) {
      ShowFishingMessage(shell, Message::kLostTheBait, 24, 7);
      if (rig.RigBait > kLastBaitItem) r.Session.ItemsLost = Plus(r.Session.ItemsLost, 1);
      ErrorBeep(shell);
      rig.RigBait = 0;
      WaitKey(shell);
      ShowFishingMessage(shell, Message::kLostTheBait, 24, 0);
    }
  }
  ShowFishingMessage(shell, Message::kCameFree, 23, 0);
}

void Snag(FightContext& context) {
  Shell& shell = context.Retrieve.Shell;
  std::string cursing;
  // Builds 6 to 22 characters from codes 33 to 42, the signs from ! to *. One draw sets the length
  // and each character takes one more.
  for (int n = 6 + shell.Rng.Random(17); n > 0; --n) cursing += char(33 + shell.Rng.Random(10));
  cursing += " a snag!";
  PrintAt(shell, 1, 22, 7, 0, cursing);
  RandomTone(shell, 600, 100, 600);
  Pause(shell, 1000);
  PrintAt(shell, 1, 22, 0, 0, cursing);
  SnagOutcome(context);
}

void HookSet(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  FightState& fight = context.Fight;
  Shell& shell = r.Shell;
  if (r.Spot.RodDown) PrintAt(shell, 2, 7, 0, 0, kRodDownText);
  r.Spot.RodDown = false;
  // The rod goes to its full bend, where the line shows 72 percent of the true force.
  r.Spot.RodBend = 8;
  r.Session.HookSetTries = std::int16_t(std::min(32767, r.Session.HookSetTries + 1));
  const int slot = fight.NibbleSlot;
  // Reached when the key is pressed with no nibble under way; the try has been counted all the
  // same.
  if (!FishSlots::Contains(slot) || SlotFish(context, slot).Species == 0) {
    fight.NibbleSlot = 0;
    ShowFor(shell, Message::kNothingOnTheLine, 22, 2000);
    return;
  }
  FishSlot& fish = SlotFish(context, slot);
  EraseBite(context);
  CoachStops(shell);
  // A fish hooked near the surface may splash: weight 3 gives 60, and the value is held between 10
  // and 250.
  if (r.Spot.Rig.Depth < 12 && shell.Rng.RandomReal() < 0.5)
    NoiseRoll(shell, std::uint8_t(std::clamp(std::trunc(fish.Weight * 20), 10.0, 250.0)));
  fight.NibbleSlot = 0;
  // A fish that has stolen the bait cannot be hooked, so this test has to come before the hook
  // chance is rolled.
  if (r.Session.Rig.RigBait == 0) {
    ShowFor(shell, Message::kRigFeelsLight, 22, 2000);
    return;
  }
  // The draw comes first, so it is used up even for a swallowed hook, which cannot fail here. A
  // snag has a chance of 1 and cannot fail either.
  if (shell.Rng.RandomReal() > HookChance(context, fish) && !fight.Swallowed) {
    r.Cast.Force = 0;
    ShowFor(shell, Message::kHookSetFailed, 22, 2000);
    return;
  }
  if (BreaksOff(context, fish)) {
    BreakOff(context);
    return;
  }
  HookUp(context, slot);
}

void HookedFishChecks(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  const int slot = r.Spot.Rig.HookedSlot;
  if (!FishSlots::Contains(slot) || SlotFish(context, slot).Species == 0) return;
  FishSlot& fish = SlotFish(context, slot);
  const SpeciesRecord& species = SpeciesOf(r, fish.Species);
  // Each call adds half the acceleration plus 1, so 4 adds 3, up to MaxRiseSpeed(). A beaten fish
  // gets nothing, which leaves BeatenFishGivesIn free to slow it.
  if (r.Spot.Rig.Stamina > 0)
    fish.Speed = std::int16_t(std::min(fish.Speed + species.RiseAcceleration() / 2 + 1, species.MaxRiseSpeed()));
  if (!context.Fight.CanGetOff) return;
  RandomSource& rng = r.Shell.Rng;
  const int off = species.ThrowsHook();
  // Three chances, each tried only if the one before failed. An off value of 25 wins the first
  // about once in 100 calls, and status 3 adds a 1 in 20 chance. The last applies close in, inside
  // a limit drawn between 4 and 13 feet; there a full tally needs no further luck, so under 4 feet
  // such a fish is certain to go.
  const bool getsOff = off > rng.Random(2500) || (r.Session.Status == 3 && off > rng.Random(500)) ||
                       (4 + rng.Random(10) > r.Cast.LineOut && (off > rng.Random(3000) || TallyFull(r.Session)));
  if (!getsOff) return;
  Shell& shell = r.Shell;
  // The fish's water patch would cover the lure, which is put by exclusive-or.
  const bool lifted = r.Side != nullptr && FishOnSideView(context, slot);
  if (lifted) TakeRigOff(r, *r.Side);
  TakeFishOffView(context, slot);
  if (lifted) PutRigBack(r, *r.Side);
  ShowFishingMessage(shell, Message::kGotOff, 22, 7);
  CoachSays(shell, GotOffMoment(r.Session.Status, r.Cast.LineOut));
  RumbleDown(shell, std::clamp(int(std::trunc((fish.Weight + r.Cast.Force) * 10)), 1, 255));
  Pause(shell, 1000);
  if (r.Session.HookSetsMade > 0) --r.Session.HookSetsMade;  // a swallowed hook was never counted
  FlushKeys(shell);
  WaitKey(shell);
  CoachStops(shell);
  ShowFishingMessage(shell, Message::kGotOff, 22, 0);
  // The fish variable refers into this slot, so its weight had to be read for the rumble before
  // the slot is emptied.
  RemoveFish(r.Fish, slot);
  LowerStock(r.Spot);
  r.Session.FishGotAway = Plus(r.Session.FishGotAway, 1);
  r.Cast.Force = 0;
  r.Cast.ShownForce = 0;
  r.Spot.Rig.HookedSlot = 0;
}

namespace {

// A heavy fish on a rod set down takes the rod, reel and line with it.
void RodPulledIn(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  Shell& shell = r.Shell;
  if (r.Side != nullptr) EraseRod(r, *r.Side);
  if (r.TextSide != nullptr) TextRodGone(*r.TextSide);
  PrintAt(shell, 2, 7, 0, 0, kRodDownText);
  PrintAt(shell, 10, 7, 15, 0, "SUDDENLY...");
  Pause(shell, 1000);
  // NibbleSlot must still name the fish here, so NibbleTimeout may clear it only after this method
  // returns.
  const double weight = SlotFish(context, context.Fight.NibbleSlot).Weight;
  RodIntoWater(shell, r.Catalog, r.Session.Rig.RigRod, r.Spot.RodBend, context.SurfaceY, std::trunc(weight));
  shell.Pc.NoSound();
  NoiseRoll(shell, 200);
  PrintAt(shell, 10, 7, 0, 0, "SUDDENLY...");
  ShowFishingMessage(shell, Message::kRodPulledIn, 22, 7);
  CoachSays(shell, CoachMoment::kRodPulledIn);
  FlushKeys(shell);
  WaitKey(shell);
  CoachStops(shell);
  ShowFishingMessage(shell, Message::kRodPulledIn, 22, 0);
  // LoseRig takes its feet from the reel first, and only the rest is added below. Adding the whole
  // reel before this call would count those feet twice.
  LoseRig(context);
  Rig& rig = r.Session.Rig;
  r.Session.LineLostFeet = std::uint16_t(std::min(65535, r.Session.LineLostFeet + rig.LineOnReel));
  rig.RigRod = rig.RigReel = rig.RigLine = 0;
  rig.LineOnReel = 0;
  // Two items for the rod and the reel; the line is counted in feet above.
  r.Session.ItemsLost = Plus(r.Session.ItemsLost, 2);
  r.Spot.CastEnded = true;
  r.Spot.LeaveSpot = true;
}

}  // namespace

void NibbleTimeout(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  FightState& fight = context.Fight;
  if (fight.NibbleSlot == 0 || !(r.Session.TimeLeft < fight.NibbleEnd)) return;
  if (FishSlots::Contains(fight.NibbleSlot)) {
    const double weight = SlotFish(context, fight.NibbleSlot).Weight;
    const RodRecord* rod = RodOf(r.Catalog, r.Session.Rig.RigRod);
    const int length = rod ? rod->Length : 0;
    // Weight 6 on a rod of length 72 passes, as 96 is more than 72, and then has a 6 in 72 chance,
    // one in twelve. The first test also keeps a missing rod, with length 0, out of the division.
    if (length > 0 && weight * 16 > length && r.Spot.RodDown && r.Shell.Rng.RandomReal() < weight / length)
      RodPulledIn(context);
  }
  if (FishSlots::Contains(fight.NibbleSlot)) SlotFish(context, fight.NibbleSlot).State = kWandering;
  r.Cast.Force = 0;
  EraseBite(context);
  fight.NibbleSlot = 0;
}

void LandingCheck(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  const int slot = r.Spot.Rig.HookedSlot;
  // The fish must be both beaten and less than a foot away. One brought in with stamina left stays
  // hooked and fights on.
  if (slot == 0 || r.Spot.Rig.Stamina > 0 || !(r.Cast.LineOut < 1) || !FishSlots::Contains(slot)) return;
  Shell& shell = r.Shell;
  // A copy, so the steps below see the fish as it was landed, whatever becomes of its slot.
  const FishSlot fish = SlotFish(context, slot);
  CoachStops(shell);
  ShowFishingMessage(shell, Message::kLanded, 22, 7);
  FlushKeys(shell);
  // TimeLeft runs down in minutes: hooked at 58.5 and landed at 56.25 makes 2.25 minutes, or 135
  // seconds.
  const std::string fightLine =
      FightLengthText(std::max(0, int(std::trunc((context.Fight.HookTime - r.Session.TimeLeft) * 60))));
  PrintAt(shell, 1, 23, 7, 0, fightLine);
  r.Spot.Rig.HookedSlot = 0;
  if (fish.Species == kTurtleSpecies) {
    LandTurtle(context, fightLine);
    RemoveFish(r.Fish, slot);
    return;
  }
  PrintAt(shell, 10, 25, 0, 0, std::string(r.Hole.Name));
  TakeFishOffView(context, slot);
  CatchContext catchContext{r.Fish.Fish,         context.Character,   r.Session, context.Rules,
                            context.CurrentHole, r.Fish.NightFishing, fightLine};
  // Given the slot and not the copy, so it has to run while the slot is filled. The same goes for
  // SwimOff, and RemoveFish therefore comes last.
  EvaluateCatch(catchContext, slot, context.SurfaceY);
  r.Spot.CastEnded = true;
  if (context.Fight.Swallowed) {
    r.Spot.LeaveSpot = true;
    SwallowedHook(context);
  }
  SwimOff(context, slot);
  BaitAfterLanding(context, fish);
  RemoveFish(r.Fish, slot);
}

void LineBreakCheck(FightContext& context) {
  RetrieveContext& r = context.Retrieve;
  const int slot = r.Spot.Rig.HookedSlot;
  // The rod matters here: a force of 10 shows as 10 at bend 1 and breaks 8 test line, but as 7.2
  // at bend 8, and the line holds. With a line test of 0 any shown force breaks it.
  if (slot == 0 || r.Spot.CastEnded || !(LineTestOf(r) < r.Cast.ShownForce) || !FishSlots::Contains(slot)) return;
  Shell& shell = r.Shell;
  const FishSlot fish = SlotFish(context, slot);
  ShowFishingMessage(shell, Message::kFishBrokeTheLine, 22, 7);
  CoachSays(shell, LineBrokeMoment(context.Fight.DragStuck, r.Session.Rig.LineOnReel, r.Cast.LineOut));
  WinnerSignal(shell);
  if (fish.Species != kSnagSpecies && fish.Species != kTurtleSpecies) {
    ShowFishingMessage(shell, Message::kAskWhatHeWas, 23, 7);
    const bool tell = AskYesNo(shell);
    CoachStops(shell);
    if (tell) TellWhatHeWas(context, fish);
  }
  // Covers the path that skipped the question and with it the CoachStops above.
  CoachStops(shell);
  ShowFishingMessage(shell, Message::kFishBrokeTheLine, 22, 0);
  ShowFishingMessage(shell, Message::kAskWhatHeWas, 23, 0);
  r.Session.FishGotAway = Plus(r.Session.FishGotAway, 1);
  // LoseRig calls LoseBait itself, so the bait and a few feet of line go either way; the roll
  // decides whether the rest of the rig follows.
  if (shell.Rng.RandomReal() < 0.5)
    LoseBait(shell, context.Character, r.Session);
  else
    LoseRig(context);
  RemoveFish(r.Fish, slot);
  r.Spot.Rig.HookedSlot = 0;
  LowerStock(r.Spot);
  r.Spot.CastEnded = true;
  r.Spot.LeaveSpot = true;
}

// The key has two meanings: with a fish on it adds pressure, otherwise it tries the hook, even
// when nothing is felt.
void FightTurns::SpaceKey() {
  if (context_.Retrieve.Spot.Rig.HookedSlot != 0)
    PullHarder(context_.Retrieve, context_.Fight);
  else
    HookSet(context_);
}

// Only one side runs per call, so no second fish can bite during a fight. While a nibble is under
// way BiteEvent returns at once.
void FightTurns::FishAtTheRig() {
  if (context_.Retrieve.Spot.Rig.HookedSlot != 0)
    HookedFishChecks(context_);
  else
    BiteEvent(context_.Retrieve, context_.Fight);
}

}  // namespace trollwick
