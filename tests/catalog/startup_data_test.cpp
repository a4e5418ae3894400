/*
 * Builds small images of the numbered start-up files byte by byte, has the loader read each one,
 * and checks where the values land in the catalog. Read returns the problem as text, and an empty
 * text means the file was accepted. Each test makes its own StartupFiles, so catalogs are not
 * shared between tests, but reads within one test build on each other: file09 overrides what
 * file06 loaded. The last test feeds in values that must be refused, and checks the exact message.
 */
#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace trollwick {
namespace {

using testing::BlankFile;
using testing::FileBytes;
using testing::StartupFiles;

TEST(DataFileChannel, EveryBytePassesUnchangedAndPastTheEndReads26) {
  StartupFiles pc;
  FileBytes file;
  for (int v = 0; v < 256; ++v) file.Raw(v);
  pc.Put(1, file);
  ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "FILE01.TW2", testing::kWholeFile));  // names match without regard to case
  // Byte 26 occurs here as data at position 26 and must not end the reading. The same value comes
  // back past the end, so a 26 alone does not tell a caller that the file is finished.
  for (int v = 0; v < 256; ++v) ASSERT_EQ(pc.shell.Data.ReadByte(), v);
  EXPECT_EQ(pc.shell.Data.ReadByte(), 26);
  EXPECT_EQ(pc.shell.Data.ReadByte(), 26);
}

TEST(File03, TraitsNamesAndSizesInTheirOrder) {
  StartupFiles pc;
  FileBytes file;
  // The values 100 to 114 are all different, so a swapped pair of traits shows up. The order array
  // below gives the trait number for each byte in turn: the first goes to trait 65, the second to
  // 67.
  for (int i = 0; i < 15; ++i) file.Raw(100 + i);
  file.Text("Bluegill", 20).Text("Bream", 20).Text("L. macrochirus", 20);
  for (int b : {3, 5, 9, 15}) file.Coded(b);
  file.Raw(25).Raw(60).Raw(72).Raw(60).Raw(73).Raw(30);
  // One species takes 15 + 3 x 20 + 4 + 6 = 85 bytes, and 2635 is 31 such records; the other 30
  // are only filler.
  file.Fill(2635 - file.Bytes.size());
  ASSERT_EQ(pc.Read(3, file), "");
  const SpeciesRecord& s = pc.catalog.SpeciesTable[1];
  const int order[] = {65, 67, 68, 76, 77, 69, 70, 71, 72, 73, 74, 75, 66, 79, 78};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(s.Traits[order[i]], 100 + i) << "trait " << order[i];
  EXPECT_EQ(s.Names[1], "Bluegill");
  EXPECT_EQ(s.Names[3], "L. macrochirus");
  EXPECT_EQ(s.SizeBounds[4], 15);
  EXPECT_EQ(s.WeightDivisor(), 25);
  EXPECT_EQ(s.PointsPerPound(), 60);
  EXPECT_EQ(s.Traits[83], 30);
  EXPECT_EQ(s.MaxRiseSpeed(), 100);
}

TEST(File04, PricesLowByteFirstAndAnEmptyCategory) {
  StartupFiles pc;
  FileBytes file;
  // A category opens with two uncoded bytes, its number of lines and its first item number. Each
  // line is then a coded name and four coded price bytes.
  file.Raw(2).Raw(1).CodedName("Nightcrawlers");
  file.Coded(0x04).Coded(0x03).Coded(0x02).Coded(0x01);  // 0x01020304 cents
  file.CodedName("Red Worms").Coded(8).Coded(0).Coded(0).Coded(0);
  file.Raw(0).Raw(235);  // no lines at all, yet the first item number is kept
  for (int c = 3; c <= 9; ++c) file.Raw(0).Raw(0);
  ASSERT_EQ(pc.Read(4, file), "");
  const TackleCatalog& t = pc.catalog.TackleCatalog;
  EXPECT_EQ(t.Items[1].Name, "Nightcrawlers");
  EXPECT_EQ(t.Items[1].Price, 0x01020304);
  EXPECT_EQ(t.Items[2].Price, 8);
  EXPECT_EQ(t.CategoryCount[2], 0);
  EXPECT_EQ(t.CategoryFirst[2], 235);
  // Only items 1 and 2 have lines. The empty categories add nothing to the set, although one of
  // them names 235 as its first item.
  EXPECT_EQ(t.CatalogItemSet.count(), 2u);
  EXPECT_TRUE(t.CatalogItemSet.test(2));
}

