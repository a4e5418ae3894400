// Files a player cannot lose, through the game as a player reaches it: a character whose
// stored name points at another file, a cut character file, a full disk, a settings
// file naming a display the game lacks.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::Scenario;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Bob, as the game saved him, with the name inside his file changed to another file's.
void PutBobStoring(const fs::path& directory, const char* storedName) {
  Character bob = NewCharacter("Bob", "Bob.C2", "");
  bob.Money = 123.0;
  CharacterBytes bytes = EncodeCharacter(bob);
  std::string stored(storedName);
  stored.resize(kFileNameLength, ' ');
  std::copy(stored.begin(), stored.end(), bytes.begin() + 25);
  WriteBytes(directory / "Bob.C2", bytes);
}

// Into the store with the first character and straight out again: the store saves.
constexpr char kStoreAndOut[] = "{Enter}3{Enter}1{Enter}3{Enter}{Snap}x";

TEST(PlayerFiles, AStoredNameNeverSendsASaveToAnotherFile) {
  for (const char* stored : {"world1.tw2", "records.tw2", "troll2.doc", "Bob.CB"}) {
    Scenario game;
    PutBobStoring(game.Directory(), stored);
    const auto gameFile = game.Directory() / stored;
    const bool gameFileThere = fs::exists(gameFile);
    const auto gameFileBefore = ReadBytes(gameFile);
    // Twice: the first store visit saves, the second needs City Park Lake whole.
    const auto result = game.Run(std::string(kStoreAndOut) + "3{Enter}1{Enter}{Snap}3{Enter}x{Esc}");
    EXPECT_EQ(result.Status, 0) << stored;
    EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 2), "You are at the following world: City Park Lake"))
        << stored << "\n"
        << result.Snaps;
    EXPECT_EQ(fs::exists(gameFile), gameFileThere) << stored;
    EXPECT_EQ(ReadBytes(gameFile), gameFileBefore) << stored;
    const auto saved = ReadBytes(game.Directory() / "Bob.C2");
    ASSERT_EQ(saved.size(), kCharacterFileSize) << stored;
    EXPECT_EQ(std::string(saved.begin() + 25, saved.begin() + 25 + std::string(stored).size()), stored);
  }
}

TEST(PlayerFiles, ACutCharacterFileIsRefusedAndLeftAsItWas) {
  Scenario game;
  const CharacterBytes bob = EncodeCharacter(NewCharacter("Bob", "Bob.C2", ""));
  WriteBytes(game.Directory() / "Bob.C2", std::span(bob).first(100));
  const auto result = game.Run("{Enter}3{Enter}1{Enter}{Snap}x{Snap}{Esc}");
  EXPECT_EQ(result.Status, 0);
  EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 1),
                  "Bob.C2 is too short to be a character file - Start over from main menu!"))
      << result.Snaps;
  EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 2), "4. Create New Character")) << result.Snaps;
  EXPECT_EQ(ReadBytes(game.Directory() / "Bob.C2"), std::vector<std::uint8_t>(bob.begin(), bob.begin() + 100));
}

// The game's own binary under a file-size limit of nothing: every save fails with EFBIG,
// and the game says so and goes on instead of being killed by the signal.
TEST(PlayerFiles, AFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
  Scenario game;
  PutBobStoring(game.Directory(), "Bob.C2");
  const auto before = ReadBytes(game.Directory() / "Bob.C2");
  std::ofstream(game.Directory() / "keys") << kStoreAndOut << "{Snap}{Esc}";
  const std::string command = "ulimit -f 0; exec " + std::string(TROLLWICK_BINARY) + " --headless --seed 1 --keys " +
                              (game.Directory() / "keys").string() + " --dir " + game.Directory().string() + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string store = testing::SnapNumber(output, 1);
  EXPECT_TRUE(Has(store, "3. Exit Store\n") && Has(store, "\nI/O Error!  Returning to main...")) << store;
  EXPECT_TRUE(Has(testing::SnapNumber(output, 2), "4. Create New Character")) << output;
  EXPECT_EQ(ReadBytes(game.Directory() / "Bob.C2"), before);
  for (const auto& entry : fs::directory_iterator(game.Directory()))
    EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
}

// A display byte that names no display the game has starts in text, as one above 9 does.
TEST(PlayerFiles, ASettingsFileNamingNoDisplayStartsInText) {
  for (const int mode : {2, 4, 5, 6, 8, 10}) {
    Scenario game;
    std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(mode) << "\7\1\1\1";
    const auto result = game.Run("{Snap}{Enter}{Snap}{Esc}");
    EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 1), "Graphics: Text / Alphanumeric")) << mode;
    EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 1), "Text will be B&W")) << mode;
    EXPECT_TRUE(Has(testing::SnapNumber(result.Snaps, 2), "1. Go Fishin'")) << mode << "\n" << result.Snaps;
    EXPECT_EQ(result.Status, 0) << mode;
  }
}

}  // namespace
}  // namespace trollwick
