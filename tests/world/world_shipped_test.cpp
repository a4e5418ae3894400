// The fourteen built-in worlds the build compiles into the game directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "catalog/startup_data.h"
#include "support/test_pc.h"
#include "world/map_preview.h"
#include "world/map_view.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

// The numbers have a gap from 9 to 19, so tests loop over this table and not over a range.
constexpr int kShippedWorlds[] = {1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 23, 24, 25};
// The key codes stored in a takeout route; up and down change y by -1 and +1, left and right
// change x the same way.
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;

// A test PC whose directory holds the built game files.
struct ShippedWorlds : ::testing::Test {
  ShippedWorlds() {
    // The tests work on copies in the PC's own directory, so the built files are not touched.
    for (const auto& entry : std::filesystem::directory_iterator(TROLLWICK_GAME_DIR))
      std::filesystem::copy(entry.path(), pc.directory.Path() / entry.path().filename());
    for (int w = 1; w <= 25; ++w) catalog.WorldCheck[w] = BuiltInWorldCheck(w);
    LoadTerrain();
  }
  // The terrain of the data files when the build made them; otherwise every code shows
  // a glyph of its own, which is all the view tests need.
  void LoadTerrain() {
    // Every code gets a glyph first, because the data files may be absent and are then skipped;
    // those that are read fill in the table afterwards.
    for (int code = 1; code <= kMaxTileCode; ++code) catalog.TileInfo[code] = {std::uint8_t(code), 7, 10};
    StartupFileLists lists;
    for (int number : {6, 9}) {
      if (!pc.shell.Data.Open(pc.machine, StartupFileName(number), testing::kWholeFile)) continue;
      EXPECT_EQ(ReadStartupFile(pc.shell.Data, catalog, number, lists), "") << number;
      pc.shell.Data.Close();
    }
  }
  // Loads into the one shared world, so each call replaces the last world and earlier references
  // show the new one. A failed load is reported but does not stop the test.
  WorldState& Load(int number) {
    world.WorldNumber = number;
    EXPECT_TRUE(LoadWorld(pc.shell, catalog, world)) << number;
    return world;
  }
  bool Covered(int x, int y) const {
    for (int r = 1; r <= world.RegionCount; ++r) {
      const Region& g = world.Regions[r];
      // A region's origin lies one before its first square: X = 0 with Width = 16 covers x from 1
      // to 16. ForEachSquare uses the same bounds.
      if (x > g.X && x <= g.X + g.Width && y > g.Y && y <= g.Y + g.Height) return true;
    }
    return false;
  }
  // Squares shared by overlapping regions are visited once for each region, so a visitor must not
  // count them.
  template <typename Visit>
  void ForEachSquare(Visit visit) {
    for (int r = 1; r <= world.RegionCount; ++r) {
      const Region& g = world.Regions[r];
      for (int y = g.Y + 1; y <= g.Y + g.Height; ++y)
        for (int x = g.X + 1; x <= g.X + g.Width; ++x) visit(x, y);
    }
  }

  testing::TestPc pc;
  Catalog catalog;
  WorldState world;
};

bool SafeOnFoot(int code) {
  // Of the codes up to 28, horsenettle (3), item-loss ground (16) and thin ice (17) are left out;
  // 69 to 71 are the hole squares.
  return (code <= 28 && code != 3 && code != 16 && code != 17) || (code >= 69 && code <= 71);
}

TEST_F(ShippedWorlds, EveryWorldLoadsWithFourToTwelveHoles) {
  for (int number : kShippedWorlds) {
    Load(number);
    EXPECT_EQ(pc.shell.AbortFlag, 0) << number;
    EXPECT_GE(world.HoleCount, 4) << number;
    EXPECT_LE(world.HoleCount, 12) << number;
    EXPECT_LE(world.TileCount, kMaxTiles) << number;
    EXPECT_TRUE(SafeOnFoot(TileAt(world, world.StartSquare.X, world.StartSquare.Y))) << number;
  }
  // Names keep their trailing spaces, so the padding is part of the comparison.
  EXPECT_EQ(Load(1).WorldName.Str(), "City Park Lake           ");
  EXPECT_EQ(Load(5).StoreName.Str(), "Southern Flagship Bait+ ");
}

