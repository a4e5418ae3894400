// The PC's 25 rows in a terminal of 24, the size most terminals open at: one row is left
// out, one that shows nothing where the screen has one, so that nothing that matters is
// hidden (on the map, the player line at the top and the world line at the bottom).
#pragma once

#include "platform/pc/text_screen.h"

namespace trollwick {

// Whether every cell of the row shows no character on one background.
bool RowShowsNothing(const TextScreen& text, int row);

// The row to leave out, never the cursor's: the one left out before while it still shows
// nothing (so the picture does not jump), else the bottom-most row that shows nothing;
// when every row shows something, the top one, or the bottom one when the cursor is at
// the top.
int RowToLeaveOut(const TextScreen& text, int before);

// The terminal row (from 0) that shows a row of the PC (from 1); -1 for the row left out
// (0: none is).
inline int TerminalRowOf(int row, int leftOut) {
  if (row == leftOut) return -1;
  return leftOut != 0 && row > leftOut ? row - 2 : row - 1;
}

}  // namespace trollwick
