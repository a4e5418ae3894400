/*
 * Reads a world file byte by byte into the WorldState and builds the same bytes from a WorldState
 * again. LoadWorld first runs LoadWorldHeader, which leaves the data channel open just past the
 * header, and then reads the species map, squares, regions, tiles, holes, rapids and route in file
 * order. The file has no field names or offsets for these parts, so each reader and its Put
 * counterpart must change together. A file that cannot be opened sets AbortFlag and returns false,
 * while one that breaks a rule ends the program through WorldDamaged. WorldLimitFault gathers the
 * rules for a complete world.
 */
#include "world/world_file.h"

#include "catalog/codec.h"
#include "shell/keyboard.h"
#include "shell/screen.h"
#include "shell/sound.h"

namespace trollwick {

namespace {

// User worlds, numbered from 31, fall under this and the next limit as well.
constexpr int kFirstCoordinateShiftedWorld = 9;  // stores squares one less, reordered
constexpr int kFirstMappedWorld = 20;            // may carry its own species map
constexpr int kWorld5 = 5;
constexpr std::string_view kWorld5Store = "Southern Flagship Bait+ ";

std::string WorldLabel(int worldNumber) { return "File WORLD" + std::to_string(worldNumber); }

// Reports a file that is not a world file of ours and ends the program.
[[noreturn]] void WorldDamaged(Shell& shell, const WorldState& world, std::string_view userFile) {
  // Closed first, as this is reached in the middle of reading; the function never returns, so
  // callers need no path after it.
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
  // Unlike damage, a missing file lets the program go on: the flag and the false result of
  // LoadWorldHeader tell the caller.
  shell.AbortFlag = kAborted;
  ErrorBeep(shell);
  WaitKey(shell);
}

std::string ReadName(DataFile& file) { return ReadCodedName(file, int(kCodedNameLength)).Str(); }

// The file holds the grid row by row, though the table is indexed by column first; the loops must
// keep the row outside.
void ReadCells(DataFile& file, CellGrid& cells) {
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 10; ++column) cells[column][row] = file.ReadByte();
}

void ReadHole(DataFile& file, HoleRecord& hole) {
  hole.Name = ReadName(file);
  hole.X = file.ReadByte();
  hole.Y = file.ReadByte();
  hole.SnagFactor = file.ReadByte();
  hole.DeepestDepth = file.ReadByte();
  hole.MaxFish = file.ReadByte();
  hole.BiteActivity = file.ReadByte();
  for (std::uint8_t& odds : hole.SpeciesOdds) odds = file.ReadByte();
  ReadCells(file, hole.Cells);
  // Depths are signed: a stored byte of 255 becomes -1, and PutHole turns it back into 255.
  for (std::int8_t& depth : hole.ColumnDepth) depth = std::int8_t(file.ReadByte());
  for (std::int8_t& depth : hole.RowDepth) depth = std::int8_t(file.ReadByte());
}

void ReadRapids(DataFile& file, RapidsRecord& rapids) {
  rapids.X = file.ReadByte();
  rapids.Y = file.ReadByte();
  rapids.Direction = file.ReadByte();
  ReadCells(file, rapids.Cells);
}

// High byte first: bytes 1 and 44 give 256 + 44 = 300. The high byte is read in its own statement
// because C++ does not fix the order in which the two sides of a + are evaluated.
int ReadWord(DataFile& file) {
  const int high = file.ReadByte();
  return high * 256 + file.ReadByte();
}

void ReadUserFields(DataFile& file, WorldState& world) {
  world.WorldCreator = ReadName(file);
  Real48Bytes price;
  for (std::uint8_t& b : price) b = file.ReadByte();
  world.TravelPrice = Real48ToDouble(DecodeReal(price));
  world.FishOnlyOnce = file.ReadByte();
  world.SmallMotorsOnly = file.ReadByte();
  const int noteFlag = file.ReadByte();
  // The name's bytes are in the file only when the flag is set. Without it the note is emptied, so
  // that no note of an earlier world stays.
  world.WorldNote = noteFlag != 0 ? ReadName(file) : std::string();
}

// False when a species map of the file names a species the game does not have.
bool ReadSpeciesMap(DataFile& file, const WorldState& world, Catalog& catalog) {
  // Worlds below 20 have no marker byte; the test of the number comes first so that no byte is
  // taken from their squares.
  if (!HasSpeciesMapBytes(world.WorldNumber) || file.ReadByte() == kIdentitySpeciesMap) {
    SetIdentitySpeciesMap(catalog);
    return true;
  }
  // All 32 entries are read even after a bad one. The catalog's map is overwritten along the way,
  // which LoadWorld can afford because it ends the program on false.
  bool sound = true;  // entry 33 keeps its value
  for (int i = 1; i <= 32; ++i) {
    catalog.SpeciesMap[i] = file.ReadByte();
    if (catalog.SpeciesMap[i] < 1 || catalog.SpeciesMap[i] > kSpeciesCount) sound = false;
  }
  return sound;
}

// Regions must lie inside the tiles the file holds, and those inside the TileArray.
std::string RegionFault(const WorldState& world) {
  if (world.RegionCount < 1) return "a world needs at least one region";
  // Checked before the single regions, so that an offset accepted below also lies inside the
  // TileArray.
  const long tiles = TilesNeeded(world);
  if (tiles > kMaxTiles) return "the regions need more than 16384 tiles";
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    // The region's last tile, counted from 1: offset 1 with 10 x 5 tiles ends at 50. Regions that
    // share tiles pass.
    const long last = region.TileOffset + long(region.Width) * region.Height - 1;
    if (region.Width < 1 || region.Height < 1) return "region " + std::to_string(r) + " is empty";
    if (region.TileOffset < 1 || last > tiles) return "region " + std::to_string(r) + " lies outside the tiles";
  }
  return {};
}

