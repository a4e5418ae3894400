/*
 * Checks how the fish of a hole are made, placed and ranked by habitat. The creation tests that
 * script their draws load the random source, create one fish in a slot, then read the slot and
 * often the log of draws. Values are used up in the order they are asked for, so a script has to
 * follow the code: species, length, weight and screen x, then habitat class, cell, place within
 * the cell and depth. Adding or moving a draw in the creation code shifts every value after it.
 */
#include "fishing/fish_in_hole.h"

#include <gtest/gtest.h>

#include "fish_fixture.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::kPike;

using Log = std::vector<std::string>;

// The draws before a pike's place: species, length (2), weight, screen x.
const Log kPikeBody{"r", "r", "r", "r", "r"};
// Works on a copy, so the shared opening draws stay the same for each test that adds its own
// ending.
Log PikeBodyThen(const Log& rest) {
  Log log = kPikeBody;
  log.insert(log.end(), rest.begin(), rest.end());
  return log;
}

TEST(CreateFish, APikeIsMadeAndPlacedInTheDrawsOrder) {
  FishFixture f;
  f.random.Values = {0.5, 0.5, 0.5, 0.5, 0.75, /*class*/ 10, /*cell*/ 0, 0.5, 0.25, /*depth*/ 0.5};
  HoleFish fish = f.Fish();
  CreateFish(fish, 3);
  const FishSlot& pike = f.slots[3];
  EXPECT_EQ(pike.Species, kPike);
  EXPECT_EQ(pike.Picture, kPike);
  EXPECT_DOUBLE_EQ(pike.Length, 16);
  EXPECT_DOUBLE_EQ(pike.Weight, 16.0 * 16 * 16 / 500);
  // Cells are 10 units wide, so column 7 starts at 60 and row 4 at 30: 60 + 0.5 x 10 = 65 and 30 +
  // 0.25 x 10 = 32.5.
  EXPECT_DOUBLE_EQ(pike.X, 65);  // in the river cell that is deep enough, (7, 4)
  EXPECT_DOUBLE_EQ(pike.Y, 32.5);
  // The depth is drawn between the pike's limits: 24 + 0.5 x (120 - 24) = 72, above the bottom at
  // 96.
  EXPECT_DOUBLE_EQ(pike.Depth, 72);
  // random(1) is the choice of cell: the river cell at (3, 2) is too shallow to count, which
  // leaves one candidate.
  EXPECT_EQ(f.random.Log, PikeBodyThen({"random(100)", "random(1)", "r", "r", "r"}));
}

TEST(CreateFish, HabitatClassesAreTriedInTurn) {
  struct Case {
    int classDraw;
    double x, y;
    const char* why;
  };
  // The draw out of 100 picks the class to start from. A class with no cells passes the search on
  // to the next, and after class 4 it wraps round to class 1.
  const Case cases[] = {
      {10, 65, 35, "class 1, the river cell deep enough"},
      {60, 15, 85, "class 2, the weed cell though too shallow"},
      {97, 65, 35, "class 4 has no cells: class 1 comes next"},
      {85, 65, 35, "class 3 has none, nor class 4: class 1"},
  };
  for (const Case& c : cases) {
    FishFixture f;
    f.random.Values = {0.5, 0.5, 0.5, 0.5, 0.5, double(c.classDraw), 0, 0.5, 0.5, 0.5};
    HoleFish fish = f.Fish();
    CreateFish(fish, 1);
    EXPECT_DOUBLE_EQ(f.slots[1].X, c.x) << c.why;
    EXPECT_DOUBLE_EQ(f.slots[1].Y, c.y) << c.why;
  }
}

TEST(CreateFish, WithoutItsHabitatAFishLooksForWaterAtRandom) {
  FishFixture f;
  // No cell of the hole matches 99, so each habitat class comes up empty.
  for (int k = 0; k < trait::kHabitats; ++k) f.catalog.SpeciesTable[kPike].Traits[trait::kFirstHabitat + k] = 99;
  // Cell draws count from 0, so 4 and 5 mean cell (5, 6). The land cell is refused and a new pair
  // is drawn, which is why the log holds four random(10) and no choice among candidates.
  f.random.Values = {0.5, 0.5, 0.5, 0.5, 0.5, 10, /*land (1, 1)*/ 0, 0, /*water (5, 6)*/ 4, 5, 0, 0, 0.5};
  HoleFish fish = f.Fish();
  CreateFish(fish, 1);
  EXPECT_DOUBLE_EQ(f.slots[1].X, 40);
  EXPECT_DOUBLE_EQ(f.slots[1].Y, 50);
  EXPECT_EQ(f.random.Log,
            PikeBodyThen({"random(100)", "random(10)", "random(10)", "random(10)", "random(10)", "r", "r", "r"}));
}

