/*
 * Checks the lookups that turn map coordinates into tiles, regions, holes and rapids, on small
 * worlds built in memory. A region's X and Y are one less than its first square, and its tiles lie
 * row by row from its offset. TileIndex finds a tile for squares outside the regions too, while
 * InsideRegions, HoleAt and RapidsAt answer 0 when nothing matches.
 */
#include "world/world_model.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

// Region 1 covers x 1..4, y 1..3 (tiles 1..12); region 2 x 9..10, y 1..2 (tiles 13..16);
// region 3 overlaps region 1 at x 3..6, y 3 (tiles 17..20).
WorldState ThreeRegions() {
  WorldState world;
  world.RegionCount = 3;
  world.Regions[1] = {0, 0, 4, 3, 1};
  world.Regions[2] = {8, 0, 2, 2, 13};
  world.Regions[3] = {2, 2, 4, 1, 17};
  world.TileCount = 21;
  // Tile i holds the value i, so TileAt gives back the index it used.
  for (int i = 1; i <= 21; ++i) world.TileArray[i] = std::uint8_t(i);
  return world;
}

TEST(TileIndex, FindsTheNearestRegionAndClampsToItsEdge) {
  const WorldState world = ThreeRegions();
  // Outside the regions the square is moved to the nearest region's edge: (-50, 2) becomes (1, 2),
  // tile 1 + 4 = 5, and (200, -7) becomes (10, 1), tile 14. At equal distance the lower region
  // wins, so (3, 6) becomes (3, 3) in region 1, tile 1 + 8 + 2 = 11.
  struct Case {
    const char* What;
    int X, Y, Index;
  } cases[] = {
      {"first square", 1, 1, 1},
      {"inside region 1", 3, 2, 7},
      {"inside region 2", 10, 2, 16},
      {"overlap goes to the lower region", 3, 3, 11},
      {"only in region 3", 6, 3, 20},
      {"far west clamps to the edge", -50, 2, 5},
      {"far north-east", 200, -7, 14},
      {"below region 3, nearer than region 1", 6, 9, 20},
      {"between regions 1 and 2, nearer region 2", 8, 1, 13},
      {"east of region 1, nearer region 2", 7, 1, 13},
      {"equally near regions 1 and 3", 3, 6, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(TileIndex(world, c.X, c.Y), c.Index) << c.What;
  EXPECT_EQ(TileAt(world, 10, 2), 16);
}

TEST(TileIndex, ASquareExactlyBetweenTwoRegionsBelongsToTheLowerOne) {
  WorldState world;
  world.RegionCount = 2;
  world.Regions[1] = {0, 0, 2, 1, 1};    // x 1..2
  world.Regions[2] = {4, 0, 2, 1, 3};    // x 5..6
  EXPECT_EQ(TileIndex(world, 3, 1), 2);  // one from region 1, two from region 2
  EXPECT_EQ(TileIndex(world, 4, 1), 3);
  world.Regions[2] = {3, 0, 2, 1, 3};  // x 4..5: square 3 is one from each
  EXPECT_EQ(TileIndex(world, 3, 1), 2);
}

TEST(SetTileAt, ChangesTheTileUntilTheNextLoad) {
  WorldState world = ThreeRegions();
  SetTileAt(world, 2, 2, 26);
  EXPECT_EQ(world.TileArray[6], 26);
  EXPECT_EQ(TileAt(world, 2, 2), 26);
}

TEST(InsideRegions, ComparesMapCoordinatesWithTheRegionFieldsDirectly) {
  const WorldState world = ThreeRegions();
  // Region 1 {0, 0, 4, 3}: 0 <= x <= 3 and 0 < y <= 2; region 3 {2, 2, 4, 1}: none (2 < y <= 2).
  struct Case {
    int X, Y, Region;
  } cases[] = {{1, 1, 1}, {0, 2, 1}, {3, 2, 1}, {4, 2, 0},  {1, 3, 0},
               {1, 0, 0}, {8, 1, 2}, {9, 1, 2}, {10, 1, 0}, {5, 3, 0}};
  for (const Case& c : cases) EXPECT_EQ(InsideRegions(world, c.X, c.Y), c.Region) << c.X << "," << c.Y;
}

TEST(InsideRegions, TheLastMatchingRegionWins) {
  WorldState world;
  world.RegionCount = 2;
  world.Regions[1] = {0, 0, 10, 10, 1};
  world.Regions[2] = {2, 2, 5, 5, 101};
  // Here the higher region wins, unlike in TileIndex, where the lower one does.
  EXPECT_EQ(InsideRegions(world, 3, 4), 2);
  EXPECT_EQ(InsideRegions(world, 9, 9), 1);
}

TEST(HoleAt, FindsTheFirstRecordAtTheSquareAndZeroWhenThereIsNone) {
  WorldState world;
  world.HoleCount = 3;
  world.Holes[1].X = 5;
  world.Holes[1].Y = 6;
  world.Holes[2].X = 7;
  world.Holes[2].Y = 8;
  // Holes 2 and 3 share a square, so the lower record must be found. The swapped pair (6, 5) must
  // not match hole 1.
  world.Holes[3] = world.Holes[2];
  world.RapidsCount = 1;
  world.RapidsList[1].X = 7;
  world.RapidsList[1].Y = 8;
  EXPECT_EQ(HoleAt(world, 7, 8), 2);
  EXPECT_EQ(HoleAt(world, 6, 5), 0);
  EXPECT_EQ(RapidsAt(world, 7, 8), 1);
  EXPECT_EQ(RapidsAt(world, 5, 6), 0);
}

}  // namespace
}  // namespace trollwick
