// The rig menu and its item menus (declared in rig.h).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/inventory.h"
#include "characters/quick_rig.h"
#include "characters/rig.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

constexpr char kNotAvailable[] = "Not Available";
constexpr int kMenuEntries = 80;  // TextLines holds no more
constexpr int kBobberMax = 72;

// The mask keeps the index within 0-255.
std::string NameOf(const Catalog& catalog, int item) { return catalog.TackleCatalog.Items[item & 0xFF].Name.Str(); }

bool Owns(const Character& character, int item) {
  return item >= 1 && item <= kItemCount && character.Inventory[item] > 0;
}

// An item menu of entries that are names or "Not Available": the position chosen, or 0
// for Esc and for an entry that is not available.
class ItemMenu {
 public:
  // Keeps the two vectors the same length, so one position indexes both. Entries beyond what
  // TextLines can hold are dropped.
  void Add(const std::string& text, bool available) {
    if (int(available_.size()) >= kMenuEntries) return;
    texts_.push_back(text);
    available_.push_back(available);
  }
  // An item the character lacks still gets an entry, so positions stay in step with item numbers
  // and callers can compute one from the other.
  void AddItem(const Catalog& catalog, const Character& character, int item, const std::string& suffix = "") {
    const bool owned = Owns(character, item);
    Add(owned ? NameOf(catalog, item) + suffix : kNotAvailable, owned);
  }
  int Count() const { return int(texts_.size()); }
  // Positions count from 1 while the vector counts from 0. Esc arrives as 0 and fails the range
  // check, so callers need this one test to reject both Esc and an entry that cannot be picked.
  bool Available(int position) const { return position >= 1 && position <= Count() && available_[position - 1]; }
  // Runs the chooser; the raw choice (0 for Esc).
  int Choose(Shell& shell, int start, bool twoColumns) const {
    ClearScreen(shell);
    for (int i = 1; i <= Count(); ++i) shell.Screen.TextLines[i] = texts_[std::size_t(i - 1)];
    // A start outside the list, such as 0 when no bait was used before, falls back to the first
    // entry.
    int choice = start >= 1 && start <= Count() ? start : 1;
    if (shell.Aids.QuickRigging)
      choice = FirstPickable(choice, Count(), [this](int entry) { return Available(entry); });
    // The chooser writes the result back into choice, which until then holds the starting entry.
    ChooseFromMenu(shell, Count(), 1, 2, twoColumns, choice);
    return choice;
  }

 private:
  std::vector<std::string> texts_;
  std::vector<bool> available_;
};

void Refuse(Shell& shell, const char* text) {
  PrintAt(shell, 1, 23, 7, 0, text);
  ErrorBeep(shell);
  WaitKey(shell);
}

void ChangeBait(RigContext& context, int lastBait) {
  Shell& shell = context.Shell;
  const Rig& rig = context.Session.Rig;
  const int baits = context.Catalog.TackleCatalog.CategoryCount[kBaitCategory];
  const int lures = context.Catalog.TackleCatalog.CategoryCount[kLureCategory];
  // Only bait needs the question; a lure goes back to the inventory when replaced. It comes before
  // the menu, so answering no leaves the rig untouched.
  if (rig.RigBait >= 1 && rig.RigBait < kFirstLureItem) {
    PrintAt(shell, 1, 21, 7, 0, "Your current bait will be lost!");
    PrintAt(shell, 1, 22, 7, 0, "Still want to rebait (Y/N): ");
    if (!AskYesNo(shell)) return;
  }
  // The menu lists the baits and then the lures, though their item numbers need not be adjacent.
  // With 20 baits, position 20 is item 20 and position 21 is kFirstLureItem.
  auto itemAt = [&](int position) { return position <= baits ? position : position + kFirstLureItem - 1 - baits; };
  const int on = rig.RigBait != 0 ? rig.RigBait : lastBait;
  // The reverse of itemAt: with 20 baits, kFirstLureItem gives 1 + 20 = 21.
  const int start = on < kFirstLureItem ? on : on - (kFirstLureItem - 1) + baits;
  ItemMenu menu;
  for (int position = 1; position <= baits + lures; ++position)
    menu.AddItem(context.Catalog, context.Character, itemAt(position));
  const int choice = menu.Choose(shell, start, true);
  const int item = choice == 0 ? 0 : itemAt(choice);
  // The refusals come before the availability test, so the player is told the rule even on an
  // entry marked "Not Available".
  if (choice >= 1 && choice <= baits && !context.BaitAllowed)
    return Refuse(shell, "Bait is not allowed in this tournament!");
  // Owning a hook is enough; putting bait on uses none.
  if (!Owns(context.Character, kHookItem) && NeedsHook(item))
    return Refuse(shell, "You need a hook for that bait/lure!");
  if (!menu.Available(choice)) return;
  // PutOnBait spends no time itself; any minutes the bait costs are taken by BaitWarnings
  // afterwards.
  PutOnBait(context, item);
  BaitWarnings(context, item);
}