TEST(CreateFish, AHoleWithoutWaterStillPlacesItsFish) {
  FishFixture f;
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) f.hole.Cells[c][r] = 10;
  f.random.Values = {0.5, 0.5, 0.5, 0.5, 0.5, 10, 2, 3, 0, 0, 0.5};
  HoleFish fish = f.Fish();
  CreateFish(fish, 1);
  // The pair 2 and 3 names cell (3, 4), whose corner is (20, 30). With no water anywhere the first
  // land cell drawn is kept, so the search cannot run on for ever.
  EXPECT_DOUBLE_EQ(f.slots[1].X, 20);
  EXPECT_DOUBLE_EQ(f.slots[1].Y, 30);
}

TEST(CreateFish, DepthsOfFishWithAndWithoutADepthLimit) {
  struct Case {
    int maxDepth;
    std::vector<double> depthDraws;
    double depth;
    Log depthLog;
  };
  // The cell (7, 4) has its bottom at 96 inches.
  const Case cases[] = {
      {120, {0.5}, 72, {"r"}},              // 24 + 0.5 x 96
      {120, {0.9}, 96, {"r"}},              // not below the bottom
      {255, {0.4}, 96, {"r"}},              // on the bottom
      {255, {0.6, 0.1}, 47.1, {"r", "r"}},  // 24 + 0.1 x 231
  };
  for (const Case& c : cases) {
    FishFixture f;
    f.catalog.SpeciesTable[kPike].Traits[trait::kMaxDepth] = std::uint8_t(c.maxDepth);
    f.random.Values = {0.5, 0.5, 0.5, 0.5, 0.5, 10, 0, 0.5, 0.5};
    f.random.Values.insert(f.random.Values.end(), c.depthDraws.begin(), c.depthDraws.end());
    HoleFish fish = f.Fish();
    CreateFish(fish, 1);
    EXPECT_NEAR(f.slots[1].Depth, c.depth, 1e-9) << c.maxDepth;
    Log expected = PikeBodyThen({"random(100)", "random(1)", "r", "r"});
    expected.insert(expected.end(), c.depthLog.begin(), c.depthLog.end());
    EXPECT_EQ(f.random.Log, expected);
  }
}

TEST(CreateFish, ASnagLiesAnywhereAt47Inches) {
  FishFixture f;
  f.hole.SpeciesOdds[1] = 100;  // a draw of 128 passes list slot 1 for slot 2, the snag
  // Whole-number draws from 0 to 98 are raised by one, so 41 and 6 become 42 and 7. No habitat,
  // weight or depth is drawn for a snag.
  f.random.Values = {0.5, 0.5, 41, 6};
  HoleFish fish = f.Fish();
  CreateFish(fish, 1);
  EXPECT_EQ(f.slots[1].Species, kSnagSpecies);
  EXPECT_DOUBLE_EQ(f.slots[1].Length, 2);
  EXPECT_DOUBLE_EQ(f.slots[1].X, 42);
  EXPECT_DOUBLE_EQ(f.slots[1].Y, 7);
  EXPECT_DOUBLE_EQ(f.slots[1].Depth, 47);
  EXPECT_EQ(f.random.Log, (Log{"r", "r", "random(99)", "random(99)"}));
}

TEST(CreateFishes, TheStockFillsTheFirstSlots) {
  for (const auto& [stock, filled] : {std::pair{0, 0}, std::pair{5, 5}, std::pair{40, 32}}) {
    FishFixture f;
    // Old fish in all the slots show that those beyond the stock are cleared, not just left alone.
    // A stock of 40 stops at the 32 slots.
    for (int s = 1; s <= kFishSlots; ++s) f.slots[s].Species = 9;
    HoleFish fish = f.Fish();
    CreateFishes(fish, stock);
    for (int s = 1; s <= kFishSlots; ++s) EXPECT_EQ(f.slots[s].Species != 0, s <= filled) << stock << " slot " << s;
  }
}

TEST(HabitatRank, ClassOfTheCellAndItsDepth) {
  FishFixture f;
  const HoleFish fish = f.Fish();
  struct Case {
    int column, row, rank;
  };
  // (7, 4) has code 47, not 36 itself: ranks compare codes, not groups.
  f.catalog.SpeciesTable[kPike].Traits[trait::kFirstHabitat] = 47;
  // A cell in none of the pike's classes ranks 5, or 6 when it is also too shallow. Column and row
  // depths add up: (7, 4) has 5 + 3 = 8, which is 96 inches, while (3, 2) has only 1 + 0.
  const Case cases[] = {{7, 4, 1}, {3, 2, 6}, {2, 9, 6}, {5, 5, 5}, {1, 1, 5}};
  for (const Case& c : cases) EXPECT_EQ(HabitatRank(fish, kPike, c.column, c.row), c.rank) << c.column << "," << c.row;
  EXPECT_TRUE(SuitsDepth(fish, 7, 4, kPike));
  EXPECT_FALSE(SuitsDepth(fish, 3, 2, kPike));
}

}  // namespace
}  // namespace trollwick