TEST(File05, LureNineWeighsWhatTheGameSaysAndCodedFieldsDecode) {
  StartupFiles pc;
  FileBytes file = BlankFile(5);
  FileBytes weight;
  weight.Real(1.0).Real(0.375);
  // Lure n starts at 88 + (n - 1) x 11, with its weight in the first six bytes and its sink kind
  // in the seventh. The file gives lure 9 a weight of 1.0, yet 0.5071 is expected below, so the
  // loader must override that one; lure 8 shows that a neighbour keeps the file's weight.
  std::copy(weight.Bytes.begin(), weight.Bytes.begin() + 6, file.Bytes.begin() + 88 + 8 * 11);  // lure 9
  std::copy(weight.Bytes.begin() + 6, weight.Bytes.end(), file.Bytes.begin() + 88 + 7 * 11);    // lure 8
  file.At(88 + 7 * 11 + 6) = 200;                                                               // its sink kind
  file.At(308) = EncodeByte(55);                                                                // SpeciesPref[1][1]
  file.At(311) = EncodeByte(66);      // SpeciesPref[2][1]: species run fastest
  file.At(3080 + 5) = EncodeByte(8);  // rod 1 line tests, coded
  file.At(3080 + 6) = EncodeByte(17);
  file.At(3160 + 7) = EncodeByte(22);                   // reel 1 retrieve rate, coded
  pc.catalog.SpeciesBait[40][11].SpeciesBaitByte0 = 9;  // cleared at the start of this file
  ASSERT_EQ(pc.Read(5, file), "");
  EXPECT_DOUBLE_EQ(pc.catalog.LureTable[9].SinkWeight, 0.5071);
  EXPECT_DOUBLE_EQ(pc.catalog.LureTable[8].SinkWeight, 0.375);
  EXPECT_EQ(pc.catalog.LureTable[8].SinkKind, 200);
  EXPECT_EQ(pc.catalog.SpeciesPref[1][1].PrefAttraction, 55);
  EXPECT_EQ(pc.catalog.SpeciesPref[2][1].PrefAttraction, 66);
  EXPECT_EQ(pc.catalog.RodTable[1].MinLineTest, 8);
  EXPECT_EQ(pc.catalog.RodTable[1].MaxLineTest, 17);
  EXPECT_EQ(pc.catalog.ReelTable[1].RetrieveRate, 22);
  EXPECT_EQ(pc.catalog.SpeciesBait[40][11].SpeciesBaitByte0, 0);
}

