/*
 * Checks the reading and writing of world files against files built by hand. A Fixture holds the
 * values that vary, FileBytes lays them out as a complete file, and LoadTest stores that file in
 * the test PC's directory and runs LoadWorld on it. Tests then look at the loaded WorldState, at
 * the species map in the catalog, or at the message with which a damaged file ends the program.
 * The layout depends on the world's number, so the same number must go into the bytes and into
 * WorldState before loading.
 */
#include "world/world_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "catalog/codec.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// What a hand-built world file holds; tests change one thing at a time.
struct Fixture {
  // The number selects the layout: from 20 on a species map marker is written, and from 31 on the
  // longer header of a user world. Tests set fields by designated initializers, which must follow
  // the order of declaration here.
  int World = 3;
  std::uint8_t Check = 0;  // 0: the catalog's check byte for the world
  std::uint8_t FirstByte = 148;
  std::uint8_t StockBase = 40;
  std::uint8_t NoteFlag = 1;
  // 247 stands for the identity map and has no map bytes after it; with another value 32 bytes of
  // MapEntry follow.
  std::uint8_t Marker = 247;
  std::uint8_t MapEntry = 9;  // every entry of an explicit species map
  // Three x, y pairs. Worlds 1 to 8 hold start, second boat, takeout; later worlds hold start,
  // takeout, second boat, with one less in each coordinate.
  std::array<std::uint8_t, 6> Squares{10, 11, 12, 13, 14, 15};
  std::uint8_t RegionCount = 1;
  std::uint8_t Width = 4, Height = 2;
  int TileOffset = 1;
  std::uint8_t TileCode = 29;
  std::uint8_t HoleTileCode = 69;  // the tile at the hole's square (3, 4)
  std::uint8_t HoleCount = 1;
  std::uint8_t HoleX = 3;
  std::uint8_t CellCode = 33;
  std::uint8_t RapidsCount = 1;
  int RouteLength = 3;
};

// Names have a fixed width of 25 with no length byte, so a name of another width would shift
// everything behind it. CodeName encodes the text after the padding, blanks included.
void PutName(std::vector<std::uint8_t>& out, const std::string& text) {
  std::string padded = text;
  padded.resize(25, ' ');
  for (char c : CodeName(padded)) out.push_back(std::uint8_t(c));
}

// High byte first: a route length of 316 is stored as 1, 60.
void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(std::uint8_t(value / 256));
  out.push_back(std::uint8_t(value % 256));
}

