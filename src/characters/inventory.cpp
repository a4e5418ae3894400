/*
 * Holds the rules for counting and naming tackle and draws the inventory screen from them.
 * ShowInventory loops between the category menu and the chosen category, whose text InventoryLines
 * builds without touching the screen. Counts are read through Owned, which gives 0 for a number
 * that is no item, so callers may pass an empty place on a rig. RoomFor and ReturnToInventory keep
 * to the same limit of 255.
 */
#include "characters/inventory.h"

#include <algorithm>
#include <array>

#include "characters/text_format.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr std::array<std::string_view, 10> kCategoryMenu{
    "1. Bait", "2. Line",  "3. Lures", "4. Miscellaneous", "5. Motors",
    "6. Rods", "7. Reels", "8. Trips", "9. Visual Aids",   "Back To Previous Menu"};

constexpr int kReelWithOwnCapacity = 9;
constexpr int kLinesPerHalf = 20;
constexpr int kLinesPerPage = 2 * kLinesPerHalf;

bool IsItem(int item) { return item >= 1 && item <= kItemCount; }

int Owned(const Character& character, int item) { return IsItem(item) ? character.Inventory[item] : 0; }

// Names are looked up for 0 to 255 while inventory items run from 1 to 256, so item 256 can be
// owned but has an empty name here.
std::string ItemName(const Catalog& catalog, int item) {
  return item >= 0 && item <= 255 ? catalog.TackleCatalog.Items[item].Name.Str() : std::string();
}

void ShowInventoryHeading(Shell& shell, const Character& character) {
  SetTextColours(shell);
  ClearScreen(shell);
  shell.Pc.GotoXY(20, 5);
  shell.Pc.Write("Name: " + character.Name.Str());
  shell.Pc.GotoXY(20, 6);
  shell.Pc.Write("Money: $" + DollarText(character.Money));
}

// Lines 1-20 fill the left half from row 2, 21-40 the right half; a longer list goes on
// over the next pages after a key.
void ShowCategoryLines(Shell& shell, int category, const std::vector<std::string>& lines) {
  auto title = [&] {
    ClearScreen(shell);
    PrintAt(shell, 1, 1, 15, 0, CategoryMenuText(category));
  };
  title();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int onPage = int(i % kLinesPerPage) + 1;
    if (onPage == 1 && i > 0) {
      WaitKey(shell);
      title();
    }
    if (onPage <= kLinesPerHalf)
      PrintAt(shell, 1, onPage + 1, 14, 0, lines[i]);
    else
      PrintAt(shell, 41, onPage - 19, 14, 0, lines[i]);
  }
  if (lines.empty()) PrintAt(shell, 1, 2, 14, 0, "You don't have any of that category!");
}

}  // namespace

std::string_view CategoryMenuText(int category) {
  return category >= 1 && category <= 10 ? kCategoryMenu[std::size_t(category - 1)] : std::string_view();
}

int ChooseItemCategory(Shell& shell, int initialChoice) {
  for (int c = 1; c <= 10; ++c) shell.Screen.TextLines[c] = CategoryMenuText(c);
  int choice = initialChoice;
  ChooseFromMenu(shell, 10, 20, 7, false, choice);
  return choice;
}

bool NeedsHook(int item) { return (item >= 1 && item <= kLastItemNeedingHook) || item == kLureNeedingHook; }

// Takes the reel's place in the reel table, not its item number; quick rigging subtracts 156 to
// get it. The test of lineTest also guards the divisions below. A factor of 20 with 10 pound line
// gives 20 * 100 / 10 = 200 feet, and fractions are dropped.
std::int32_t ReelCapacity(const Catalog& catalog, int reel, int lineTest) {
  if (!ReelTable::Contains(reel) || lineTest <= 0) return 0;
  if (reel == kReelWithOwnCapacity) return 64000 / lineTest;
  return std::int32_t(catalog.ReelTable[reel].CapacityFactor) * 100 / lineTest;
}

std::vector<std::string> InventoryLines(const Catalog& catalog, const Character& character, int category) {
  std::vector<std::string> lines;
  if (category < 1 || category > kCategories) return lines;
  const int first = catalog.TackleCatalog.CategoryFirst[category];
  const int count = catalog.TackleCatalog.CategoryCount[category];
  for (int item = first; item < first + count; ++item) {
    const std::string name = ItemName(catalog, item);
    // The category's range covers the casting rods, and each spinning version lies kSpinningOffset
    // further on. It is looked at before the casting count is tested, so a player who owns just
    // the spinning version still sees it.
    if (category == kRodCategory && Owned(character, item + kSpinningOffset) > 0)
      lines.push_back(std::to_string(Owned(character, item + kSpinningOffset)) + " Spinning " + name);
    if (Owned(character, item) == 0) continue;
    std::string line = std::to_string(Owned(character, item));
    // Line is counted in hundreds of feet, so a count of 3 reads "300 Ft".
    if (category == kLineCategory) line += "00 Ft";
    if (category == kRodCategory) line += " Casting";
    lines.push_back(line + " " + name);
  }
  return lines;
}

void ShowInventory(Shell& shell, const Catalog& catalog, const Character& character) {
  ScreenState& screen = shell.Screen;
  const int savedFg = screen.TextFg;
  screen.TextFg = 12;
  ApplyMonoColour(shell);
  SetTextColours(shell);
  int choice = 1;
  for (;;) {
    ShowInventoryHeading(shell, character);
    // The last choice is handed back in, so the menu opens again on the category just seen.
    choice = ChooseItemCategory(shell, choice);
    if (choice < 1 || choice > kCategories) break;
    ShowCategoryLines(shell, choice, InventoryLines(catalog, character, choice));
    WaitKey(shell);
  }
  screen.TextFg = savedFg;
  SetTextColours(shell);
}

int RoomFor(const Character& character, int item) { return IsItem(item) ? kMaxCount - Owned(character, item) : 0; }

void ReturnToInventory(Character& character, int item, int count) {
  if (!IsItem(item) || count <= 0) return;
  // The sum is made as an int and cut before it becomes a byte: 250 and 10 more give 255, where a
  // plain byte would wrap to 4.
  character.Inventory[item] = std::uint8_t(std::min(kMaxCount, Owned(character, item) + count));
}

}  // namespace trollwick
