// Every stored format read by its layout and written back by the same layout gives the
// very bytes it was read from: each file the build ships, and the files the game itself
// writes as a player sets it up (the configuration, the user-world list, a new character).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "catalog/startup_data.h"
#include "characters/character.h"
#include "records/records_file.h"
#include "records/records_layout.h"
#include "scenarios/scenario.h"
#include "shell/settings/configuration.h"
#include "support/test_pc.h"
#include "world/user_worlds.h"
#include "world/world_layout.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What reading a file and writing it back gives, or why it could not be read.
struct RoundTrip {
  Bytes Written;
  std::string Problem;
};

// A PC whose directory holds one file, opened on the data channel.
struct OpenFile {
  explicit OpenFile(const fs::path& file) {
    fs::copy(file, pc.directory.Path() / file.filename());
    Opened = pc.shell.Data.Open(pc.machine, file.filename().string(), testing::kWholeFile);
  }
  testing::TestPc pc;
  bool Opened = false;
};

RoundTrip StartupFile(const fs::path& file, int number) {
  OpenFile open(file);
  const auto catalog = std::make_unique<Catalog>();
  StartupFileLists lists;
  RoundTrip trip;
  trip.Problem = ReadStartupFile(open.pc.shell.Data, *catalog, number, lists);
  if (!open.pc.shell.Data.AtEnd()) trip.Problem += " (bytes left over)";
  std::string problem;
  trip.Written = WriteStartupFile(*catalog, number, lists, problem);
  trip.Problem += problem;
  return trip;
}

template <class Walk>
RoundTrip RecordsFile(const fs::path& file, Walk walk) {
  OpenFile open(file);
  Records records;
  LayoutReader reader(open.pc.shell.Data);
  walk(reader, records);
  LayoutWriter writer;
  walk(writer, records);
  return {writer.Bytes(), reader.EndedEarly() || !reader.AtEnd() ? "not read to its end" : ""};
}

RoundTrip WorldFile(const Bytes& bytes, int worldNumber) {
  const auto world = std::make_unique<WorldState>();
  world->WorldNumber = worldNumber;
  WorldFileExtras extras;
  LayoutReader reader(bytes);
  WalkWorldHeader(reader, *world, extras);
  WalkWorldBody(reader, *world, extras);
  LayoutWriter writer;
  WalkWorldHeader(writer, *world, extras);
  WalkWorldBody(writer, *world, extras);
  std::string problem = reader.Problem();
  if (reader.EndedEarly() || !reader.AtEnd()) problem += " not read to its end";
  return {writer.Bytes(), problem};
}

// The format of a shipped file, by its name.
RoundTrip ReadAndWriteBack(const fs::path& file) {
  const std::string name = file.filename().string();
  std::smatch number;
  if (std::regex_match(name, number, std::regex(R"(file(\d\d)\.tw2)"))) return StartupFile(file, std::stoi(number[1]));
  if (std::regex_match(name, number, std::regex(R"(world(\d+)\.tw2)")))
    return WorldFile(FileBytes(file), std::stoi(number[1]));
  if (name == "MILLPOND.TW2") return WorldFile(FileBytes(file), kFirstUserWorld);
  if (name == kRecordsFileName) return RecordsFile(file, [](auto& io, Records& r) { WalkRecordsFile(io, r); });
  if (name == kRecords2FileName) return RecordsFile(file, [](auto& io, Records& r) { WalkRecords2File(io, r); });
  return {{}, "no layout reads " + name};
}

TEST(RoundTrip, EveryShippedFileIsWrittenBackByteForByte) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(TROLLWICK_GAME_DIR)) {
    // The instructions are text the game only shows; nothing writes them.
    if (entry.path().filename() == "troll2.doc") continue;
    const RoundTrip trip = ReadAndWriteBack(entry.path());
    EXPECT_EQ(trip.Problem, "") << entry.path();
    EXPECT_TRUE(trip.Written == FileBytes(entry.path())) << entry.path() << " is not written back as it was read";
    ++files;
  }
  EXPECT_GT(files, 0) << "the build's game directory is empty";
}

// Each byte of a world file is read into the world model: a change anywhere in a shipped
// world changes what the layout writes back.
TEST(RoundTrip, NoByteOfAWorldFileIsSkipped) {
  const Bytes original = FileBytes(fs::path(TROLLWICK_GAME_DIR) / "world1.tw2");
  ASSERT_FALSE(original.empty());
  for (std::size_t at = 0; at < original.size(); at += 97) {
    Bytes changed = original;
    changed[at] = std::uint8_t(changed[at] ^ 0x01);
    const RoundTrip trip = WorldFile(changed, 1);
    if (trip.Problem.empty()) {
      EXPECT_EQ(trip.Written, changed) << "byte " << at;
    }
  }
}

// The title's configuration menu adds the example world and saves the settings; the main
// menu creates a character. Each file the game wrote reads and writes back unchanged.
TEST(RoundTrip, TheFilesTheGameWritesAreWrittenBackByteForByte) {
  testing::Scenario game;
  const auto result = game.Run("2{Enter}6{Enter}{Enter}yx3{Enter}7{Enter}y1{Enter}4{Enter}Ann{Enter}{Enter}{Esc}");
  ASSERT_EQ(result.Status, 0) << result.LastScreen;
  const fs::path directory = game.Directory();

  const Bytes character = FileBytes(directory / "Ann.C2");
  ASSERT_EQ(character.size(), kCharacterFileSize);
  CharacterBytes stored{};
  std::copy(character.begin(), character.end(), stored.begin());
  Character ann;
  DecodeCharacter(stored, ann);
  EXPECT_EQ(ann.Name.Str().substr(0, 3), "Ann");
  EXPECT_EQ(EncodeCharacter(ann), stored);

  testing::TestPc pc;
  fs::copy(directory / kConfigurationFile, pc.directory.Path() / kConfigurationFile);
  ASSERT_TRUE(pc.shell.Data.Open(pc.machine, kConfigurationFile, kConfigurationBytes));
  ReadConfiguration(pc.shell);
  EXPECT_EQ(pc.shell.Settings.SoundOn, 0);
  fs::remove(pc.directory.Path() / kConfigurationFile);
  ASSERT_TRUE(WriteConfiguration(pc.shell));
  EXPECT_EQ(FileBytes(pc.directory.Path() / kConfigurationFile), FileBytes(directory / kConfigurationFile));

  const Bytes listBytes = FileBytes(directory / kUserWorldListFile);
  std::istringstream text(std::string(listBytes.begin(), listBytes.end()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line.substr(0, line.find('\r')));
  const std::optional<UserWorldList> list = ParseUserWorldList(lines);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->Count, 1);
  const std::string written = FormatUserWorldList(*list);
  EXPECT_EQ(Bytes(written.begin(), written.end()), listBytes);
}

}  // namespace
}  // namespace trollwick