// The file byte by byte, as the layout lays it out.
std::vector<std::uint8_t> FileBytes(const Fixture& f, const Catalog& catalog) {
  std::vector<std::uint8_t> out;
  const bool user = f.World >= 31;
  if (user) out.push_back(f.FirstByte);
  // A built-in world starts with this byte, which must equal the catalog's entry for its number. A
  // user world has its first byte in front and holds 1 here.
  out.push_back(f.Check != 0 ? f.Check : user ? 1 : catalog.WorldCheck[f.World]);
  out.push_back(f.StockBase);
  PutName(out, "Test Water");
  if (user) {
    PutName(out, "Ann Angler");
    for (std::uint8_t b : EncodeReal(DoubleToReal48(12.5))) out.push_back(b);
    out.push_back(1);  // fish only once
    out.push_back(1);  // small motors only
    out.push_back(f.NoteFlag);
    if (f.NoteFlag != 0) PutName(out, "Bring a net");
  }
  PutName(out, "Bait Shack");
  // 0x18 has bits 3 and 4 set, and in byte 23 they stand for members 23 * 8 + 3 = 187 and 188.
  for (int i = 0; i < 32; ++i) out.push_back(i == 23 ? 0x18 : 0);  // items 187 and 188
  if (f.World >= 20) {
    out.push_back(f.Marker);
    if (f.Marker != 247)
      for (int i = 0; i < 32; ++i) out.push_back(f.MapEntry);
  }
  out.insert(out.end(), f.Squares.begin(), f.Squares.end());
  out.push_back(f.RegionCount);
  // Regions after the first repeat its place and tile offset. Further copies serve to raise the
  // number of tiles.
  for (int r = 0; r < f.RegionCount; ++r) {
    for (std::uint8_t b : {std::uint8_t(1), std::uint8_t(2), f.Width, f.Height}) out.push_back(b);
    PutWord(out, f.TileOffset);
  }
  // Region (1, 2) covers x 2..5, y 3..4; the hole sits at (3, 4), the rapids at (4, 4).
  const int tiles = 1 + f.RegionCount * f.Width * f.Height;
  for (int i = 1; i <= tiles; ++i) {
    std::uint8_t code = f.TileCode;
    // Region row 2, column 2 is tile 1 + 4 + 1 = 6, the hole's square; tile 7 beside it is the
    // rapids square.
    if (i == 6) code = f.HoleTileCode;
    if (i == 7) code = 66;
    if (i == tiles) code = 0;  // the extra byte
    out.push_back(code);
  }
  out.push_back(f.HoleCount);
  for (int h = 0; h < f.HoleCount; ++h) {
    PutName(out, "Deep Hole");
    for (std::uint8_t b :
         {f.HoleX, std::uint8_t(4), std::uint8_t(5), std::uint8_t(30), std::uint8_t(12), std::uint8_t(7)})
      out.push_back(b);
    // The odds of entry i are i * 7, at most 224, so they fit a byte and a shifted read shows up
    // as a wrong multiple.
    for (int i = 1; i <= 33; ++i) out.push_back(std::uint8_t(i < 33 ? i * 7 : 255));
    for (int i = 0; i < 100; ++i) out.push_back(i == 12 ? 72 : f.CellCode);  // cell (3, 2)
    for (int i = 1; i <= 10; ++i) out.push_back(std::uint8_t(i));
    // Negative depths are stored as wrapped bytes: -4 is 252 and must be read back as signed.
    for (int i = 1; i <= 10; ++i) out.push_back(std::uint8_t(-i));
  }
  out.push_back(f.RapidsCount);
  for (int r = 0; r < f.RapidsCount; ++r) {
    for (std::uint8_t b : {std::uint8_t(4), std::uint8_t(4), std::uint8_t(2)}) out.push_back(b);
    for (int i = 0; i < 100; ++i) out.push_back(i == 99 ? 63 : 49);
  }
  PutWord(out, f.RouteLength);
  for (int i = 0; i < f.RouteLength; ++i) out.push_back(std::uint8_t(i % 2 ? 72 : 75));
  return out;
}

