/*
 * Plays the records menu in whole headless games: each test scripts the keys, cuts numbered snaps
 * out of the log and checks what they show. One test uses the shipped records file and also proves
 * that viewing leaves its bytes unchanged; the other deletes the file before the run. Each
 * Scenario owns its own copy of the game directory, so the deletion reaches no other test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

using testing::Scenario;
using testing::ScreenLine;

// A missing file reads as an empty string, which then fails the comparison with a snap that has
// text in it.
std::string Expected(const std::string& name) {
  std::ifstream in(std::string(TROLLWICK_SOURCE_DIR) + "/tests/scenarios/expected/" + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The snap that begins with the given number, up to the next one.
std::string Snap(const std::string& snaps, int n) {
  // The text after the number keeps snap 1 from matching the header of snap 10.
  const std::string mark = "--- snap " + std::to_string(n) + " ---\n";
  const std::size_t start = snaps.find(mark);
  if (start == std::string::npos) return "";
  const std::size_t from = start + mark.size();
  // For the last snap the inner find gives npos, and npos minus from still covers the rest of the
  // log, so substr runs to its end.
  return snaps.substr(from, snaps.find("--- snap", from) - from);
}

TEST(RecordsScenario, TheShippedRecordsFromTheMainMenu) {
  Scenario game;
  const std::string before = FileBytes(game.Directory() / "records.tw2");
  const auto result = game.Run(
      "{Enter}6{Enter}{Snap}"    // the records menu
      "1{Enter}{Snap}x"          // the Top 20
      "2{Enter}A{Enter}{Snap}x"  // the biggest largemouth bass
      "8{Enter}{Snap}x"          // the hall of shame
      "9{Enter}{Snap}{Esc}");
  EXPECT_EQ(result.Status, 0);
  EXPECT_NE(Snap(result.Snaps, 1).find("8. Records You Won't Brag About"), std::string::npos) << result.Snaps;
  EXPECT_EQ(Snap(result.Snaps, 2), Expected("records_top20.txt"));
  EXPECT_EQ(ScreenLine(Snap(result.Snaps, 3), 1), std::string(19, ' ') + "The 5 Biggest Largemouth Bass");
  EXPECT_NE(Snap(result.Snaps, 4).find("The Hall Of Shame!"), std::string::npos);
  EXPECT_NE(Snap(result.Snaps, 5).find("6. View Records"), std::string::npos);  // back at the main menu
  EXPECT_EQ(FileBytes(game.Directory() / "records.tw2"), before);               // viewing writes nothing
}

TEST(RecordsScenario, WithoutTheRecordsTheMenuSaysSoAndStaysShut) {
  Scenario game;
  std::filesystem::remove(game.Directory() / "records.tw2");
  const auto result = game.Run("{Enter}6{Enter}{Snap}x{Snap}{Esc}");
  EXPECT_EQ(result.Status, 0);
  EXPECT_NE(Snap(result.Snaps, 1).find("File RECORDS.TW2 not found!"), std::string::npos) << result.Snaps;
  EXPECT_EQ(Snap(result.Snaps, 1).find("The Top 20"), std::string::npos);
  EXPECT_NE(Snap(result.Snaps, 2).find("6. View Records"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
