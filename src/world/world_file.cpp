/*
 * Moves world files to and from the world model by walking one layout, header first and body
 * second, with a LayoutReader or a LayoutWriter giving the direction. LoadWorldHeader leaves the
 * data file open on success, so that LoadWorld's shared first step can go on to the body; a caller
 * that wants the header alone must close it. A missing file sets AbortFlag and returns false,
 * while a damaged one ends the program through WorldDamaged. The fault functions return the first
 * problem as text, or an empty string. WorldNumber must be set before loading, as it picks the
 * file and the layout's variants.
 */
#include "world/world_file.h"

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/world_layout.h"

namespace trollwick {

namespace {

constexpr int kFirstCoordinateShiftedWorld = 9;  // stores squares one less, reordered
constexpr int kFirstMappedWorld = 20;            // may carry its own species map
constexpr int kWorld5 = 5;
constexpr std::string_view kWorld5Store = "Southern Flagship Bait+ ";

std::string WorldLabel(int worldNumber) { return "File WORLD" + std::to_string(worldNumber); }

// Reports a file that is not a world file of ours and ends the program.
[[noreturn]] void WorldDamaged(Shell& shell, const WorldState& world, std::string_view userFile) {
  CloseDataFile(shell);
  ClearScreen(shell);
  if (IsUserWorld(world.WorldNumber))
    shell.Pc.WriteLine("File " + std::string(userFile) + " is damaged or misnamed!");
  else
    shell.Pc.WriteLine(WorldLabel(world.WorldNumber) + ".TW2 is damaged or misnamed!");
  ErrorBeep(shell);
  EndAfterFatalError(shell);
}

void WorldMissing(Shell& shell, const WorldState& world) {
  ClearScreen(shell);
  shell.Pc.WriteLine(WorldLabel(world.WorldNumber) + ".TW2 not found; put in same directory as .EXE file");
  shell.AbortFlag = kAborted;
  ErrorBeep(shell);
  WaitKey(shell);
}

}  // namespace

std::string WorldRegionFault(const WorldState& world) {
  if (world.RegionCount < 1) return "a world needs at least one region";
  const long tiles = TilesNeeded(world);
  if (tiles > kMaxTiles) return "the regions need more than 16384 tiles";
  // A 10 x 5 region at offset 1 ends at 1 + 50 - 1 = 50, inside the 51 tiles counted for it.
  // Offsets start at 1, so 0 is a fault.
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    const long last = region.TileOffset + long(region.Width) * region.Height - 1;
    if (region.Width < 1 || region.Height < 1) return "region " + std::to_string(r) + " is empty";
    if (region.TileOffset < 1 || last > tiles) return "region " + std::to_string(r) + " lies outside the tiles";
  }
  return {};
}

namespace {

bool ValidCode(int code) { return code >= 1 && code <= kMaxTileCode; }

// Needs a world that has passed WorldRegionFault, because it indexes TileArray by each region's
// offset and size without checking them again.
std::string CodeFault(const WorldState& world) {
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    for (int i = 0; i < region.Width * region.Height; ++i)
      if (!ValidCode(world.TileArray[region.TileOffset + i]))
        return "region " + std::to_string(r) + " holds a tile code outside 1..127";
  }
  auto gridFault = [](const CellGrid& cells) {
    for (const auto& column : cells)
      for (std::uint8_t code : column)
        if (!ValidCode(code)) return true;
    return false;
  };
  for (int h = 1; h <= world.HoleCount; ++h)
    if (gridFault(world.Holes[h].Cells)) return "hole " + std::to_string(h) + " has a cell code outside 1..127";
  for (int r = 1; r <= world.RapidsCount; ++r)
    if (gridFault(world.RapidsList[r].Cells))
      return "rapids run " + std::to_string(r) + " has a cell code outside 1..127";
  return {};
}

std::string SquareName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Every hole and rapids-start square of the map must have its record.
std::string RecordFault(const WorldState& world) {
  // A region's X and Y are one less than its first square: X = 10 with Width 5 covers squares 11
  // to 15.
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    for (int y = region.Y + 1; y <= region.Y + region.Height; ++y)
      for (int x = region.X + 1; x <= region.X + region.Width; ++x) {
        const int code = TileAt(world, x, y);
        if (kHoleSquare.Contains(code) && HoleAt(world, x, y) == 0)
          return "the hole square " + SquareName(x, y) + " has no hole";
        if (kRapidsStart.Contains(code) && RapidsAt(world, x, y) == 0)
          return "the rapids square " + SquareName(x, y) + " has no rapids run";
      }
  }
  return {};
}

}  // namespace

std::string WorldFileName(int worldNumber) { return "world" + std::to_string(worldNumber) + ".tw2"; }

bool HasSpeciesMapBytes(int worldNumber) { return worldNumber >= kFirstMappedWorld; }

// The count starts at 1 for the extra byte: regions of 10 x 5 and 4 x 4 need 1 + 50 + 16 = 67.
long TilesNeeded(const WorldState& world) {
  long tiles = 1;
  for (int r = 1; r <= world.RegionCount; ++r) tiles += long(world.Regions[r].Width) * world.Regions[r].Height;
  return tiles;
}

// Eight items to a byte, lowest bit first: item 10 sets bit 2 of byte 1, which is the value 4.
std::array<std::uint8_t, 32> PackItemSet(const std::bitset<256>& items) {
  std::array<std::uint8_t, 32> bytes{};
  for (std::size_t n = 0; n < 256; ++n)
    if (items[n]) bytes[n / 8] = std::uint8_t(bytes[n / 8] | (1 << (n % 8)));
  return bytes;
}

