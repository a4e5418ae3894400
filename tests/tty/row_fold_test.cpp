#include "platform/tty/row_fold.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

// A 40-column play screen with text on the given rows.
TextScreen ScreenWithTextOn(std::initializer_list<int> rows, int mode = 1) {
  TextScreen text;
  text.SetMode(mode);
  for (const int row : rows) {
    text.GotoXY(1, row);
    text.Write("Player: Ann");
  }
  return text;
}

TEST(RowFold, LeavesOutABlankRowNeverTheCursorsAndKeepsTheOneItLeftOut) {
  // The map: the player line at the top, the world line at the bottom, blank rows between.
  TextScreen map = ScreenWithTextOn({1, 2, 3, 4, 20, 21, 22, 25});
  map.GotoXY(1, 1);
  EXPECT_EQ(RowToLeaveOut(map, 0), 24);
  EXPECT_EQ(RowToLeaveOut(map, 10), 10);  // still blank: no jump
  map.GotoXY(1, 24);
  EXPECT_EQ(RowToLeaveOut(map, 24), 23);  // the game types on row 24 next
  map.GotoXY(1, 10);
  map.Write("x");
  EXPECT_EQ(RowToLeaveOut(map, 10), 24);
}

TEST(RowFold, TextErasedInItsBackgroundColourCountsAsBlank) {
  TextScreen text = ScreenWithTextOn({});
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    text.GotoXY(1, row);
    text.Write("something");
  }
  text.GotoXY(1, 7);
  text.SetForeground(0);
  text.SetBackground(0);
  text.Write("something");  // the message of row 7 erased, as the game erases
  text.GotoXY(1, 1);
  EXPECT_FALSE(RowShowsNothing(text, 6));
  EXPECT_EQ(RowToLeaveOut(text, 0), 7);
}

TEST(RowFold, WithNoBlankRowTheTopGoesUnlessTheCursorIsThere) {
  TextScreen full =
      ScreenWithTextOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, 3);
  full.GotoXY(1, 24);
  EXPECT_EQ(RowToLeaveOut(full, 0), 1);
  full.GotoXY(1, 1);
  EXPECT_EQ(RowToLeaveOut(full, 0), 25);
  // A row of one colour all the way is blank, whatever the colour.
  TextScreen blue = full;
  blue.SetBackground(1);
  blue.GotoXY(1, 12);
  blue.Write(std::string(80, ' '));
  EXPECT_TRUE(RowShowsNothing(blue, 12));
}

TEST(RowFold, RowsBelowTheOneLeftOutMoveUp) {
  EXPECT_EQ(TerminalRowOf(1, 0), 0);
  EXPECT_EQ(TerminalRowOf(25, 0), 24);
  EXPECT_EQ(TerminalRowOf(23, 24), 22);
  EXPECT_EQ(TerminalRowOf(24, 24), -1);
  EXPECT_EQ(TerminalRowOf(25, 24), 23);
  EXPECT_EQ(TerminalRowOf(2, 1), 0);
}

}  // namespace
}  // namespace trollwick
