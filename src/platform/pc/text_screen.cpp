/*
 * Keeps a 25-row grid of cells, with writing confined to a window. Write feeds PutChar, which
 * places, wraps and scrolls, and every cell change ends in Put, where the version moves only if
 * the cell differs. The cursor is stored in whole-screen coordinates and kept inside the window,
 * so PutChar and ScrollUp index the grid without bounds checks.
 */
#include "platform/pc/text_screen.h"

#include <algorithm>

namespace trollwick {

TextScreen::TextScreen() { SetMode(3); }

void TextScreen::SetMode(int mode) {
  mode_ = mode;
  columns_ = mode == 0 || mode == 1 ? 40 : 80;
  attribute_ = 0x07;
  // The full-screen window and plain attribute must be in place before Clear, which blanks only
  // the window.
  window_ = {1, 1, columns_, kRows};
  Clear();
  ++version_;  // the same cells look different in another mode
}

void TextScreen::Clear() {
  const TextCell blank{' ', attribute_};
  for (int row = window_.Top; row <= window_.Bottom; ++row)
    for (int col = window_.Left; col <= window_.Right; ++col) Put(Index(col, row), blank);
  cursorCol_ = window_.Left;
  cursorRow_ = window_.Top;
}

void TextScreen::Put(int index, TextCell cell) {
  TextCell& shown = cells_[std::size_t(index)];
  if (shown.Char == cell.Char && shown.Attribute == cell.Attribute) return;
  shown = cell;
  ++version_;
}

void TextScreen::SetWindow(int left, int top, int right, int bottom) {
  // Like the console library, an impossible window is ignored.
  if (left < 1 || top < 1 || right > columns_ || bottom > kRows || left > right || top > bottom) return;
  window_ = {left, top, right, bottom};
  cursorCol_ = left;
  cursorRow_ = top;
}

void TextScreen::GotoXY(int col, int row) {
  // In a window starting at column 20, column 5 is screen column 24; a target outside leaves the
  // cursor alone.
  const int x = window_.Left + col - 1;
  const int y = window_.Top + row - 1;
  if (col < 1 || row < 1 || x > window_.Right || y > window_.Bottom) return;
  cursorCol_ = x;
  cursorRow_ = y;
}

void TextScreen::SetForeground(int colour) {
  const int blink = (colour & 0xF0) != 0 ? 0x80 : 0;
  // Colour 20 (0x14) over attribute 0x17 gives 0x10 | 0x04 | 0x80 = 0x94; a colour below 16 ends
  // an earlier blink.
  attribute_ = std::uint8_t((attribute_ & 0x70) | (colour & 0x0F) | blink);
}

void TextScreen::SetBackground(int colour) { attribute_ = std::uint8_t((attribute_ & 0x8F) | ((colour & 0x07) << 4)); }

void TextScreen::SetCell(int col, int row, TextCell cell) {
  if (col < 1 || col > columns_ || row < 1 || row > kRows) return;
  Put(Index(col, row), cell);
}

void TextScreen::Write(std::string_view cp437) {
  for (char c : cp437) PutChar(std::uint8_t(c));
}

void TextScreen::PutChar(std::uint8_t c) {
  switch (c) {
    case 7:  // the bell is the frontend's business; nothing is written
      return;
    case 8:
      if (cursorCol_ > window_.Left) --cursorCol_;
      return;
    case 10: NewLine(); return;
    case 13: cursorCol_ = window_.Left; return;
    default: break;
  }
  Put(Index(cursorCol_, cursorRow_), {c, attribute_});
  // Wraps as soon as the last column is filled, so a character in the bottom right corner scrolls
  // the window at once.
  if (++cursorCol_ > window_.Right) {
    cursorCol_ = window_.Left;
    NewLine();
  }
}

void TextScreen::NewLine() {
  if (cursorRow_ < window_.Bottom)
    ++cursorRow_;
  else
    ScrollUp();
}

void TextScreen::ScrollUp() {
  // Goes from the top down, so that each row is read before it is overwritten.
  for (int row = window_.Top; row < window_.Bottom; ++row)
    for (int col = window_.Left; col <= window_.Right; ++col) Put(Index(col, row), cells_[Index(col, row + 1)]);
  for (int col = window_.Left; col <= window_.Right; ++col) Put(Index(col, window_.Bottom), {' ', attribute_});
}

}  // namespace trollwick
