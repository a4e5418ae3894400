/*
 * Finds what lies at a map square: its tile, hole, rapids run or region. Tile reads and writes
 * share one index calculation, so both reach the same cell, even for a square outside the regions.
 */
#include "world/world_model.h"

#include <algorithm>

namespace trollwick {

namespace {

// How far a coordinate lies outside the span first .. first + size - 1.
int Outside(int value, int first, int size) {
  if (value < first) return first - value;
  if (value > first + size - 1) return value - (first + size - 1);
  return 0;
}

}  // namespace

bool IsUserWorld(int worldNumber) { return worldNumber >= kFirstUserWorld; }

int TileIndex(const WorldState& world, int x, int y) {
  const int u = x - 1;
  const int v = y - 1;
  int chosen = 1;
  // With no region nearer than 999, as when there are none, the fields of region 1 are used.
  int best = 999;
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    const int d = Outside(u, region.X, region.Width) + Outside(v, region.Y, region.Height);
    if (d < best) {
      best = d;
      chosen = r;
    }
  }
  const Region& region = world.Regions[chosen];
  // Tiles run row by row: with X 10, Y 5, Width 4 and TileOffset 21, square (13, 7) has c 2, w 1
  // and index 27.
  int c = u - region.X;
  int w = v - region.Y;
  if (best > 0) {
    // The inner max keeps the upper bound at 0 for an empty region, since std::clamp needs bounds
    // in order.
    c = std::clamp(c, 0, std::max(region.Width - 1, 0));
    w = std::clamp(w, 0, std::max(region.Height - 1, 0));
  }
  return region.TileOffset + c + w * region.Width;
}

std::uint8_t TileAt(const WorldState& world, int x, int y) { return world.TileArray[TileIndex(world, x, y)]; }

void SetTileAt(WorldState& world, int x, int y, std::uint8_t code) { world.TileArray[TileIndex(world, x, y)] = code; }

int HoleAt(const WorldState& world, int x, int y) {
  for (int h = 1; h <= world.HoleCount; ++h)
    if (world.Holes[h].X == x && world.Holes[h].Y == y) return h;
  return 0;
}

int RapidsAt(const WorldState& world, int x, int y) {
  for (int r = 1; r <= world.RapidsCount; ++r)
    if (world.RapidsList[r].X == x && world.RapidsList[r].Y == y) return r;
  return 0;
}

int InsideRegions(const WorldState& world, int x, int y) {
  int found = 0;
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    // Deliberately compares map coordinates with the region fields directly.
    if (region.X <= x && x <= region.X + region.Width - 1 && region.Y < y && y <= region.Y + region.Height - 1)
      found = r;
  }
  return found;
}

}  // namespace trollwick
