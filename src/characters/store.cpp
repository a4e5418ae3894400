/*
 * Runs the store: loads the world's header, lets the player look at the inventory or buy by
 * category, and saves the character on leaving. BuyTackle draws up the shelves once and passes
 * them to each purchase, so what is bought of the limited bait stays gone until the player leaves
 * the buying menu. Within a category the entry is tested for stock and money, then the quantity
 * for money, room and supply, and only then are inventory, shelves and money changed together.
 * Prices are in cents while Money is in dollars, hence the divisions by 100.
 */
#include "characters/store.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/character_file.h"
#include "characters/inventory.h"
#include "characters/quick_rig.h"
#include "characters/text_format.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "world/world_file.h"

namespace trollwick {

namespace {

constexpr int kWorld5 = 5;
constexpr int kMaxMenuItems = 79;  // TextLines holds the items and "Nothing"
constexpr int kShownNameLength = 24;

std::string FirstOf(std::string_view text) { return std::string(text.substr(0, kShownNameLength)); }

void ApplyTextColour(Shell& shell, int fg) {
  shell.Screen.TextFg = fg;
  ApplyMonoColour(shell);
  SetTextColours(shell);
}

bool Stocked(const StoreShelves& shelves, int item) {
  // The range test guards the 256-entry bitset, since callers may pass an item computed from a
  // menu entry.
  return item >= 0 && item <= 255 && shelves.StoreStock[std::size_t(item)];
}

// One category as a menu: entry 1 is item First, and entry Count + 1 is "Nothing", which stands
// for no item.
struct Category {
  int Number;
  int First;
  int Count;  // entries of the menu, "Nothing" not included
  int Item(int entry) const { return First + entry - 1; }
};

void ShowCategoryHeadings(Shell& shell, const Category& c) {
  // The headings are printed bright, and the colour is put back so the rows that follow keep the
  // store's own.
  const int fg = shell.Screen.TextFg;
  shell.Pc.TextColor(15);
  WriteAt(shell, 1, 1, CategoryMenuText(c.Number));
  WriteAt(shell, 1, 5, "Item Name");
  WriteAt(shell, 30, 5, "Price");
  // The same limit as in BuyFromCategory, where Count + 1 > 16 turns on two columns; the two must
  // change together.
  if (c.Count > 15) {
    WriteAt(shell, 41, 5, "Item Name");
    WriteAt(shell, 70, 5, "Price");
  }
  if (c.Number == kRodCategory) {
    WriteAt(shell, 47, 4, "Length     Line Range");
    WriteAt(shell, 47, 5, "Ft-In       Min-Max");
  } else if (c.Number == kReelCategory) {
    WriteAt(shell, 52, 4, "Capacity (Ft) / Lb Test");
    WriteAt(shell, 40, 5, "Type                Min       Max");
  } else if (c.Number == kTripCategory) {
    WriteAt(shell, 50, 5, "Type of trip");
  }
  shell.Pc.TextColor(fg);
}

std::string_view ReelTypeName(std::uint8_t type) {
  switch (type) {
    case kSpinningReel: return "Spinning";
    case kSpincastReel: return "Spincast";
    case kBaitcastReel: return "Baitcast";
    default: return "";
  }
}

void ShowRodDetails(Shell& shell, const RodRecord& rod, int row) {
  // The length is held in inches: 66 shows as 5 feet 6.
  WriteAt(shell, 47, row, WidthText(rod.Length / 12, 2) + "-" + WidthText(rod.Length % 12, 2));
  WriteAt(shell, 60, row, WidthText(rod.MinLineTest, 2) + "-" + WidthText(rod.MaxLineTest, 2));
}

void ShowReelDetails(Shell& shell, const Catalog& catalog, int reel, int row) {
  const ReelRecord& record = catalog.ReelTable[reel];
  WriteAt(shell, 40, row, ReelTypeName(record.ReelType));
  // Thicker line leaves room for fewer feet, so the capacity is shown at both ends of the reel's
  // range.
  auto capacity = [&](int test) { return WidthText(ReelCapacity(catalog, reel, test), 4) + "/" + WidthText(test, 2); };
  WriteAt(shell, 55, row, capacity(record.MinLineTest));
  WriteAt(shell, 65, row, capacity(record.MaxLineTest));
}

// Rods, reels and trips tell more about each stocked entry.
void ShowEntryDetails(Shell& shell, const Catalog& catalog, const Category& c, int entry) {
  // Entry 1 stands on row 6, under the headings of row 5. These details have no second column,
  // unlike the prices.
  const int row = entry + 5;
  if (c.Number == kRodCategory && RodTable::Contains(entry)) ShowRodDetails(shell, catalog.RodTable[entry], row);
  if (c.Number == kReelCategory && ReelTable::Contains(entry)) ShowReelDetails(shell, catalog, entry, row);
  if (c.Number == kTripCategory)
    WriteAt(shell, 50, row,
            entry + 1 < 256 && catalog.BaseWorlds[std::size_t(entry + 1)] ? "Base world" : "Fish only once");
}

// A price stands beside its entry: in the right half the entries of the menu's second column.
void ShowPrice(Shell& shell, const Category& c, int entry, std::int32_t priceCents) {
  const std::string text = "$" + DollarText(priceCents / 100.0);
  // With 21 items half is 11, so entry 12 starts the right column on row 12 - 11 + 5 = 6.
  const int half = (c.Count + 1) / 2;
  if (c.Count > 15 && entry > half)
    WriteAt(shell, 70, entry - half + 5, text);
  else
    WriteAt(shell, 30, entry + 5, text);
}

void ShowCategory(Shell& shell, const Catalog& catalog, const StoreShelves& shelves, const Category& c) {
  ClearScreen(shell);
  ShowCategoryHeadings(shell, c);
  for (int i = 1; i <= c.Count; ++i)
    shell.Screen.TextLines[i] =
        Stocked(shelves, c.Item(i)) ? catalog.TackleCatalog.Items[c.Item(i)].Name.Str() : "Not Available";
  // The names are only prepared here; the caller's ChooseFromMenu uses them.
  shell.Screen.TextLines[c.Count + 1] = "Nothing";
  if (c.Number == kLineCategory) WriteAt(shell, 1, 3, "Line is sold in units of 100 feet");
  for (int i = 1; i <= c.Count; ++i) {
    const int item = c.Item(i);
    if (!Stocked(shelves, item)) continue;
    ShowEntryDetails(shell, catalog, c, i);
    if (item == kFerociousBait) {
      WriteAt(shell, 26, i + 5, "Only   $5.00!");
      WriteAt(shell, 47, i + 5, "Number Available: " + std::to_string(shelves.SpecialBaitStock));
    } else {
      ShowPrice(shell, c, i, catalog.TackleCatalog.Items[item].Price);
    }
  }
}

// An entry that buys something: stocked, and cheaper than the money the character has.
bool Affordable(const Catalog& catalog, const StoreShelves& shelves, const Character& character, const Category& c,
                int entry) {
  if (entry < 1 || entry > c.Count || !Stocked(shelves, c.Item(entry))) return false;
  const std::int32_t price = catalog.TackleCatalog.Items[c.Item(entry)].Price;
  // Having exactly the price is not enough: an item of 500 cents needs more than $5.00.
  // BuyFromCategory applies the same test, so quick rigging never starts on an entry that would be
  // refused.
  return price > 0 && character.Money > price / 100.0;
}

void NothingAffordable(Shell& shell) {
  WriteAt(shell, 1, 24, "Nothing affordable selected...");
  WaitKey(shell);
}

void TooMany(Shell& shell) {
  WriteAt(shell, 1, 24, "You can't get that many of that item!");
  shell.Pc.Delay(2000);
}

// The slot the bought items go to: a rod's casting or spinning slot as the player says.
int SlotFor(Shell& shell, const Category& c, int item) {
  // Both kinds of rod are sold as one catalog item at one price but kept in separate inventory
  // slots.
  if (c.Number != kRodCategory) return item;
  WriteAt(shell, 40, 23, "Type of rod: Y=casting, N=spinning");
  return AskYesNo(shell) ? item : item + kSpinningOffset;
}

void BuyFromCategory(Shell& shell, const Catalog& catalog, StoreShelves& shelves, Character& character,
                     const Category& c) {
  ShowCategory(shell, catalog, shelves, c);
  // The menu opens on "Nothing", so pressing Enter at once buys nothing. With quick rigging it
  // opens on the first affordable entry, or stays on "Nothing" when there is none.
  int entry = c.Count + 1;
  if (shell.Aids.QuickRigging)
    entry = FirstPickable(entry, c.Count, [&](int i) { return Affordable(catalog, shelves, character, c, i); });
  ChooseFromMenu(shell, c.Count + 1, 1, 5, c.Count + 1 > 16, entry);
  const int item = c.Item(entry);
  // The entry is tested first, because for Esc or "Nothing" the item computed above lies outside
  // the category.
  const bool offered = entry >= 1 && entry <= c.Count && Stocked(shelves, item);
  const std::int32_t price = offered ? catalog.TackleCatalog.Items[item].Price : 0;
  if (!offered || price <= 0 || character.Money <= price / 100.0) return NothingAffordable(shell);
  const int most = MostBuyable(character, shelves, item, price);
  WriteAt(shell, 1, 23, "Quantity (0-" + std::to_string(most) + "):");
  const int quantity = TypedQuantity(ReadTypedLine(shell));
  // Too large a quantity is refused outright instead of being cut down to the most.
  if (quantity > most) return TooMany(shell);
  if (quantity == 0) return;
  const int slot = SlotFor(shell, c, item);
  // The most was reckoned on the casting slot; the spinning one may not have that room.
  if (quantity > RoomFor(character, slot)) return TooMany(shell);
  // Every check is done by now, so a refused purchase has changed nothing.
  character.Inventory[slot] = std::uint8_t(character.Inventory[slot] + quantity);
  if (item == kFerociousBait) {
    shelves.SpecialBaitStock = std::uint8_t(shelves.SpecialBaitStock - quantity);
    // The last one sold takes the bait off the shelf, and the next listing shows it as "Not
    // Available".
    if (shelves.SpecialBaitStock == 0) shelves.StoreStock.reset(kFerociousBait);
  }
  character.Money -= price / 100.0 * quantity;
  WriteAt(shell, 1, 24, "You now have $" + DollarText(character.Money));
  WaitKey(shell);
}

// A category of the catalog as the menu can hold it, items outside 0-255 left out.
Category CategoryOf(const Catalog& catalog, int number) {
  const int first = catalog.TackleCatalog.CategoryFirst[number];
  const int count = catalog.TackleCatalog.CategoryCount[number];
  // A category starting at 200 with 70 items keeps 56, up to item 255. One starting beyond 256
  // gives a negative count, which becomes 0.
  return {number, first, std::clamp(std::min(count, 256 - first), 0, kMaxMenuItems)};
}

}  // namespace

// Items the world file lists, and two more that world 1 sells whatever its file says.
std::bitset<256> StoreStock(const WorldState& world) {
  std::bitset<256> stock = world.WorldItemSet;
  if (world.WorldNumber == 1) {
    stock.set(kCoordinateFinder);
    stock.set(kWorld20Ticket);
  }
  return stock;
}

// Adds one bait for as long as the draws stay below p. With 0.2 there is at least one bait in 20
// of 100 visits and at least two in 4; in world 5 the figures are 40 and 16.
std::uint8_t SpecialBaitStock(RandomSource& random, int worldNumber) {
  const double p = worldNumber == kWorld5 ? 0.4 : 0.2;
  int count = 0;
  while (random.RandomReal() < p) ++count;
  // Capped before narrowing, so a long run cannot wrap the byte.
  return std::uint8_t(std::min(count, kMaxCount));
}

StoreShelves OpenShelves(RandomSource& random, const WorldState& world) {
  StoreShelves shelves{StoreStock(world), 0};
  if (shelves.StoreStock[kFerociousBait]) shelves.SpecialBaitStock = SpecialBaitStock(random, world.WorldNumber);
  // Keeps the two fields in agreement: the bait is stocked only while its count is above zero.
  if (shelves.SpecialBaitStock == 0) shelves.StoreStock.reset(kFerociousBait);
  return shelves;
}

int MostBuyable(const Character& character, const StoreShelves& shelves, int item, std::int32_t priceCents) {
  if (priceCents <= 0) return 0;
  const double affordable = std::floor(character.Money / (priceCents / 100.0));
  // Clamped while still a double, because a large sum over a small price might not fit an int.
  // $12.00 at 250 cents gives 4.8, so 4.
  int most = int(std::clamp(affordable, 0.0, double(kMaxCount)));
  most = std::min(most, RoomFor(character, item));
  if (item == kFerociousBait) most = std::min(most, int(shelves.SpecialBaitStock));
  return most;
}

int TypedQuantity(std::string_view line) {
  long value = 0;
  // Empty or unreadable input counts as 0, which buys nothing, and a negative number is raised to
  // 0.
  if (!ParseTypedNumber(line, value)) return 0;
  return int(std::clamp(value, 0L, long(kMaxCount)));
}

void BuyTackle(Shell& shell, const Catalog& catalog, const WorldState& world, Character& character) {
  StoreShelves shelves = OpenShelves(shell.Rng, world);
  // Kept across passes, so the category menu reopens where the player left it.
  int choice = 1;
  for (;;) {
    ClearScreen(shell);
    ApplyTextColour(shell, 14);
    WriteAt(shell, 14, 5, "Welcome to " + FirstOf(world.StoreName));
    choice = ChooseItemCategory(shell, choice);
    if (choice < 1 || choice > kCategories) return;
    BuyFromCategory(shell, catalog, shelves, character, CategoryOf(catalog, choice));
  }
}

void VisitStore(Shell& shell, Catalog& catalog, WorldState& world, Character& character,
                std::string_view userWorldFile) {
  // Cleared first, so that an abort left from earlier is not taken for a failure to load this
  // world.
  shell.AbortFlag = 0;
  // The header load leaves the data file open when it succeeds, and only the header is needed
  // here.
  if (LoadWorldHeader(shell, catalog, world, userWorldFile)) CloseDataFile(shell);
  // Leaves without saving, as nothing has been bought yet.
  if (shell.AbortFlag == kAborted) {
    shell.Pc.WriteLine("Need world file for store; put in directory with .EXE file!");
    WaitKey(shell);
    return;
  }
  int choice = 2;
  while (choice == 1 || choice == 2) {
    ClearScreen(shell);
    WriteAt(shell, 10, 5, "Name: " + character.Name.Str());
    WriteAt(shell, 10, 6,
            "You are at the following world: " + FirstOf(world.WorldName) + (world.WorldNumber == kWorld5 ? "r" : ""));
    shell.Screen.TextLines[1] = "1. Inventory";
    shell.Screen.TextLines[2] = "2. Buy Stuff At " + FirstOf(world.StoreName);
    shell.Screen.TextLines[3] = "3. Exit Store";
    ChooseFromMenu(shell, 3, 20, 10, false, choice);
    if (choice == 1) ShowInventory(shell, catalog, character);
    if (choice == 2) BuyTackle(shell, catalog, world, character);
  }
  // Purchases live in memory until this single save.
  SaveCharacter(shell, character);
}

}  // namespace trollwick