struct LoadTest : ::testing::Test {
  LoadTest() : pc("xy") {
    // The check bytes must be in place before a load, since FileBytes copies them into the file
    // and LoadWorld compares against them.
    for (int w = 1; w <= 25; ++w) catalog.WorldCheck[w] = BuiltInWorldCheck(w);
    SetIdentitySpeciesMap(catalog);
  }
  void Store(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps byte 10 from being translated on some platforms. The temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(pc.directory.Path() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Stores the fixture as the world's file and loads it.
  bool Load(const Fixture& f) {
    const std::string name = f.World >= 31 ? "MYLAKE.TW2" : WorldFileName(f.World);
    Store(name, FileBytes(f, catalog));
    world.WorldNumber = f.World;
    return LoadWorld(pc.shell, catalog, world, f.World >= 31 ? name : "");
  }
  // Loads a file that must end the program; gives its message.
  std::string LoadFailing(const Fixture& f) {
    // Returns the message only after ProgramEnd was thrown. A load that comes back normally counts
    // as a failure, whether it returned true or false, so an old message on row 1 cannot pass for
    // a new one.
    try {
      Load(f);
    } catch (const ProgramEnd&) {
      return pc.Row(1);
    }
    ADD_FAILURE() << "the damaged world loaded";
    return {};
  }

  TestPc pc;
  Catalog catalog;
  // Not reset between two loads in one test, so a second load has to overwrite or clear what the
  // first one left.
  WorldState world;
};

TEST_F(LoadTest, WorldsOneToEightKeepTheirSquaresAsStored) {
  ASSERT_TRUE(Load(Fixture{.World = 3}));
  EXPECT_EQ(world.StartSquare, (Square{10, 11}));
  EXPECT_EQ(world.SecondBoatSquare, (Square{12, 13}));
  EXPECT_EQ(world.TakeoutPoint, (Square{14, 15}));
}

TEST_F(LoadTest, LaterWorldsStoreSquaresOneLessInAnotherOrder) {
  ASSERT_TRUE(Load(Fixture{.World = 21, .Squares = {10, 11, 12, 13, 255, 255}}));
  EXPECT_EQ(world.StartSquare, (Square{11, 12}));
  EXPECT_EQ(world.TakeoutPoint, (Square{13, 14}));
  // Adding one to the stored 255 wraps to 0, the value for no square.
  EXPECT_EQ(world.SecondBoatSquare, (Square{0, 0}));
}

TEST_F(LoadTest, HeaderFieldsOfABuiltInWorld) {
  ASSERT_TRUE(Load(Fixture{.World = 5}));
  EXPECT_EQ(world.HoleStockBase, 40);
  EXPECT_EQ(world.WorldName.Str(), "Test Water               ");
  // World 5 has a fixed store name. World 4 below, with the same bytes, shows the name from the
  // file.
  EXPECT_EQ(world.StoreName.Str(), "Southern Flagship Bait+ ");  // whatever the file says
  EXPECT_TRUE(world.WorldItemSet[187]);
  EXPECT_TRUE(world.WorldItemSet[188]);
  EXPECT_EQ(world.WorldItemSet.count(), 2u);
  ASSERT_TRUE(Load(Fixture{.World = 4}));
  EXPECT_EQ(world.StoreName.Str(), "Bait Shack               ");
}

TEST_F(LoadTest, BodyHoldsRegionsTilesHolesRapidsAndRoute) {
  ASSERT_TRUE(Load(Fixture{.World = 7}));
  ASSERT_EQ(world.RegionCount, 1);
  EXPECT_EQ(world.Regions[1].X, 1);
  EXPECT_EQ(world.Regions[1].Width, 4);
  // Eight tiles of the 4 by 2 region and the extra byte.
  EXPECT_EQ(world.TileCount, 9);
  EXPECT_EQ(TileAt(world, 3, 4), 69);
  ASSERT_EQ(world.HoleCount, 1);
  const HoleRecord& hole = world.Holes[1];
  EXPECT_EQ(hole.Name.Str(), "Deep Hole               ");  // 24 of the 25 characters
  EXPECT_EQ(hole.DeepestDepth, 30);
  EXPECT_EQ(hole.BiteActivity, 7);
  EXPECT_EQ(hole.SpeciesOdds[2], 14);
  EXPECT_EQ(hole.Cells[3][2], 72);  // row by row, column 1 first
  EXPECT_EQ(hole.Cells[2][3], 33);
  EXPECT_EQ(hole.ColumnDepth[4], 4);
  EXPECT_EQ(hole.RowDepth[4], -4);
  ASSERT_EQ(world.RapidsCount, 1);
  EXPECT_EQ(world.RapidsList[1].Direction, 2);
  EXPECT_EQ(world.RapidsList[1].Cells[10][10], 63);
  EXPECT_TRUE(world.HasTakeoutRoute);
  EXPECT_EQ(world.RouteLength, 3);
  EXPECT_EQ(world.TakeoutRoute[1], 75);
  EXPECT_EQ(world.TakeoutRoute[2], 72);
  EXPECT_EQ(HoleAt(world, 3, 4), 1);
  EXPECT_EQ(RapidsAt(world, 4, 4), 1);
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

TEST_F(LoadTest, ARouteOfLengthZeroReadsNoKeys) {
  ASSERT_TRUE(Load(Fixture{.World = 6, .RouteLength = 0}));
  EXPECT_FALSE(world.HasTakeoutRoute);
  EXPECT_EQ(world.RouteLength, 0);
}

TEST_F(LoadTest, MarkerGivesTheIdentitySpeciesMapAndAnyOtherMarkerAMapOf32) {
  // A marked value one past the 32 entries shows whether a load writes too far.
  catalog.SpeciesMap[33] = 40;  // entry 33 is never read from a world
  ASSERT_TRUE(Load(Fixture{.World = 22, .Marker = 3, .MapEntry = 17}));
  EXPECT_EQ(catalog.SpeciesMap[1], 17);
  EXPECT_EQ(catalog.SpeciesMap[32], 17);
  EXPECT_EQ(catalog.SpeciesMap[33], 40);
  EXPECT_EQ(world.TakeoutPoint, (Square{13, 14}));  // the map's 32 bytes were consumed
  ASSERT_TRUE(Load(Fixture{.World = 22, .Marker = 247}));
  EXPECT_EQ(catalog.SpeciesMap[1], 1);
  EXPECT_EQ(catalog.SpeciesMap[32], 32);
  // Puts a foreign map back first; otherwise the identity left by the load before would satisfy
  // the check on world 8.
  ASSERT_TRUE(Load(Fixture{.World = 22, .Marker = 3, .MapEntry = 17}));
  ASSERT_TRUE(Load(Fixture{.World = 8}));  // worlds below 20 restore the identity
  EXPECT_EQ(catalog.SpeciesMap[1], 1);
}

TEST_F(LoadTest, UserWorldHeaderWithAndWithoutNote) {
  ASSERT_TRUE(Load(Fixture{.World = 77, .NoteFlag = 1}));
  // The stored 40 is raised by 220, which places the stock of user worlds behind that of the
  // built-in ones.
  EXPECT_EQ(world.HoleStockBase, 260);
  EXPECT_EQ(world.WorldCreator.Str(), "Ann Angler               ");
  EXPECT_DOUBLE_EQ(world.TravelPrice, 12.5);
  EXPECT_EQ(world.FishOnlyOnce, 1);
  EXPECT_EQ(world.SmallMotorsOnly, 1);
  EXPECT_EQ(world.WorldNote.Str(), "Bring a net              ");
  EXPECT_EQ(world.StoreName.Str(), "Bait Shack               ");
  ASSERT_TRUE(Load(Fixture{.World = 77, .NoteFlag = 0}));
  // The note of the first load must be cleared. The store name and the route length then show that
  // the reader did not skip 25 bytes for a note that is not there.
  EXPECT_TRUE(world.WorldNote.empty());
  EXPECT_EQ(world.StoreName.Str(), "Bait Shack               ");
  EXPECT_EQ(world.RouteLength, 3);
}

TEST_F(LoadTest, AMissingFileIsReportedAndWaitsForAKey) {
  world.WorldNumber = 12;
  EXPECT_FALSE(LoadWorld(pc.shell, catalog, world));
  EXPECT_EQ(pc.shell.AbortFlag, kAborted);
  EXPECT_EQ(pc.Row(1), "File WORLD12.TW2 not found; put in same directory as .EXE file");
  EXPECT_FALSE(pc.shell.Pc.KeyPressed());  // the key was waited for
  // Cleared so that the second check proves LoadWorldHeader sets the flag itself.
  pc.shell.AbortFlag = 0;
  world.WorldNumber = 40;
  EXPECT_FALSE(LoadWorldHeader(pc.shell, catalog, world, "NOWHERE.TW2"));
  EXPECT_EQ(pc.shell.AbortFlag, kAborted);
  EXPECT_EQ(pc.Row(1), "File WORLD40.TW2 not found; put in same directory as .EXE file");
}

TEST_F(LoadTest, AUserWorldWithoutItsMarkerEndsTheProgram) {
  EXPECT_EQ(LoadFailing(Fixture{.World = 40, .FirstByte = 147}), "File MYLAKE.TW2 is damaged or misnamed!");
}

TEST_F(LoadTest, AWrongCheckByteEndsTheProgram) {
  // Works as long as the catalog's check byte for world 23 is not 1.
  EXPECT_EQ(LoadFailing(Fixture{.World = 23, .Check = 1}), "File WORLD23.TW2 is damaged or misnamed!");
}

TEST_F(LoadTest, HostileUserWorldsAreRefusedAsDamaged) {
  // Each case breaks one limit. Offset 7 with 8 tiles reaches tile 14 of 9 stored; three regions
  // of 100 by 60 need 18000 tiles; stock byte 255 gives base 475, and 38 holes end at entry 513.
  // HoleX 9 moves the record away while the hole's tile stays at (3, 4), and without runs the
  // rapids tile at (4, 4) has no record.
  struct Case {
    const char* What;
    Fixture Bytes;
  } cases[] = {
      {"no region", {.World = 50, .RegionCount = 0}},
      {"region past the tiles", {.World = 50, .TileOffset = 7}},
      {"region at offset 0", {.World = 50, .TileOffset = 0}},
      {"more than 16384 tiles", {.World = 50, .RegionCount = 3, .Width = 100, .Height = 60}},
      {"empty region", {.World = 50, .Width = 0}},
      {"route of 316 keys", {.World = 50, .RouteLength = 316}},
      {"holes past the stock table", {.World = 50, .StockBase = 255, .HoleCount = 38}},
      {"species map with species 0", {.World = 50, .Marker = 0, .MapEntry = 0}},
      {"species map with species 45", {.World = 50, .Marker = 0, .MapEntry = 45}},
      {"tile code 0", {.World = 50, .TileCode = 0}},
      {"tile code 128", {.World = 50, .TileCode = 128}},
      {"cell code 200", {.World = 50, .CellCode = 200}},
      {"hole square without hole", {.World = 50, .HoleX = 9}},
      {"rapids square without run", {.World = 50, .RapidsCount = 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFailing(c.Bytes), "File MYLAKE.TW2 is damaged or misnamed!") << c.What;
  }
}

// The last accepted values beside the refused ones: 315 keys, 37 holes ending at stock entry 512,
// and species 44.
TEST_F(LoadTest, TheLimitsThemselvesStillLoad) {
  EXPECT_TRUE(Load(Fixture{.World = 50, .RouteLength = 315}));
  EXPECT_TRUE(Load(Fixture{.World = 50, .StockBase = 255, .HoleCount = 37}));
  EXPECT_TRUE(Load(Fixture{.World = 50, .Marker = 0, .MapEntry = 44}));
}

TEST_F(LoadTest, WrittenWorldsLoadBackUnchanged) {
  ASSERT_TRUE(Load(Fixture{.World = 61}));
  const WorldState original = world;
  Store("COPY.TW2", WriteWorldFile(original, 9, std::nullopt));
  WorldState copy;
  copy.WorldNumber = 61;
  ASSERT_TRUE(LoadWorld(pc.shell, catalog, copy, "COPY.TW2"));
  // Comparing two written files covers what the writer stores. A field it left out would be
  // missing from both, so a few fields are compared directly below.
  EXPECT_EQ(WriteWorldFile(copy, 9, std::nullopt), WriteWorldFile(original, 9, std::nullopt));
  EXPECT_EQ(copy.WorldNote.Str(), original.WorldNote.Str());
  EXPECT_EQ(copy.HoleStockBase, original.HoleStockBase);
  EXPECT_EQ(copy.Holes[1].Cells, original.Holes[1].Cells);
}

TEST(WorldFileName, HasNoLeadingZeros) {
  EXPECT_EQ(WorldFileName(7), "world7.tw2");
  EXPECT_EQ(WorldFileName(12), "world12.tw2");
}

TEST(PackItemSet, MemberNIsBitNMod8OfByteNDiv8) {
  std::bitset<256> items;
  items.set(0);
  items.set(187);
  items.set(255);
  // Member 187 is bit 3 of byte 23, hence 0x08; member 255 is the top bit of the last byte.
  const auto bytes = PackItemSet(items);
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[23], 0x08);
  EXPECT_EQ(bytes[31], 0x80);
}

}  // namespace
}  // namespace trollwick
