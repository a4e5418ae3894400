/*
 * Feeds settings text to the parser and temporary files to the load and store calls, then checks
 * both halves of the result: the settings taken and the problems reported. The parsing tests need
 * no disk. The file tests each make their own directory and share no state, so they can run in any
 * order. Expected messages are compared word for word, so rewording one in the parser means
 * changing it here too.
 */
#include "platform/pc/frontend_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_pc.h"

namespace trollwick {
namespace {

// Copies the stream buffer whole, so line ends and blank lines survive for exact comparison. A
// file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FrontendSettings, ReadsEverySettingAndReportsEachBadLineByItsNumber) {
  const ParsedSettings parsed = ParseFrontendSettings(
      "# a comment\n"
      "volume = 35\n"
      "  mute=on   \n"
      "scaling = integer # whole multiples\n"
      "aspect_correction = no\n"
      "vsync = off\n"
      "fullscreen = yes\n"
      "window_size = 1024x768\n"
      "pause_on_focus_loss = true\n"
      "blink = 0\n"
      "coach = on\n"
      "side_view = off\n"
      "quick_rig = no\n"
      "colour = blue\n"
      "volume\n"
      "\n");
  const FrontendSettings& s = parsed.Settings;
  EXPECT_EQ(s.Volume, 35);
  EXPECT_TRUE(s.Mute);
  EXPECT_EQ(s.Scale, Scaling::Integer);
  EXPECT_FALSE(s.AspectCorrection);
  EXPECT_FALSE(s.Vsync);
  EXPECT_TRUE(s.Fullscreen);
  EXPECT_EQ(s.WindowWidth, 1024);
  EXPECT_EQ(s.WindowHeight, 768);
  EXPECT_TRUE(s.PauseOnFocusLoss);
  EXPECT_FALSE(s.Blink);
  EXPECT_EQ(s.Coach, "on");
  EXPECT_FALSE(s.SideView);
  EXPECT_FALSE(s.QuickRig);
  EXPECT_EQ(parsed.Problems, (std::vector<std::string>{"line 14: 'colour = blue' is not a setting; ignored",
                                                       "line 15: 'volume' is not a setting; ignored"}));
}

TEST(FrontendSettings, ClampsWhatIsOutOfRangeAndKeepsTheDefaultForWhatIsNoValue) {
  struct Case {
    const char* Line;
    const char* Problem;  // empty: none
    // What is expected after the line is parsed. A setting the line does not mention has its
    // default: volume 100, and 0 x 0 for an automatic window size.
    int Volume, WindowWidth, WindowHeight;
  };
  // Width and height are clamped separately but reported in one entry: 100x80 becomes 320x240,
  // while 800x99999 keeps its 800. The twenty-digit volume does not fit in 64 bits; it has to stay
  // large and positive, since a wrap to a negative number would clamp to 0 instead of 100.
  for (const Case& c : {
           Case{"volume = 150", "line 1: the volume 150 is out of 0-100, 100 taken", 100, 0, 0},
           Case{"volume = -3", "line 1: the volume -3 is out of 0-100, 0 taken", 0, 0, 0},
           Case{"volume = 99999999999999999999", "line 1: the volume 4611686018427387904 is out of 0-100, 100 taken",
                100, 0, 0},
           Case{"volume = loud", "line 1: the volume 'loud' is not a number; the default kept", 100, 0, 0},
           Case{"volume = 0", "", 0, 0, 0},
           Case{"window_size = 100x80",
                "line 1: the window width 100 is out of 320-16384, 320 taken; the window height 80 is out of "
                "240-16384, 240 taken",
                100, 320, 240},
           Case{"window_size = 800x99999", "line 1: the window height 99999 is out of 240-16384, 16384 taken", 100, 800,
                16384},
           Case{"window_size = big", "line 1: the window size 'big' is neither auto nor WIDTHxHEIGHT; the default kept",
                100, 0, 0},
           Case{"window_size = auto", "", 100, 0, 0},
       }) {
    const ParsedSettings parsed = ParseFrontendSettings(c.Line);
    if (*c.Problem) {
      EXPECT_EQ(parsed.Problems, std::vector<std::string>{c.Problem}) << c.Line;
    } else {
      EXPECT_TRUE(parsed.Problems.empty()) << c.Line;
    }
    EXPECT_EQ(parsed.Settings.Volume, c.Volume) << c.Line;
    EXPECT_EQ(parsed.Settings.WindowWidth, c.WindowWidth) << c.Line;
    EXPECT_EQ(parsed.Settings.WindowHeight, c.WindowHeight) << c.Line;
  }
  for (const char* line : {"mute = maybe", "scaling = blurry", "blink = 2", "coach = sometimes"}) {
    const ParsedSettings parsed = ParseFrontendSettings(line);
    // Stops here unless there is exactly one problem, because the next line indexes the vector.
    ASSERT_EQ(parsed.Problems.size(), 1u) << line;
    EXPECT_NE(parsed.Problems[0].find("; the default kept"), std::string::npos) << parsed.Problems[0];
    EXPECT_FALSE(parsed.Settings.Mute);
    EXPECT_EQ(parsed.Settings.Scale, Scaling::Sharp);
    EXPECT_TRUE(parsed.Settings.Blink);
    EXPECT_EQ(parsed.Settings.Coach, "new");
  }
}

TEST(FrontendSettings, TheFirstRunWritesEverySettingWithItsDefaultAndComment) {
  testing::TempDirectory dir;
  const auto file = dir.Path() / kFrontendSettingsFile;
  const ParsedSettings first = LoadFrontendSettings(file);
  EXPECT_TRUE(first.Problems.empty());
  const std::string text = ReadText(file);
  for (const char* line : {"volume = 100", "mute = off", "scaling = sharp", "aspect_correction = on", "vsync = on",
                           "fullscreen = off", "window_size = auto", "pause_on_focus_loss = off", "blink = on",
                           "coach = new", "side_view = on", "quick_rig = on"}) {
    // The newlines on both sides make this match a whole line, not part of a longer one or of a
    // comment.
    const std::size_t at = text.find(std::string("\n") + line + "\n");
    ASSERT_NE(at, std::string::npos) << line << " in\n" << text;
    // Just above it, what it does and its default.
    const std::size_t comment = text.rfind("\n# ", at - 1);
    // For "volume = 100" this is "100". The default has to stand in the last comment line above
    // the setting, as the search backwards stops at the nearest one.
    const std::string value = std::string(line).substr(std::string(line).find("= ") + 2);
    EXPECT_NE(text.substr(comment, at - comment).find("Default: " + value), std::string::npos) << line;
  }
  // Read again, it is all defaults and nothing to report.
  EXPECT_TRUE(ParseFrontendSettings(text).Problems.empty());
  EXPECT_EQ(ParseFrontendSettings(text).Settings.Volume, 100);
  EXPECT_EQ(LoadFrontendSettings(file).Problems.size(), 0u);
}

TEST(FrontendSettings, WhatChangesInPlayIsStoredAndThePlayersOwnLinesStay) {
  testing::TempDirectory dir;
  const auto file = dir.Path() / kFrontendSettingsFile;
  std::ofstream(file) << "# mine\nvolume = 80\nscaling = stretch\nbogus line\nfullscreen = off\n";
  FrontendSettings settings = LoadFrontendSettings(file).Settings;
  settings.Volume = 40;
  settings.Fullscreen = true;
  settings.WindowWidth = 800;
  settings.WindowHeight = 600;
  ASSERT_TRUE(StoreFrontendSettings(file, settings));
  // Lines already in the file are changed where they stand, and the mute and window size it lacked
  // are added at the end. Other absent settings, such as vsync, are not added.
  EXPECT_EQ(ReadText(file),
            "# mine\nvolume = 40\nscaling = stretch\nbogus line\nfullscreen = on\nmute = off\nwindow_size = 800x600\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no temporary left
  // A missing directory is not created; the call reports failure by its result.
  EXPECT_FALSE(StoreFrontendSettings(dir.Path() / "missing" / kFrontendSettingsFile, settings));
}

TEST(FrontendSettings, AFileThatCannotBeWrittenLeavesTheDefaultsAndSaysSo) {
  const ParsedSettings parsed = LoadFrontendSettings("/nonexistent-dir/trollwick/trollwick.conf");
  // The message has no line number, since it concerns the whole file.
  EXPECT_EQ(parsed.Problems, std::vector<std::string>{"cannot write it; the defaults are used"});
  EXPECT_EQ(parsed.Settings.Volume, 100);
}

}  // namespace
}  // namespace trollwick
