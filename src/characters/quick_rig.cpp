/*
 * Offers the rig a character cast last and puts it on again after a yes. OwnsRig decides whether
 * the character can still make up that rig, RigDescription words the question and PutOnRig adds
 * the parts one at a time. OfferLastRig does not check ownership itself, so its caller has to ask
 * OwnsRig first. The three agree on the weights because each splits them through HalfOunces and
 * Eighths.
 */
#include "characters/quick_rig.h"

#include <cmath>
#include <vector>

#include "characters/inventory.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr int kOfferRow = 22;  // below the hole menu, above the coach's row
constexpr int kOfferWidth = 79;
constexpr std::uint8_t kUsualBobberDepth = 47;

int Owned(const Character& character, int item) {
  return item >= 1 && item <= kItemCount ? character.Inventory[item] : 0;
}

std::string NameOf(const Catalog& catalog, int item) { return catalog.TackleCatalog.Items[item & 0xFF].Name.Str(); }

// Weights go on as half ounces and then eighths.
int HalfOunces(const Rig& rig) { return int(std::lround(rig.RigWeight * 8)) / 4; }
// What is left after the half ounces: 1.375 ounces is 11 eighths, so 2 half ounces and 3 eighths.
int Eighths(const Rig& rig) { return int(std::lround(rig.RigWeight * 8)) % 4; }

// An item outside the line table gives 0, for which ReelCapacity also gives 0, and OwnsRig then
// refuses the rig.
int LineTestOf(const Catalog& catalog, int line) {
  const int k = line - kFirstLineItem + 1;
  return LineTest::Contains(k) ? catalog.LineTest[k] : 0;
}

// Rods are numbered from item 125, so rod - 124 is the place in the category. The category counts
// the casting rods, and a place beyond that count is a spinning version.
bool IsSpinningRod(const Catalog& catalog, int rod) {
  return rod - 124 > catalog.TackleCatalog.CategoryCount[kRodCategory];
}

// The question split at its commas into lines the screen holds.
std::vector<std::string> OfferLines(const std::string& question) {
  std::vector<std::string> lines{""};
  std::size_t from = 0;
  while (from < question.size()) {
    std::size_t comma = question.find(", ", from);
    const std::size_t end = comma == std::string::npos ? question.size() : comma + 2;
    const std::string piece = question.substr(from, end - from);
    // The comma and blank stay with the piece before them and count towards the width. A piece
    // longer than the width is not cut but gets a line to itself.
    if (!lines.back().empty() && lines.back().size() + piece.size() > kOfferWidth) lines.emplace_back();
    lines.back() += piece;
    from = end;
  }
  return lines;
}

}  // namespace

// The drag setting and bobber depth are left out, since they are settings and not tackle; line
// still on the reel does count.
bool RigIsEmpty(const Rig& rig) {
  return rig.RigRod == 0 && rig.RigReel == 0 && rig.RigLine == 0 && rig.RigBait == 0 && rig.RigBobber == 0 &&
         rig.RigMisc == 0 && rig.RigWeight <= 0 && rig.LineOnReel == 0;
}

bool OwnsRig(const RigContext& context, const Rig& last) {
  const Character& c = context.Character;
  // Rod, reel, line and bait are all required; the bobber, misc item and weights below matter just
  // when the old rig had them.
  if (last.RigRod == 0 || last.RigReel == 0 || last.RigLine == 0 || last.RigBait == 0) return false;
  if (Owned(c, last.RigRod) == 0 || Owned(c, last.RigReel) == 0 || Owned(c, last.RigLine) == 0) return false;
  if (ReelCapacity(context.Catalog, last.RigReel - 156, LineTestOf(context.Catalog, last.RigLine)) <= 0) return false;
  // A bait that needs a hook also takes one from the tackle box's count, so owning the bait alone
  // is not enough.
  if (Owned(c, last.RigBait) == 0 || (NeedsHook(last.RigBait) && Owned(c, kHookItem) == 0)) return false;
  if (last.RigBait < kFirstLureItem && !context.BaitAllowed) return false;
  if (last.RigBobber != 0 && Owned(c, last.RigBobber) == 0) return false;
  if (last.RigMisc != 0 && Owned(c, last.RigMisc) == 0) return false;
  return Owned(c, kHeavyWeight) >= HalfOunces(last) && Owned(c, kLightWeight) >= Eighths(last);
}

std::string RigDescription(const Catalog& catalog, const Rig& last) {
  const bool spinning = IsSpinningRod(catalog, last.RigRod);
  // The name comes from the casting version, which lies kSpinningOffset lower, and " Spinning" is
  // added to it.
  std::string text = NameOf(catalog, spinning ? last.RigRod - kSpinningOffset : last.RigRod);
  if (spinning) text += " Spinning";
  text += ", " + NameOf(catalog, last.RigReel);
  text += ", " + std::to_string(LineTestOf(catalog, last.RigLine)) + " Lb line";
  text += ", " + NameOf(catalog, last.RigBait);
  if (last.RigBobber != 0) text += ", " + NameOf(catalog, last.RigBobber);
  for (int i = 0; i < HalfOunces(last); ++i) text += ", " + NameOf(catalog, kHeavyWeight);
  for (int i = 0; i < Eighths(last); ++i) text += ", " + NameOf(catalog, kLightWeight);
  if (last.RigMisc != 0) text += ", " + NameOf(catalog, last.RigMisc);
  return text;
}

// last is read up to the final step while the session's rig is being changed, so it must not refer
// to that same rig.
void PutOnRig(RigContext& context, const Rig& last) {
  PutOnReel(context, last.RigReel);
  PutOnLine(context, last.RigLine);
  PutOnRod(context, last.RigRod);
  PutOnBait(context, last.RigBait);
  BaitWarnings(context, last.RigBait);
  // The depth is set just when the bobber really went on. A remembered depth of 0 is replaced by
  // the usual 47 inches.
  if (last.RigBobber != 0 && AddMiscItem(context, last.RigBobber))
    context.Session.Rig.BobberDepth = last.BobberDepth >= 1 ? last.BobberDepth : kUsualBobberDepth;
  for (int i = 0; i < HalfOunces(last); ++i) AddMiscItem(context, kHeavyWeight);
  for (int i = 0; i < Eighths(last); ++i) AddMiscItem(context, kLightWeight);
  if (last.RigMisc != 0) AddMiscItem(context, last.RigMisc);
}

bool OfferLastRig(RigContext& context, const Rig& last) {
  Shell& shell = context.Shell;
  const std::vector<std::string> lines =
      OfferLines("Rig as last time: " + RigDescription(context.Catalog, last) + " (Y/N)");
  auto print = [&](int colour) {
    // At most three lines are printed, on rows 22 to 24.
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) PrintAt(shell, 1, kOfferRow + int(i), colour, 0, lines[i]);
  };
  print(7);
  const bool yes = AskYesNo(shell);
  // Printing the same lines in black on black wipes the question and leaves the rest of the screen
  // alone.
  print(0);
  if (yes) PutOnRig(context, last);
  return yes;
}

// Tries start before the entries 1 to count, so a choice that still works is kept. When nothing
// can be picked start comes back too, so the result alone does not prove that the entry is
// pickable.
int FirstPickable(int start, int count, const std::function<bool(int)>& pickable) {
  if (pickable(start)) return start;
  for (int entry = 1; entry <= count; ++entry)
    if (pickable(entry)) return entry;
  return start;
}

}  // namespace trollwick
