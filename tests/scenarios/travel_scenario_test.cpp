/*
 * Checks travel to user-created worlds, with the example world Millpond Hollow standing for them.
 * Each test writes character files into a Scenario's directory, runs a key script through the
 * menus and compares the numbered snapshots. The first goes the whole way: it adds the world from
 * the menu, pays for the move, fishes there and reads the saved files. The other two write the
 * list of worlds themselves and run a small table of cases, each in a new directory so that no
 * list or character carries over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "characters/character.h"
#include "characters/character_file.h"
#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::Scenario;
using testing::SnapNumber;

// Reads the file unchanged, line ends included. A file that cannot be opened gives an empty
// vector, which the callers' comparisons then report.
std::vector<std::uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The default of 47 covers the example world's price of 25 once and leaves 22, the amount checked
// after the move.
void WriteCharacter(const fs::path& directory, const std::string& name, int world = 1, double money = 47) {
  Character c = routes::RiggedCharacter(name, world);
  c.Money = money;
  routes::WriteCharacterFile(directory, c);
}

// The shipped example world added from the configuration menu, then a character moved
// there from City Park Lake and fishing at it.
TEST(TravelScenario, MillpondHollowAddedThenReachedFromCityParkLake) {
  Scenario game;
  // Without the built file the menu would have no such world to offer, and the whole script would
  // go astray.
  ASSERT_TRUE(fs::exists(game.Directory() / "MILLPOND.TW2")) << "the example world is not built";
  WriteCharacter(game.Directory(), "Al");
  // One script covers adding the world, moving there and a session at it, so each part depends on
  // the menus the part before left open. Snapshots are numbered in order through all its lines.
  const std::string keys = std::string("2{Enter}6{Enter}{Snap}{Enter}{Snap}y{Snap}x") +  // 1-3: add the world
                           "7{Enter}n1{Enter}" +                                         // back to the title; run
                           "1{Enter}1{Enter}1{Enter}4{Enter}{Snap}F{Enter}" +            // 4: the travel menu
                           "{Snap}1{Enter}{Snap}y{Snap}" +                               // 5: worlds; 6: terms; 7
                           "1{Enter}1{Enter}{Snap}x{Snap}Dy{Wait 40000}" +
                           "n{Enter}xxxnxx" +  // the end of the session: shame by name, summary, no transcript
                           "3{Enter}1{Enter}{Snap}3{Enter}{Esc}";  // 8: rules; 9: map
  const auto result = game.Run(keys);
  EXPECT_EQ(result.Status, 0);
  const std::string& snaps = result.Snaps;

  EXPECT_TRUE(Has(SnapNumber(snaps, 1), "Select world to add:")) << SnapNumber(snaps, 1);
  EXPECT_TRUE(Has(SnapNumber(snaps, 1), "Millpond Hollow"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 1), "*From Different Path*"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 2), "Are you sure you want to add this world (Y/N):")) << SnapNumber(snaps, 2);
  EXPECT_TRUE(Has(SnapNumber(snaps, 3), "remember to copy")) << SnapNumber(snaps, 3);
  // The example suggests no number of the user range, so it takes the first one.
  const std::vector<std::uint8_t> list = FileBytes(game.Directory() / "Usrwrlds.tw2");
  // The whole file is compared, so the \r\n line ends, the blanks that pad the name and the
  // spelling of the file name all count. The world is numbered 77 here.
  EXPECT_EQ(std::string(list.begin(), list.end()), "1\r\n77\r\nMillpond Hollow          \r\nMillpond.TW2\r\n");

  const std::string travel = SnapNumber(snaps, 4);
  EXPECT_TRUE(Has(travel, "Move to which world:")) << travel;
  EXPECT_TRUE(Has(travel, "Stay at City Park Lake"));
  EXPECT_TRUE(Has(travel, "User-Created Worlds"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "Which user world:")) << SnapNumber(snaps, 5);
  const std::string terms = SnapNumber(snaps, 6);
  EXPECT_TRUE(Has(terms, "Created by: The Trollwick Crew")) << terms;
  EXPECT_TRUE(Has(terms, "Price to move to that world is $  25.00"));
  EXPECT_TRUE(Has(terms, "That world is a Base World"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 7), "1. Fish at Millpond Hollow")) << SnapNumber(snaps, 7);
  const std::string rules = SnapNumber(snaps, 8);
  EXPECT_TRUE(Has(rules, "SPECIAL REGULATIONS:")) << rules;
  EXPECT_TRUE(Has(rules, "No jet boats."));
  EXPECT_TRUE(Has(rules, "No wading past the mill!"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 9), "World: Millpond Hollow")) << SnapNumber(snaps, 9);
  // 10: the main menu's store is the user world's own.
  EXPECT_TRUE(Has(SnapNumber(snaps, 10), "You are at the following world: Millpond Hollow")) << SnapNumber(snaps, 10);
  EXPECT_TRUE(Has(SnapNumber(snaps, 10), "2. Buy Stuff At Hollow Bait Box"));

  // The move was saved: the character lives at the user world and paid its price.
  CharacterBytes bytes{};
  const std::vector<std::uint8_t> saved = FileBytes(game.Directory() / "Al.C2");
  // Must stop on a wrong size: the copy below fills a fixed array and would run past its end with
  // a longer file.
  ASSERT_EQ(saved.size(), bytes.size());
  std::copy(saved.begin(), saved.end(), bytes.begin());
  Character al;
  DecodeCharacter(bytes, al);
  EXPECT_EQ(al.World, 77);
  // 47 at the start less the price of 25 shown in the terms; nothing else in the session changed
  // the money.
  EXPECT_DOUBLE_EQ(al.Money, 22.0);
}

// Millpond Hollow in the list as world 40.
void ListMillpond(const fs::path& directory) {
  // Written directly instead of through the configuration menu, which lets a test choose the
  // number: 40 here, where the menu gave 77.
  std::ofstream(directory / "Usrwrlds.tw2", std::ios::binary) << "1\r\n40\r\nMillpond Hollow\r\nMILLPOND.TW2\r\n";
}

// The character's own file holds only a world number, and the name comes from the list. The cases
// tell apart a number found in the list, a number missing from it, and no list file at all, which
// has a message of its own.
TEST(TravelScenario, TheCharacterMenuKnowsTheWorldsOfTheList) {
  struct Case {
    const char* What;
    int World;
    bool Listed;
    const char* Shown;
  } cases[] = {
      {"a listed world", 40, true, "1. Fish at Millpond Hollow"},
      {"a world the list lacks", 41, true, "1. Fish at Not Avail"},
      {"no list at all", 40, false, "You are at an unknown user-created world.  Cannot fish there now."},
  };
  for (const Case& c : cases) {
    Scenario game;
    ASSERT_TRUE(fs::exists(game.Directory() / "MILLPOND.TW2")) << "the example world is not built";
    WriteCharacter(game.Directory(), "Al", c.World);
    if (c.Listed) ListMillpond(game.Directory());
    const auto result = game.Run("{Enter}1{Enter}1{Enter}1{Enter}{Snap}");
    EXPECT_TRUE(Has(SnapNumber(result.Snaps, 1), c.Shown)) << c.What << "\n" << SnapNumber(result.Snaps, 1);
  }
}

// Ann is the same in all cases, at world 1 with 47, so only Bob decides the outcome. With 47 he
// can pay the 25; with 3 he is let in only if he already lives at world 40.
TEST(TravelScenario, ATournamentAtAUserWorldNeedsEveryoneThereOrItsPrice) {
  struct Case {
    const char* What;
    double BobsMoney;
    int BobsWorld;
    const char* Shown;
  } cases[] = {
      {"both can pay", 47, 1, "Length of session in hours (1-4):"},
      {"Bob is there already", 3, 40, "Length of session in hours (1-4):"},
      {"Bob cannot pay", 3, 1, "Each character needs to be at that world or have $  25.00"},
  };
  for (const Case& c : cases) {
    Scenario game;
    ASSERT_TRUE(fs::exists(game.Directory() / "MILLPOND.TW2")) << "the example world is not built";
    WriteCharacter(game.Directory(), "Ann");
    WriteCharacter(game.Directory(), "Bob", c.BobsWorld, c.BobsMoney);
    ListMillpond(game.Directory());
    // Once the world is settled, Esc leaves the tournament options as they are.
    const bool settled = std::string_view(c.Shown).starts_with("Length");
    // Snapshot 1 is taken at the choice of worlds, before F opens the user worlds and 1 picks
    // Millpond Hollow. The optional Esc comes before the last snapshot, so that one is number 2 in
    // all cases.
    const std::string keys = std::string("{Enter}1{Enter}2{Enter}y{Enter}1{Enter}2{Enter}{Snap}F{Enter}1{Enter}") +
                             (settled ? "{Esc}" : "") + "{Snap}";
    const auto result = game.Run(keys);
    EXPECT_TRUE(Has(SnapNumber(result.Snaps, 1), "User-Created Worlds")) << c.What << SnapNumber(result.Snaps, 1);
    EXPECT_TRUE(Has(SnapNumber(result.Snaps, 2), c.Shown)) << c.What << "\n" << SnapNumber(result.Snaps, 2);
  }
}

}  // namespace
}  // namespace trollwick
