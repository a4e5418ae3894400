// The whole game on two directories, as an installed game plays: the shipped files read
// only, and the player's own directory for everything the game writes.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::TempDirectory;

// Every file below dir with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& dir) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    files[entry.path().lexically_relative(dir).string()] = {entry.file_size(), entry.last_write_time()};
  return files;
}

struct InstalledGame {
  TempDirectory Player, Config;
  GameDirectories Directories{Player.Path(), TROLLWICK_GAME_DIR, Config.Path()};

  InstalledGame() { Directories.ConfigurationFile = "troll2.cfg"; }

  testing::ScenarioResult Run(const std::string& keys) {
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript(keys), snaps);
    testing::ScenarioResult result;
    StartupOptions startup;
    startup.Seed = 1;
    result.Status = RunGame(host, Directories, startup,
                            [&](PcMachine& machine) { result.LastScreen = SnapshotText(machine.Devices()); });
    result.Snaps = snaps.str();
    return result;
  }
};

TEST(GameDirectoriesScenario, WritesGoToThePlayerAndTheShippedFilesStayAsTheyWere) {
  ASSERT_TRUE(fs::exists(fs::path(TROLLWICK_GAME_DIR) / "world1.tw2")) << "the shipped files are not built";
  InstalledGame game;
  const auto shipped = Listing(TROLLWICK_GAME_DIR);
  // A character, and the settings saved as default.
  const auto made = game.Run("{Enter}4{Enter}Ann{Enter}{Enter}{Esc}");
  EXPECT_EQ(made.Status, 0);
  EXPECT_TRUE(fs::exists(game.Player.Path() / "Ann.C2"));
  const auto configured = game.Run("{Down}{Enter}{Esc}y");
  EXPECT_EQ(configured.Status, 0) << configured.LastScreen;
  EXPECT_TRUE(fs::exists(game.Config.Path() / "troll2.cfg")) << configured.LastScreen;
  EXPECT_FALSE(fs::exists(game.Player.Path() / "troll2.cfg"));

  // The player's character and the shipped worlds are listed together.
  const auto listed = game.Run("{Enter}1{Enter}1{Enter}{Snap}");
  EXPECT_TRUE(Has(testing::SnapNumber(listed.Snaps, 1), "Ann")) << listed.Snaps;
  EXPECT_EQ(Listing(TROLLWICK_GAME_DIR), shipped);
}

}  // namespace
}  // namespace trollwick