TEST_F(ShippedWorlds, HoleStockRangesNeverOverlapAndStayBelowTheUserWorlds) {
  // Sized one larger than the stock so that an entry number, which starts at 1, serves as the
  // index directly.
  std::bitset<kHoleStockEntries + 1> used;
  for (int number : kShippedWorlds) {
    Load(number);
    for (int h = 1; h <= world.HoleCount; ++h) {
      // A world with base 12 and 4 holes owns entries 13 to 16, and the next may start at base 16.
      // User worlds add their number to kUserStockOffset, so entries up to the offset are free for
      // built-in worlds.
      const int entry = world.HoleStockBase + h;
      EXPECT_LE(entry, kUserStockOffset) << number;
      EXPECT_FALSE(used[std::size_t(entry)]) << number << " hole " << h;
      used.set(std::size_t(entry));
    }
  }
}

TEST_F(ShippedWorlds, EveryHoleAndRapidsSquareHasItsRecord) {
  for (int number : kShippedWorlds) {
    Load(number);
    // Checked in both directions: first every hole or rapids square must have a record, then every
    // record must lie on such a square. Either half alone would miss strays of the other kind.
    ForEachSquare([&](int x, int y) {
      const int code = TileAt(world, x, y);
      if (code >= 69 && code <= 71) {
        EXPECT_NE(HoleAt(world, x, y), 0) << number << ": " << x << "," << y;
      }
      if (code >= 66 && code <= 68) {
        EXPECT_NE(RapidsAt(world, x, y), 0) << number << ": " << x << "," << y;
      }
    });
    for (int h = 1; h <= world.HoleCount; ++h) {
      const int code = TileAt(world, world.Holes[h].X, world.Holes[h].Y);
      EXPECT_TRUE(code >= 69 && code <= 71) << number << " hole " << h;
    }
    for (int r = 1; r <= world.RapidsCount; ++r) {
      const RapidsRecord& run = world.RapidsList[r];
      EXPECT_TRUE(TileAt(world, run.X, run.Y) >= 66 && TileAt(world, run.X, run.Y) <= 68) << number;
      // This has to hold before the next check, since the square at Y + 1 is the lower end only
      // for a run flowing south.
      ASSERT_EQ(run.Direction, 2) << number;  // our runs all flow south
      const int below = TileAt(world, run.X, run.Y + 1);
      EXPECT_TRUE(below >= 29 && below <= 59) << number << ": water below rapids run " << r;
    }
  }
}

// A walker who steps onto a hole from dry land starts on the hole's edge cell on that
// side; that cell must not be water, or walking in would be an incident.
TEST_F(ShippedWorlds, WalkersEnterHolesOnDryCellsAndBoatsOnWater) {
  // Dx and Dy lead to the neighbouring map square, Column and Row name the hole's edge cell on
  // that side. From the south, (0, 1), a walker enters at column 5, row 10.
  struct Side {
    int Dx, Dy, Column, Row;
  } sides[] = {{0, 1, 5, 10}, {0, -1, 5, 1}, {1, 0, 10, 5}, {-1, 0, 1, 5}};
  for (int number : kShippedWorlds) {
    Load(number);
    for (int h = 1; h <= world.HoleCount; ++h) {
      const HoleRecord& hole = world.Holes[h];
      bool byBoat = false;
      for (const Side& s : sides) {
        const int code = TileAt(world, hole.X + s.Dx, hole.Y + s.Dy);
        if (code >= 25 && code <= 90 && !(code >= 69 && code <= 71)) byBoat = true;
        // The extra limit of 28 drops neighbouring hole squares, which SafeOnFoot accepts but
        // which are not dry land.
        if (SafeOnFoot(code) && code <= 28) {
          EXPECT_LE(hole.Cells[s.Column][s.Row], 32) << number << " " << hole.Name.Str();
        }
      }
      if (byBoat) {
        EXPECT_GE(hole.Cells[5][5], 25) << number << " " << hole.Name.Str();
      }
    }
  }
}

// The takeout notice walks the stored keys on foot from its fixed point.
TEST_F(ShippedWorlds, BothRoutesStayOnTheMapAndOnSafeGround) {
  struct Route {
    int World, X, Y, Keys;
  } routes[] = {{6, 181, 3, 260}, {21, 7, 169, 315}};
  for (const Route& route : routes) {
    Load(route.World);
    ASSERT_TRUE(world.HasTakeoutRoute) << route.World;
    // The stored route must be at least as long as the walk before its keys are read by index.
    EXPECT_GE(world.RouteLength, route.Keys) << route.World;
    int x = route.X, y = route.Y;
    for (int i = 1; i <= route.Keys; ++i) {
      const int key = world.TakeoutRoute[i];
      x += key == kRight ? 1 : key == kLeft ? -1 : 0;
      y += key == kDown ? 1 : key == kUp ? -1 : 0;
      // The position is checked after every key, so one wrong step fails at its own key number. A
      // tile code alone is not taken as proof that a square is on the map.
      ASSERT_TRUE(Covered(x, y)) << route.World << " key " << i;
      ASSERT_TRUE(SafeOnFoot(TileAt(world, x, y))) << route.World << " key " << i;
    }
  }
  for (int number : kShippedWorlds) {
    if (number != 6 && number != 21) {
      // World 21 is still in the shared world when this loop loads world 1, so it also shows that
      // loading clears the route flag.
      EXPECT_FALSE(Load(number).HasTakeoutRoute) << number;
    }
  }
}

