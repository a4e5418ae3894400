/*
 * Tests the arrival at a fishing hole and the menu that follows. The small rules (fish left, entry
 * cell, water colour) are called directly with tables of cases. The rest runs HoleScreen in a
 * world of one hole, driven by the string of keys given to the fixture; {Snap} in that string
 * records the screen for snaps(). Each test changes the fixture first, runs it once, and then
 * reads the character, session, map or recorded screens.
 */
#include "fishing/hole_screen.h"

#include <gtest/gtest.h>

#include "characters/angler.h"
#include "world/map_fixture.h"

namespace trollwick {
namespace {

using testing::MapFixture;

// One hole of open water (25) with a sandy bank at its south edge (row 10, code 10),
// 6 to 15 feet deep, for a character whose session the fixture's hooks serve.
class HoleFixture : public MapFixture {
 public:
  explicit HoleFixture(const std::string& keys) : MapFixture(keys) {
    world.HoleCount = 1;
    world.HoleStockBase = 100;
    HoleRecord& hole = world.Holes[1];
    hole.Name = "Test Hole";
    hole.MaxFish = 20;
    hole.DeepestDepth = 30;
    hole.SpeciesOdds.Fill(255);
    for (int c = 1; c <= 10; ++c) {
      hole.ColumnDepth[c] = std::int8_t(c);
      hole.RowDepth[c] = std::int8_t(5);
      for (int r = 1; r <= 10; ++r) hole.Cells[c][r] = std::uint8_t(r == 10 ? 10 : 25);
    }
    catalog.SpeciesMap.Fill(5);
    map.CurrentHole = 1;
    map.LastMoveKey = kKeyUp;  // walked in from the south
    session.TimeLeft = 60;
    character.Inventory.Fill(0);
  }
  // Whatever player number is asked for, the answer is this one session and character, so the
  // tests see every change made through the hook.
  AnglerRef Angler(int) override { return AnglerOf(session, character); }
  void StatusLines(int, bool noHelp) override { statusLines.push_back(noHelp); }
  void Run() {
    // The local variable hides the base class's member of the same name, so without this-> it
    // would be initialised from itself.
    HoleContext context{this->context, character, session, players, 1, 1, true};
    HoleScreen(context, 1);
  }

  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  int players = 1;
  std::vector<bool> statusLines;
};

// The cap comes before the motor: with motor 3, 40 fish are cut to 20 and then halved to 10, where
// halving first would leave 20. Odd numbers round down (15 gives 7), and motor 2 leaves none.
TEST(ArrivingStock, CappedByTheHoleAndScaredByMotors) {
  struct Case {
    int stock, maxFish, motor, fish;
  };
  const Case cases[] = {{40, 20, 0, 20}, {12, 20, 0, 12}, {40, 20, 2, 0},
                        {15, 20, 1, 7},  {40, 20, 3, 10}, {0, 20, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ArrivingStock(c.stock, c.maxFish, c.motor), c.fish) << c.stock << " " << c.motor;
}

// The angler appears at the edge opposite to the movement, so going up enters at the bottom row,
// 10. In a boat, or after a key that is no arrow, the cell is (5, 5).
TEST(EntryCell, OnFootAtTheEdgeWalkedInFrom) {
  struct Case {
    int key;
    bool inBoat;
    int column, row;
  };
  const Case cases[] = {{kKeyUp, false, 5, 10},   {kKeyDown, false, 5, 1}, {kKeyLeft, false, 10, 5},
                        {kKeyRight, false, 1, 5}, {kKeyUp, true, 5, 5},    {'x', false, 5, 5}};
  for (const Case& c : cases) {
    int column = 0, row = 0;
    EntryCell(c.key, c.inBoat, column, row);
    EXPECT_EQ(column, c.column) << c.key << c.inBoat;
    EXPECT_EQ(row, c.row) << c.key << c.inBoat;
  }
}

// The cases sit on both sides of a limit: CGA changes colour between 23 and 24, VGA between 71 and
// 72. Hercules and mode 0 get 1 even for a shallow hole.
TEST(HoleWaterColour, ByDisplayAndDepth) {
  struct Case {
    int mode, deepest, colour;
  };
  const Case cases[] = {{kCga, 23, 2}, {kCga, 24, 1},      {kEga, 23, 6}, {kVga, 71, 3},
                        {kVga, 72, 1}, {kHercules, 10, 1}, {0, 10, 1}};
  for (const Case& c : cases) EXPECT_EQ(HoleWaterColour(c.mode, c.deepest), c.colour) << c.mode << " " << c.deepest;
}

TEST(HoleScreen, TheStockIsCappedAndStoredAtOnce) {
  for (const auto& [stock, motor, left] : {std::tuple{40, 0, 20}, std::tuple{40, 2, 0}, std::tuple{15, 1, 7}}) {
    HoleFixture f("{Enter}6{Enter}");
    // Index 101 is the hole's stock base of 100 plus hole number 1.
    f.character.HoleStock[101] = std::uint8_t(stock);
    f.session.Motor = std::uint8_t(motor);
    f.Run();
    EXPECT_EQ(f.character.HoleStock[101], left) << stock << " " << motor;
    EXPECT_EQ(f.session.Status, 0);
    EXPECT_EQ(f.map.CurrentHole, 0);
    EXPECT_EQ(f.statusLines, (std::vector<bool>{true, false}));  // the menu's, then the map's
  }
}

// The session's rig is left as it starts, without bait, so choice 1 brings the refusal; x
// dismisses it and 6 leaves the menu.
TEST(HoleScreen, TheMenuShowsTheHoleAndRefusesAnEmptyRig) {
  HoleFixture f("{Enter}{Snap}1{Enter}{Snap}x6{Enter}");
  f.Run();
  const std::string menu = testing::ScreenRow(f.snaps(), 14);
  EXPECT_EQ(menu.substr(0, 15), "Hole: Test Hole");
  const std::string snaps = f.snaps();
  EXPECT_NE(snaps.find("5. Change Speedup Factor (now 4)"), std::string::npos);
  EXPECT_NE(snaps.find("Put on bait or a lure first!"), std::string::npos);
}

TEST(HoleScreen, OwnersOfTheSoaLcrMayViewTheDepths) {
  HoleFixture f("{Enter}y{Snap}x6{Enter}");
  f.character.Inventory[kSoaLcr] = 1;
  f.Run();
  // Column 1 is 1 foot, column 10 is 10 feet, every row 5 feet more.
  EXPECT_EQ(testing::ScreenRow(f.snaps(), 2).substr(2, 2), "6 ");
  // Positions in substr count from 0, so the two depths stand in text columns 3 and 30: cell
  // (column, row) is shown at text column 3 * column, row 2 * row.
  EXPECT_EQ(testing::ScreenRow(f.snaps(), 20).substr(29, 2), "15");
}

TEST(HoleScreen, SteppingIntoTheWaterOnFootIsAnIncident) {
  HoleFixture f(" ");
  // EntryCell turns this key into cell (5, 1), away from the bank on row 10.
  f.map.LastMoveKey = kKeyDown;       // the angler arrives on row 1 ...
  f.world.Holes[1].Cells[5][1] = 40;  // ... which is water
  f.Run();
  EXPECT_GE(f.session.IncidentState, kFirstIncident);
  EXPECT_EQ(f.character.HoleStock[101], 0);
}

TEST(ChooseCastTarget, TheCursorStartsTowardsTheMiddleAndStaysInTheHole) {
  // The angler stands at (5, 10); the cursor starts at (6, 9), text cell (11, 11).
  HoleFixture f("{Enter}1{Enter}{Snap}{Up}{Snap}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Up}{Snap}{Esc}6{Enter}");
  // A glyph of its own makes the cursor easy to find in the recorded text.
  f.catalog.TileInfo[70] = {'T', 14, 0};
  // The bait, number 1, gets choice 1 past the refusal of an empty rig.
  f.session.Rig = Rig{125, 157, 235, 0, 1, 0, 0, 100, 75, 0};
  f.Run();
  const std::string snaps = f.snaps();
  // Cuts the text at the header of snap n, so that ScreenRow reads that screen and not the first
  // one.
  auto snap = [&](int n) { return snaps.substr(snaps.find("--- snap " + std::to_string(n) + " ---")); };
  auto markerAt = [&](int n, int row) { return testing::ScreenRow(snap(n), row).substr(10, 1) == "T"; };
  EXPECT_TRUE(markerAt(1, 11)) << snap(1);
  EXPECT_TRUE(markerAt(2, 10)) << snap(2);
  // Hole row r is text row r + 2. One step reaches row 8, seven more reach row 1 (text row 3), and
  // the last key has nowhere to go.
  EXPECT_TRUE(markerAt(3, 3)) << snap(3);  // the ninth step up was refused
}

// For two players 44.9 counts as 44 whole minutes, which is below 45; a single player's turn lasts
// until the time left is negative. The script never chooses 6, so the menu has to end by itself.
TEST(HoleScreen, ATurnThatIsOverEndsTheMenuAfterTheChoice) {
  struct Case {
    int players;
    double timeLeft;
  };
  // One hour, round 1: the turn of several players ends below 45 whole minutes.
  for (const Case& c : {Case{2, 44.9}, Case{1, -0.1}}) {
    HoleFixture f("{Enter}5{Enter}{Enter}");  // the speed-up menu, and no more keys
    f.players = c.players;
    f.session.TimeLeft = c.timeLeft;
    f.Run();
    EXPECT_EQ(f.session.Status, 0) << c.players;
  }
}

}  // namespace
}  // namespace trollwick
