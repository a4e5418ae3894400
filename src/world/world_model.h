// The loaded world: its header, the map of rectangular regions, the holes, the rapids
// runs and the takeout route, with the lookups from a map square to what lies there.
#pragma once

#include <bitset>
#include <cstdint>

#include "catalog/hole_record.h"
#include "catalog/terrain.h"
#include "platform/platform.h"
#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kMaxTiles = 16'384;
inline constexpr int kMaxRouteKeys = 315;
inline constexpr int kHoleStockEntries = 512;  // a character's HoleStock table
inline constexpr int kUserWorldMarker = 148;   // first byte of every user world file
inline constexpr int kIdentitySpeciesMap = 247;
inline constexpr int kUserStockOffset = 220;  // user worlds' hole stock lies above this
inline constexpr int kFirstUserWorld = 31;

struct Square {
  int X = 0;
  int Y = 0;
  bool operator==(const Square&) const = default;
};

// Covers the squares X + 1 .. X + Width, Y + 1 .. Y + Height.
struct Region {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  int TileOffset = 1;  // position of its first tile in TileArray
};

// 103 bytes: where the run starts, the way the water runs (1 N, 2 S, 3 E, 4 W), its cells.
struct RapidsRecord {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Direction = 0;
  CellGrid Cells;
};

// The pre-drawn tile images of the graphics displays, made once per run.
struct TileImages {
  bool Made = false;
  Table<GraphicsImage, 1, 127> TileImage;
  Table<GraphicsImage, 99, 100> WalkerOnWater;  // the anglers on foot standing in water
};

// One 18 x 18 image per rig picture, made on the first graphics session and kept to the
// end of the run.
using RigImageTable = Table<GraphicsImage, 1, 37>;
struct RigImages {
  bool Made = false;
  RigImageTable RigImage;
};

struct WorldState {
  int WorldNumber = 1;
  BoundedString<25> WorldName;
  BoundedString<25> StoreName;
  int HoleStockBase = 0;
  std::bitset<256> WorldItemSet;  // items the store offers; 187 night, 188 second boat
  Square StartSquare;
  Square SecondBoatSquare;  // (0, 0): the world has none
  Square TakeoutPoint;

  // User worlds only.
  BoundedString<47> WorldCreator;
  double TravelPrice = 0;
  int FishOnlyOnce = 0;
  int SmallMotorsOnly = 0;
  BoundedString<47> WorldNote;

  int RegionCount = 0;
  Table<Region, 1, 255> Regions;
  int TileCount = 0;  // T: the tiles the file holds
  Table<std::uint8_t, 1, kMaxTiles> TileArray;
  int HoleCount = 0;
  Table<HoleRecord, 1, 255> Holes;
  int RapidsCount = 0;
  Table<RapidsRecord, 1, 255> RapidsList;
  bool HasTakeoutRoute = false;
  int RouteLength = 0;
  Table<std::uint8_t, 1, kMaxRouteKeys> TakeoutRoute;

  TileImages Images;               // not part of a world file; loads leave them alone
  trollwick::RigImages RigImages;  // made once per run, like the tiles
};

bool IsUserWorld(int worldNumber);

// Position in TileArray of any square: the nearest region (the lowest-numbered of equals),
// clamped to its edge for a square outside every region.
int TileIndex(const WorldState& world, int x, int y);
std::uint8_t TileAt(const WorldState& world, int x, int y);
// Setting a tile (boats entering and leaving) changes it until the next load.
void SetTileAt(WorldState& world, int x, int y, std::uint8_t code);
// The first hole or rapids run at the square; 0 when none has its record there, which
// callers take as "no hole here".
int HoleAt(const WorldState& world, int x, int y);
int RapidsAt(const WorldState& world, int x, int y);
// The last region that holds the square by the boat-exit test, or 0.
int InsideRegions(const WorldState& world, int x, int y);

}  // namespace trollwick