bool ValidCode(int code) { return code >= 1 && code <= kMaxTileCode; }

// Reads the TileArray through the regions, so RegionFault must have found nothing before this
// runs. Tiles that belong to no region are not looked at.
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
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    // A region's X and Y are one less than its first square: X 4 with width 3 covers squares 5 to
    // 7.
    for (int y = region.Y + 1; y <= region.Y + region.Height; ++y)
      for (int x = region.X + 1; x <= region.X + region.Width; ++x) {
        // The check goes one way only: a hole or rapids record whose square has another code is no
        // fault.
        const int code = TileAt(world, x, y);
        if (code >= 69 && code <= 71 && HoleAt(world, x, y) == 0)
          return "the hole square " + SquareName(x, y) + " has no hole";
        if (code >= 66 && code <= 68 && RapidsAt(world, x, y) == 0)
          return "the rapids square " + SquareName(x, y) + " has no rapids run";
      }
  }
  return {};
}

// Cuts or pads the text with blanks to the fixed length before coding it, as ReadName takes that
// many characters whatever the name.
void PutName(std::vector<std::uint8_t>& out, std::string_view text) {
  std::string padded(text.substr(0, kCodedNameLength));
  padded.resize(kCodedNameLength, ' ');
  for (char c : CodeName(padded)) out.push_back(std::uint8_t(c));
}

void PutCells(std::vector<std::uint8_t>& out, const CellGrid& cells) {
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 10; ++column) out.push_back(cells[column][row]);
}

void PutHole(std::vector<std::uint8_t>& out, const HoleRecord& hole) {
  PutName(out, hole.Name);
  // These six bytes must follow the order of the reads in ReadHole.
  for (std::uint8_t b : {hole.X, hole.Y, hole.SnagFactor, hole.DeepestDepth, hole.MaxFish, hole.BiteActivity})
    out.push_back(b);
  for (std::uint8_t odds : hole.SpeciesOdds) out.push_back(odds);
  PutCells(out, hole.Cells);
  for (std::int8_t depth : hole.ColumnDepth) out.push_back(std::uint8_t(depth));
  for (std::int8_t depth : hole.RowDepth) out.push_back(std::uint8_t(depth));
}

// Writes what LoadWorldHeader reads. The marker and the creator-to-note fields exist in user
// worlds only.
void PutHeader(std::vector<std::uint8_t>& out, const WorldState& world, std::uint8_t checkByte) {
  const bool user = IsUserWorld(world.WorldNumber);
  if (user) out.push_back(kUserWorldMarker);
  out.push_back(checkByte);
  // The loader adds kUserStockOffset to a user world's base, so it is taken off here to fit the
  // single byte's meaning.
  out.push_back(std::uint8_t(world.HoleStockBase - (user ? kUserStockOffset : 0)));
  PutName(out, world.WorldName);
  if (user) {
    PutName(out, world.WorldCreator);
    for (std::uint8_t b : EncodeReal(DoubleToReal48(world.TravelPrice))) out.push_back(b);
    out.push_back(std::uint8_t(world.FishOnlyOnce));
    out.push_back(std::uint8_t(world.SmallMotorsOnly));
    // An empty note is written as the flag alone, with no name after it.
    out.push_back(world.WorldNote.empty() ? 0 : 1);
    if (!world.WorldNote.empty()) PutName(out, world.WorldNote);
  }
  PutName(out, world.StoreName);
  for (std::uint8_t b : PackItemSet(world.WorldItemSet)) out.push_back(b);
}

}  // namespace