TEST(File06, BigEndianOffsetsPicturesChecksAndTiles) {
  StartupFiles pc;
  FileBytes file = BlankFile(6);
  file.At(0) = 7;       // hole 1, species 1
  file.At(395) = 255;   // hole 12, species 33
  // Rows are 18 pixels of four bits, 9 bytes, with the left pixel in the high half; row 2
  // therefore starts at 396 + 9 = 405.
  file.At(396) = 0xAB;  // rig picture 35, row 1: pixels 1 and 2
  file.At(405) = 0xC0;  // row 2
  file.At(901) = 0x55;  // WorldCheck[20], later set by start-up
  file.At(902) = 4;
  file.At(903) = 2;
  file.At(904) = 0x01;
  file.At(905) = 0x02;
  file.At(1158 + 2) = 33;  // SpeciesBait[2][1]
  file.At(1686 + 1) = 10;  // tile 1: step, glyph, colour
  file.At(1686 + 2) = 'x';
  file.At(1686 + 3) = 0x1E;
  ASSERT_EQ(pc.Read(6, file), "");
  const Catalog& c = pc.catalog;
  EXPECT_EQ(c.DefaultHoles[1].SpeciesOdds[1], 7);
  EXPECT_EQ(c.DefaultHoles[12].SpeciesOdds[33], 255);
  EXPECT_EQ(c.Picture18[35].At(1, 1), 0xA);
  EXPECT_EQ(c.Picture18[35].At(2, 1), 0xB);
  EXPECT_EQ(c.Picture18[35].At(1, 2), 0xC);
  EXPECT_EQ(c.Picture18[35].Pixels[1], 0xC);  // held column by column
  EXPECT_EQ(c.PictureDir[1].PicWidth, 4);
  // The high byte comes first here, 1 x 256 + 2 = 258, unlike the prices of file04.
  EXPECT_EQ(c.PictureDir[1].PicOffset, 258);
  EXPECT_EQ(c.SpeciesBait[2][1].SpeciesBaitByte0, 33);
  EXPECT_EQ(c.TileInfo[1].StepSeconds, 10);
  EXPECT_EQ(c.TileInfo[1].Glyph, 'x');
  EXPECT_EQ(c.TileInfo[1].Colour, 0x1E);
  EXPECT_EQ(c.TileCodeSet.count(), 69u);
  EXPECT_EQ(c.WorldCheck[20], 0x55);
  // Changed after the read, so that pictures 1 and 34 can match only if SetLoadedDefaults copies
  // picture 35 as it stands at the call. It must run after file06 is read, because it also
  // replaces the WorldCheck values loaded from there.
  pc.catalog.Picture18[35].At(3, 3) = 9;
  SetLoadedDefaults(pc.catalog);
  EXPECT_EQ(c.WorldCheck[20], BuiltInWorldCheck(20));
  EXPECT_EQ(c.WorldCheck[25], BuiltInWorldCheck(25));
  EXPECT_EQ(c.Picture18[1], c.Picture18[35]);
  EXPECT_EQ(c.Picture18[34].At(3, 3), 9);
}

TEST(File09, ReplacesTheTilesOf16_17_30And31) {
  StartupFiles pc;
  FileBytes six = BlankFile(6);
  six.At(1686 + 15 * 4 + 1) = 1;  // code 16 in file06
  ASSERT_EQ(pc.Read(6, six), "");
  FileBytes nine = BlankFile(9);
  for (int i = 0; i < 4; ++i) {
    // These records have three bytes and no code; their place alone decides the tile. The third, i
    // = 2, lies at 1388 and sets code 30 to step 42 and glyph 'c'.
    nine.At(1382 + 3 * std::size_t(i)) = std::uint8_t(40 + i);
    nine.At(1382 + 3 * std::size_t(i) + 1) = std::uint8_t('a' + i);
  }
  const std::string name = CodeName("Black Spotted Bass, really long");  // species 32's first name
  // All 25 coded characters are copied, but the name field takes 20. The twentieth is the blank
  // after the comma, which trimming removes; the last five fall in the bytes behind the field.
  std::copy(name.begin(), name.end(), nine.Bytes.begin() + 132);
  ASSERT_EQ(pc.Read(9, nine), "");
  const int codes[] = {16, 17, 30, 31};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pc.catalog.TileInfo[codes[i]].StepSeconds, 40 + i);
    EXPECT_EQ(pc.catalog.TileInfo[codes[i]].Glyph, 'a' + i);
    EXPECT_TRUE(pc.catalog.TileCodeSet.test(std::size_t(codes[i])));
  }
  EXPECT_EQ(pc.catalog.SpeciesTable[32].Names[1], "Black Spotted Bass,");  // its first 20 characters, trimmed
}

