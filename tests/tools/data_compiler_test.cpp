/*
 * Compiles the YAML data sources and checks the outcome three ways: values and balance of the
 * shipped data, a round trip through the startup files the game loads, and the refusal of sources
 * that break a limit. Tests of the shipped data read kSources in place. Tests that need a bad
 * source take a SourceCopy, spoil one text or rewrite one file in it, and let Problem compile the
 * copy and turn a thrown SourceError into its message. That message starts with the path of the
 * file at fault, and the tests compare it with what they changed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalog/startup_data.h"
#include "data_sources.h"
#include "support/test_pc.h"
#include "world_source.h"

namespace trollwick::tools {
namespace {

const std::filesystem::path kSources = std::filesystem::path(TROLLWICK_SOURCE_DIR) / "data";

// A file that cannot be opened gives an empty text, so a wrong file name shows up in Replace as a
// text that was not found.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so a compile
// that follows reads the whole text.
void WriteText(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// The shipped sources, copied where a test may spoil one of them.
struct SourceCopy {
  // dir is a member and so already constructed when this body runs. Copying one directory onto an
  // existing one puts its contents there, which keeps relative paths such as worlds/legend.yaml
  // valid in the copy.
  SourceCopy() { std::filesystem::copy(kSources, dir.Path(), std::filesystem::copy_options::recursive); }
  // Replaces the first occurrence of from; gives the line it is on.
  int Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(dir.Path() / file);
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE records the failure but goes on, and replace() would throw on npos, so the method
    // leaves here.
    if (at == std::string::npos) return 0;
    text.replace(at, from.size(), to);
    WriteText(dir.Path() / file, text);
    // Lines count from 1. The new text starts at the same place as the old, so the line breaks
    // before it are unchanged; for a text of several lines this is the line of its first.
    return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
  }
  // What the compiler refuses in the data sources, or in one world source when given.
  std::string Problem(const std::string& worldFile = "") {
    try {
      // The world source is read only after the data sources compile, because it is checked
      // against their catalog and waters. A test of a world file therefore needs the rest of the
      // copy to be valid.
      const CompiledData data = CompileDataSources(dir.Path());
      if (!worldFile.empty())
        ReadWorldSource(YamlSource::Load(dir.Path() / worldFile), YamlSource::Load(dir.Path() / "worlds/legend.yaml"),
                        data.Catalog, data.Waters);
    } catch (const SourceError& e) {
      return e.what();
    }
    // An empty string means nothing was refused.
    return "";
  }
  testing::TempDirectory dir;
};

TEST(DataCompiler, ShippedSourcesPassEveryCheck) {
  const CompiledData data = CompileDataSources(kSources);
  const Catalog& c = data.Catalog;
  EXPECT_EQ(c.SpeciesTable[1].Names[1], "Golden Shiner");
  EXPECT_EQ(c.SpeciesTable[17].SizeBounds[4], 100);
  EXPECT_EQ(c.TackleCatalog.Items[8].Name, "Hellgrammites");
  EXPECT_EQ(c.DefaultHoles[1].SpeciesOdds[33], 255);
  EXPECT_EQ(data.Lists.File02Tiles.back(), 102);
  // Every fish has baits it wants and baits it ignores, and every bait and lure has a
  // species that loves it.
  for (int s = 1; s <= kSpeciesCount; ++s) {
    if (s == 32) continue;  // the snag takes anything a little
    int best = 0, ignored = 0;
    for (int k = 1; k <= kPrefColumns; ++k) {
      best = std::max(best, int(c.SpeciesPref[s][k].PrefAttraction));
      ignored += c.SpeciesPref[s][k].PrefAttraction == 0;
    }
    EXPECT_GE(best, 30) << "species " << s;
    EXPECT_GT(ignored, 0) << "species " << s;
  }
  // The same table read the other way: for each bait or lure column the best attraction over all
  // species, the snag included, must reach 60.
  for (int k = 1; k <= kPrefColumns; ++k) {
    int best = 0;
    for (int s = 1; s <= kSpeciesCount; ++s) best = std::max(best, int(c.SpeciesPref[s][k].PrefAttraction));
    EXPECT_GE(best, 60) << "column " << k;
  }
}

// Weights an angler would believe: length^3 / (divisor x 50) against typical fish.
TEST(DataCompiler, ShippedSpeciesWeighWhatRealFishWeigh) {
  const CompiledData data = CompileDataSources(kSources);
  struct Case {
    int Species;
    double Length, Pounds;
  };
  // The divisor comes from the compiled data and the expected pounds from the case. For species 2,
  // 7^3 = 343, so 0.27 lb within 15% accepts a divisor from about 22.1 to 29.9.
  for (const Case& c : {Case{2, 7, 0.27}, Case{9, 18, 2.24}, Case{10, 16, 2.26}, Case{12, 24, 3.38}, Case{15, 18, 2.02},
                        Case{24, 15, 1.88}, Case{34, 24, 6.22}, Case{42, 36, 20.0}}) {
    const double divisor = data.Catalog.SpeciesTable[c.Species].WeightDivisor();
    EXPECT_NEAR(c.Length * c.Length * c.Length / (divisor * 50), c.Pounds, c.Pounds * 0.15) << c.Species;
  }
}

// What the compiler writes, the game reads back the same.
TEST(DataCompiler, EveryFileReadsBackAsWritten) {
  CompiledData data = CompileDataSources(kSources);
  testing::TestPc pc;
  Catalog loaded;
  // Indexed by file number, so entry 0 is a filler. The size of file 2 follows the number of tiles
  // in its list, at 129 bytes each.
  const std::size_t sizes[] = {
      0, 36812, data.Lists.File02Tiles.size() * 129, 2635, 18 + 29 * 87, 3232, 1962, 12830, 516, 1555, 1793 + 660};
  for (int n = 1; n <= kStartupFiles; ++n) {
    SCOPED_TRACE(n);
    std::string problem;
    const auto bytes = WriteStartupFile(data.Catalog, n, data.Lists, problem);
    ASSERT_EQ(problem, "");
    EXPECT_EQ(bytes.size(), sizes[n]);
    ASSERT_TRUE(pc.machine.WriteFile(StartupFileName(n), bytes));
    ASSERT_TRUE(pc.shell.Data.Open(pc.machine, StartupFileName(n), testing::kWholeFile));
    // The lists are new for each file, while loaded gathers the tables of all of them; the
    // comparisons therefore wait until the loop is done.
    StartupFileLists lists;
    ASSERT_EQ(ReadStartupFile(pc.shell.Data, loaded, n, lists), "");
    // The next round opens its file through the same Data object.
    pc.shell.Data.Close();
  }
  const Catalog& c = data.Catalog;
  for (int s = 1; s <= kSpeciesCount; ++s) EXPECT_EQ(loaded.SpeciesTable[s], c.SpeciesTable[s]) << s;
  EXPECT_EQ(loaded.SpeciesPref, c.SpeciesPref);
  EXPECT_EQ(loaded.SpeciesBait, c.SpeciesBait);
  EXPECT_EQ(loaded.TackleCatalog.Items, c.TackleCatalog.Items);
  EXPECT_EQ(loaded.TackleCatalog.CategoryFirst, c.TackleCatalog.CategoryFirst);
  EXPECT_EQ(loaded.TackleCatalog.CatalogItemSet, c.TackleCatalog.CatalogItemSet);
  EXPECT_EQ(loaded.BaitTable, c.BaitTable);
  EXPECT_EQ(loaded.LureTable, c.LureTable);
  EXPECT_EQ(loaded.RodTable, c.RodTable);
  EXPECT_EQ(loaded.ReelTable, c.ReelTable);
  EXPECT_EQ(loaded.MotorTable, c.MotorTable);
  EXPECT_EQ(loaded.TileInfo, c.TileInfo);
  EXPECT_EQ(loaded.TileCodeSet, c.TileCodeSet);
  EXPECT_EQ(loaded.PictureBuffer, c.PictureBuffer);
  EXPECT_EQ(loaded.TilePictures, c.TilePictures);
  EXPECT_EQ(loaded.Picture18[36], c.Picture18[36]);
  for (int p = 1; p <= kPictures; ++p) EXPECT_EQ(loaded.PictureDir[p].PicOffset, c.PictureDir[p].PicOffset);
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(loaded.DefaultHoles[h].SpeciesOdds, c.DefaultHoles[h].SpeciesOdds);
  // The expected checks come from BuiltInWorldCheck, not from the compiled catalog.
  for (int w = 1; w <= 19; ++w) EXPECT_EQ(loaded.WorldCheck[w], BuiltInWorldCheck(w));
}

TEST(DataCompiler, ASourceThatBreaksALimitIsRefusedNamingItsLine) {
  struct Case {
    std::string File, From, To, Problem;
  };
  // Only the first occurrence of From is replaced, so each text must be long enough to meet the
  // intended entry first. An empty Problem asks only that the right file is named.
  const Case cases[] = {
      {"species.yaml", "\"Bluegill\"", "\"Bluegill Of The Great Lakes\"", "is longer than 20 characters"},
      {"species.yaml", "sizes: [3, 5, 9, 15]", "sizes: [3, 9, 5, 15]", "the four lengths must not fall"},
      {"species.yaml", "habitat: [weeds, logs", "habitat: [kelp, logs", "no terrain is named \"kelp\""},
      {"species.yaml", "habitat: [weeds, logs", "habitat: [lily pads, logs",
       "counts as tile code 72 when fish are placed"},
      {"species.yaml", "rise_speed: 10", "rise_speed: 50", "\"rise_speed\" is 50, outside 1-47"},
      {"tackle.yaml", "price: 15,", "price: 0,", "\"price\" is 0, outside 1-99999999"},
      {"tackle.yaml", "{item: 5, key: crayfish", "{item: 6, key: crayfish",
       "the baits are items 1-11 in order; expected 5"},
      {"tackle.yaml", "name: \"Hooks\"", "name: \"Hooks Of Every Size And Kind\"", "is longer than 25 characters"},
      {"tackle.yaml", "sink_kind: 130", "sink_kind: 131", "\"sink_kind\" must be 0, 100, 130, 200 or 255"},
      {"tackle.yaml", "type: spinning", "type: flyreel", "a reel is spinning, spincast or baitcast"},
      {"terrain.yaml", "{code: 102,", "{code: 128,", "\"code\" is 128, outside 1-127"},
      {"terrain.yaml", "{code: 5, name: trail", "{code: 4, name: trail", "tile code 4 is listed twice"},
      {"preferences.yaml", "columns: [crawler,", "columns: [worms,",
       "column 1 is \"worms\", but the tackle puts \"crawler\""},
      {"preferences.yaml", "1:  [10, 45,", "1:  [10, 145,", "an attraction is 145, outside 0-100"},
      {"holes.yaml", "mix: {1: 10, 2: 30", "mix: {40: 10, 2: 30", "a species of the mix is 40, outside 1-33"},
      {"pictures/fish.yaml", "      .....kkk", "      .....kzk", "the character 'z' is not in the legend"},
      {"pictures/tiles.yaml", "code: 98", "code: 130", "only one tile, the last block, may have a code from 102 up"},
      {"pictures/tiles.yaml", "  - code: 102", "  - file: 8\n    code: 102", "the end block belongs to file02"},
      {"pictures/rigs.yaml", "number: 36", "number: 38", "\"number\" is 38, outside 35-37"},
      {"species.yaml", "names: [\"Bluegill\", ", "names: [\"Bluegill\", [", ""},  // a YAML syntax error
      // The heaviest fish: (41 + 1)^3 / (52 x 50) x 1.1 = 31.3 lb against 1.1 x 25 lb.
      {"species.yaml", "sizes: [6, 12, 24, 40]\n    record: 25\n    weight_divisor: 56",
       "sizes: [6, 12, 24, 41]\n    record: 25\n    weight_divisor: 52",
       "a 41 in fish weighs up to 31.3 lb with weight_divisor 52, more than 1.1 x its record"},
      {"species.yaml", "giant_length: 110", "giant_length: 120", "a 120 in fish weighs up to 401.8 lb"},
      {"species.yaml", "waters: [fresh]", "waters: [fresh, swamp]", "a water is fresh, brackish or salt"},
      // Fish only where they live, and deep enough for them.
      {"worlds/world25.yaml", "      14: 33  # seatrout", "      10: 33  # largemouth",
       "Largemouth Bass does not live in salt water"},
      {"worlds/world25.yaml", "water: salt", "water: salty", "a water is fresh, brackish or salt"},
      {"worlds/world3.yaml", "      18: 255  # bullhead", "      23: 255  # lake trout",
       "Lake Trout swims deeper than 180 in, and this hole is at most 12 ft deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File + ": " + c.To);
    // A new copy for each case keeps one spoiled source from causing the refusal expected of the
    // next.
    SourceCopy copy;
    const int line = copy.Replace(c.File, c.From, c.To);
    const std::string problem = copy.Problem(c.File.starts_with("worlds/") ? c.File : "");
    const std::string where = (copy.dir.Path() / c.File).string() + ":";
    // rfind with position 0 matches only at the start, so the message must begin with the path of
    // the spoiled file.
    EXPECT_EQ(problem.rfind(where, 0), 0u) << problem;
    if (c.Problem.empty()) continue;
    EXPECT_NE(problem.find(where + std::to_string(line) + ": "), std::string::npos) << problem;
    EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
  }
}

TEST(DataCompiler, PicturesMustFitTheBufferAndHaveEvenWidths) {
  struct Case {
    int Width, Height;
    std::string Problem;
  };
  // At two pixels a byte, a 254 by 5 picture takes 127 x 5 = 635 bytes. 78 of them fill 49530 of
  // the 49642 bytes, and the 79th would need 50165. The second case is small enough to fit and
  // fails on its odd width alone.
  for (const Case& c : {Case{254, 5, "picture 79 does not fit the picture buffer of 49642 bytes"},
                        Case{13, 2, "a picture's width must be even and at most 254"}}) {
    SourceCopy copy;
    std::string fish = "legend:\n  \".\": 13\npictures:\n";
    // The new text replaces the whole of fish.yaml, so it has to supply every picture number up to
    // kPictures.
    for (int n = 1; n <= kPictures; ++n) {
      fish += "  - number: " + std::to_string(n) + "\n    rows: |\n";
      for (int y = 0; y < c.Height; ++y) fish += "      " + std::string(std::size_t(c.Width), '.') + "\n";
    }
    WriteText(copy.dir.Path() / "pictures" / "fish.yaml", fish);
    EXPECT_NE(copy.Problem().find(c.Problem), std::string::npos) << copy.Problem();
  }
}

}  // namespace
}  // namespace trollwick::tools
