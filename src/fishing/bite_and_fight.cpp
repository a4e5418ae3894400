// Bites and fights: the chances and their draws come in the order the game has always
// made them, so a seeded game replays exactly.
#include "fishing/bite_and_fight.h"

#include <algorithm>
#include <cmath>

#include "characters/inventory.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Settles, turn by turn, whether a fish takes the rig and how a hooked one pulls.
// ComputeAttractedSet rolls each slot's taste for the bait up front and BiteEvent later tests that
// set, so it has to be filled before a bite can come. A bite leaves its slot and end time in the
// FightState; once HookUp has filled HookedSlot, FightTurn and ReelAgainstFish work on that fish.
// Both weigh its speed against the angler's pressure: the faster side gains line.
constexpr int kSlotTries = 200;
constexpr int kPatientTurns = 60;     // a minute of fruitless reeling before a beaten fish gives in
constexpr int kOrdinarySpecies = 31;  // species above it borrow the values of one of these

const SpeciesRecord* SpeciesOf(const Catalog& catalog, int species) {
  return species >= 1 && species <= kSpeciesCount ? &catalog.SpeciesTable[species] : nullptr;
}

const BaitLureRecord* BaitOrLure(const Catalog& catalog, int item) {
  if (BaitTable::Contains(item)) return &catalog.BaitTable[item];
  if (item > kLastBaitItem && LureTable::Contains(item - kLastBaitItem))
    return &catalog.LureTable[item - kLastBaitItem];
  return nullptr;
}

const RodRecord* RodOf(const Catalog& catalog, int rod) {
  if (rod >= kFirstSpinningRod && RodTable::Contains(rod - kFirstSpinningRod + 1))
    return &catalog.RodTable[rod - kFirstSpinningRod + 1];
  if (rod >= kFirstCastingRod && RodTable::Contains(rod - kFirstCastingRod + 1))
    return &catalog.RodTable[rod - kFirstCastingRod + 1];
  return nullptr;
}

int LineTestOf(const Catalog& catalog, int line) {
  const int entry = line - kFirstLineItem + 1;
  return LineTest::Contains(entry) ? catalog.LineTest[entry] : 0;
}

std::uint8_t AddCapped(std::uint8_t value, int more) { return std::uint8_t(std::min(255, value + more)); }

bool LureOn(const Rig& rig) { return rig.RigBait > kLastBaitItem; }

// Slot s's fish, if the hole has one there.
bool SlotHoldsFish(const RetrieveContext& context, int slot) {
  return FishSlots::Contains(slot) && context.Fish.Fish.Slots[slot].Species != 0;
}

// Draws slots blindly until one holds a fish, so each fish left is equally likely. An empty hole
// uses up all the tries and gives 0, which BiteEvent takes as no bite.
int PickBitingSlot(RetrieveContext& context) {
  for (int tries = 0; tries < kSlotTries; ++tries) {
    const int slot = 1 + context.Shell.Rng.Random(kFishSlots);
    if (SlotHoldsFish(context, slot)) return slot;
  }
  return 0;
}

// The sideways distance is the sum of both axes, not a straight line: 6 and 3 make 9 and pass, 6
// and 4 make 10 and fail.
bool CloseToRig(const FishSlot& fish, const RigInWater& rig) {
  return std::fabs(fish.X - rig.X) + std::fabs(fish.Y - rig.Y) < 10 && std::fabs(fish.Depth - rig.Depth) < 20;
}