TEST(File10, RawPreferencesInTheOrderZeroTwoOneAndTheOptionalTail) {
  StartupFiles pc;
  FileBytes file = BlankFile(10);
  file.At(440) = 50;  // SpeciesPref[1][9]: attraction, smallest taker, hooking
  file.At(441) = 12;
  file.At(442) = 90;
  ASSERT_EQ(pc.Read(10, file), "");
  // The file holds 50, 12, 90, while the record's fields run attraction, hooking, smallest taker,
  // so the last two change places.
  EXPECT_EQ(pc.catalog.SpeciesPref[1][9], (PrefRecord{50, 90, 12}));
  EXPECT_EQ(pc.catalog.SpeciesPref[1][32], PrefRecord{});  // no tail: left empty
  FileBytes withTail = file;
  withTail.Fill(660);
  withTail.At(1793) = 77;  // SpeciesPref[1][32]
  ASSERT_EQ(pc.Read(10, withTail), "");
  EXPECT_EQ(pc.catalog.SpeciesPref[1][32].PrefAttraction, 77);
  FileBytes cutTail = file;
  // The tail is all or nothing: no extra bytes are accepted, 660 are read, and 100 count as a file
  // cut short.
  cutTail.Fill(100);
  EXPECT_EQ(pc.Read(10, cutTail), "the file ends too soon");
}

TEST(File02, BlocksUpToTheEndBlock) {
  struct Case {
    std::vector<int> Codes;
    std::vector<int> Loaded;
    std::string Problem;
  };
  const Case cases[] = {
      {{5, 102, 7}, {5, 102}, ""},  // what follows the end block is ignored
      {{130}, {130}, ""},           // an end block first: just that one
      {{5, 6}, {5, 6}, "the tile blocks end without a last block"},
  };
  for (const Case& c : cases) {
    StartupFiles pc;
    FileBytes file;
    // A block is a code byte and 16 x 16 pixels of four bits, 128 bytes. Filling tile 5 with 0x12
    // makes odd columns 1 and even columns 2, which the pixel checks below rely on.
    for (int code : c.Codes) file.Raw(code).Fill(128, code == 5 ? 0x12 : 0);
    EXPECT_EQ(pc.Read(2, file), c.Problem);
    // The end block's own code is listed too, and blocks read before a missing end stay listed
    // although a problem is returned.
    EXPECT_EQ(pc.lists.File02Tiles, c.Loaded);
    if (c.Codes.front() != 5) continue;
    EXPECT_EQ(pc.catalog.TilePictures[5].At(1, 1), 1);
    EXPECT_EQ(pc.catalog.TilePictures[5].At(2, 16), 2);
  }
}

// Limits that would let a file write outside a table: each file is reported damaged.
TEST(StartupFiles, ValuesOutsideTheirTablesAreDamage) {
  struct Case {
    int File;
    std::size_t Offset;
    int Value;
    std::string Problem;
  };
  const Case cases[] = {
      {6, 1686, 0, "tile code 0 is outside 1-127"},
      {6, 1686 + 4 * 68, 200, "tile code 200 is outside 1-127"},
      {6, 904, 0xC2, "picture 1 lies outside the picture buffer"},  // offset 0xC200, past 49642
      {9, 1475 + 2, 0xFF, "picture 65 lies outside the picture buffer"},
      {4, 0, 12, "the baits' count 12 is outside 0-11"},
      {4, 1, 250, "the baits' last item 261 is outside 0-255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Problem);
    StartupFiles pc;
    FileBytes file = BlankFile(c.File);
    if (c.File == 4) file.At(0) = 12, file.At(1) = 1;
    // The last item is 250 + 12 - 1 = 261. The count of 12 is out of range here as well, so the
    // expected message also fixes the order of the checks: last item before count.
    if (c.File == 4 && c.Offset == 1) file.At(0) = 12, file.At(1) = 250;
    // Two pixels by one row need a single byte, so only the offset can put the picture outside the
    // buffer.
    if (c.File == 6 && c.Offset == 904) file.At(902) = 2, file.At(903) = 1;
    if (c.File == 9) file.At(1475) = 2, file.At(1476) = 1;
    if (c.File != 4) file.At(c.Offset) = std::uint8_t(c.Value);
    EXPECT_EQ(pc.Read(c.File, file), c.Problem);
  }
}

}  // namespace
}  // namespace trollwick
