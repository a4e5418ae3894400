// data/worlds/worldN.yaml: a world's header, its map drawn as text with a legend of tile
// codes, its regions, holes, rapids runs and takeout route.
#include "world_source.h"

#include <map>
#include <sstream>

#include "world/world_file.h"

namespace trollwick::tools {

namespace {

using Legend = std::map<char, int>;

constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;

bool IsHoleCode(int code) { return kHoleSquare.Contains(code); }
bool IsRapidsCode(int code) { return kRapidsStart.Contains(code); }
bool IsBoatLanding(int code) { return kBoatLanding.Contains(code); }
// Where a walker may go without losing tackle or falling through the ice.
bool WalkableSafely(int code) {
  // Codes up to the last boat at the shore count as ground except the three named. Hole squares
  // are accepted whatever their code.
  const bool ground = code <= kBoatsAtShore.Last && code != kHorsenettle && code != kBriarThicket && code != kThinIce;
  return ground || IsHoleCode(code);
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Both numbers stay within 1 to 255, so ReadHoles and ReadRapids can store them in one byte each,
// and 0 is left free to mean no square, as CheckSquares reads the second boat.
Square ReadSquare(const YamlSource& source, const YAML::Node& map, const std::string& key) {
  const YAML::Node node = source.NeedSequence(map, key, 2);
  return {int(source.Int(node[0], 1, 255, key + " x")), int(source.Int(node[1], 1, 255, key + " y"))};
}

void ReadLegendInto(const YamlSource& source, const YAML::Node& node, const Catalog& terrain, Legend& legend) {
  // A world's legend adds to the shared one and may redefine its characters.
  if (!node) return;
  if (!node.IsMap()) source.Fail(node, "\"legend\" must map characters to tile codes");
  for (const auto& entry : node) {
    const std::string key = entry.first.Scalar();
    // The size is in bytes, so a character that UTF-8 writes in two or more is refused; legend and
    // map are matched byte by byte.
    if (key.size() != 1) source.Fail(entry.first, "legend key \"" + key + "\" must be one character");
    const int code = int(source.Int(entry.second, 1, kMaxTileCode, "tile code of \"" + key + "\""));
    if (!terrain.TileCodeSet[std::size_t(code)])
      source.Fail(entry.second, "tile code " + std::to_string(code) + " has no terrain");
    // Plain assignment lets a later call override an earlier one, so ReadWorldSource must read the
    // shared legend first.
    legend[key[0]] = code;
  }
}

// getline drops the line ends, and a final newline adds no empty row, so the ten lines of a cells
// block give ten rows.
std::vector<std::string> Rows(const YAML::Node& node) {
  std::vector<std::string> rows;
  std::istringstream lines(node.Scalar());
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

// A space has no built-in meaning: where a region or a cell grid holds one, the legend must list
// it too.
int CodeOf(const YamlSource& source, const YAML::Node& at, const Legend& legend, char c, const std::string& where) {
  const auto it = legend.find(c);
  if (it == legend.end()) source.Fail(at, where + ": \"" + std::string(1, c) + "\" is not in the legend");
  return it->second;
}

void ReadItems(const YamlSource& source, const YAML::Node& map, WorldState& world) {
  for (const YAML::Node& item : source.NeedSequence(map, "store_items")) {
    const std::string text = item.Scalar();
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
      world.WorldItemSet.set(std::size_t(source.Int(item, 1, 255, "store item")));
      continue;
    }
    long first = 0, last = 0;
    // stol throws on empty text or a number too big for long, and both become a source fault here.
    // For "-5" the part before the dash is empty, so it ends here rather than as a negative
    // number.
    try {
      first = std::stol(text.substr(0, dash));
      last = std::stol(text.substr(dash + 1));
    } catch (const std::exception&) {
      source.Fail(item, "store items are numbers or ranges like 1-11, not \"" + text + "\"");
    }
    if (first < 1 || last > 255 || first > last)
      source.Fail(item, "store item range \"" + text + "\" is not inside 1-255");
    for (long n = first; n <= last; ++n) world.WorldItemSet.set(std::size_t(n));
  }
}

void ReadHeader(const YamlSource& source, WorldSource& out) {
  const YAML::Node& root = source.Root();
  WorldState& world = out.World;
  world.WorldNumber = int(source.Int(root, "number", 1, 255));
  const bool user = IsUserWorld(world.WorldNumber);
  if (!user && world.WorldNumber > 25) source.Fail(root, "built-in worlds are numbered 1-25");
  world.WorldName = source.Text(source.Need(root, "name"), 25, "the world's name");
  world.StoreName = source.Text(source.Need(root, "store"), 25, "the store's name");
  // A user world's number byte is both the number it suggests and where its holes keep
  // their stock, so it carries no stock base of its own.
  if (user && root["stock_base"])
    source.Fail(root["stock_base"], "a world of your own keeps its stock by its number; leave out stock_base");
  if (user && (world.WorldNumber < 31 || world.WorldNumber > 254))
    source.Fail(root["number"], "worlds of your own are numbered 31-254");
  // A user world's base lies above kUserStockOffset, where CheckStockRanges lets no built-in world
  // reach: number 31 puts its first hole at kUserStockOffset + 32.
  world.HoleStockBase = user ? world.WorldNumber + kUserStockOffset : int(source.Int(root, "stock_base", 0, 255));
  ReadItems(source, root, world);
  world.StartSquare = ReadSquare(source, root, "start");
  world.TakeoutPoint = ReadSquare(source, root, "takeout");
  if (root["second_boat"]) world.SecondBoatSquare = ReadSquare(source, root, "second_boat");
  if (root["species_map"]) {
    if (!HasSpeciesMapBytes(world.WorldNumber))
      source.Fail(root["species_map"], "only worlds from 20 up carry a species map");
    const YAML::Node map = source.NeedSequence(root, "species_map", 32);
    SpeciesMap species;
    species[33] = 33;  // entry 33 is never stored
    for (int i = 1; i <= 32; ++i)
      species[i] = std::uint8_t(source.Int(map[i - 1], 1, kSpeciesCount, "species map entry"));
    out.Species = species;
  }
  // Built-in worlds end here, so a creator, price or note in their source is not read.
  if (!user) return;
  world.WorldCreator = source.Text(source.Need(root, "creator"), 25, "the creator's name");
  world.TravelPrice = source.Real(root, "travel_price", 0, 1e6);
  world.FishOnlyOnce = int(source.Int(root, "fish_only_once", 0, 1));
  world.SmallMotorsOnly = int(source.Int(root, "small_motors_only", 0, 1));
  if (root["note"]) world.WorldNote = source.Text(root["note"], 25, "the note");
}

// Lays the tiles of all regions end to end in TileArray, row by row within each region. Map text
// outside the regions is never looked up, so it may hold characters that the legend lacks.
void ReadMap(const YamlSource& source, const Legend& legend, WorldState& world) {
  const YAML::Node& root = source.Root();
  const YAML::Node mapNode = source.Need(root, "map");
  const std::vector<std::string> rows = Rows(mapNode);
  const YAML::Node regions = source.NeedSequence(root, "regions");
  if (regions.size() > 255) source.Fail(regions, "at most 255 regions");
  world.RegionCount = int(regions.size());
  int offset = 1;
  for (int r = 1; r <= world.RegionCount; ++r) {
    const YAML::Node rect = regions[std::size_t(r - 1)];
    if (!rect.IsSequence() || rect.size() != 4) source.Fail(rect, "a region is [x1, y1, x2, y2]");
    const int x1 = int(source.Int(rect[0], 1, 256, "region x1")), y1 = int(source.Int(rect[1], 1, 256, "region y1"));
    const int x2 = int(source.Int(rect[2], x1, x1 + 254, "region x2")),
              y2 = int(source.Int(rect[3], y1, y1 + 254, "region y2"));
    // X and Y are stored one less than the first square, which is what Covered expects. [10, 5,
    // 12, 6] becomes X 9, Y 4, 3 wide, 2 high; as the first region it takes offsets 1 to 6 and the
    // next starts at 7.
    world.Regions[r] = {x1 - 1, y1 - 1, x2 - x1 + 1, y2 - y1 + 1, offset};
    // Tested before the region's tiles are written, so that offset never passes kMaxTiles, not
    // even for the closing 0 after the last region.
    if (offset + (x2 - x1 + 1) * (y2 - y1 + 1) > kMaxTiles) source.Fail(rect, "the regions need more than 16384 tiles");
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        const std::string where = "map square " + At(x, y);
        // Rows that end early and rows missing at the bottom are read as spaces, so trailing
        // blanks may be left out of the map.
        const char c = std::size_t(y) <= rows.size() && std::size_t(x) <= rows[std::size_t(y - 1)].size()
                           ? rows[std::size_t(y - 1)][std::size_t(x - 1)]
                           : ' ';
        world.TileArray[offset++] = std::uint8_t(CodeOf(source, rect, legend, c, where));
      }
    }
  }
  // offset now stands one past the last tile, so six tiles give a TileCount of 7.
  world.TileCount = offset;
  world.TileArray[offset] = 0;  // the one byte more than the regions need
}

// Unlike the map, the grid gets no padding: it must be exactly 10 by 10. The text runs row by row,
// while the grid is indexed by column first.
CellGrid ReadCells(const YamlSource& source, const YAML::Node& map, const Legend& legend) {
  const YAML::Node node = source.Need(map, "cells");
  const std::vector<std::string> rows = Rows(node);
  if (rows.size() != 10) source.Fail(node, "cells must be 10 rows, not " + std::to_string(rows.size()));
  CellGrid cells;
  for (int row = 1; row <= 10; ++row) {
    const std::string& text = rows[std::size_t(row - 1)];
    if (text.size() != 10) source.Fail(node, "cell row " + std::to_string(row) + " must have 10 characters");
    for (int column = 1; column <= 10; ++column)
      cells[column][row] = std::uint8_t(CodeOf(source, node, legend, text[std::size_t(column - 1)],
                                               "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")"));
  }
  return cells;
}

// A cell's depth is its column's value plus its row's, so single values may be negative. The range
// of -40 to 60 fits a signed byte and keeps any sum at 120 or less.
Table<std::int8_t, 1, 10> ReadDepths(const YamlSource& source, const YAML::Node& map, const std::string& key) {
  const YAML::Node node = source.NeedSequence(map, key, 10);
  Table<std::int8_t, 1, 10> depths;
  for (int i = 1; i <= 10; ++i) depths[i] = std::int8_t(source.Int(node[std::size_t(i - 1)], -40, 60, key));
  return depths;
}

// Odds are cumulative thresholds by list slot; the slots not named repeat the one before.
void ReadOdds(const YamlSource& source, const YAML::Node& hole, HoleRecord& record) {
  const YAML::Node odds = source.Need(hole, "odds");
  if (!odds.IsMap()) source.Fail(odds, "odds map list slots to rising thresholds");
  std::map<int, int> thresholds;
  for (const auto& entry : odds)
    thresholds[int(source.Int(entry.first, 1, kListedSpecies, "species slot"))] =
        int(source.Int(entry.second, 1, 255, "odds threshold"));
  int last = 0;
  // With 1: 100 and 3: 255, slots 1 and 2 store 100 and the rest 255. Slot 1 then has a share of
  // 100, slot 2 none and slot 3 has 155.
  for (int slot = 1; slot <= kListedSpecies; ++slot) {
    if (thresholds.count(slot)) {
      if (thresholds[slot] <= last) source.Fail(odds, "odds must rise, slot " + std::to_string(slot) + " does not");
      last = thresholds[slot];
    }
    record.SpeciesOdds[slot] = std::uint8_t(last);
  }
  if (last != 255) source.Fail(odds, "odds must rise to 255");
}

// The tiles must already be in place, because each hole is checked against the map square it
// names.
void ReadHoles(const YamlSource& source, const Legend& legend, WorldState& world) {
  const YAML::Node holes = source.NeedSequence(source.Root(), "holes");
  if (holes.size() > 255) source.Fail(holes, "at most 255 holes");
  world.HoleCount = int(holes.size());
  for (int h = 1; h <= world.HoleCount; ++h) {
    const YAML::Node hole = holes[std::size_t(h - 1)];
    HoleRecord& record = world.Holes[h];
    record.Name = source.Text(source.Need(hole, "name"), 24, "the hole's name");
    const Square at = ReadSquare(source, hole, "at");
    record.X = std::uint8_t(at.X);
    record.Y = std::uint8_t(at.Y);
    if (!IsHoleCode(TileAt(world, at.X, at.Y)))
      source.Fail(hole, "hole " + At(at.X, at.Y) + " is not on a hole square");
    record.SnagFactor = std::uint8_t(source.Int(hole, "snag", 0, 255));
    record.MaxFish = std::uint8_t(source.Int(hole, "max_fish", 1, 32));
    record.BiteActivity = std::uint8_t(source.Int(hole, "bite", 0, 255));
    ReadOdds(source, hole, record);
    record.Cells = ReadCells(source, hole, legend);
    record.ColumnDepth = ReadDepths(source, hole, "column_depths");
    record.RowDepth = ReadDepths(source, hole, "row_depths");
    // Starting from 0 keeps the result from going negative when every sum is below it. Column
    // depths up to 20 with row depths up to -5 give 15.
    int deepest = 0;
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) deepest = std::max(deepest, record.ColumnDepth[c] + record.RowDepth[r]);
    record.DeepestDepth = std::uint8_t(deepest);
  }
}

// The odds entry that gives a list slot its share.
YAML::Node OddsEntry(const YAML::Node& odds, int slot) {
  // A key that is not an integer counts as 0, which matches no slot. Returning the key's node lets
  // a fault point at that entry; the whole odds map stands in when nothing matches.
  for (const auto& entry : odds)
    if (entry.first.as<int>(0) == slot) return entry.first;
  return odds;
}

// Every fish a hole is stocked with lives in its water ("water: fresh", the default,
// "brackish" or "salt") and finds a cell deeper than the shallowest it swims at.
void CheckHoleStock(const YamlSource& source, const WorldSource& out, const Catalog& catalog,
                    const SpeciesWaters& waters) {
  // Runs after ReadHoles, which has proved that holes is a list of HoleCount entries with good
  // odds, so the nodes are indexed here without tests.
  const YAML::Node holes = source.Root()["holes"];
  for (int h = 1; h <= out.World.HoleCount; ++h) {
    const YAML::Node hole = holes[std::size_t(h - 1)];
    const HoleRecord& record = out.World.Holes[h];
    const YAML::Node water = hole["water"] ? hole["water"] : YAML::Node("fresh");
    const int waterBit = WaterBit(source, water);
    int last = 0;
    for (int slot = 1; slot <= kListedSpecies; ++slot) {
      // The stored thresholds are cumulative, so a slot's share is its rise over the slot before;
      // a slot that repeats it holds no fish and is skipped.
      const int share = record.SpeciesOdds[slot] - last;
      last = record.SpeciesOdds[slot];
      if (share <= 0) continue;
      // A slot is itself the species number only in a world without a species map; otherwise the
      // map translates it.
      const int species = out.Species ? (*out.Species)[slot] : slot;
      const std::string name = species == kSnagSpecies     ? "the snag"
                               : species == kTurtleSpecies ? "the turtle"
                                                           : catalog.SpeciesTable[species].Names[1].Str();
      const YAML::Node entry = OddsEntry(hole["odds"], slot);
      if ((waters[std::size_t(species)] & waterBit) == 0)
        source.Fail(entry, name + " does not live in " + water.Scalar() + " water");
      // The snag and the turtle are not looked up in SpeciesTable; with 0 as their limit they need
      // just a hole deeper than 0.
      const int shallowest =
          species == kSnagSpecies || species == kTurtleSpecies ? 0 : catalog.SpeciesTable[species].MinDepth();
      // MinDepth is in inches and the hole's depth in feet. A hole of 5 ft gives 60, which refuses
      // a species whose limit is 60 and accepts one at 59.
      if (12 * record.DeepestDepth <= shallowest)
        source.Fail(entry, name + " swims deeper than " + std::to_string(shallowest) +
                               " in, and this hole is at most " + std::to_string(record.DeepestDepth) + " ft deep");
    }
  }
}

// Gives 1 to 4 in the order of the list, so north is 1 and west is 4.
int DirectionOf(const YamlSource& source, const YAML::Node& node) {
  const std::string text = source.Text(node, 5, "the direction");
  const char* names[] = {"north", "south", "east", "west"};
  for (int d = 0; d < 4; ++d)
    if (text == names[d]) return d + 1;
  source.Fail(node, "a direction is north, south, east or west");
}

// A world may have no rapids, while the list of holes is required. Like the holes, the runs need
// the map to be read first.
void ReadRapids(const YamlSource& source, const Legend& legend, WorldState& world) {
  const YAML::Node runs = source.Root()["rapids"];
  if (!runs) return;
  if (!runs.IsSequence() || runs.size() > 255) source.Fail(runs, "\"rapids\" must be a list of at most 255 runs");
  world.RapidsCount = int(runs.size());
  for (int r = 1; r <= world.RapidsCount; ++r) {
    const YAML::Node run = runs[std::size_t(r - 1)];
    RapidsRecord& record = world.RapidsList[r];
    const Square at = ReadSquare(source, run, "at");
    record.X = std::uint8_t(at.X);
    record.Y = std::uint8_t(at.Y);
    if (!IsRapidsCode(TileAt(world, at.X, at.Y)))
      source.Fail(run, "rapids run " + At(at.X, at.Y) + " is not on a rapids square");
    record.Direction = std::uint8_t(DirectionOf(source, source.Need(run, "direction")));
    record.Cells = ReadCells(source, run, legend);
  }
}

// "Left 12": a key and how many times it is pressed.
void ReadRoute(const YamlSource& source, WorldState& world) {
  const YAML::Node route = source.Root()["route"];
  if (!route) return;
  if (!route.IsSequence()) source.Fail(route, "\"route\" is a list like [Left 12, Up 3]");
  const std::map<std::string, int> keys = {{"Up", kUp}, {"Down", kDown}, {"Left", kLeft}, {"Right", kRight}};
  for (const YAML::Node& step : route) {
    std::istringstream words(step.Scalar());
    std::string key;
    int count = 0;
    // A missing or unreadable count leaves 0, so "Left" alone is refused together with zero and
    // negative counts.
    words >> key >> count;
    if (!keys.count(key) || count < 1) source.Fail(step, "a route step is Up, Down, Left or Right and a count");
    for (int i = 0; i < count; ++i) {
      // Keys are stored from index 1, and the test before each one stops a large count at
      // kMaxRouteKeys before anything is written past it.
      if (world.RouteLength == kMaxRouteKeys) source.Fail(step, "the route is longer than 315 keys");
      world.TakeoutRoute[++world.RouteLength] = std::uint8_t(keys.at(key));
    }
  }
  world.HasTakeoutRoute = world.RouteLength > 0;
}

// X and Y lie one before the region's first square, so the lower bound is exclusive and the upper
// one inclusive: X 9 with width 3 covers 10, 11 and 12.
bool Covered(const WorldState& world, int x, int y) {
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& g = world.Regions[r];
    if (x > g.X && x <= g.X + g.Width && y > g.Y && y <= g.Y + g.Height) return true;
  }
  return false;
}

