// The PC's text display: 25 rows of (CP437 character, colour attribute) cells, 80 or 40
// columns, with a cursor and a scroll window as the console library keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trollwick {

struct TextCell {
  std::uint8_t Char = ' ';
  std::uint8_t Attribute = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kMaxColumns = 80;

  TextScreen();

  int Mode() const { return mode_; }
  int Columns() const { return columns_; }
  void SetMode(int mode);

  void Clear();
  void SetWindow(int left, int top, int right, int bottom);
  void GotoXY(int col, int row);
  int WhereX() const { return cursorCol_ - window_.Left + 1; }
  int WhereY() const { return cursorRow_ - window_.Top + 1; }
  int CursorColumn() const { return cursorCol_; }  // on the whole screen, from 1
  int CursorRow() const { return cursorRow_; }

  void SetForeground(int colour);
  void SetBackground(int colour);
  void SetAttribute(int attribute) { attribute_ = std::uint8_t(attribute); }
  int Attribute() const { return attribute_; }

  void Write(std::string_view cp437);

  const TextCell& Cell(int col, int row) const { return cells_[Index(col, row)]; }
  void SetCell(int col, int row, TextCell cell);

  // Counts the changes of cells (a write of what is already there changes nothing), so a
  // frontend can tell whether to redraw.
  std::uint64_t Version() const { return version_; }

 private:
  struct Rect {
    int Left, Top, Right, Bottom;
  };
  static int Index(int col, int row) { return (row - 1) * kMaxColumns + (col - 1); }
  void Put(int index, TextCell cell);
  void PutChar(std::uint8_t c);
  void NewLine();
  void ScrollUp();

  std::array<TextCell, kRows * kMaxColumns> cells_{};
  int mode_ = 3;
  int columns_ = 80;
  Rect window_{1, 1, 80, kRows};
  int cursorCol_ = 1;
  int cursorRow_ = 1;
  std::uint8_t attribute_ = 0x07;
  std::uint64_t version_ = 0;
};

}  // namespace trollwick
