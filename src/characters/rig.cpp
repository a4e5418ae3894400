/*
 * Moves tackle between a character's inventory and the rig kept in the session, and prints that
 * rig. Putting an item on records it in the rig and settles the inventory count, and changes that
 * cost time take minutes off the session's TimeLeft. Reel and line are tied: a new reel arrives
 * empty, and the feet of line that fit are reckoned from the reel, so the reel has to go on first.
 * Nothing here asks the player anything; callers choose the item and check that it is owned.
 */
#include "characters/rig.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "characters/inventory.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr double kLineMinutes = 1.8;
constexpr double kRodMinutes = 0.8;
constexpr double kReelMinutes = 0.8;
constexpr double kMiscMinutes = 0.4;
constexpr std::uint8_t kDragAfterNewLine = 75;
constexpr std::uint8_t kBobberStartDepth = 47;

std::string NameOf(const Catalog& catalog, int item) {
  if (item <= 0 || item > 255) return "None selected";
  return catalog.TackleCatalog.Items[item].Name.Str();
}

void TakeOne(Character& character, int item) {
  // A count of zero stays zero; decrementing the unsigned count would wrap it to its largest
  // value.
  if (item >= 1 && item <= kItemCount && character.Inventory[item] > 0) --character.Inventory[item];
}

double WeightOunces(int item) { return item == kLightWeight ? 0.125 : 0.5; }

bool IsMiscRigItem(int item) { return item >= kLightWeight && item <= kMiscRigItem; }

void RigLine(Shell& shell, int row, const std::string& text) { PrintAt(shell, 1, row, 7, 0, text); }

std::string RodLine(const Catalog& catalog, int rod) {
  if (rod == 0) return "Rod: None selected";
  const int rods = catalog.TackleCatalog.CategoryCount[kRodCategory];
  // Numbers past the catalog's count of rods are spinning rods, named after the casting rod
  // kSpinningOffset below. With 10 rods, the tenth casting number is still casting and anything
  // higher is spinning.
  if (rod - kFirstCastingRod + 1 > rods) return "Spinning Rod: " + NameOf(catalog, rod - kSpinningOffset);
  return "Casting Rod: " + NameOf(catalog, rod);
}

}  // namespace

int ReturnedLineUnits(RandomSource& rng, int lineOnReel) {
  const int r = rng.Random(100);
  // A part unit needs some line beyond the whole units: an exact 200 feet gives back 2.
  const int part = lineOnReel % 100;
  // For 250 feet there are 2 whole units and a part of 50, so a third comes back when the draw is
  // 50 or less, 51 times in 100.
  return lineOnReel / 100 + (part > 0 && part >= r ? 1 : 0);
}

// Rows 7-10 are skipped, not blanked, when they have nothing to show, so the caller clears the
// screen first.
void ShowRig(RigContext& context) {
  Shell& shell = context.Shell;
  const Catalog& catalog = context.Catalog;
  const Rig& rig = context.Session.Rig;
  RigLine(shell, 3, RodLine(catalog, rig.RigRod));
  RigLine(shell, 4, "Reel: " + NameOf(catalog, rig.RigReel));
  std::string line = "Line: ";
  if (rig.LineOnReel != 0) line += std::to_string(rig.LineOnReel) + " Ft ";
  RigLine(shell, 5, line + NameOf(catalog, rig.RigLine));
  RigLine(shell, 6, "Bait/Lure: " + NameOf(catalog, rig.RigBait));
  if (NeedsHook(rig.RigBait)) RigLine(shell, 7, "Hook");
  if (rig.RigWeight > 0) {
    char ounces[16];
    std::snprintf(ounces, sizeof ounces, "%5.3f", rig.RigWeight);
    RigLine(shell, 8, std::string("Weight (OZ): ") + ounces);
  }
  if (rig.RigBobber != 0)
    RigLine(shell, 9, NameOf(catalog, rig.RigBobber) + " at " + std::to_string(rig.BobberDepth) + " inches");
  if (rig.RigMisc != 0) RigLine(shell, 10, NameOf(catalog, rig.RigMisc));
}