std::string WorldFileName(int worldNumber) { return "world" + std::to_string(worldNumber) + ".tw2"; }

bool HasSpeciesMapBytes(int worldNumber) { return worldNumber >= kFirstMappedWorld; }

long TilesNeeded(const WorldState& world) {
  // Starts at 1, so the file holds one tile more than the regions cover: regions of 10 x 5 and 4 x
  // 4 need 67. Loader and writer both use this count; a change here would shift everything after
  // the tiles.
  long tiles = 1;
  for (int r = 1; r <= world.RegionCount; ++r) tiles += long(world.Regions[r].Width) * world.Regions[r].Height;
  return tiles;
}

std::array<std::uint8_t, 32> PackItemSet(const std::bitset<256>& items) {
  std::array<std::uint8_t, 32> bytes{};
  // Item n is bit n % 8 of byte n / 8, lowest bit first: item 10 sets bit 2 of byte 1, value 4.
  // LoadWorldHeader unpacks it the same way.
  for (std::size_t n = 0; n < 256; ++n)
    if (items[n]) bytes[n / 8] = std::uint8_t(bytes[n / 8] | (1 << (n % 8)));
  return bytes;
}

// Worlds below 9 store start, second boat and takeout as they are. From 9 on the takeout comes
// before the second boat and each coordinate is one less: a start of (12, 7) is stored as 11, 6.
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
  // Undoes the shift of StoredSquares within a byte: 11 gives 12, and 255, which a coordinate of 0
  // is stored as, gives 0 again.
  auto square = [](std::uint8_t x, std::uint8_t y) { return Square{(x + 1) % 256, (y + 1) % 256}; };
  world.StartSquare = square(b[0], b[1]);
  world.TakeoutPoint = square(b[2], b[3]);
  world.SecondBoatSquare = square(b[4], b[5]);
}

// Returns the first fault found, or an empty text. The order matters: the code and record checks
// look up tiles through the regions and so run only once RegionFault has passed.
std::string WorldLimitFault(const WorldState& world) {
  std::string fault = RegionFault(world);
  if (fault.empty()) fault = CodeFault(world);
  // The sum may reach the limit but not pass it: base 500 with 12 holes is accepted, with 13 it is
  // not.
  if (fault.empty() && world.HoleStockBase + world.HoleCount > kHoleStockEntries)
    fault = "the holes reach past the 512 hole stock entries";
  if (fault.empty() && world.RouteLength > kMaxRouteKeys) fault = "the route is longer than 315 keys";
  if (fault.empty()) fault = RecordFault(world);
  return fault;
}

// Needs WorldNumber set beforehand. On true the file is still open, placed after the item set, and
// the caller must read on or close it.
bool LoadWorldHeader(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile) {
  const bool user = IsUserWorld(world.WorldNumber);
  const std::string name = user ? std::string(userFile) : WorldFileName(world.WorldNumber);
  // An empty name, which UserWorldFile gives for a number not in the list, is treated as a missing
  // file.
  if (name.empty() || !shell.Data.Open(shell.Pc, name)) {
    WorldMissing(shell, world);
    return false;
  }
  DataFile& file = shell.Data;
  if (user && file.ReadByte() != kUserWorldMarker) WorldDamaged(shell, world, userFile);
  const std::uint8_t check = file.ReadByte();
  // The check byte is read for every world to keep the position, but compared only for built-in
  // worlds up to 25.
  if (!user && world.WorldNumber <= 25 && check != catalog.WorldCheck[world.WorldNumber])
    WorldDamaged(shell, world, userFile);
  world.HoleStockBase = file.ReadByte() + (user ? kUserStockOffset : 0);
  world.WorldName = ReadName(file);
  if (user) ReadUserFields(file, world);
  world.StoreName = ReadName(file);
  // The stored name is still read above, since its bytes must be passed to reach the item set.
  if (world.WorldNumber == kWorld5) world.StoreName = kWorld5Store;
  world.WorldItemSet.reset();
  for (std::size_t i = 0; i < 32; ++i) {
    const std::uint8_t bits = file.ReadByte();
    for (std::size_t bit = 0; bit < 8; ++bit) world.WorldItemSet[i * 8 + bit] = ((bits >> bit) & 1) != 0;
  }
  return true;
}

