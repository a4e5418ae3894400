/*
 * Checks the screen model by acting on a fresh TextScreen and reading back its cells, cursor and
 * attribute. The tests rely on its starting state: 80 by 25 blank cells, counted from 1, with
 * attribute 0x07 and the cursor at the top left. The last test instead compares the version number
 * before and after a single action.
 */
#include "platform/pc/text_screen.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

std::string RowText(const TextScreen& screen, int row) {
  std::string text;
  for (int col = 1; col <= screen.Columns(); ++col) text += char(screen.Cell(col, row).Char);
  // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreen, WritesAtTheCursorAndWrapsAtTheWindowEdge) {
  TextScreen screen;
  // Mode 1 has 40 columns: a, b and c fill 38 to 40, and d and e go on in row 2.
  screen.SetMode(1);
  screen.GotoXY(38, 1);
  screen.Write("abcde");
  EXPECT_EQ(RowText(screen, 1).substr(37), "abc");
  EXPECT_EQ(RowText(screen, 2), "de");
  EXPECT_EQ(screen.WhereX(), 3);
}

TEST(TextScreen, LineEndsScrollTheWindowOnly) {
  TextScreen screen;
  screen.GotoXY(1, 1);
  screen.Write("outside");
  screen.SetWindow(1, 10, 80, 11);
  // The second line end comes on the window's last row, so "one" scrolls out and "two" moves up to
  // row 10.
  screen.Write("one\r\ntwo\r\nthree");
  EXPECT_EQ(RowText(screen, 1), "outside");
  EXPECT_EQ(RowText(screen, 10), "two");
  EXPECT_EQ(RowText(screen, 11), "three");
}

TEST(TextScreen, ColoursFormTheAttribute) {
  TextScreen screen;
  screen.SetForeground(14);
  screen.SetBackground(9);  // backgrounds lose their bright bit
  // Background 9 leaves 1 in the high nibble above foreground 14; blinking then sets bit 7, which
  // makes 0x9E.
  EXPECT_EQ(screen.Attribute(), 0x1E);
  screen.SetForeground(14 + 16);  // blinking
  EXPECT_EQ(screen.Attribute(), 0x9E);
  screen.Write("\b");
  EXPECT_EQ(screen.WhereX(), 1);
}

TEST(TextScreen, ClearFillsTheWindowWithTheBackground) {
  TextScreen screen;
  screen.SetBackground(4);
  screen.Clear();
  EXPECT_EQ(screen.Cell(80, 25).Attribute, 0x47);
  EXPECT_EQ(screen.WhereX(), 1);
  EXPECT_EQ(screen.WhereY(), 1);
}

TEST(TextScreen, ImpossibleWindowsAndPositionsAreIgnored) {
  TextScreen screen;
  screen.SetWindow(0, 1, 90, 30);
  screen.GotoXY(81, 1);
  screen.GotoXY(5, 0);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

// A frontend redraws when the version moves; writing what is already there must not move it.
TEST(TextScreen, OnlyAChangedCellChangesTheVersion) {
  struct Case {
    const char* Name;
    void (*Act)(TextScreen&);
    bool Changes;
  };
  // Each action starts with "map" in row 3, columns 5 to 7; the scroll is a change because it
  // lifts that text to row 2.
  const Case cases[] = {
      {"the same text again", [](TextScreen& s) { s.GotoXY(5, 3), s.Write("map"); }, false},
      {"the same cell again",
       [](TextScreen& s) {
         s.SetCell(5, 3, {'m', 0x07});
       },
       false},
      {"a clear of a blank window", [](TextScreen& s) { s.SetWindow(1, 10, 80, 12), s.Clear(); }, false},
      {"a cursor move", [](TextScreen& s) { s.GotoXY(70, 20); }, false},
      {"one new character", [](TextScreen& s) { s.GotoXY(6, 3), s.Write("b"); }, true},
      {"the same character in a new colour", [](TextScreen& s) { s.SetForeground(14), s.GotoXY(5, 3), s.Write("m"); },
       true},
      {"a clear over text", [](TextScreen& s) { s.Clear(); }, true},
      {"a scroll", [](TextScreen& s) { s.SetWindow(1, 1, 80, 3), s.GotoXY(1, 3), s.Write("\n"); }, true},
      {"a change of mode", [](TextScreen& s) { s.SetMode(3); }, true},
  };
  for (const Case& c : cases) {
    TextScreen screen;
    screen.GotoXY(5, 3);
    screen.Write("map");
    const std::uint64_t before = screen.Version();
    c.Act(screen);
    EXPECT_EQ(screen.Version() != before, c.Changes) << c.Name;
  }
}

}  // namespace
}  // namespace trollwick