// Worlds below 9 store start, second boat, takeout; later ones store start, takeout, second boat,
// each coordinate less one. SquaresFromStored must mirror both orders, or the two points change
// places on loading.
std::array<std::uint8_t, 6> StoredSquares(const WorldState& world) {
  auto b = [](int v) { return std::uint8_t(v); };
  if (world.WorldNumber < kFirstCoordinateShiftedWorld)
    return {b(world.StartSquare.X),      b(world.StartSquare.Y),  b(world.SecondBoatSquare.X),
            b(world.SecondBoatSquare.Y), b(world.TakeoutPoint.X), b(world.TakeoutPoint.Y)};
  return {b(world.StartSquare.X - 1),  b(world.StartSquare.Y - 1),      b(world.TakeoutPoint.X - 1),
          b(world.TakeoutPoint.Y - 1), b(world.SecondBoatSquare.X - 1), b(world.SecondBoatSquare.Y - 1)};
}

void SquaresFromStored(WorldState& world, const std::array<std::uint8_t, 6>& b) {
  if (world.WorldNumber < kFirstCoordinateShiftedWorld) {
    world.StartSquare = {b[0], b[1]};
    world.SecondBoatSquare = {b[2], b[3]};
    world.TakeoutPoint = {b[4], b[5]};
    return;
  }
  // The wrap undoes the byte cast of StoredSquares: a coordinate of 0 is stored as 255 and comes
  // back as (255 + 1) % 256 = 0.
  auto square = [](std::uint8_t x, std::uint8_t y) { return Square{(x + 1) % 256, (y + 1) % 256}; };
  world.StartSquare = square(b[0], b[1]);
  world.TakeoutPoint = square(b[2], b[3]);
  world.SecondBoatSquare = square(b[4], b[5]);
}

// The order matters: the code and record checks walk the tiles through the regions, so they run
// only once the regions are known to fit. For the stock, base 500 with 12 holes just fits and 13
// is a fault.
std::string WorldLimitFault(const WorldState& world) {
  std::string fault = WorldRegionFault(world);
  if (fault.empty()) fault = CodeFault(world);
  if (fault.empty() && world.HoleStockBase + world.HoleCount > kHoleStockEntries)
    fault = "the holes reach past the 512 hole stock entries";
  if (fault.empty() && world.RouteLength > kMaxRouteKeys) fault = "the route is longer than 315 keys";
  if (fault.empty()) fault = RecordFault(world);
  return fault;
}

namespace {

// Opens the world file and walks its header; false when the file is missing.
bool ReadWorldHeader(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile,
                     WorldFileExtras& extras) {
  const bool user = IsUserWorld(world.WorldNumber);
  const std::string name = user ? std::string(userFile) : WorldFileName(world.WorldNumber);
  // A user world that is not in the list comes with an empty name from UserWorldFile and is
  // handled as a missing file.
  if (name.empty() || !shell.Data.Open(shell.Pc, name, kMaxWorldFileBytes)) {
    WorldMissing(shell, world);
    return false;
  }
  if (shell.Data.Longer()) WorldDamaged(shell, world, userFile);
  LayoutReader reader(shell.Data);
  WalkWorldHeader(reader, world, extras);
  if (reader.Failed()) WorldDamaged(shell, world, userFile);
  // Only built-in worlds up to 25 are compared with the catalog's check bytes; user worlds skip
  // this.
  if (!user && world.WorldNumber <= 25 && extras.CheckByte != catalog.WorldCheck[world.WorldNumber])
    WorldDamaged(shell, world, userFile);
  if (world.WorldNumber == kWorld5) world.StoreName = kWorld5Store;
  return true;
}

}  // namespace

bool LoadWorldHeader(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile) {
  WorldFileExtras extras;
  return ReadWorldHeader(shell, catalog, world, userFile, extras);
}

bool LoadWorld(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile) {
  WorldFileExtras extras;
  if (!ReadWorldHeader(shell, catalog, world, userFile, extras)) return false;
  extras.SpeciesMap = catalog.SpeciesMap;  // the file holds 32 entries; the last keeps its value
  LayoutReader reader(shell.Data);
  WalkWorldBody(reader, world, extras);
  if (reader.Failed()) WorldDamaged(shell, world, userFile);
  // Worlds below 20 carry no map, so the marker alone cannot decide. The catalog's map is set on
  // both branches, as otherwise the map of the world loaded before would stay in use.
  if (extras.SpeciesMapMarker == kIdentitySpeciesMap || !HasSpeciesMapBytes(world.WorldNumber))
    SetIdentitySpeciesMap(catalog);
  else
    catalog.SpeciesMap = extras.SpeciesMap;
  CloseDataFile(shell);
  return true;
}

std::vector<std::uint8_t> WriteWorldFile(const WorldState& world, std::uint8_t checkByte,
                                         const std::optional<SpeciesMap>& speciesMap) {
  WorldFileExtras extras;
  extras.CheckByte = checkByte;
  // Without a map the marker keeps the value WorldFileExtras starts with.
  if (speciesMap) {
    extras.SpeciesMapMarker = 0;  // any marker but 247 announces the map
    extras.SpeciesMap = *speciesMap;
  }
  LayoutWriter writer;
  // Header and body must follow in the order LoadWorld reads them, into one writer.
  WalkWorldHeader(writer, world, extras);
  WalkWorldBody(writer, world, extras);
  return writer.Bytes();
}

}  // namespace trollwick