// The takeout notice walks the route on foot: every step must really move.
void CheckRoute(const YamlSource& source, const WorldState& world) {
  const YAML::Node& root = source.Root();
  // Worlds 6 and 21 must have a route of at least this length; for the others 0 lets the test
  // pass, and a route is optional.
  const int needed = world.WorldNumber == 6 ? 260 : world.WorldNumber == 21 ? 315 : 0;
  if (world.RouteLength < needed)
    source.Fail(root,
                "world " + std::to_string(world.WorldNumber) + " needs a route of " + std::to_string(needed) + " keys");
  Square at = RouteStart(world.WorldNumber);
  for (int i = 1; i <= world.RouteLength; ++i) {
    const int key = world.TakeoutRoute[i];
    // Each key moves one square. Covered is asked before TileAt, which also answers for squares
    // off the map. The starting square itself is not tested.
    Square next = at;
    if (key == kUp) --next.Y;
    if (key == kDown) ++next.Y;
    if (key == kLeft) --next.X;
    if (key == kRight) ++next.X;
    if (!Covered(world, next.X, next.Y))
      source.Fail(root["route"], "route key " + std::to_string(i) + " walks off the map at " + At(next.X, next.Y));
    if (!WalkableSafely(TileAt(world, next.X, next.Y)))
      source.Fail(root["route"], "route key " + std::to_string(i) + " is refused on foot at " + At(next.X, next.Y));
    at = next;
  }
}

