// From the main menu to a fish landed at the Fishing Pier of City Park Lake with the
// starting kit, on every family of displays; and the depth finder shown and taken away.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "characters/character.h"
#include "scenarios/scenario.h"
#include "shell/shell.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::CellColours;
using testing::Has;
using testing::Scenario;
using testing::SnapNumber;

// A new character with the starting kit at City Park Lake, and the display to play on.
void PrepareGame(Scenario& game, int displayMode, int extraItem = 0) {
  Character c = routes::RiggedCharacter("Al");
  if (extraItem != 0) c.Inventory[extraItem] = 1;
  routes::WriteCharacterFile(game.Directory(), c);
  std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << char(displayMode) << '\0' << "\1\1\1";
}

// A relaxing session, up the pier to its hole and into it.

std::string ToThePier(int displayMode) {
  return routes::ToTheMap(displayMode) + routes::kUpThePier + routes::kIntoTheHole;
}
// The starting kit rigged; then a cast straight out from the pier.
const std::string kRigAndCast = std::string(routes::kRigTheStartingKit) + routes::kCastStraightOut;

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// Waiting for a bite with a strike every two seconds, then reeling a turn at a time and
// looking at the screen after each turn of the handle, in text and in colours.
// A picture of the screen is taken at the first turn of the handle.
std::string FishUntilLanded(int displayMode, int strikes, int turns, const fs::path& picture) {
  const std::string reel = "{Wait 250}{Enter}{Snap}{SnapColors}";
  return ToThePier(displayMode) + kRigAndCast + Repeat("{Wait 2000}{Space}", strikes) + reel + "{Png " +
         picture.string() + "}" + Repeat(reel, turns - 1);
}

struct Family {
  const char* Name;
  int DisplayMode;
  std::uint32_t Seed;
  int Strikes;  // until the seed's fish is on
};

constexpr Family kFamilies[] = {
    {"text", 0, 2, 1}, {"CGA", kCga, 11, 1}, {"EGA", kEga, 13, 1}, {"Hercules", kHercules, 13, 1}, {"VGA", kVga, 13, 1},
};

class LandingScenario : public ::testing::TestWithParam<Family> {};

// Reeling long enough for the fight, the catch and the question after it; the fish is
// landed somewhere along the way.
TEST_P(LandingScenario, AFishIsLandedAndShownWithTheStartingKit) {
  const Family& family = GetParam();
  Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
  PrepareGame(game, family.DisplayMode);
  const fs::path png = game.Directory() / "retrieve.png";
  const auto result = game.Run(FishUntilLanded(family.DisplayMode, family.Strikes, 200, png), {}, family.Seed);
  int landed = 0;
  bool caught = false;
  for (int n = 1; n < 400; n += 2) {
    const std::string screen = SnapNumber(result.Snaps, n);
    if (landed == 0 && Has(screen, "YOU LANDED HIM!")) {
      landed = n;
      EXPECT_TRUE(Has(screen, "The fight lasted ")) << screen;
      EXPECT_TRUE(Has(screen, "Player: Al")) << screen;
    }
    if (landed != 0 && Has(screen, "You catch a") && Has(screen, "Length:")) caught = true;
  }
  ASSERT_NE(landed, 0) << result.LastScreen;
  EXPECT_TRUE(caught);
  if (family.DisplayMode == kVga) {
    // The retrieve is on the single-page 640 x 480 screen: the surface line at row 172
    // tops the water of both windows in text row 10 there, under an empty sky.
    EXPECT_EQ(testing::PngSize(png), (std::array<int, 2>{640, 480}));
    const std::string colours = SnapNumber(result.Snaps, landed + 1);
    for (int col : {20, 40, 60}) {
      EXPECT_EQ(CellColours(colours, col, 9)[0], '0') << col << "\n" << colours;
      EXPECT_EQ(CellColours(colours, col, 10)[0], '7') << col << "\n" << colours;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, LandingScenario, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.Name); });

