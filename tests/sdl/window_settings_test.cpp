/*
 * Checks that saved window settings are read from imperfect text: a line that can't be used is
 * passed over and the others still count. Width and height go together, so one missing or bad side
 * leaves both at 0. The first test parses strings directly; the second goes through a file on
 * disk, starting with the case where there is none.
 */
#include "platform/sdl/window_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace trollwick {
namespace {

TEST(WindowSettings, ReadsWhatItCanAndLeavesTheRest) {
  struct Case {
    const char* Text;
    int Width, Height;
    bool Fullscreen;
  };
  for (const Case& c : {
           Case{"width 960\nheight 720\nfullscreen 1\n", 960, 720, true},
           Case{"fullscreen 0\nheight 600\nwidth 800", 800, 600, false},  // any order, no last newline
           Case{"", 0, 0, false},
           Case{"width 960\n", 0, 0, false},  // a side alone is no size
           Case{"width -5\nheight 720\n", 0, 0, false},
           Case{"width 96x\nheight 720\n", 0, 0, false},
           Case{"width 99999999999\nheight 720\n", 0, 0, false},
           Case{"width 16385\nheight 720\n", 0, 0, false},
           Case{"fullscreen yes\nwidth 640\nheight 480\n", 640, 480, false},
           Case{"colour blue\n\nwidth 640 480\nheight 480\n\x01\xff", 640, 480, false},
       }) {
    // In the last row the unknown word, blank line and stray bytes are skipped, and "width 640
    // 480" gives 640.
    const WindowSettings s = ParseWindowSettings(c.Text);
    EXPECT_EQ(s.Width, c.Width) << c.Text;
    EXPECT_EQ(s.Height, c.Height) << c.Text;
    EXPECT_EQ(s.Fullscreen, c.Fullscreen) << c.Text;
  }
}

TEST(WindowSettings, TheFileOfAnOlderGameIsReadAsItWasWritten) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("trollwick-window-" + std::to_string(std::random_device()()));
  std::filesystem::create_directories(dir);
  const auto file = dir / kWindowSettingsFile;
  EXPECT_EQ(ReadWindowSettings(file).Width, 0);  // none
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the read below.
  std::ofstream(file) << "width 1024\nheight 768\nfullscreen 1\n";
  const WindowSettings read = ReadWindowSettings(file);
  EXPECT_EQ(read.Width, 1024);
  EXPECT_EQ(read.Height, 768);
  EXPECT_TRUE(read.Fullscreen);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace trollwick
