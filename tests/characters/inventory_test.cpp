/*
 * Checks the lists made from a character's inventory, the rules on hooks, line capacity and item
 * counts, and the screen that shows the lists. InventoryLines builds the text that ShowInventory
 * then lays out in columns and pages. The tests share a made-up tackle catalog and start from the
 * kit of a new character, so counts a test does not set are those of the kit.
 */
#include "characters/inventory.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "tackle_fixture.h"

namespace trollwick {
namespace {

using testing::TestPc;

class InventoryTest : public ::testing::Test {
 protected:
  Catalog catalog = testing::TackleCatalogFixture();
  Character character = NewCharacter("Inga", "INGA.C2", "");
};

TEST_F(InventoryTest, LinesOfEachKind) {
  character.Inventory[125] = 3;
  // A spinning rod has its own slot, 16 above the casting rod it belongs to: 141 for 125 and 142
  // for 126. The list pairs them, spinning first, and skips a slot that is empty. Line is counted
  // in units of 100 feet, so 3 units read as 300.
  character.Inventory[141] = 1;  // the spinning version of rod 125
  character.Inventory[142] = 2;  // a spinning rod whose casting slot is empty
  character.Inventory[239] = 3;
  EXPECT_EQ(InventoryLines(catalog, character, kRodCategory),
            (std::vector<std::string>{"1 Spinning Rod 125", "3 Casting Rod 125", "2 Spinning Rod 126"}));
  EXPECT_EQ(InventoryLines(catalog, character, kLineCategory), (std::vector<std::string>{"300 Ft Line 239"}));
  EXPECT_EQ(InventoryLines(catalog, character, 1), (std::vector<std::string>{"10 Bait 1", "10 Bait 3", "1 Bait 5"}));
  EXPECT_TRUE(InventoryLines(catalog, character, 9).empty());
}

TEST_F(InventoryTest, ItemsBeyondTheCountsAreNotRead) {
  // Items 250 to 269 are asked for, but the counts end at 256. Of the seven that exist, one is
  // owned.
  catalog.TackleCatalog.CategoryFirst[4] = 250;  // a category running past item 256
  catalog.TackleCatalog.CategoryCount[4] = 20;
  character.Inventory[256] = 4;
  EXPECT_EQ(InventoryLines(catalog, character, 4).size(), 1u);
}

TEST(NeedsHook, BaitsAndTheFirstLures) {
  // The cases sit on the edges: 1 to 29 need a hook and 30 does not, while 42 needs one though its
  // neighbours 41 and 43 do not. Item 0 needs none.
  const std::array<std::pair<int, bool>, 8> cases{
      {{0, false}, {1, true}, {24, true}, {29, true}, {30, false}, {41, false}, {42, true}, {43, false}}};
  for (const auto& [item, needs] : cases) EXPECT_EQ(NeedsHook(item), needs) << item;
}

TEST(ReelCapacity, FeetOfLine) {
  Catalog catalog = testing::TackleCatalogFixture();
  struct Case {
    int Reel, Test;
    std::int32_t Feet;
  };
  // For one reel, line test times feet stays the same and fractions are dropped: 400 * 10 = 4000,
  // and 4000 / 14 gives 285. Reel 0 or line test 0 gives no capacity.
  const std::array<Case, 6> cases{{{9, 8, 8000}, {1, 10, 400}, {1, 14, 285}, {9, 50, 1280}, {0, 10, 0}, {1, 0, 0}}};
  for (const Case& c : cases) EXPECT_EQ(ReelCapacity(catalog, c.Reel, c.Test), c.Feet) << c.Reel << "/" << c.Test;
}

TEST(ReturnToInventory, CountsStopAt255) {
  Character character = NewCharacter("X", "X.C2", "");
  character.Inventory[125] = 254;
  // 254 + 3 is 257, which would wrap to 1 in a byte; the count stops at 255 instead.
  ReturnToInventory(character, 125, 3);
  EXPECT_EQ(character.Inventory[125], 255);
  ReturnToInventory(character, 300, 1);  // no such item: nothing happens
  EXPECT_EQ(RoomFor(character, 125), 0);
  EXPECT_EQ(RoomFor(character, 1), 245);
}

// Runs a screen until its key script is used up.
template <typename Screen>
void UntilKeysRunOut(Screen screen) {
  // The inventory screen goes back for more keys, and running out of them throws ProgramEnd.
  // Catching it here leaves the last screen in place for the checks.
  try {
    screen();
  } catch (const ProgramEnd&) {
  }
}

TEST_F(InventoryTest, RodsSpinningFirst) {
  character.Inventory[125] = 3;
  character.Inventory[141] = 1;
  TestPc pc("6{Enter}");
  UntilKeysRunOut([&] { ShowInventory(pc.shell, catalog, character); });
  EXPECT_EQ(pc.Row(1), "6. Rods");
  EXPECT_EQ(pc.Row(2), "1 Spinning Rod 125");
  EXPECT_EQ(pc.Row(3), "3 Casting Rod 125");
}

TEST_F(InventoryTest, EmptyCategorySaysSo) {
  TestPc pc("9{Enter}");
  UntilKeysRunOut([&] { ShowInventory(pc.shell, catalog, character); });
  EXPECT_EQ(pc.Row(2), "You don't have any of that category!");
}

TEST_F(InventoryTest, EscLeavesWithTheColourRestored) {
  // The first script leaves at once. The second opens a category, goes back with x, then moves up
  // to an entry that leaves. ShowInventory is called without UntilKeysRunOut here, so it must
  // return by itself.
  for (const char* keys : {"{Esc}", "{Enter}x{Up}{Enter}"}) {
    TestPc pc(keys);
    pc.shell.Screen.TextFg = 7;
    ShowInventory(pc.shell, catalog, character);
    EXPECT_EQ(pc.Row(5).substr(19), "Name: Inga") << keys;
    EXPECT_EQ(pc.Row(6).substr(19), "Money: $  47.00");
    EXPECT_EQ(pc.shell.Screen.TextFg, 7);
  }
}

TEST_F(InventoryTest, LongCategoryFillsTheRightHalfThenPages) {
  catalog.TackleCatalog.CategoryFirst[4] = 160;
  catalog.TackleCatalog.CategoryCount[4] = 45;
  // One page holds 20 rows in each of two columns. Of the 45 items, 160 to 179 go left, 180 to 199
  // right, and 200 to 204 onto the next page.
  for (int item = 160; item < 205; ++item) {
    character.Inventory[item] = 1;
    catalog.TackleCatalog.Items[item].Name = "Item " + std::to_string(item);
  }
  TestPc pc("4{Enter}");
  UntilKeysRunOut([&] { ShowInventory(pc.shell, catalog, character); });
  EXPECT_EQ(pc.Row(2).substr(0, 10), "1 Item 160");
  EXPECT_EQ(pc.Row(2).substr(40), "1 Item 180");
  EXPECT_EQ(pc.Row(21), "1 Item 179                              1 Item 199");
  EXPECT_EQ(pc.Row(22), "");
  // A fresh machine is needed because the first has used up its keys; the added x turns the page.
  TestPc next("4{Enter}x");
  UntilKeysRunOut([&] { ShowInventory(next.shell, catalog, character); });
  EXPECT_EQ(next.Row(1), "4. Miscellaneous");
  EXPECT_EQ(next.Row(2), "1 Item 200");
  EXPECT_EQ(next.Row(6), "1 Item 204");
  EXPECT_EQ(next.Row(7), "");
}

}  // namespace
}  // namespace trollwick
