/*
 * Compiles the record tables from YAML, checks that the shipped ones are filled at the places
 * sampled, and checks that spoiled text is refused with its line in records.yaml.
 * CompileRecordsSource takes a data directory, so a test with its own text first has
 * SourceDirectory lay out a temporary one holding that text and the shipped worlds.
 */
#include "records_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/test_pc.h"
#include "yaml_source.h"

namespace trollwick::tools {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(TROLLWICK_SOURCE_DIR) / "data";

std::string ShippedSource() {
  std::ifstream in(kData / "records" / "records.yaml");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A data directory of the shipped worlds and the given records source.
struct SourceDirectory {
  explicit SourceDirectory(const std::string& records) {
    fs::create_directories(directory.Path() / "records");
    // Without the recursive option only the files directly in worlds are copied.
    fs::copy(kData / "worlds", directory.Path() / "worlds");
    std::ofstream(directory.Path() / "records" / "records.yaml") << records;
  }
  testing::TempDirectory directory;
};

TEST(RecordsSource, TheShippedRecordsCompile) {
  const Records records = CompileRecordsSource(kData);
  EXPECT_GT(records.Top20[1].Weight, records.Top20[20].Weight);
  EXPECT_GT(records.Top20[20].Weight, 0);
  for (int s = 1; s <= kRecordSpecies; ++s) {
    if (!HasSpeciesRecords(s)) continue;
    EXPECT_GT(records.BiggestOfSpecies[s][5].Weight, 0) << s;
    EXPECT_GT(records.MostOfSpecies[s].Count, 0) << s;
  }
  for (int h = 1; h <= kMaxSessionHours; ++h) EXPECT_GT(records.MostFish[h][10].Count, 0) << h;
  // What a bad day can beat: every lower-is-worse record starts above the least value.
  EXPECT_GT(records.HallOfShame.FewestFish, 0);
  EXPECT_GT(records.HallOfShame.LowestHookRatio, 0);
  EXPECT_GT(records.HallOfShame.SmallestFish, 0);
}

TEST(RecordsSource, ABiggestRecordCarriesItsWorldsName) {
  SourceDirectory source(ShippedSource());
  const Records records = CompileRecordsSource(source.directory.Path());
  // The text is 25 characters long and ends in a blank, so this world's name is shorter than the
  // field and is padded to its width.
  const std::string text(records.BiggestOfSpecies[1][1].WorldText);
  EXPECT_EQ(text.size(), 25u);
  EXPECT_EQ(text.back(), ' ');
}

struct BadSource {
  const char* Find;
  const char* Replace;
  const char* Complaint;
};

class RecordsSourceErrors : public ::testing::TestWithParam<BadSource> {};

TEST_P(RecordsSourceErrors, NameTheLine) {
  std::string text = ShippedSource();
  const std::size_t at = text.find(GetParam().Find);
  ASSERT_NE(at, std::string::npos) << GetParam().Find;
  const int line = 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
  text.replace(at, std::string(GetParam().Find).size(), GetParam().Replace);
  SourceDirectory source(text);
  try {
    CompileRecordsSource(source.directory.Path());
    // Reached only when the compiler accepts the spoiled text; without it the test would then pass
    // with nothing checked.
    ADD_FAILURE() << "compiled";
  } catch (const SourceError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("records.yaml:" + std::to_string(line) + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().Complaint), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsSourceErrors,
    ::testing::Values(BadSource{"  - {species: 40,", "  - {species: 32,", "keeps no records of its own"},
                      BadSource{"weight: 79.94", "weight: 90.5", "out of order"},
                      BadSource{"angler: \"Wendell Pruitt\"", "angler: \"Wendell Pruitt The Third\"", "longer than 20"},
                      BadSource{"world: 25}", "world: 9}", "world 9 is not a built-in world"},
                      BadSource{"{line: 20,", "{line: 12,", "class 2 is the line \"20\""},
                      BadSource{"  5:  # Redear", "  33:  # Redear", "species 33 keeps no records"}));

}  // namespace
}  // namespace trollwick::tools