void CheckSquares(const YamlSource& source, const WorldState& world) {
  const YAML::Node& root = source.Root();
  const Square start = world.StartSquare;
  if (!Covered(world, start.X, start.Y) || !WalkableSafely(TileAt(world, start.X, start.Y)))
    source.Fail(root["start"], "the start square must be safe ground on the map");
  for (int i = 0; i < 4; ++i) {
    const int code = TileAt(world, world.TakeoutPoint.X + i, world.TakeoutPoint.Y);
    if (!Covered(world, world.TakeoutPoint.X + i, world.TakeoutPoint.Y) || code < kOpenWater || code > kCurrent.Last)
      source.Fail(root["takeout"],
                  "the takeout point and the three squares east of it must be open water for the tournament boats");
  }
  const Square boat = world.SecondBoatSquare;
  // An X of 0 stands for no second boat and skips the test.
  if (boat.X != 0 && !IsBoatLanding(TileAt(world, boat.X, boat.Y)))
    source.Fail(root["second_boat"], "the second boat lies on a boat landing (codes 30-35)");
}

void CheckMap(const YamlSource& source, const WorldState& world) {
  const YAML::Node& root = source.Root();
  int maxX = 0, maxY = 0;
  for (int r = 1; r <= world.RegionCount; ++r) {
    // X is one before the region's first column, so X plus Width is its last column; the same
    // holds for the rows.
    maxX = std::max(maxX, world.Regions[r].X + world.Regions[r].Width);
    maxY = std::max(maxY, world.Regions[r].Y + world.Regions[r].Height);
  }
  // The scan takes in two squares beyond the outermost ones on every side, because TileAt gives a
  // code there as well: a hole or rapids code out there means such a square lies on the edge.
  for (int y = -1; y <= maxY + 2; ++y)
    for (int x = -1; x <= maxX + 2; ++x) {
      const int code = TileAt(world, x, y);
      if (Covered(world, x, y)) {
        // Covered and InsideRegions can differ on edge squares; a landing that only Covered
        // accepts is refused.
        if (IsBoatLanding(code) && InsideRegions(world, x, y) == 0)
          source.Fail(root["regions"],
                      "a boat cannot be left at " + At(x, y) + ": move it off the region's east or south edge");
      } else if (IsHoleCode(code) || IsRapidsCode(code)) {
        source.Fail(root["regions"], "the hole or rapids square nearest " + At(x, y) + " lies on the map's outer edge");
      }
    }
}

}  // namespace