void ChangeLine(RigContext& context) {
  Shell& shell = context.Shell;
  Character& character = context.Character;
  const Rig& rig = context.Session.Rig;
  // PutOnLine needs the reel to know how many feet fit.
  if (rig.RigReel == 0) {
    PrintAt(shell, 1, 21, 7, 0, "Select a reel first!");
    WaitKey(shell);
    return;
  }
  const int start = rig.RigLine != 0 ? rig.RigLine - kFirstLineItem + 1 : 1;
  int returned = 0;
  if (rig.RigLine != 0) {
    // The line on the reel goes back to the inventory before the menu is built, so its kind can be
    // picked again and PutOnLine counts it as owned. Limiting the units to the room left makes the
    // amount added exactly the amount that cancelling must subtract. With room for 2, a return of
    // 3 units adds 2, and Esc takes 2 off again.
    returned = std::min(ReturnedLineUnits(shell.Rng, rig.LineOnReel), RoomFor(character, rig.RigLine));
    character.Inventory[rig.RigLine] = std::uint8_t(character.Inventory[rig.RigLine] + returned);
  }
  ItemMenu menu;
  for (int k = 1; k <= context.Catalog.TackleCatalog.CategoryCount[kLineCategory]; ++k)
    menu.AddItem(context.Catalog, character, LineItem(k));
  const int choice = menu.Choose(shell, start, false);
  // RigLine and LineOnReel have not changed yet, so undoing the inventory change is enough to
  // restore everything.
  if (!menu.Available(choice)) {
    // The reel keeps its line.
    if (rig.RigLine != 0) character.Inventory[rig.RigLine] = std::uint8_t(character.Inventory[rig.RigLine] - returned);
    return;
  }
  PutOnLine(context, LineItem(choice));
}

void ChangeRod(RigContext& context) {
  const int rods = context.Catalog.TackleCatalog.CategoryCount[kRodCategory];
  const int rod = context.Session.Rig.RigRod;
  int start = 1;
  // The menu holds all casting rods and then all spinning rods. With 10 rods, the third casting
  // rod starts at 3 and the third spinning rod at 3 + 10 = 13.
  if (rod != 0)
    start = rod - kFirstCastingRod + 1 <= rods ? rod - kFirstCastingRod + 1 : rod - kFirstSpinningRod + 1 + rods;
  ItemMenu menu;
  for (int i = 1; i <= rods; ++i) menu.AddItem(context.Catalog, context.Character, CastingRodItem(i), " Casting");
  // A spinning rod is owned under its own slot but takes its name from the casting entry.
  for (int i = 1; i <= rods; ++i) {
    const bool owned = Owns(context.Character, SpinningRodItem(i));
    menu.Add(owned ? NameOf(context.Catalog, CastingRodItem(i)) + " Spinning" : kNotAvailable, owned);
  }
  const int choice = menu.Choose(context.Shell, start, false);
  if (!menu.Available(choice)) return;
  // With 10 rods, choice 13 is the third spinning rod.
  PutOnRod(context, choice <= rods ? CastingRodItem(choice) : SpinningRodItem(choice - rods));
}

void ChangeMiscItem(RigContext& context) {
  Shell& shell = context.Shell;
  shell.Screen.TextLines[1] = "1. Add";
  shell.Screen.TextLines[2] = "2. Remove";
  shell.Screen.TextLines[3] = "3. Cancel";
  int action = 1;
  ChooseFromMenu(shell, 3, 40, 15, false, action);
  // Cancel and Esc both leave here before any time is spent.
  if (action != 1 && action != 2) return;
  const bool adding = action == 1;
  ItemMenu menu;
  // The entries run in item order from kLightWeight, which lets the choice be turned back into an
  // item by adding kLightWeight - 1. Adding offers only owned items; removing offers every one,
  // whether or not it is on the rig.
  for (int item = kLightWeight; item <= kMiscRigItem; ++item) {
    if (adding)
      menu.AddItem(context.Catalog, context.Character, item);
    else
      menu.Add(NameOf(context.Catalog, item), true);
  }
  const int choice = menu.Choose(shell, 1, false);
  if (!menu.Available(choice)) return;
  const int item = kLightWeight - 1 + choice;
  if (!adding) {
    RemoveMiscItem(context, item);
    return;
  }
  // AddMiscItem sets the starting depth, so it must run before the question, which starts from
  // that depth and returns it on Esc.
  AddMiscItem(context, item);
  if (item == kPlainBobber || item == kKeenBobber)
    context.Session.Rig.BobberDepth = std::uint8_t(AskBobberDepth(context));
}

