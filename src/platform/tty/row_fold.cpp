#include "platform/tty/row_fold.h"

#include "platform/pc/display_renderer.h"

namespace trollwick {

namespace {

// Characters that draw no pixel in the PC's font.
bool Empty(std::uint8_t c) { return c == ' ' || c == 0 || c == 255; }

}  // namespace

bool RowShowsNothing(const TextScreen& text, int row) {
  const int background = ColoursOfAttribute(text.Mode(), text.Cell(1, row).Attribute).Background;
  for (int col = 1; col <= text.Columns(); ++col) {
    const TextCell& cell = text.Cell(col, row);
    const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
    if (colours.Background != background) return false;
    if (!Empty(cell.Char) && colours.Foreground != colours.Background) return false;
  }
  return true;
}

int RowToLeaveOut(const TextScreen& text, int before) {
  // The cursor's row is where the game types next, blank as it may be so far.
  const auto free = [&](int row) { return row != text.CursorRow() && RowShowsNothing(text, row); };
  if (before >= 1 && before <= TextScreen::kRows && free(before)) return before;
  for (int row = TextScreen::kRows; row >= 1; --row)
    if (free(row)) return row;
  return text.CursorRow() == 1 ? TextScreen::kRows : 1;
}

}  // namespace trollwick
