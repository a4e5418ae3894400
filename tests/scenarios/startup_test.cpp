/*
 * Checks the choices the game makes as it starts: the random seed, the display and the banner.
 * Most tests build a Game on a TestPc with a chosen clock and adapter and call one startup
 * function directly. The last runs a whole game and reads the picture it writes.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "scenarios/scenario.h"

namespace trollwick {
namespace {

using testing::TestPc;

TEST(Startup, DiscardsOneDrawForEachPartOfTheClockReading) {
  struct Case {
    TimeOfDay Clock;
    int Draws;
  };
  // The number of draws is the sum of the four parts: 1 + 2 + 3 + 4 = 10, and 23 + 59 + 59 + 99 =
  // 240.
  for (const Case& c : {Case{{0, 0, 0, 0}, 0}, Case{{1, 2, 3, 4}, 10}, Case{{23, 59, 59, 99}, 240}}) {
    TestPc pc("", {c.Clock, kNoAdapter});
    Game game(pc.machine, pc.random);
    SeedRandomFromClock(game, {});
    EXPECT_EQ(pc.random.Draws, c.Draws);
  }
}

TEST(Startup, TheSeedComesFromTheClockUnlessOneIsGiven) {
  // At midnight no draws are discarded, so State still shows the seed itself in both checks.
  TestPc pc("", {TimeOfDay{0, 0, 0, 0}, kNoAdapter});
  GameRandom random;
  Game game(pc.machine, random);
  SeedRandomFromClock(game, {});
  EXPECT_EQ(random.State(), 0u);
  StartupOptions seeded;
  seeded.Seed = 1234;
  SeedRandomFromClock(game, seeded);
  EXPECT_EQ(random.State(), 1234u);
}

TEST(Startup, WithoutASettingsFileTheDetectedAdapterDecides) {
  struct Case {
    int Adapter, DisplayMode, MonoColour;
  };
  // Adapter 2 is not used for graphics and falls back to text mode, 0. Only Hercules sets a mono
  // colour.
  for (const Case& c : {Case{kNoAdapter, 0, 0}, Case{kVga, kVga, 0}, Case{kHercules, kHercules, 7}, Case{kCga, kCga, 0},
                        Case{2, 0, 0}}) {
    TestPc pc("", {TimeOfDay{}, c.Adapter});
    Game game(pc.machine, pc.random);
    // Switched off first, so the 1 expected below must come from ReadSettingsAtStart.
    game.Shell.Settings.SoundOn = 0;
    ReadSettingsAtStart(game);
    EXPECT_EQ(game.Shell.Screen.DisplayMode, c.DisplayMode);
    EXPECT_EQ(game.Shell.Screen.MonoColour, c.MonoColour);
    EXPECT_EQ(game.Shell.Settings.SoundOn, 1);
    EXPECT_FALSE(pc.machine.FileExists("troll2.cfg"));  // nothing is written
  }
}

TEST(Startup, TheBannerIsKeptCodedAndShownPlain) { EXPECT_EQ(MainMenuBanner(), "Trollwick Lakeside Games "); }

TEST(Startup, HeadlessPngShowsTheDisplay) {
  testing::Scenario game;
  const std::string png = (game.Directory() / "title.png").string();
  game.Run("{Png " + png + "}{Esc}");
  std::ifstream in(png, std::ios::binary);
  // A PNG opens with an 8-byte signature and the 8-byte length and type of its first chunk; width
  // and height follow at 16 and 20, high byte first.
  std::string header(24, '\0');
  in.read(header.data(), 24);
  ASSERT_TRUE(in) << png;
  EXPECT_EQ(header.substr(1, 3), "PNG");
  auto be32 = [&](int at) {
    return (unsigned(std::uint8_t(header[at])) << 24) | (unsigned(std::uint8_t(header[at + 1])) << 16) |
           (unsigned(std::uint8_t(header[at + 2])) << 8) | unsigned(std::uint8_t(header[at + 3]));
  };
  EXPECT_EQ(be32(16), 640u);  // the 80x25 text screen in the 8x8 font
  EXPECT_EQ(be32(20), 200u);
}

}  // namespace
}  // namespace trollwick