TEST_F(ShippedWorlds, SecondBoatsAreRentedOnlyWhereThereIsASquareForThem) {
  for (int number : kShippedWorlds) {
    Load(number);
    const bool square = world.SecondBoatSquare.X != 0 && world.SecondBoatSquare.Y != 0;
    // The rule runs one way: renting needs a square, while a square without renting is allowed but
    // must still be on codes 30 to 35.
    if (world.WorldItemSet[188]) {
      EXPECT_TRUE(square) << number;
    }
    if (square) {
      const int code = TileAt(world, world.SecondBoatSquare.X, world.SecondBoatSquare.Y);
      EXPECT_TRUE(code >= 30 && code <= 35) << number;
    }
  }
}

TEST_F(ShippedWorlds, TheMapViewAroundEachStartSquareShowsTheWorld) {
  for (int number : kShippedWorlds) {
    Load(number);
    // Clears the previous world's view, so old glyphs cannot pass for new ones.
    pc.machine.ClearText();
    MapViewContext view{pc.shell, catalog, world};
    const Square start = world.StartSquare;
    DrawMapView(view, start.X, start.Y, false);
    for (int i = 1; i <= 16; ++i) {
      for (int j = 1; j <= 10; ++j) {
        // The view is 16 by 10 with the angler at cell (8, 5). Cell (1, 1) is the world square 7
        // left and 4 up from the start, drawn at column 6, row 3.
        const int code = i == 8 && j == 5 ? kWalkerMarker : TileAt(world, start.X + i - 8, start.Y + j - 5);
        ASSERT_EQ(pc.Devices().Text.Cell(i + 5, j + 2).Char, catalog.TileInfo[code].Glyph)
            << number << ": cell " << i << "," << j;
      }
    }
  }
}

// Where a player can get from the start square, walking, boarding the boats at the shore,
// boating and leaving a boat on the shallows (the current and the rapids only speed him up).
class Reach {
 public:
  explicit Reach(const WorldState& world) : world_(world) {}
  bool Reached(int x, int y) const { return seen_.count(Key(x, y, false)) + seen_.count(Key(x, y, true)) > 0; }
  // Searches over pairs of square and mode, on foot or in the boat, since the same square allows
  // different moves in each. The order of visits is arbitrary: the result tells what can be
  // reached, not how far it is.
  void From(Square start, bool inBoat) {
    std::vector<std::tuple<int, int, bool>> todo = {{start.X, start.Y, inBoat}};
    seen_.insert(Key(start.X, start.Y, inBoat));
    while (!todo.empty()) {
      auto [x, y, boat] = todo.back();
      todo.pop_back();
      const int here = TileAt(world_, x, y);
      auto visit = [&](int nx, int ny, bool inBoat) {
        // A state is marked when it is queued, so none is queued twice, and the 1 to 255 limits
        // keep the search finite even where tiles are read outside the regions.
        if (nx < 1 || ny < 1 || nx > 255 || ny > 255 || !seen_.insert(Key(nx, ny, inBoat)).second) return;
        todo.emplace_back(nx, ny, inBoat);
      };
      // Boarding and leaving change the mode without a step: boats are boarded on codes 26 to 28
      // and left on 30 to 35, and only inside a region.
      if (!boat && here >= 26 && here <= 28) visit(x, y, true);
      if (boat && here >= 30 && here <= 35 && InsideRegions(world_, x, y) > 0) visit(x, y, false);
      for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const int code = TileAt(world_, x + dx, y + dy);
        // Only thin ice is barred here. Codes 3 and 16, which SafeOnFoot rejects, can still be
        // walked through.
        if (!boat && (code <= 28 ? code != 17 : code >= 69 && code <= 71)) visit(x + dx, y + dy, false);
        if (boat && code >= 66 && code <= 68) {
          const RapidsRecord& run = world_.RapidsList[RapidsAt(world_, x + dx, y + dy)];
          // Rapids carry the boat straight to the square below the run. Moving up into a southward
          // run (dy = -1) is no way through.
          if (dy != -1 || run.Direction != 2) visit(run.X, run.Y + 1, true);  // through to below
        } else if (boat && code >= 25 && code <= 90 && !(code >= 60 && code <= 65) && code != 75 && code != 78) {
          visit(x + dx, y + dy, true);
        }
      }
    }
  }

 private:
  // Unique because y stays below 1000; the lowest bit holds the mode. Square (12, 7) by boat gives
  // 12007 * 2 + 1 = 24015.
  static long Key(int x, int y, bool boat) { return (long(x) * 1000 + y) * 2 + (boat ? 1 : 0); }
  // Held by reference, so the world must not be reloaded while a Reach is in use.
  const WorldState& world_;
  std::set<long> seen_;
};

