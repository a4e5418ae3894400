#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

using testing::CellColours;
using testing::Scenario;

// The snaps of a run, split at their headers.
std::vector<std::string> SplitSnaps(const std::string& snaps) {
  std::vector<std::string> parts;
  std::size_t at = snaps.find("--- snap ");
  while (at != std::string::npos) {
    const std::size_t start = snaps.find('\n', at) + 1;
    const std::size_t next = snaps.find("--- snap ", start);
    parts.push_back(snaps.substr(start, next == std::string::npos ? std::string::npos : next - start));
    at = next;
  }
  return parts;
}

struct CellCount {
  int Water = 0, Other = 0;
};

// Cells of a snapshot of the scene below its prompt row: water (a cell of one colour
// reads as a full block), or something drawn in it.
CellCount CountCells(const std::string& snapshot) {
  const std::string block = "\u2588";
  CellCount count;
  const std::string below = snapshot.substr(snapshot.find('\n') + 1);
  for (std::size_t i = 0; i < below.size();) {
    if (below.compare(i, block.size(), block) == 0) {
      ++count.Water;
      i += block.size();
      continue;
    }
    if (below[i] != '\n') ++count.Other;
    ++i;
    while (i < below.size() && (static_cast<unsigned char>(below[i]) & 0xC0) == 0x80) ++i;  // the rest of a character
  }
  return count;
}

// With the settings file of each graphics display the game shows the fish scene before
// the main menu; a key leads to the menu, and entry 5 brings the scene back.
TEST(ScreensaverScenario, TheSceneComesBeforeTheMainMenuAndBackFromEntryFive) {
  for (int mode : {kCga, kEga, kHercules, kVga}) {
    SCOPED_TRACE(mode);
    Scenario game;
    std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(mode) << '\0' << "\1\1\1";
    const auto result = game.Run(
        "{Enter}{Wait 1500}{Snap}{Wait 600}{Snap}{Space}{Wait 100}{Snap}"
        "5{Enter}{Wait 1000}{Snap}{Space}{Wait 100}{Snap}{SnapColors}{Esc}");
    EXPECT_EQ(result.Status, 0);
    const auto snaps = SplitSnaps(result.Snaps);
    ASSERT_EQ(snaps.size(), 6u) << result.Snaps;
    for (const std::string& scene : {snaps[0], snaps[1], snaps[3]}) {
      const CellCount cells = CountCells(scene);
      EXPECT_GT(cells.Water, 5 * cells.Other) << scene;  // mostly water,
      EXPECT_GT(cells.Other, 0) << scene;                // with fish in it
    }
    EXPECT_NE(snaps[0], snaps[1]);  // they swim on
    EXPECT_NE(snaps[2].find("TROLLWICK Version II"), std::string::npos) << snaps[2];
    EXPECT_NE(snaps[2].find("5. Back To \"Screensaver\""), std::string::npos) << snaps[2];
    EXPECT_NE(snaps[4].find("TROLLWICK Version II"), std::string::npos) << snaps[4];
    EXPECT_NE(CellColours(snaps[5], 23, 15), CellColours(snaps[5], 23, 11));  // entry 5 is highlighted
  }
}

}  // namespace
}  // namespace trollwick
