// The instructions and the map's key help, checked against the game: each key they
// describe pressed where they say, and what they say of money and tournaments seen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "characters/character.h"
#include "characters/character_file.h"
#include "platform/pc/cp437.h"
#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::Scenario;
using testing::ScreenLine;
using testing::SnapNumber;

// The instructions as the viewer shows them, in UTF-8 for comparing.
std::string Instructions(const fs::path& directory) {
  std::ifstream in(directory / "troll2.doc", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::string utf8;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    utf8 += Cp437ToUtf8(text.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return utf8;
}

// Blanks and line ends as single blanks, so a sentence can be found across lines.
std::string Flowing(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

void PutNewCharacter(const Scenario& game) {
  routes::WriteCharacterFile(game.Directory(), routes::RiggedCharacter("Al"));
}

const std::string kToTheMap = routes::ToTheMap();

TEST(InstructionsScenario, TheMapKeysDoWhatTheInstructionsSay) {
  Scenario game;
  PutNewCharacter(game);
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
  const std::string doc = Flowing(Instructions(game.Directory()));
  for (const char* sentence :
       {"Step onto a hole to fish it: a yellow H on the text screen, a striped float with a little flag on "
        "graphics screens.",
        "step onto the boat square first, then press E.",
        "Get out: in the boat, on shallows by the shore (and with the motor off), press E again.",
        "show your position (with a Coordinate Finder)", "start or stop the motor (in a boat with a motor)",
        "There are no tournaments at City Park Lake.", "A new character starts at City Park Lake with $47.00"})
    EXPECT_TRUE(Has(doc, sentence)) << sentence;

  const std::string keys = kToTheMap + "{SnapColors}{Snap}" +                 // 1, 2: the map
                           "{F1}{Snap}x" +                                    // 3: its key help
                           "{Left}{Left}{Left}{Left}{Left}{Up}{Up}e{Snap}" +  // 4: beside the boat, E does nothing
                           "{Up}e{Snap}e{Snap}" +                             // 5: on it, E boards; 6: E leaves it
                           "m{Snap} {Snap}s{Snap}" +                          // 7: no motor on foot; 8: no finder; 9
                           "D{Snap}y" + "n{Enter}xxx" + "y{Enter}xxx{Esc}";   // 10: ending
  const auto result = game.Run(keys);
  EXPECT_EQ(result.Status, 0);
  const std::string& snaps = result.Snaps;

  // The pier's hole is a yellow H on blue, as the help and the instructions say.
  const std::string map = SnapNumber(snaps, 2);
  bool sawHole = false;
  for (int row = 3; row <= 12; ++row) {
    const std::string line = ScreenLine(map, row);
    const std::size_t at = line.find('H');
    if (at == std::string::npos) continue;
    sawHole = true;
    int col = 1;  // the cell of byte `at`: count the characters before it
    for (std::size_t i = 0; i < at; ++i)
      if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++col;
    EXPECT_EQ(testing::CellColours(SnapNumber(snaps, 1), col, row), "e1") << "the hole at " << col << "," << row;
  }
  EXPECT_TRUE(sawHole) << map;
  // Every sign on the map is in the instructions' legend.
  const std::string legend = Instructions(game.Directory());
  for (int row = 3; row <= 12; ++row) {
    const std::string line = ScreenLine(map, row).substr(0, 60);
    for (std::size_t i = 0; i < line.size();) {
      std::size_t end = i + 1;
      while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
      const std::string sign = line.substr(i, end - i);
      if (sign != " ") {
        EXPECT_TRUE(Has(legend, sign)) << "the legend lacks " << sign;
      }
      i = end;
    }
  }

  const std::string help = SnapNumber(snaps, 3);
  for (const char* line : {"E/e: Enter boat (step onto it first)", "Move onto a yellow H to fish",
                           "         (with a Coordinate Finder)", "F1 or ?: these keys"})
    EXPECT_TRUE(Has(help, line)) << help;
  EXPECT_FALSE(Has(help, "X square"));
  EXPECT_FALSE(Has(SnapNumber(snaps, 4), "Enter Boat")) << SnapNumber(snaps, 4);
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "Enter Boat")) << SnapNumber(snaps, 5);
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "\u25B2")) << SnapNumber(snaps, 5);  // the boat marker
  EXPECT_TRUE(Has(SnapNumber(snaps, 6), "Exit Boat")) << SnapNumber(snaps, 6);
  EXPECT_TRUE(Has(SnapNumber(snaps, 7), "You can't start a motor outside a boat!")) << SnapNumber(snaps, 7);
  EXPECT_TRUE(Has(SnapNumber(snaps, 8), "You have no coordinate finder!")) << SnapNumber(snaps, 8);
  EXPECT_TRUE(Has(SnapNumber(snaps, 9), "Toggle Sound")) << SnapNumber(snaps, 9);
  EXPECT_TRUE(Has(SnapNumber(snaps, 10), "Are you sure you want to end now? (Y/N):")) << SnapNumber(snaps, 10);
}

