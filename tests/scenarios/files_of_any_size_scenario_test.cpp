// Files of any size through the real program: no file costs more than its format holds,
// and one that is more than its format is listed or refused with a word, never loaded.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;

struct GameRun {
  int Status = -1;
  std::string Output;
  long MaxResidentKiB = 0;
};

// The binary with a key script and its largest memory, measured by time(1); home, when
// given, is the player's home, with no XDG directories of the test's.
GameRun RunGame(const std::string& keys, const std::string& arguments, const std::string& home = "") {
  testing::TempDirectory scratch;
  std::ofstream(scratch.Path() / "keys") << keys;
  const std::string environment = home.empty() ? "" : "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME=" + home + " ";
  const std::string command = environment + "/usr/bin/time -f 'maxrss %M' -o " + (scratch.Path() / "rss").string() +
                              " " + std::string(TROLLWICK_BINARY) + " --headless --seed 1 --keys " +
                              (scratch.Path() / "keys").string() + " " + arguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.Output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream rss(scratch.Path() / "rss");
  std::string word;
  rss >> word >> run.MaxResidentKiB;
  return run;
}

void MakeSparse(const fs::path& file, std::uintmax_t size) {
  std::ofstream(file, std::ios::binary) << "Huge Harold";
  fs::resize_file(file, size);
}

// A 64 GiB file named like a character is listed by the 25 bytes of its name and refused
// when chosen; a 64 GiB world file is refused as damaged. Neither is read whole.
TEST(FilesOfAnySize, AHugeFileIsListedOrRefusedAndNeverLoaded) {
  testing::Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
  constexpr std::uintmax_t kHuge = std::uintmax_t(64) << 30;
  MakeSparse(game.Directory() / "Huge.C2", kHuge);
  const GameRun chosen = RunGame("{Enter}3{Enter}{Snap}{Enter}{Snap}x{Esc}", "--dir " + game.Directory().string());
  EXPECT_EQ(chosen.Status, 0) << chosen.Output;
  EXPECT_TRUE(Has(testing::SnapNumber(chosen.Output, 1), "Huge Harold")) << chosen.Output;
  EXPECT_TRUE(Has(testing::SnapNumber(chosen.Output, 2),
                  "Huge.C2 is too long to be a character file - Start over from main menu!"))
      << chosen.Output;
  EXPECT_LT(chosen.MaxResidentKiB, 200 * 1024);
  EXPECT_EQ(fs::file_size(game.Directory() / "Huge.C2"), kHuge);

  MakeSparse(game.Directory() / "world1.tw2", kHuge);
  routes::WriteCharacterFile(game.Directory(), NewCharacter("Ann", CharacterFileName("Ann"), ""));
  const GameRun world =
      RunGame("{Enter}1{Enter}1{Enter}1{Enter}1{Enter}{Enter}x", "--dir " + game.Directory().string());
  EXPECT_EQ(world.Status, 1) << world.Output;
  EXPECT_TRUE(Has(world.Output, "File WORLD1.TW2 is damaged or misnamed!")) << world.Output;
  EXPECT_LT(world.MaxResidentKiB, 200 * 1024);
}

// A records file of the wrong size is refused with a word, kept aside under a new name,
// and the shipped records are shown and played from.
TEST(FilesOfAnySize, ADamagedRecordsFileIsKeptAsideAndTheShippedOnesUsed) {
  testing::TempDirectory home;
  const fs::path player = home.Path() / ".local/share/trollwick";
  fs::create_directories(player);
  std::ofstream(player / "records.tw2", std::ios::binary) << "garbage";
  const GameRun run = RunGame("{Enter}6{Enter}{Snap}x{Snap}{Esc}{Esc}", "--data-dir " + std::string(TROLLWICK_GAME_DIR),
                              home.Path().string());
  EXPECT_EQ(run.Status, 0) << run.Output;
  const std::string& output = run.Output;
  const std::string told = testing::SnapNumber(output, 1);
  EXPECT_TRUE(Has(told, "RECORDS.TW2 is damaged; it is kept aside as records.tw2.damaged")) << output;
  EXPECT_TRUE(Has(testing::SnapNumber(output, 2), "8. Records You Won't Brag About")) << output;
  std::ifstream kept(player / "records.tw2.damaged");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), "garbage");
  EXPECT_FALSE(fs::exists(player / "records.tw2"));
}

}  // namespace
}  // namespace trollwick