// Alt-D shows the depth finder over the far window, in the bottom colour below the
// drawn water, and takes it away again; the text screen has none.
TEST(FishingScenario, TheDepthFinderIsShownAndTakenAwayOnEveryDisplay) {
  struct Case {
    const char* what;
    int displayMode, item;
    int column;  // a column of the display on the snapshot of the screen
    char bottom;
  } cases[] = {
      {"CGA", kCga, kSoaLcr, 24, '3'},           {"EGA", kEga, kSoaLcr, 48, '1'}, {"EGA, the LCR", kEga, kLcr, 48, '1'},
      {"Hercules", kHercules, kSoaLcr, 48, '1'}, {"VGA", kVga, kSoaLcr, 48, '1'}, {"text", 0, kSoaLcr, 0, ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario game;
    ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
    PrepareGame(game, c.displayMode, c.item);
    const std::string noDepthChart = c.item == kSoaLcr ? "n" : "";
    const auto result = game.Run(ToThePier(c.displayMode) + noDepthChart + kRigAndCast +
                                 "{Wait 3000}{Alt-D}{Wait 500}{Snap}40{Enter}{Wait 1000}{Snap}{SnapColors}"
                                 "{Alt-D}{Wait 1000}{Snap}{SnapColors}");
    const std::string asked = SnapNumber(result.Snaps, 1);
    if (c.displayMode == 0) {
      EXPECT_FALSE(Has(asked, "LCR")) << asked;
      continue;
    }
    EXPECT_TRUE(Has(asked, "LCR depth (10-250 ft):")) << asked;
    const std::string shown = SnapNumber(result.Snaps, 2);
    EXPECT_TRUE(Has(testing::ScreenLine(shown, 1), "LCR")) << shown;
    EXPECT_EQ(CellColours(SnapNumber(result.Snaps, 3), c.column, 15)[0], c.bottom) << SnapNumber(result.Snaps, 3);
    const std::string gone = SnapNumber(result.Snaps, 4);
    EXPECT_FALSE(Has(gone, "LCR")) << gone;
    EXPECT_EQ(CellColours(SnapNumber(result.Snaps, 5), c.column, 15)[0], '0') << SnapNumber(result.Snaps, 5);
  }
}

// The cast cursor's blinking swaps the two pages of the hole view, so how long the angler
// aims decides which page is drawn on when the retrieve begins. Whatever it was, the depth
// finder's columns are painted on the page the angler looks at.
TEST(FishingScenario, TheDepthFinderIsDrawnOnTheShownPageHoweverLongTheCursorBlinked) {
  for (int displayMode : {kEga, kHercules}) {
    for (int aim : {0, 130, 260, 390}) {
      SCOPED_TRACE(::testing::Message() << "display " << displayMode << ", aimed " << aim << " ms");
      Scenario game;
      PrepareGame(game, displayMode, kLcr);
      std::string keys = ToThePier(displayMode) + kRigAndCast;
      keys.insert(keys.rfind("{Enter}x"), "{Wait " + std::to_string(aim) + "}");  // before the Enter that casts
      const auto result = game.Run(keys + "{Wait 3000}{Alt-D}{Wait 500}40{Enter}{Wait 1000}{Snap}{SnapColors}");
      const std::string colours = SnapNumber(result.Snaps, 2);
      EXPECT_TRUE(Has(testing::ScreenLine(SnapNumber(result.Snaps, 1), 1), "LCR")) << SnapNumber(result.Snaps, 1);
      EXPECT_EQ(CellColours(colours, 48, 15)[0], '1') << colours;
    }
  }
}

// F1 and its second key, for terminals that keep F1 for their own help, show the same key
// help on the map and after a cast, and the game goes on where it was.
TEST(FishingScenario, BothHelpKeysShowTheKeysOnTheMapAndAfterTheCast) {
  for (const char* key : {"{F1}", "?"}) {
    SCOPED_TRACE(key);
    Scenario game;
    PrepareGame(game, 0);
    const auto result = game.Run(routes::ToTheMap(0) + key + "{Snap}x{Snap}" + routes::kUpThePier +
                                 routes::kIntoTheHole + kRigAndCast + "{Wait 500}" + key + "{Snap}x{Wait 500}{Snap}");
    const std::string mapHelp = SnapNumber(result.Snaps, 1);
    EXPECT_TRUE(Has(mapHelp, "Keys: Moving Around In A World")) << mapHelp;
    EXPECT_TRUE(Has(mapHelp, "F1 or ?: these keys")) << mapHelp;
    EXPECT_TRUE(Has(SnapNumber(result.Snaps, 2), "Help")) << SnapNumber(result.Snaps, 2);
    const std::string fishingHelp = SnapNumber(result.Snaps, 3);
    EXPECT_TRUE(Has(fishingHelp, "Key Controls: After Making A Cast")) << fishingHelp;
    EXPECT_TRUE(Has(fishingHelp, "F1 or ?: these keys")) << fishingHelp;
    EXPECT_FALSE(Has(fishingHelp, "Gamepad")) << fishingHelp;  // none plugged in
    EXPECT_TRUE(Has(SnapNumber(result.Snaps, 4), "F1 Help")) << SnapNumber(result.Snaps, 4);
  }
}

}  // namespace
}  // namespace trollwick