// On a graphics map the key help shows the hole's sign as the map draws it: its picture, not
// a yellow H; in text the H keeps the map's yellow on blue.
TEST(InstructionsScenario, TheKeyHelpShowsTheHoleAsTheMapDrawsIt) {
  struct Case {
    int displayMode;
    const char* line;
  } cases[] = {{0, "Move onto a yellow H to fish"},
               {kCga, "Move onto this sign to fish:"},
               {kEga, "Move onto this sign to fish:"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.displayMode);
    Scenario game;
    PutNewCharacter(game);
    std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(c.displayMode) << '\0' << "\1\1\1";
    const auto result = game.Run(std::string(kToTheMap) + "{F1}{Snap}{SnapColors}x");
    const std::string help = SnapNumber(result.Snaps, 1);
    EXPECT_TRUE(Has(ScreenLine(help, 15), c.line)) << help;
    if (c.displayMode == 0) {
      EXPECT_EQ(testing::CellColours(SnapNumber(result.Snaps, 2), 20, 15), "e1");  // the map's yellow on blue
    } else {
      EXPECT_FALSE(Has(help, "yellow H")) << help;
      const std::string line = ScreenLine(help, 15);  // the picture beside the words
      EXPECT_EQ(line.substr(line.find_first_not_of(' ', line.find("fish:") + 5), 3), "\u2592") << help;
    }
  }
}

// What the instructions promise a new character: its money, the store's prices it names,
// and no tournament at home.
TEST(InstructionsScenario, WhatANewCharacterCanAffordAndWhereTournamentsAre) {
  Scenario game;
  PutNewCharacter(game);
  const std::string doc = Flowing(Instructions(game.Directory()));
  EXPECT_TRUE(Has(doc,
                  "What $47.00 buys at City Park Lake: a trip ticket to Willow Creek Ponds or Heron Marsh "
                  "($15.00 each) or Big Timber Reservoir ($25.00), a better rod or reel ($17.95 to $34.95)"));
  const std::string store = "{Enter}3{Enter}1{Enter}";  // the store of player 1's world
  const std::string inventory = game.Run(store + "1{Enter}{Snap}").Snaps;
  EXPECT_TRUE(Has(inventory, "Money: $  47.00")) << inventory;
  const std::string trips = game.Run(store + "2{Enter}8{Enter}{Snap}").Snaps;
  for (const char* price : {"Willow Creek Ponds           $  15.00", "Heron Marsh                  $  15.00",
                            "Big Timber Reservoir         $  25.00"})
    EXPECT_TRUE(Has(trips, price)) << trips;
  const std::string rods = game.Run(store + "2{Enter}6{Enter}{Snap}").Snaps;
  EXPECT_TRUE(Has(rods, "$  34.95")) << rods;
  const std::string reels = game.Run(store + "2{Enter}7{Enter}{Snap}").Snaps;
  EXPECT_TRUE(Has(reels, "$  17.95")) << reels;
  const std::string worlds = game.Run("{Enter}1{Enter}2{Enter}y1{Enter}x1{Enter}{Snap}").Snaps;
  EXPECT_TRUE(Has(worlds, "No Tournaments at City Park Lake")) << worlds;
}

// A missing records file is told below the main menu, not glued to "6. View Records".
TEST(InstructionsScenario, AMissingRecordsFileIsToldOnALineOfItsOwn) {
  Scenario game;
  fs::remove(game.Directory() / "records.tw2");
  const auto result = game.Run("{Enter}6{Enter}{Snap}x{Esc}");
  const std::string screen = SnapNumber(result.Snaps, 1);
  EXPECT_EQ(ScreenLine(screen, 16), "                      6. View Records") << screen;
  EXPECT_EQ(ScreenLine(screen, 19), "File RECORDS.TW2 not found!") << screen;
}

}  // namespace
}  // namespace trollwick
