/*
 * Opens play and scene screens on each kind of display and checks the pages, scale and pixels that
 * result, then the text cells, colour rules and small number helpers. DisplayMode has to be set
 * before OpenScreen, which works out the active graphics mode, the page count and the horizontal
 * scale from it and the screen kind. PrintAt is then judged by what reaches the emulated display's
 * pages. Tests that set no DisplayMode run on the text screen.
 */
#include "shell/screen/screen.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

struct CellCase {
  int DisplayMode;
  int Kind;
  int Col, Row;
  int X, Y;  // where the cell's top left pixel lands
};

class PrintAtPixels : public ::testing::TestWithParam<CellCase> {};

TEST_P(PrintAtPixels, PutsTheCellWhereTheDisplayWantsIt) {
  const CellCase& c = GetParam();
  TestPc pc;
  pc.shell.Screen.DisplayMode = c.DisplayMode;
  OpenScreen(pc.shell, c.Kind);
  // A full block shows the exact top left corner of the cell.
  PrintAt(pc.shell, c.Col, c.Row, 3, 0, "\xDB");
  const auto& graphics = pc.Devices().Graphics;
  const auto& page = graphics.Page(pc.shell.Screen.DrawPage);
  // Pixels are stored row by row, so the index is y times the width plus x.
  auto pixel = [&](int x, int y) { return page.Pixels[std::size_t(y * page.Width + x)]; };
  EXPECT_NE(pixel(c.X, c.Y), 0);
  EXPECT_NE(pixel(c.X + 7, c.Y + 7), 0);
  // Column 0 has no left neighbour: x - 1 would index the last pixel of the row above.
  if (c.X > 0) {
    EXPECT_EQ(pixel(c.X - 1, c.Y), 0);
  }
  // At y 0 the index would fall before the start of the page.
  if (c.Y > 0) {
    EXPECT_EQ(pixel(c.X, c.Y - 1), 0);
  }
}

// Columns are 8 pixels apart on CGA and 16 on the 640-pixel displays, so column 40 starts at 39 *
// 8 = 312 or 39 * 16 = 624. Row 25 starts at 24 * 8 = 192 on 200-line screens. Taller screens
// spread the rows by a fraction that is cut off: about 19.2 lines on a VGA scene gives 460, and
// about 12.8 on Hercules gives 12 for row 2 and 307 for row 25.
INSTANTIATE_TEST_SUITE_P(Displays, PrintAtPixels,
                         ::testing::Values(CellCase{kCga, kPlayScreen, 40, 1, 312, 0},
                                           CellCase{kCga, kPlayScreen, 1, 25, 0, 192},
                                           CellCase{kEga, kPlayScreen, 40, 25, 624, 192},
                                           CellCase{kVga, kPlayScreen, 40, 25, 624, 192},  // a VGA play screen is EGA
                                           CellCase{kVga, kSceneScreen, 40, 25, 624, 460},
                                           CellCase{kHercules, kPlayScreen, 40, 25, 624, 307},
                                           CellCase{kHercules, kPlayScreen, 2, 2, 16, 12}));

// GraphicsActive can differ from DisplayMode: a VGA display plays in EGA mode with two pages, and
// only its scenes use the single 480-line page. MaxY is the last line, one less than the height.
TEST(OpenScreen, SetsPagesAndActiveModeForEachDisplay) {
  struct Case {
    int DisplayMode, Kind;
    bool TwoPages;
    int GraphicsActive, Scale, MaxY;
  };
  for (const Case& c : {Case{kCga, kPlayScreen, false, kCga, 1, 199}, Case{kEga, kPlayScreen, true, kEga, 2, 199},
                        Case{kVga, kPlayScreen, true, kEga, 2, 199}, Case{kVga, kSceneScreen, false, kVga, 2, 479},
                        Case{kHercules, kPlayScreen, true, kHercules, 2, 347}}) {
    TestPc pc;
    pc.shell.Screen.DisplayMode = c.DisplayMode;
    OpenScreen(pc.shell, c.Kind);
    EXPECT_EQ(pc.shell.Screen.TwoPages, c.TwoPages) << c.DisplayMode;
    EXPECT_EQ(pc.shell.Screen.GraphicsActive, c.GraphicsActive) << c.DisplayMode;
    EXPECT_EQ(pc.shell.Screen.HorizontalScale, c.Scale) << c.DisplayMode;
    EXPECT_EQ(pc.machine.MaxY(), c.MaxY) << c.DisplayMode;
  }
}

TEST(OpenScreen, TextDisplayUsesFortyColumnsForPlayAndEightyForScenes) {
  TestPc pc;
  OpenScreen(pc.shell, kPlayScreen);
  EXPECT_EQ(pc.Devices().Text.Columns(), 40);
  OpenScreen(pc.shell, kSceneScreen);
  EXPECT_EQ(pc.Devices().Text.Columns(), 80);
}

// The program's end arrives as a ProgramEnd exception. FAIL returns from the test if nothing is
// thrown, and the shell outlives the throw, so its flag and the message on the screen can still be
// read afterwards.
TEST(OpenScreen, AGraphicsScreenThatCannotOpenEndsTheProgramWithItsMessage) {
  TestPc pc("x");
  pc.shell.Screen.DisplayMode = 5;  // no such adapter
  try {
    OpenScreen(pc.shell, kPlayScreen);
    FAIL() << "the program went on";
  } catch (const ProgramEnd& end) {
    EXPECT_NE(end.ExitCode, 0);
  }
  EXPECT_EQ(pc.shell.AbortFlag, kGraphicsInvalidMode);
  EXPECT_NE(pc.Screen().find("Graphics error, use a different mode from config. menu"), std::string::npos);
}