Square RouteStart(int worldNumber) { return worldNumber == 6 ? Square{181, 3} : Square{7, 169}; }

// The order matters: the number steers the header, both legends must be complete before the map,
// and holes and rapids look up map squares. The checks that walk the map come last, after
// WorldLimitFault has found nothing wrong.
WorldSource ReadWorldSource(const YamlSource& source, const YamlSource& shared, const Catalog& catalog,
                            const SpeciesWaters& waters) {
  WorldSource out;
  ReadHeader(source, out);
  Legend legend;
  ReadLegendInto(shared, shared.Root()["legend"], catalog, legend);
  ReadLegendInto(source, source.Root()["legend"], catalog, legend);
  ReadMap(source, legend, out.World);
  ReadHoles(source, legend, out.World);
  CheckHoleStock(source, out, catalog, waters);
  ReadRapids(source, legend, out.World);
  ReadRoute(source, out.World);
  const std::string fault = WorldLimitFault(out.World);
  if (!fault.empty()) source.Fail(source.Root(), fault);
  CheckMap(source, out.World);
  CheckSquares(source, out.World);
  CheckRoute(source, out.World);
  // A user world's check byte is 0; a built-in one's is derived from its number alone.
  out.CheckByte = IsUserWorld(out.World.WorldNumber) ? 0 : BuiltInWorldCheck(out.World.WorldNumber);
  return out;
}

}  // namespace trollwick::tools