void ChangeReel(RigContext& context) {
  const int reel = context.Session.Rig.RigReel;
  ItemMenu menu;
  for (int k = 1; k <= context.Catalog.TackleCatalog.CategoryCount[kReelCategory]; ++k)
    menu.AddItem(context.Catalog, context.Character, ReelItem(k));
  const int choice = menu.Choose(context.Shell, reel != 0 ? reel - kFirstReelItem + 1 : 1, false);
  if (!menu.Available(choice)) return;
  // PutOnReel also takes the line off, so the player has to choose line again afterwards.
  PutOnReel(context, ReelItem(choice));
}

void RigMenuLines(RigContext& context) {
  // The item menus write into the same TextLines, so these entries are filled in again on each
  // pass of the rig menu.
  Table<TextLine, 1, 80>& lines = context.Shell.Screen.TextLines;
  lines[1] = "1. Change Bait/Lure";
  lines[2] = "2. Add/Change Line";
  lines[3] = "3. Select/Change Rod";
  lines[4] = "4. Add/Remove Misc Item";
  lines[5] = "5. Select/Change Reel";
  lines[6] = context.Session.Rig.RigBobber != 0 ? "6. Change Bobber Depth" : "6. Not Available";
  lines[7] = "7. Back To Previous Menu";
}

// The fixed width lets a shorter number cover the one before it: going from 10 to 9 leaves no
// stray digit.
std::string Width2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", value);
  return text;
}

}  // namespace

// Called after the bait is on, so it informs and charges time but cannot prevent the change.
void BaitWarnings(RigContext& context, int item) {
  Shell& shell = context.Shell;
  if (item == kPinchingBait) {
    PrintAt(shell, 1, 23, 7, 0, "Don't let him pinch you!");
    WaitKey(shell);
  } else if (item == kFerociousBait) {
    // A draw of 0..4 plus 3 gives 3 to 7 minutes.
    const int minutes = shell.Rng.Random(5) + 3;
    PrintAt(shell, 1, 23, 7, 0, "It takes " + std::to_string(minutes) + " minutes to hook him!");
    context.Session.TimeLeft -= minutes;
    PrintAt(shell, 1, 24, 7, 0, "They are quite ferocious!");
    WaitKey(shell);
  }
}

void ModifyRig(RigContext& context, int lastBait) {
  Shell& shell = context.Shell;
  int choice = 1;
  // Keeping choice between passes reopens the menu on the entry last used. Entry 7, or 0 for Esc,
  // ends the loop.
  while (choice >= 1 && choice <= 6) {
    ClearScreen(shell);
    ShowRig(context);
    RigMenuLines(context);
    ChooseFromMenu(shell, 7, 1, 12, false, choice);
    switch (choice) {
      case 1: ChangeBait(context, lastBait); break;
      case 2: ChangeLine(context); break;
      case 3: ChangeRod(context); break;
      case 4: ChangeMiscItem(context); break;
      case 5: ChangeReel(context); break;
      // The entry can still be picked while it reads "Not Available", so the bobber is checked
      // again here.
      case 6:
        if (context.Session.Rig.RigBobber != 0) {
          ClearScreen(shell);
          context.Session.Rig.BobberDepth = std::uint8_t(AskBobberDepth(context));
        }
        break;
      default: break;
    }
  }
}

// Returns the depth without storing it; callers write it to the rig.
int AskBobberDepth(RigContext& context) {
  Shell& shell = context.Shell;
  PrintAt(shell, 20, 13, 7, 0, "Bobber length in inches (1-72): ");
  PrintAt(shell, 20, 14, 7, 0, "Arrows change, <Space> enter # directly, <Enter> selects");
  const int start = context.Session.Rig.BobberDepth;
  int value = start;
  for (;;) {
    PrintAt(shell, 30, 15, 7, 0, Width2(value));
    const int key = ReadKeyCode(shell);
    switch (key) {
      // These letters are the PC scan codes of the up, down, right and left arrows. Steps stop at
      // the limits: up from 70 gives 72, and down from 3 gives 1.
      case 'H': value = std::clamp(value + 5, 1, kBobberMax); break;
      case 'P': value = std::clamp(value - 5, 1, kBobberMax); break;
      case 'M': value = std::clamp(value + 1, 1, kBobberMax); break;
      case 'K': value = std::clamp(value - 1, 1, kBobberMax); break;
      case kEnter: return value;
      // Esc drops the arrow changes and returns the depth from before.
      case kEsc: return start;
      case ' ': {
        shell.Pc.GotoXY(30, 15);
        const int typed = ReadSmallNumber(shell);
        // A number typed within range is final and needs no Enter on the arrow loop. One out of
        // range also ends the question, with the depth the arrows had reached.
        if (typed >= 1 && typed <= kBobberMax) return typed;
        PrintAt(shell, 20, 15, 7, 0, "Illegal number!  Press any key...");
        ErrorBeep(shell);
        WaitKey(shell);
        return value;
      }
      default: break;
    }
  }
}

}  // namespace trollwick