// Erasing works by printing the same text at the same place in colour 0. It has to reach both
// pages, or the old text would come back when the other page is shown.
TEST(PrintAt, ColourZeroErasesAnEarlierPrintOnBothPages) {
  TestPc pc;
  pc.shell.Screen.DisplayMode = kEga;
  OpenScreen(pc.shell, kPlayScreen);
  PrintAt(pc.shell, 5, 3, 14, 0, "Time left: 42");
  PrintAt(pc.shell, 5, 3, 0, 0, "Time left: 42");
  for (int page : {0, 1}) {
    const auto& pixels = pc.Devices().Graphics.Page(page).Pixels;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == 0; })) << page;
  }
}

TEST(PrintAt, TextScreenFoldsBrightBackgrounds) {
  TestPc pc;
  PrintAt(pc.shell, 3, 2, 14, 9, "Hi");
  const TextCell& cell = pc.Devices().Text.Cell(3, 2);
  EXPECT_EQ(cell.Char, 'H');
  // Background 9 folds to 9 - 8 = 1, because the top bit of a text attribute is not part of the
  // background colour; the bright foreground 14 is kept.
  EXPECT_EQ(cell.Attribute, (1 << 4) | 14);
}

TEST(PrintAt, TwoPageScreensLeaveTheDrawPageActive) {
  TestPc pc;
  pc.shell.Screen.DisplayMode = kHercules;
  OpenScreen(pc.shell, kPlayScreen);
  PrintAt(pc.shell, 1, 1, 1, 0, "A");
  EXPECT_EQ(pc.Devices().Graphics.ActivePage(), pc.shell.Screen.DrawPage);
  // Both pages start empty, so they match only if the letter was written to each of them.
  EXPECT_EQ(pc.Devices().Graphics.Page(0).Pixels, pc.Devices().Graphics.Page(1).Pixels);
}

// Line i of the block goes to row 21 + i.
TEST(PrintLines, PrintsTheBlockFromRow22) {
  TestPc pc;
  pc.shell.Screen.TextLines[1] = "first";
  pc.shell.Screen.TextLines[2] = "second";
  PrintLines(pc.shell, 2, 7);
  EXPECT_EQ(pc.Row(22), "first");
  EXPECT_EQ(pc.Row(23), "second");
}

// Assigning a longer string cuts it without an error: 13 of these 60 characters are lost.
TEST(TextLines, KeepTheFirst47Characters) {
  TestPc pc;
  pc.shell.Screen.TextLines[1] = std::string(60, 'x');
  EXPECT_EQ(pc.shell.Screen.TextLines[1].size(), 47u);
}

// A MonoColour other than 0 replaces the foreground and blacks out the background. With 0 the
// colours stay as they are, except that Hercules still loses its background.
TEST(MonoRules, ApplyMonoColour) {
  struct Case {
    int DisplayMode, MonoColour, Fg, Bg, WantFg, WantBg;
  };
  for (const Case& c : {Case{kHercules, 0, 11, 3, 11, 0}, Case{0, 7, 11, 3, 7, 0}, Case{kEga, 15, 11, 3, 15, 0},
                        Case{kEga, 0, 11, 3, 11, 3}}) {
    TestPc pc;
    pc.shell.Screen.DisplayMode = c.DisplayMode;
    pc.shell.Screen.MonoColour = c.MonoColour;
    pc.shell.Screen.TextFg = c.Fg;
    pc.shell.Screen.TextBg = c.Bg;
    ApplyMonoColour(pc.shell);
    EXPECT_EQ(pc.shell.Screen.TextFg, c.WantFg);
    EXPECT_EQ(pc.shell.Screen.TextBg, c.WantBg);
  }
}

// With a mono colour set, a foreground other than 0 becomes 15 and a background becomes 7, so 0x1E
// turns into 0x7F. A part that is 0 stays 0, and exactly 0x10 passes through unchanged.
TEST(MonoRules, ApplyMonoAttribute) {
  struct Case {
    int MonoColour, Attribute, Want;
  };
  for (const Case& c :
       {Case{0, 0x1E, 0x1E}, Case{7, 0x1E, 0x7F}, Case{7, 0x10, 0x10}, Case{7, 0x02, 0x0F}, Case{7, 0x20, 0x70}}) {
    TestPc pc;
    pc.shell.Screen.MonoColour = c.MonoColour;
    EXPECT_EQ(ApplyMonoAttribute(pc.shell, std::uint8_t(c.Attribute)), c.Want) << c.Attribute;
  }
}

// Ounces takes the fraction of a pound times 16 and cuts it: 0.99 * 16 = 15.84 gives 15, and a
// whole number gives 0. Clamp takes the low and high limits first and the value last, unlike
// std::clamp.
TEST(Numbers, OuncesAndClamp) {
  EXPECT_EQ(Ounces(2.5), 8);
  EXPECT_EQ(Ounces(3.99), 15);
  EXPECT_EQ(Ounces(4.0), 0);
  EXPECT_EQ(Clamp(1, 10, 15), 10);
  EXPECT_EQ(Clamp(1, 10, 0), 1);
  EXPECT_EQ(Clamp(1, 10, 7), 7);
}

}  // namespace
}  // namespace trollwick
