// The cast: tackle factors, tangles and backlashes in the order of their draws, the flight
// over the cells of a hole with the bottom charted along the line, and the landing.
#include "fishing/cast.h"

#include <gtest/gtest.h>

#include "characters/angler.h"
#include "fish_fixture.h"
#include "fishing/fishing_loop.h"
#include "spot_fixture.h"

namespace trollwick {
namespace {

using testing::RecordingRandom;
using testing::SpotFixture;

constexpr int kSpinningReelItem = kFirstReelItem;  // the reels as the fixture makes them
constexpr int kSpincastReelItem = kFirstReelItem + 1;
constexpr int kBaitcastReelItem = kFirstReelItem + 2;

struct CastFixture : ::testing::Test {
  CastFixture() {
    catalog.RodTable[1] = RodRecord{60, 0, 0, 0, 0, 4, 12, 100, 10, 0};
    catalog.ReelTable[1] = ReelRecord{kSpinningReel, 0, 0, 5, 4, 12, 100, 24, 10};
    catalog.ReelTable[2] = ReelRecord{kSpincastReel, 0, 0, 5, 4, 12, 80, 24, 10};
    catalog.ReelTable[3] = ReelRecord{kBaitcastReel, 0, 0, 5, 4, 12, 100, 24, 10};
    for (int i = 1; i <= 8; ++i) catalog.LineTest[i] = 2 * i;  // 2, 4, ... 16 lb
    catalog.TackleCatalog.CategoryCount[1] = 11;
    catalog.BaitTable[1].SinkWeight = 0.25;
    catalog.LureTable[1].SinkWeight = 3;                                             // item 25
    rig = Rig{kFirstSpinningRod, kSpinningReelItem, 238, 0, 1, 0, 0.0, 300, 50, 0};  // 8 lb line
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) hole.Cells[c][r] = 25;
    for (int i = 1; i <= 10; ++i) hole.ColumnDepth[i] = hole.RowDepth[i] = 3;
  }
  Catalog catalog;
  Rig rig;
  HoleRecord hole;
  DepthProfile profile{};
};

TEST_F(CastFixture, TackleMismatchMultipliesEachFault) {
  struct Case {
    int rod, reel, line;
    double expected;
  } cases[] = {
      {kFirstSpinningRod, kSpinningReelItem, 238, 1.0},        // matched and in range
      {kFirstSpinningRod, kSpinningReelItem, 235, 2.0 * 2.0},  // 2 lb below both minimums of 4
      {kFirstSpinningRod, kSpinningReelItem, 242, 16.0 / 12 * 16.0 / 12},
      {kFirstSpinningRod, kSpincastReelItem, 238, 1.5},  // a spinning rod wants a spinning reel
      {kFirstCastingRod, kSpinningReelItem, 238, 1.5},   // a casting rod wants a spincast or baitcast reel
      {kFirstCastingRod, kSpincastReelItem, 238, 1.0},
      {kFirstCastingRod, kBaitcastReelItem, 238, 1.0},
  };
  for (const Case& c : cases) {
    rig.RigRod = std::uint8_t(c.rod);
    rig.RigReel = std::uint8_t(c.reel);
    rig.RigLine = std::uint8_t(c.line);
    EXPECT_DOUBLE_EQ(TackleMismatch(catalog, rig), c.expected) << c.rod << " " << c.reel << " " << c.line;
  }
}

TEST_F(CastFixture, WeightScatterAndReach) {
  rig.RigLine = 235;  // 2 lb
  EXPECT_DOUBLE_EQ(WeightMismatch(catalog, rig, 1.0), 5.0);
  rig.RigLine = 242;  // 16 lb
  EXPECT_DOUBLE_EQ(WeightMismatch(catalog, rig, 0.1), 2.0);
  EXPECT_DOUBLE_EQ(WeightMismatch(catalog, rig, 1.0), 1.0);
  // Fully accurate tackle casts to the cell centre; an 80 % reel scatters.
  EXPECT_DOUBLE_EQ(CastScatter(catalog, rig, 3.0) - 1, 0.0);
  rig.RigReel = kSpincastReelItem;
  EXPECT_DOUBLE_EQ(CastScatter(catalog, rig, 2.0) - 1, 0.4);
  EXPECT_DOUBLE_EQ(WeightReach(kSpinningReel, 1), 500);
  EXPECT_DOUBLE_EQ(WeightReach(kSpincastReel, 1), 250);
  EXPECT_DOUBLE_EQ(WeightReach(kBaitcastReel, 1), 150);
}

TEST_F(CastFixture, CastWeightCapsTheLureAndAddsTheRig) {
  rig.RigBait = 25;
  rig.RigWeight = 0.5;
  rig.RigBobber = 184;
  rig.RigMisc = 186;
  EXPECT_NEAR(CastWeight(catalog, rig), 2.0 + 0.5 + 0.00001 + 0.3 + 0.1, 1e-12);
  rig = Rig{};
  rig.RigBait = 99;  // no such lure: nothing to weigh but the rig
  EXPECT_NEAR(CastWeight(catalog, rig), 0.00001, 1e-12);
}

TEST_F(CastFixture, CastLimitIsTheShortestReachOverTheMismatch) {
  EXPECT_DOUBLE_EQ(CastLimit(catalog, rig, 1.0), 100);  // rod and reel 100 feet
  EXPECT_DOUBLE_EQ(CastLimit(catalog, rig, 0.1), 50);   // a light rig carries 50
  rig.LineOnReel = 40;
  EXPECT_DOUBLE_EQ(CastLimit(catalog, rig, 1.0), 40);
  rig.RigReel = kSpincastReelItem;
  EXPECT_DOUBLE_EQ(CastLimit(catalog, rig, 1.0), 40 / 1.5);
}

TEST(Backlash, DrawsTheCryThenWhetherToCut) {
  struct Case {
    std::deque<double> values;
    int lineOnReel;
    std::string cry;
    bool cut;
    int feet, delay;
  } cases[] = {
      {{1, 0, 1, 2, 3, 4, 5, 6, 0.4, 100, 3}, 300, "!\"#$%&' BACKLASH!!!", true, 106, 5},
      {{0, 9, 9, 9, 9, 9, 9, 0.5}, 300, "****** BACKLASH!!!", false, 0, 0},
      {{0, 0, 0, 0, 0, 0, 0, 0.1, 117, 0}, 30, "!!!!!! BACKLASH!!!", true, 30, 2},  // never more than the reel holds
  };
  for (const Case& c : cases) {
    RecordingRandom random;
    random.Values = c.values;
    EXPECT_EQ(BacklashCry(random), c.cry);
    const BacklashCut cut = CutBacklash(random, c.lineOnReel);
    EXPECT_EQ(cut.Cut, c.cut);
    EXPECT_EQ(cut.Feet, c.feet);
    EXPECT_EQ(cut.Delay, c.delay);
    EXPECT_EQ(random.Log.front(), "random(5)");
    EXPECT_EQ(random.Log.at(random.Log.size() - (c.cut ? 3 : 1)), "r");
    if (c.cut) {
      EXPECT_EQ(random.Log.back(), "random(4)");
    }
  }
}

TEST_F(CastFixture, TangleChanceGrowsWithEveryMismatch) {
  EXPECT_NEAR(TangleChance(catalog, rig, 1.0), 5 * 1.25 * 0.007, 1e-12);  // 8 lb line for 1 oz
  rig.RigReel = kSpincastReelItem;
  rig.RigLine = 235;
  EXPECT_NEAR(TangleChance(catalog, rig, 1.0), 5 * (2.0 * 2.0 * 1.5) * 5 * 0.007, 1e-12);
}

TEST_F(CastFixture, FlightAlongTheLineStopsAtTreesRocksAndItsEnd) {
  struct Case {
    const char* name;
    int column, row, code;  // one cell of the hole changed
    HolePoint target;
    double limit;
    FlightStop stop;
    double distance;
    HolePoint landing;
  } cases[] = {
      {"open water", 1, 1, 25, {45, 85}, 255, FlightStop::kNone, 60, {45, 85}},
      {"short of the limit", 1, 1, 25, {45, 85}, 30, FlightStop::kNone, 30, {45, 70}},
      {"limit between feet", 1, 1, 25, {45, 85}, 30.5, FlightStop::kNone, 30.5, {45, 85}},
      {"tree 10 feet out", 5, 7, 2, {45, 85}, 255, FlightStop::kNone, 60, {45, 85}},
      {"tree 30 feet out", 5, 8, 2, {45, 85}, 255, FlightStop::kTree, 30, {45, 70}},
      {"rock", 5, 8, 94, {45, 85}, 255, FlightStop::kRock, 30, {45, 70}},
      {"cell that stops the line", 5, 8, 101, {45, 85}, 255, FlightStop::kStopCell, 30, {45, 70}},
  };
  const HolePoint angler{45, 55};
  for (const Case& c : cases) {
    HoleRecord changed = hole;
    changed.Cells[c.column][c.row] = std::uint8_t(c.code);
    const CastFlight flight = FlyCast(changed, angler, c.target, c.limit, profile, {});
    EXPECT_EQ(flight.Stop, c.stop) << c.name;
    EXPECT_DOUBLE_EQ(flight.Distance, c.distance) << c.name;
    EXPECT_DOUBLE_EQ(flight.LandingPoint.X, c.landing.X) << c.name;
    EXPECT_DOUBLE_EQ(flight.LandingPoint.Y, c.landing.Y) << c.name;
    // Along the angler's own column the line runs straight down the hole.
    EXPECT_DOUBLE_EQ(flight.Step.X, 0) << c.name;
    EXPECT_DOUBLE_EQ(flight.Step.Y, 0.5) << c.name;
    EXPECT_DOUBLE_EQ(flight.FarPoint.Y, 55 + 127) << c.name;
  }
}

TEST_F(CastFixture, FlightCountsCoverAndChartsTheBottom) {
  hole.Cells[6][6] = 40;  // brush: 1
  hole.Cells[7][7] = 50;  // weeds: 2
  const CastFlight flight = FlyCast(hole, {45, 45}, {85, 85}, 255, profile, {});
  EXPECT_EQ(flight.CoverCount, 3);
  EXPECT_GT(flight.Step.X, 0);
  EXPECT_NEAR(flight.Step.X, flight.Step.Y, 1e-12);
  for (int q : {0, 100, 255}) EXPECT_EQ(profile[std::size_t(q)], 72) << q;  // 6 feet everywhere
  // Back towards the angler's corner, both steps are negative.
  const CastFlight back = FlyCast(hole, {45, 45}, {5, 5}, 255, profile, {});
  EXPECT_LT(back.Step.X, 0);
  EXPECT_LT(back.Step.Y, 0);
}

TEST_F(CastFixture, TheBottomBlendsEachCellWithANeighbour) {
  hole.ColumnDepth[5] = 0;
  hole.RowDepth[5] = 0;
  hole.RowDepth[6] = 10;
  FlyCast(hole, {45, 45}, {45, 95}, 255, profile, {});
  // Half of the 3-foot column and row beside the angler's own flat cell.
  EXPECT_EQ(profile[0], 36);
  EXPECT_EQ(profile[9], 27);    // a little less of the shallow row each foot
  EXPECT_EQ(profile[10], 108);  // into the 10-foot row, a quarter of row 5 blended in
}

TEST_F(CastFixture, OnlyWaterCodesTakeTheRig) {
  hole.Cells[1][1] = 10;
  hole.Cells[10][10] = 90;
  EXPECT_FALSE(kFishWater.Contains(LandingCode(hole, {0, 0})));
  EXPECT_FALSE(kFishWater.Contains(LandingCode(hole, {99, 99})));
  EXPECT_TRUE(kFishWater.Contains(LandingCode(hole, {50, 50})));
  EXPECT_TRUE(kFishWater.Contains(24 + 1));
  EXPECT_TRUE(kFishWater.Contains(89));
}

TEST(FishingLoop, EachWayACastEndsWithItsDrawsAndItsCost) {
  struct Case {
    const char* what;
    std::string keys;
    int reel, column, row;
    std::deque<double> reals;
    std::deque<int> integers;
    double minutesLost;
    int draws;
    int lineLost;
  } cases[] = {
      {"tangled: the draw, the delay, the bait's draw", "xn", kSpinningReelItem, 5, 3, {0.0}, {2, 255}, 3, 3, 0},
      {"a backlash cut on a baitcast reel",
       "xxn",
       kBaitcastReelItem,
       5,
       3,
       {0.0, 0.0, 0.2},
       {0, 0, 0, 0, 0, 0, 0, 0, 10, 1, 255},
       1 + 3,
       14,
       16},
      {"hooked yourself", "xn", kSpinningReelItem, 5, 5, {0.99}, {255}, 1, 2, 0},
      {"cast onto the bank", "xn", kSpinningReelItem, 5, 10, {0.99, 0.5, 0.5}, {255}, 0, 4, 0},
      // Turns pass until the Esc arrives; the time it takes is not this test's business.
      {"landed and reeled in with Esc", "xx{Esc}", kSpinningReelItem, 5, 2, {0.99, 0.5, 0.5}, {999, 255}, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SpotFixture f(c.keys);
    f.session.Rig.RigReel = std::uint8_t(c.reel);
    f.pc.random.Reals = c.reals;
    f.pc.random.Integers = c.integers;
    f.Fish(c.column, c.row);
    if (c.draws >= 0) {
      EXPECT_NEAR(60 - f.session.TimeLeft, c.minutesLost, 1e-9) << c.what;
      EXPECT_EQ(f.pc.random.Draws, c.draws) << c.what;
    } else {
      EXPECT_GT(60 - f.session.TimeLeft, 0.0) << c.what;
      EXPECT_LT(60 - f.session.TimeLeft, 1.0) << c.what;
    }
    EXPECT_EQ(f.session.LineLostFeet, c.lineLost) << c.what;
    EXPECT_EQ(f.session.Rig.RigBait, 1) << c.what;  // a worm that does not come off
  }
}

}  // namespace
}  // namespace trollwick