void PutOnBait(RigContext& context, int item) {
  PlayerSession& session = context.Session;
  Rig& rig = session.Rig;
  // Bait counts as lost on going on, since it never returns to the inventory.
  if (item < kFirstLureItem) ++session.BaitLost;
  // A lure comes off whole; a bait that was on is used up.
  if (rig.RigBait >= kFirstLureItem) ReturnToInventory(context.Character, rig.RigBait, 1);
  rig.RigBait = std::uint8_t(item);
  TakeOne(context.Character, item);
}

// Does not give back line already on the reel; ChangeLine does that beforehand.
void PutOnLine(RigContext& context, int line) {
  PlayerSession& session = context.Session;
  Rig& rig = session.Rig;
  session.TimeLeft -= kLineMinutes;
  rig.RigLine = std::uint8_t(line);
  const int k = line - kFirstLineItem + 1;
  const int test = LineTest::Contains(k) ? context.Catalog.LineTest[k] : 0;
  const std::int32_t capacity = ReelCapacity(context.Catalog, rig.RigReel - kFirstReelItem + 1, test);
  const std::int32_t owned = context.Character.Inventory[line] * 100;
  rig.LineOnReel = std::uint16_t(std::max<std::int32_t>(0, std::min(capacity, owned)));
  // A reel that takes none of this line uses none of it.
  const int used = rig.LineOnReel == 0 ? 0 : (rig.LineOnReel - 1) / 100 + 1;
  // Started units are used up whole: a capacity of 250 feet with 4 units owned puts 250 feet on
  // the reel and takes 3 units.
  context.Character.Inventory[line] = std::uint8_t(context.Character.Inventory[line] - used);
  rig.DragSetting = kDragAfterNewLine;
}

void PutOnRod(RigContext& context, int rod) {
  Rig& rig = context.Session.Rig;
  context.Session.TimeLeft -= kRodMinutes;
  if (rig.RigRod != 0) ReturnToInventory(context.Character, rig.RigRod, 1);
  rig.RigRod = std::uint8_t(rod);
  TakeOne(context.Character, rod);
}

void PutOnReel(RigContext& context, int reel) {
  Rig& rig = context.Session.Rig;
  context.Session.TimeLeft -= kReelMinutes;
  if (rig.RigReel != 0) ReturnToInventory(context.Character, rig.RigReel, 1);
  rig.RigReel = std::uint8_t(reel);
  // The old line leaves with the old reel, so its units must be reckoned before LineOnReel is
  // cleared.
  if (rig.RigLine != 0)
    ReturnToInventory(context.Character, rig.RigLine, ReturnedLineUnits(context.Shell.Rng, rig.LineOnReel));
  rig.RigLine = 0;
  rig.LineOnReel = 0;
  TakeOne(context.Character, reel);
}

bool AddMiscItem(RigContext& context, int item) {
  if (!IsMiscRigItem(item) || context.Character.Inventory[item] == 0) return false;
  PlayerSession& session = context.Session;
  Rig& rig = session.Rig;
  session.TimeLeft -= kMiscMinutes;
  // Only weights leave the inventory and add up on the rig; a bobber or the misc item stays in the
  // inventory count while in use.
  if (item == kLightWeight || item == kHeavyWeight) {
    TakeOne(context.Character, item);
    ++session.ItemsLost;
    rig.RigWeight += WeightOunces(item);
  } else if (item == kMiscRigItem) {
    rig.RigMisc = kMiscRigItem;
  } else {
    rig.RigBobber = std::uint8_t(item);
    rig.BobberDepth = kBobberStartDepth;
  }
  return true;
}

bool RemoveMiscItem(RigContext& context, int item) {
  if (!IsMiscRigItem(item)) return false;
  Rig& rig = context.Session.Rig;
  // The time is spent even when the item was not on the rig.
  context.Session.TimeLeft -= kMiscMinutes;
  // A weight is crimped on: taking it off gives nothing back.
  if (item == kLightWeight || item == kHeavyWeight)
    rig.RigWeight = std::max(0.0, rig.RigWeight - WeightOunces(item));
  else if (item == kMiscRigItem)
    rig.RigMisc = 0;
  else
    rig.RigBobber = 0;
  return true;
}

}  // namespace trollwick