// A bait may be stolen, or swallowed so the fish holds on; returns how long it holds.
double TakeBait(RetrieveContext& context, FightState& fight, const FishSlot& fish, double hold) {
  Rig& rig = context.Session.Rig;
  context.Spot.BaitStolen = false;
  const int bait = rig.RigBait;
  const bool known = SpeciesBait::Contains(fish.Species) && context.Catalog.SpeciesBait[fish.Species].Contains(bait);
  const SpeciesBaitRecord record = known ? context.Catalog.SpeciesBait[fish.Species][bait] : SpeciesBaitRecord{};
  RandomSource& rng = context.Shell.Rng;
  // The swallow roll is made only when the bait was not stolen. After a theft the hold already
  // drawn stands, and the bite can still be felt over an empty hook.
  if (record.SpeciesBaitByte0 > rng.Random(100)) {
    context.Spot.BaitStolen = true;
    rig.RigBait = 0;  // silently: the angler learns of it at the hook set or the end of the cast
  } else if (record.SpeciesBaitByte1 > rng.Random(100)) {
    hold = 255;
    fight.Swallowed = true;
  } else {
    fight.Swallowed = false;
  }
  return hold;
}

void ShowBite(Shell& shell) {
  const int colour = shell.Screen.GraphicsActive != 0 ? 15 : 143;
  PrintAt(shell, 3, 25, colour, 0, "BITE");
}

// Whether the angler feels the nibble; when he does the fish tugs at the line.
void FeelBite(RetrieveContext& context, FightState& fight, const FishSlot& fish, const SpeciesRecord& borrowed) {
  const Rig& rig = context.Session.Rig;
  const RodRecord* rod = RodOf(context.Catalog, rig.RigRod);
  const int test = LineTestOf(context.Catalog, rig.RigLine);
  // A cover count of 10 and a BiteShow of 50 give 40; on 8 test line that becomes 40 * 10 / 8 =
  // 50, an even chance. Heavier line dulls the feel, and without a rod or line it is 0.
  double feel = (90 - context.Spot.CoverCount) * (rod ? rod->BiteShow : 0) * 0.01;
  if (rig.RigBobber == kKeenBobber) feel *= 1.3;
  feel = test > 0 ? feel * 10 / test : 0;
  RandomSource& rng = context.Shell.Rng;
  if (!(rng.Random(100) < feel)) return;
  const double tug = borrowed.Tug() * fish.Weight * 0.01 * (0.5 + 0.5 * rng.RandomReal());
  context.Cast.Force = tug;
  context.Spot.Rig.Depth += rng.RandomReal() * tug * 4;
  // A harder tug sounds lower: 7 gives 1200, and the floor of 40 keeps the pitch above zero. The
  // tone runs on until EraseBite stops it.
  if (context.Shell.Settings.SoundOn != 0 && !context.Spot.RodDown)
    context.Shell.Pc.Sound(std::max(40, int(std::trunc((47 - tug) * 30))));
  ShowBite(context.Shell);
  fight.BiteShown = true;
}

void Nibble(RetrieveContext& context, FightState& fight, int slot, const SpeciesRecord& borrowed) {
  const FishSlot& fish = context.Fish.Fish.Slots[slot];
  fight.NibbleSlot = slot;
  // Drawn even when a swallowed bait then replaces it. A HoldTime of 60 and a draw of 0.5 give
  // 0.05 minutes, three seconds.
  double hold = context.Shell.Rng.RandomReal() * borrowed.HoldTime() / 600;
  if (!LureOn(context.Session.Rig)) hold = TakeBait(context, fight, fish, hold);
  fight.NibbleEnd = context.Session.TimeLeft - hold;
  FeelBite(context, fight, fish, borrowed);
}

}  // namespace

int PrefColumn(const Catalog& catalog, int item) {
  if (item >= 1 && item <= kLastBaitItem) return item;
  if (item > kLastBaitItem) return catalog.TackleCatalog.CategoryCount[1] + item - kLastBaitItem;
  return 0;
}

