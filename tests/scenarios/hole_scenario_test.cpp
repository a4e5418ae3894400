/*
 * Plays one long scripted session at the first hole of City Park Lake, from arriving there to
 * ending the game. The script takes nine numbered snapshots along the way, and the checks
 * afterwards read them back by number. Each stage starts from the screen the one before it left,
 * so a key that goes astray early also spoils the later snapshots.
 */
#include <gtest/gtest.h>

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

// From the title screen to the map of City Park Lake, then up the pier to its hole.
const std::string kToThePier = routes::ToTheMap() + routes::kUpThePier;

TEST(HoleScenario, RiggedAtTheFishingPierAndBackToTheMap) {
  Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
  // The character has to be on disk before the run, since the script picks it from the game's own
  // directory.
  routes::WriteCharacterFile(game.Directory(), routes::RiggedCharacter("Al", 1, {{125}, {157}, {235}, {181}}));
  // Snapshots are numbered by their order in the script, so adding or removing a {Snap} renumbers
  // every SnapNumber call below it.
  const std::string keys = kToThePier + "y{Snap}{Enter}{Snap}" +  // 1: in the hole; 2: its menu
                           "1{Enter}{Snap}x" +                    // 3: nothing to cast with
                           "3{Enter}3{Enter}{Enter}5{Enter}{Enter}2{Enter}{Enter}1{Enter}{Enter}{Snap}" +  // 4: rigged
                           "7{Enter}{Snap}" +                                     // 5: the hole menu shows the rig
                           "1{Enter}{Snap}{Enter}x{Wait 1000}{Esc}{Wait 1000}" +  // 6: the cast cursor; cast, reeled in
                           "6{Enter}{Snap}" +                                     // 7: back on the map
                           "D{Snap}y{Wait 40000}" + "n{Enter}xxx" +
                           "y{Enter}xxx{Snap}{Esc}";  // 8: ending; 9: main menu
  const auto result = game.Run(keys);
  EXPECT_EQ(result.Status, 0);
  const std::string& snaps = result.Snaps;
  const std::string inHole = SnapNumber(snaps, 1);
  EXPECT_TRUE(Has(inHole, "Press <Enter> when ready")) << inHole;
  EXPECT_EQ(testing::ScreenLine(inHole, 24), "Arrows: move  <Enter>: fish here") << inHole;
  const std::string menu = SnapNumber(snaps, 2);
  EXPECT_TRUE(Has(menu, "Hole: Fishing Pier")) << menu;
  for (const char* entry : {"1. Cast/Recast", "2. Move Within Hole", "3. Modify Rig", "4. Inventory",
                            "5. Change Speedup Factor (now 4)", "6. Exit Hole"})
    EXPECT_TRUE(Has(menu, entry)) << entry;
  EXPECT_TRUE(Has(menu, "Rod: None selected"));
  // All four complaints must stand on the one screen: a cast with nothing rigged lists everything
  // that is lacking, not just the first thing.
  const std::string refused = SnapNumber(snaps, 3);
  for (const char* line : {"Select a rod!", "Select a reel!", "Use more line!", "Put on bait or a lure first!"})
    EXPECT_TRUE(Has(refused, line)) << refused;
  const std::string rigged = SnapNumber(snaps, 4);
  EXPECT_TRUE(Has(rigged, "7. Back To Previous Menu")) << rigged;
  EXPECT_TRUE(Has(rigged, "Casting Rod: ")) << rigged;
  // Only the tail of the line length is matched, so any whole number of hundreds passes.
  EXPECT_TRUE(Has(rigged, "00 Ft ")) << rigged;
  EXPECT_TRUE(Has(rigged, "Hook"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "6. Exit Hole")) << SnapNumber(snaps, 5);
  // Snapshot 2 had "Rod: None selected"; after rigging, no part of the menu may still say so.
  EXPECT_FALSE(Has(SnapNumber(snaps, 5), "None selected")) << SnapNumber(snaps, 5);
  // Taken before the Enter that casts, so the menu is gone and the aiming prompt is up.
  EXPECT_FALSE(Has(SnapNumber(snaps, 6), "6. Exit Hole")) << SnapNumber(snaps, 6);
  EXPECT_EQ(testing::ScreenLine(SnapNumber(snaps, 6), 24), "Arrows: aim  <Enter>: cast  Esc: back");
  const std::string map = SnapNumber(snaps, 7);
  EXPECT_TRUE(Has(map, "World: City Park Lake")) << map;
  EXPECT_TRUE(Has(SnapNumber(snaps, 8), "Are you sure you want to end now? (Y/N):")) << SnapNumber(snaps, 8);
  EXPECT_TRUE(Has(SnapNumber(snaps, 9), "1. Go Fishin'")) << SnapNumber(snaps, 9);
}

}  // namespace
}  // namespace trollwick
