#include <gtest/gtest.h>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

using testing::Scenario;
using testing::ScreenLine;

// From the title screen's "1. Run TROLLWICK II" the game loads its data and shows the
// main menu, on a text display and on every graphics display (after the fish scene).
TEST(DataFilesScenario, TheShippedFilesBringTheGameToTheMainMenu) {
  for (int adapter : {kNoAdapter, kCga, kEga, kHercules, kVga}) {
    SCOPED_TRACE(adapter);
    Scenario game;
    const std::string scene = adapter == kNoAdapter ? "" : "{Space}{Wait 100}";
    const auto result = game.Run("{Enter}{Wait 100}" + scene + "{Snap}{Esc}", {TimeOfDay{8, 0, 0, 0}, adapter});
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Snaps.find("TROLLWICK Version II"), std::string::npos) << result.Snaps;
    EXPECT_NE(result.Snaps.find("7. Exit"), std::string::npos);
  }
}

TEST(DataFilesScenario, WithoutThemTheGameStopsNamingTheFirstMissingFile) {
  struct Case {
    int Adapter;
    std::vector<std::string> Removed;
    std::string Named;
  };
  const Case cases[] = {
      {kNoAdapter, {"file05.tw2", "file04.tw2"}, "FILE05.TW2"},
      {kNoAdapter, {"file10.tw2"}, "FILE10.TW2"},
      {kVga, {"file01.tw2", "file05.tw2"}, "FILE01.TW2"},
      {kNoAdapter, {"file01.tw2", "file02.tw2", "file07.tw2", "file08.tw2", "file04.tw2"}, "FILE04.TW2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Named);
    Scenario game;
    for (const std::string& name : c.Removed) std::filesystem::remove(game.Directory() / name);
    const auto result = game.Run("{Enter}{Wait 100}", {TimeOfDay{8, 0, 0, 0}, c.Adapter});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(ScreenLine(result.LastScreen, 1), c.Named + " not found; put in same directory as .EXE file");
  }
}

}  // namespace
}  // namespace trollwick
