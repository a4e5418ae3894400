/*
 * Checks how the five configuration bytes are turned into screen and sound settings, and how the
 * configuration menus change and save them. The reading test writes a file, opens it as the
 * shell's data source and compares the settings that result. The menu tests type their choices by
 * script and look at both the live settings and the file on disk.
 */
#include "shell/settings/configuration.h"

#include <gtest/gtest.h>

#include "shell/screen/keyboard.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// The file's bytes come first, in the order display, colour, sound, rod, alarm; the other members
// are the settings expected from them.
struct ConfigCase {
  std::vector<std::uint8_t> Bytes;
  int DisplayMode, MonoColour, SoundOn, ShowRod, FishAlarm;
};

TEST(ReadConfiguration, KeepsEachByteInRangeAndIgnoresTheRest) {
  // A byte out of range becomes 0 by itself and doesn't spoil its neighbours: in {3, 16, 2, 1, 9}
  // the 3 and the 1 are kept.
  for (const ConfigCase& c :
       {ConfigCase{{9, 7, 0, 1, 1}, 9, 7, 0, 1, 1}, ConfigCase{{12, 15, 1, 0, 0}, 0, 15, 1, 0, 0},
        ConfigCase{{3, 16, 2, 1, 9}, 3, 0, 0, 1, 0}, ConfigCase{{1, 7}, 1, 7, 0, 0, 0},  // a short file
        // display bytes that name no display the game has
        ConfigCase{{2, 7, 1, 1, 1}, 0, 7, 1, 1, 1}, ConfigCase{{4, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        ConfigCase{{5, 15, 1, 0, 1}, 0, 15, 1, 0, 1}, ConfigCase{{6, 0, 1, 1, 0}, 0, 0, 1, 1, 0},
        ConfigCase{{8, 7, 0, 0, 1}, 0, 7, 0, 0, 1}, ConfigCase{{7, 7, 1, 1, 1}, 7, 7, 1, 1, 1}}) {
    TestPc pc;
    pc.shell.Settings = {0, 0, 0, 4};
    pc.machine.WriteFile("TROLL2.CFG", c.Bytes);
    // ReadConfiguration takes its bytes from the data source already open, so this has to come
    // first.
    ASSERT_TRUE(pc.shell.Data.Open(pc.machine, kConfigurationFile, testing::kWholeFile));
    ReadConfiguration(pc.shell);
    EXPECT_EQ(pc.shell.Screen.DisplayMode, c.DisplayMode);
    EXPECT_EQ(pc.shell.Screen.MonoColour, c.MonoColour);
    EXPECT_EQ(pc.shell.Settings.SoundOn, c.SoundOn);
    EXPECT_EQ(pc.shell.Settings.ShowRodAfterCast, c.ShowRod);
    EXPECT_EQ(pc.shell.Settings.FishAlarmOn, c.FishAlarm);
    // Input must be back on the keyboard afterwards, or later prompts would read from the file.
    EXPECT_TRUE(pc.shell.Data.OnKeyboard());
  }
}

TEST(ConfigurationMenu, ChangesApplyAndAreSavedOnlyWhenConfirmed) {
  // The two runs differ only in the last key. The settings change in both, since the menu applies
  // each choice at once; the answer decides only about the file.
  for (bool save : {false, true}) {
    // Graphics -> Hercules, colours -> B&W, sound off, then leave.
    TestPc pc(std::string("1") + "{Enter}3{Enter}" + "2{Enter}2{Enter}" + "3{Enter}" + "7{Enter}" + (save ? "y" : "n"));
    ConfigurationMenu(pc.shell, [] {});
    EXPECT_EQ(pc.shell.Screen.DisplayMode, kHercules);
    EXPECT_EQ(pc.shell.Screen.MonoColour, 7);
    EXPECT_EQ(pc.shell.Settings.SoundOn, 0);
    const auto file = pc.machine.ReadFile("troll2.cfg", testing::kWholeFile);
    if (save) {
      ASSERT_TRUE(file);
      // Rod and alarm were not touched, so their 1s are the values the shell started with.
      EXPECT_EQ(*file, (std::vector<std::uint8_t>{7, 7, 0, 1, 1}));
    } else {
      EXPECT_FALSE(file);
    }
  }
}

TEST(ConfigurationMenu, EntrySixAsksForAUserWorldAndEscLeaves) {
  TestPc pc("6{Enter}{Esc}n");
  int asked = 0;
  ConfigurationMenu(pc.shell, [&] { ++asked; });
  EXPECT_EQ(asked, 1);
}

// Enter alone takes the highlighted entry, so the mode survives only if the menu opens on it.
TEST(SelectGraphicsDisplay, StartsOnTheCurrentModeAndCancelKeepsIt) {
  TestPc pc("{Enter}");
  pc.shell.Screen.DisplayMode = kEga;
  SelectGraphicsDisplay(pc.shell);
  EXPECT_EQ(pc.shell.Screen.DisplayMode, kEga);
  EXPECT_EQ(pc.Row(16), "                       4. EGA or VGA 640x200, 16 colors");
  TestPc cancel("6{Enter}");
  cancel.shell.Screen.DisplayMode = kEga;
  SelectGraphicsDisplay(cancel.shell);
  EXPECT_EQ(cancel.shell.Screen.DisplayMode, kEga);
}

}  // namespace
}  // namespace trollwick