bool IsAttracted(RetrieveContext& context, int slot) {
  if (!SlotHoldsFish(context, slot)) return false;
  const Catalog& catalog = context.Catalog;
  const FishSlot& fish = context.Fish.Fish.Slots[slot];
  const int item = context.Session.Rig.RigBait;
  const int column = PrefColumn(catalog, item);
  const SpeciesRecord* species = SpeciesOf(catalog, fish.Species);
  if (species == nullptr || !Table<PrefRecord, 1, kPrefColumns>::Contains(column)) return false;
  const PrefRecord& pref = catalog.SpeciesPref[fish.Species][column];
  int p = pref.PrefAttraction;
  if (context.Fish.NightFishing) {
    // An attraction of 80 with a night activity of 50 becomes 40, and a bait or lure attraction of
    // 75 then makes it 30. An item without a record attracts nothing at night.
    p = species->NightActivity() * p / 100;
    const BaitLureRecord* record = BaitOrLure(catalog, item);
    p = int(std::trunc((record ? record->Attraction : 0) * p / 100.0));
  }
  // The roll stands first, so it is drawn even for a fish too short for the bait. Species above
  // kOrdinarySpecies skip the length test.
  return p > context.Shell.Rng.Random(100) && (pref.PrefByte2 < fish.Length || fish.Species > kOrdinarySpecies);
}

// The set is not redrawn when the bait goes, which is why BiteEvent also checks that RigBait is
// not 0.
void ComputeAttractedSet(RetrieveContext& context) {
  auto& set = context.Spot.Rig.AttractedSet;
  set.reset();
  for (int slot = 1; slot <= kFishSlots; ++slot) set.set(std::size_t(slot), IsAttracted(context, slot));
}

// RigBait decides which losses are counted, so it is cleared only after those tests. The feet lost
// are held to what the reel has, which keeps the unsigned LineOnReel from wrapping below zero.
void LoseBait(Shell& shell, Character& character, PlayerSession& session) {
  Rig& rig = session.Rig;
  if (rig.RigBait != 0 && NeedsHook(rig.RigBait)) {
    if (character.Inventory[kHookItem] > 0) --character.Inventory[kHookItem];  // never below none
    session.ItemsLost = AddCapped(session.ItemsLost, 1);
  }
  if (LureOn(rig))
    session.ItemsLost = AddCapped(session.ItemsLost, 1);
  else
    session.BaitLost = AddCapped(session.BaitLost, 1);
  rig.RigBait = 0;
  const int feet = std::min<int>(1 + shell.Rng.Random(5), rig.LineOnReel);
  session.LineLostFeet = std::uint16_t(std::min(65535, session.LineLostFeet + feet));
  rig.LineOnReel = std::uint16_t(rig.LineOnReel - feet);
}

void BiteEvent(RetrieveContext& context, FightState& fight) {
  if (context.Spot.Rig.HookedSlot != 0 || fight.NibbleSlot != 0 || context.Spot.Stock <= 0) return;
  RandomSource& rng = context.Shell.Rng;
  // The chance is activity / 60, so 60 or more is certain. BiteActivity 20 with a stock of 4 gives
  // 24, or 0.4; a rod set down doubles that to 48, or 0.8.
  int activity = (context.Hole.BiteActivity + context.Spot.Stock) % 256;
  if (context.Spot.RodDown) activity = activity * 2 % 256;
  if (!(rng.RandomReal() < activity / 60.0)) return;
  if (context.Fish.NightFishing && rng.RandomReal() < 0.04) {
    const int n = rng.Random(17);
    const double x = n * (0.8 + 0.4 * rng.RandomReal());
    NoiseRoll(context.Shell, std::uint8_t(std::clamp(std::trunc(x * x), 10.0, 255.0)));
  }
  const int slot = PickBitingSlot(context);
  if (slot == 0) return;
  FishSlot& fish = context.Fish.Fish.Slots[slot];
  int s = fish.Species;
  if (s > kOrdinarySpecies) s = 1 + rng.Random(kOrdinarySpecies);
  const SpeciesRecord* borrowed = SpeciesOf(context.Catalog, s);
  if (borrowed == nullptr) return;
  // A nibble needs a fish in kApproaching, so a lure lying still gets none this turn.
  if (LureOn(context.Session.Rig) && context.Spot.Momentum == 0) fish.State = kWandering;
  if (rng.RandomReal() < 0.009) {
    fish.State = kSwimmingOut;
    return;
  }
  const RigInWater& rig = context.Spot.Rig;
  if (rig.AttractedSet[std::size_t(slot)] && context.Session.Rig.RigBait != 0 && fish.State == kApproaching &&
      CloseToRig(fish, rig))
    Nibble(context, fight, slot, *borrowed);
}