// Relaxing anglers start on foot at the start square, tournament boats at the takeout point.
TEST_F(ShippedWorlds, EveryHoleCanBeReachedFromTheStartAndFromTheTakeout) {
  for (int number : kShippedWorlds) {
    Load(number);
    for (bool tournament : {false, true}) {
      // A fresh search for each start, or squares reached on foot would count for the tournament
      // boat too.
      Reach reach(world);
      reach.From(tournament ? world.TakeoutPoint : world.StartSquare, tournament);
      for (int h = 1; h <= world.HoleCount; ++h) {
        EXPECT_TRUE(reach.Reached(world.Holes[h].X, world.Holes[h].Y))
            << number << (tournament ? " from the takeout: " : " from the start: ") << world.Holes[h].Name.Str();
      }
    }
  }
}

TEST_F(ShippedWorlds, ThePreviewShowsTheWholeMapAsTheTextScreenDrawsIt) {
  for (int number : kShippedWorlds) {
    Load(number);
    const std::vector<std::string> rows = MapPreviewRows(world, catalog);
    const Square extent = MapExtent(world);
    // The sizes are asserted first because the loops index rows and characters from them, shifting
    // map squares from 1-based to 0-based.
    ASSERT_EQ(int(rows.size()), extent.Y) << number;
    for (int y = 1; y <= extent.Y; ++y) {
      ASSERT_EQ(int(rows[std::size_t(y - 1)].size()), extent.X) << number;
      for (int x = 1; x <= extent.X; ++x)
        ASSERT_EQ(std::uint8_t(rows[std::size_t(y - 1)][std::size_t(x - 1)]),
                  catalog.TileInfo[TileAt(world, x, y)].Glyph)
            << number << ": " << x << "," << y;
    }
  }
}

// Somewhere in the built-in worlds is every terrain the movement and fishing rules give a
// meaning of its own.
TEST_F(ShippedWorlds, EveryTerrainTheRulesNameIsSomewhere) {
  struct Terrain {
    const char* Name;
    int First, Last;
  } terrains[] = {{"horsenettle", 3, 3},    {"item-loss ground", 16, 16},
                  {"thin ice", 17, 17},     {"shore boats", 26, 28},
                  {"slow current", 36, 47}, {"fast current", 48, 59},
                  {"logs", 60, 62},         {"rocks", 63, 65},
                  {"rapids", 66, 68},       {"waterfall", 75, 75},
                  {"dam", 93, 93},          {"cliffs", 94, 94},
                  {"hills", 101, 101},      {"cave", 102, 102}};
  // Collects codes over all the worlds together, so a terrain needs to occur in just one of them,
  // and one code of its range is enough.
  std::bitset<256> used;
  for (int number : kShippedWorlds) {
    Load(number);
    ForEachSquare([&](int x, int y) { used.set(TileAt(world, x, y)); });
  }
  for (const Terrain& t : terrains) {
    bool found = false;
    for (int code = t.First; code <= t.Last; ++code) found = found || used[std::size_t(code)];
    EXPECT_TRUE(found) << t.Name;
  }
}

TEST_F(ShippedWorlds, TheExampleUserWorldLoadsAsAUserWorld) {
  world.WorldNumber = 77;
  // The file name is given explicitly, while the number 77 is set by hand beforehand.
  ASSERT_TRUE(LoadWorld(pc.shell, catalog, world, "MILLPOND.TW2"));
  EXPECT_EQ(world.WorldName.Str(), "Millpond Hollow          ");
  EXPECT_EQ(world.HoleStockBase, kUserStockOffset + 77);  // its number byte places its stock
  EXPECT_EQ(world.WorldCreator.Str(), "The Trollwick Crew       ");
  EXPECT_DOUBLE_EQ(world.TravelPrice, 25.0);
  EXPECT_EQ(world.FishOnlyOnce, 0);
  EXPECT_EQ(world.SmallMotorsOnly, 1);
  EXPECT_EQ(world.WorldNote.Str(), "No wading past the mill! ");
  EXPECT_EQ(world.HoleCount, 3);
  EXPECT_EQ(HoleAt(world, 12, 12), 3);
}

}  // namespace
}  // namespace trollwick