// Fills the world in place as it reads, so a false result, which comes only from the header step,
// leaves the earlier regions, holes and route as they were.
bool LoadWorld(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile) {
  if (!LoadWorldHeader(shell, catalog, world, userFile)) return false;
  DataFile& file = shell.Data;
  // The map lies between the header and the squares, so this call must stay here even for worlds
  // that turn out to have none.
  if (!ReadSpeciesMap(file, world, catalog)) WorldDamaged(shell, world, userFile);
  std::array<std::uint8_t, 6> squares;
  for (std::uint8_t& b : squares) b = file.ReadByte();
  SquaresFromStored(world, squares);
  world.RegionCount = file.ReadByte();
  for (int r = 1; r <= world.RegionCount; ++r) {
    Region& region = world.Regions[r];
    region.X = file.ReadByte();
    region.Y = file.ReadByte();
    region.Width = file.ReadByte();
    region.Height = file.ReadByte();
    region.TileOffset = ReadWord(file);
  }
  // Checked before the tiles are read, because the regions decide how many tiles the next loop
  // stores in the TileArray.
  if (!RegionFault(world).empty()) WorldDamaged(shell, world, userFile);
  world.TileCount = int(TilesNeeded(world));
  for (int i = 1; i <= world.TileCount; ++i) world.TileArray[i] = file.ReadByte();
  world.HoleCount = file.ReadByte();
  for (int h = 1; h <= world.HoleCount; ++h) ReadHole(file, world.Holes[h]);
  world.RapidsCount = file.ReadByte();
  for (int r = 1; r <= world.RapidsCount; ++r) ReadRapids(file, world.RapidsList[r]);
  world.RouteLength = ReadWord(file);
  // Checked before the keys are read, as a two-byte length can be far above what TakeoutRoute is
  // meant to hold.
  if (world.RouteLength > kMaxRouteKeys) WorldDamaged(shell, world, userFile);
  world.HasTakeoutRoute = world.RouteLength > 0;
  for (int i = 1; i <= world.RouteLength; ++i) world.TakeoutRoute[i] = file.ReadByte();
  // The codes, hole stock and records can be checked only now that every part is loaded.
  if (!WorldLimitFault(world).empty()) WorldDamaged(shell, world, userFile);
  CloseDataFile(shell);
  return true;
}

// Builds the bytes in the order LoadWorld reads them and checks nothing itself; WorldLimitFault is
// the test for the limits. A species map given for a world below 20 is not written.
std::vector<std::uint8_t> WriteWorldFile(const WorldState& world, std::uint8_t checkByte,
                                         const std::optional<SpeciesMap>& speciesMap) {
  std::vector<std::uint8_t> out;
  PutHeader(out, world, checkByte);
  if (HasSpeciesMapBytes(world.WorldNumber)) {
    if (!speciesMap) {
      out.push_back(kIdentitySpeciesMap);
    } else {
      out.push_back(0);  // any marker but 247 announces the map
      for (int i = 1; i <= 32; ++i) out.push_back((*speciesMap)[i]);
    }
  }
  for (std::uint8_t b : StoredSquares(world)) out.push_back(b);
  out.push_back(std::uint8_t(world.RegionCount));
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    // The offset goes out high byte first, as ReadWord expects: 300 becomes 1 and 44.
    for (int v : {region.X, region.Y, region.Width, region.Height, region.TileOffset / 256, region.TileOffset % 256})
      out.push_back(std::uint8_t(v));
  }
  for (long i = 1; i <= TilesNeeded(world); ++i) out.push_back(world.TileArray[i]);
  out.push_back(std::uint8_t(world.HoleCount));
  for (int h = 1; h <= world.HoleCount; ++h) PutHole(out, world.Holes[h]);
  out.push_back(std::uint8_t(world.RapidsCount));
  for (int r = 1; r <= world.RapidsCount; ++r) {
    const RapidsRecord& rapids = world.RapidsList[r];
    for (std::uint8_t b : {rapids.X, rapids.Y, rapids.Direction}) out.push_back(b);
    PutCells(out, rapids.Cells);
  }
  // The length alone decides: 0 writes two zero bytes and no keys, and loading that sets
  // HasTakeoutRoute to false.
  out.push_back(std::uint8_t(world.RouteLength / 256));
  out.push_back(std::uint8_t(world.RouteLength % 256));
  for (int i = 1; i <= world.RouteLength; ++i) out.push_back(world.TakeoutRoute[i]);
  return out;
}

}  // namespace trollwick