void FightTurn(RetrieveContext& context, FightState& fight) {
  RigInWater& rig = context.Spot.Rig;
  if (!SlotHoldsFish(context, rig.HookedSlot)) return;
  FishSlot& fish = context.Fish.Fish.Slots[rig.HookedSlot];
  CastState& cast = context.Cast;
  const Rig& tackle = context.Session.Rig;
  const int drag = tackle.LineOnReel <= cast.LineOut ? 100 : cast.EffectiveDrag;
  const double pull = (fight.Pressure + fish.Speed) * 0.24;
  // Pressure 10 and speed 15 make a pull of 6; with weight 10 and drag 50 the force is 36 * 10 *
  // 50 * 0.00015625, about 2.8.
  cast.Force = std::max(0.0, pull * pull * fish.Weight * drag * 0.00015625);
  if (rig.Stamina > 0) {
    // The extra 0.5 tires the fish even with no force on the line. Once spent, stamina rests at
    // exactly 0, which LandingCheck accepts as beaten.
    rig.Stamina -= cast.Force + 0.5;
    if (rig.Stamina <= 0) {
      fish.Speed = std::int16_t(std::clamp(fish.Speed - 1, 0, 47));
      rig.Stamina = 0;
    }
  }
  rig.Depth += cast.Force * 0.1;
  if (fight.Pressure < fish.Speed && tackle.LineOnReel > cast.LineOut) {
    const double before = cast.LineOut;
    cast.LineOut += (100 - cast.EffectiveDrag) * (fish.Speed - fight.Pressure) * 0.0005;
    cast.LineOut = std::min<double>(cast.LineOut, tackle.LineOnReel);
    const int from = int(before);
    const int to = int(cast.LineOut);
    // Deliberately a click for the old foot too, as the reel always sounded.
    if (context.Spot.DragInForce > 5 && to > from)
      for (int foot = from; foot <= to; ++foot) ClickPulse(context.Shell, int(std::trunc(cast.Force)) * 4 + 470);
  }
  // Bend 1 shows the full force, bend 8 only 72 percent. LineBreakCheck reads this value and not
  // Force, so a raised rod spares the line.
  cast.ShownForce = (100 - (context.Spot.RodBend - 1) * 4) * cast.Force * 0.01;
}

// Each call with a beaten fish counts as a turn. A fish at speed 3 slows on calls 61, 62 and 63
// and gives line from call 64, if nothing speeds it up meanwhile.
bool BeatenFishGivesIn(const RetrieveContext& context, FightState& fight, FishSlot& fish) {
  if (context.Spot.Rig.Stamina > 0) return false;
  if (++fight.FruitlessTurns <= kPatientTurns) return false;
  fish.State = kWandering;  // no more rising to leap, which would speed it up again
  if (fish.Speed <= 0) return true;
  fish.Speed = std::int16_t(fish.Speed - 1);
  return false;
}

void PullHarder(RetrieveContext& context, FightState& fight) {
  fight.Pressure = std::min(kMaxPressure, fight.Pressure + 5);
  context.Spot.RodBend = std::min(8, context.Spot.RodBend + 1);
}

void ReelAgainstFish(RetrieveContext& context, FightState& fight, double turn) {
  FishSlot& fish = context.Fish.Fish.Slots[context.Spot.Rig.HookedSlot];
  if (fight.Pressure > 0) fight.Pressure -= 1;
  // The order of the tests matters: BeatenFishGivesIn counts turns, so it may run only when the
  // fish is not already slower than the pull.
  if (fish.Speed < fight.Pressure || BeatenFishGivesIn(context, fight, fish))
    context.Cast.LineOut = std::max(context.Cast.LineOut - turn, 0.0);
}

}  // namespace trollwick
