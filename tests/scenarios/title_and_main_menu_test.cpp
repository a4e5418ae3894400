/*
 * Drives the title screen, the main menu and the configuration menu with scripted keys and checks
 * text, colours and exit status. Checks read either the last screen of the run or the snaps taken
 * on the way. The two settings tests depend on the scenario's directory, where troll2.cfg appears
 * only if the player agrees to save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

using testing::CellColours;
using testing::Scenario;
using testing::ScreenLine;

std::string Expected(const std::string& name) {
  std::ifstream in(std::string(TROLLWICK_SOURCE_DIR) + "/tests/scenarios/expected/" + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TitleAndMainMenu, TheTitleScreenAsShown) {
  Scenario game;
  const auto result = game.Run("{Esc}");
  EXPECT_EQ(result.Status, 0);
  const auto colours = result.LastColours;
  EXPECT_EQ(ScreenLine(result.LastScreen, 4), std::string(23, ' ') + "TROLLWICK VERSION 2.2");
  // Column 24 is the title's first letter, after the 23 blanks checked above.
  EXPECT_EQ(CellColours(colours, 24, 4), "f0");
  EXPECT_EQ(CellColours(colours, 9, 7), "70");
}

TEST(TitleAndMainMenu, RunShowsTheMainMenu) {
  Scenario game;
  const auto result = game.Run("{Enter}{Snap}{Esc}");
  EXPECT_EQ(result.Status, 0);
  // Only the first snap is compared; without a second header find gives npos and the whole log is
  // taken.
  EXPECT_EQ(result.Snaps.substr(0, result.Snaps.find("--- snap 2")), "--- snap 1 ---\n" + Expected("main_menu.txt"));
}

TEST(TitleAndMainMenu, ExitAndEscLeaveAlike) {
  for (const char* keys : {"{Enter}7{Enter}", "{Enter}{Esc}", "3{Enter}", "{Esc}"}) {
    Scenario game;
    const auto result = game.Run(std::string(keys) + "{Snap}");
    EXPECT_EQ(result.Status, 0) << keys;
    EXPECT_EQ(result.Snaps, "") << keys;  // the game had ended before the snap came
  }
}

TEST(TitleAndMainMenu, TheMenuReopensOnTheLastEntryAndEntryFiveDoesNothingInText) {
  Scenario game;
  const auto result = game.Run("{Enter}5{Enter}{SnapColors}{Snap}");
  // 15 is the length of the header with its newline, so row 1 is the first line of colours.
  // {SnapColors} comes first in the script, which makes the colours snap 1.
  const std::string colours = result.Snaps.substr(result.Snaps.find("--- snap 1 ---\n") + 15);
  EXPECT_EQ(CellColours(colours, 23, 15), "03");  // the highlight: black on cyan (11 without its bright bit)
  EXPECT_EQ(CellColours(colours, 23, 11), "b0");
  EXPECT_NE(result.Snaps.find("5. Not Available"), std::string::npos);
}

TEST(TitleAndMainMenu, TheConfigurationMenuReturnsToARefreshedTitle) {
  Scenario game;
  // The n declines to save, so the sound setting changes on the title but no file is written.
  const auto result = game.Run("2{Enter}3{Enter}7{Enter}n{Snap}{Esc}");
  EXPECT_NE(result.Snaps.find("Sound: Off"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(game.Directory() / "troll2.cfg"));
}

TEST(TitleAndMainMenu, SavedSettingsAreReadAtTheNextStart) {
  Scenario game;
  game.Run("2{Enter}2{Enter}3{Enter}7{Enter}y{Esc}");
  // Has to be the same Scenario, because the settings saved by the first run live in its
  // directory.
  const auto result = game.Run("{Snap}{Esc}");
  EXPECT_NE(result.Snaps.find("Text will be B&W Hi-Intens"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
