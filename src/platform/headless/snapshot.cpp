/*
 * Prints the screen as lines of text for the headless host, either its characters or a pair of hex
 * digits for each cell, foreground first. Both forms read the visual graphics page when graphics
 * are showing and the text screen otherwise. On a graphics page they share the same cell grid, so
 * a place in one output matches the same place in the other.
 */
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/pc/cp437.h"
#include "platform/pc/display_renderer.h"

namespace trollwick {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Text on a graphics screen is drawn 8 pixels a character, on the rows the game prints
// at; the wide screens hold 80 such columns, the CGA screen 40.
int GraphicsColumns(const GraphicsAdapter& graphics) { return graphics.MaxX() > 320 ? 80 : 40; }

// Columns and rows count from 1. Taller screens spread the 25 rows out, rounding down: row 2
// starts at y 19 when MaxY is 479, and at y 12 on the Hercules.
void CellOrigin(const GraphicsAdapter& graphics, int col, int row, int& x, int& y) {
  x = (col - 1) * 8;
  y = (row - 1) * 8;
  if (graphics.MaxY() == 479)
    y = y * 24 / 10;
  else if (graphics.Driver() == kHercules)
    y = y * 16 / 10;
}

// For a line of spaces only, find_last_not_of gives npos, and adding 1 wraps to 0, so the whole
// line goes.
std::string TrimRight(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::string SnapshotText(const PcDevices& devices) {
  std::string out;
  if (devices.ShowingGraphics()) {
    const auto& graphics = devices.Graphics;
    for (int row = 1; row <= 25; ++row) {
      std::string line;
      for (int col = 1; col <= GraphicsColumns(graphics); ++col) {
        int x = 0, y = 0;
        CellOrigin(graphics, col, row, x, y);
        const auto c = graphics.ReadCharacter(graphics.VisualPage(), x, y);
        // A cell in which no character is recognised prints as a shade, the same sign as byte
        // 0xB1.
        line += c ? Cp437ToUtf8(std::string(1, char(*c))) : "\u2592";
      }
      out += TrimRight(line) + "\n";
    }
    return out;
  }
  const auto& text = devices.Text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    std::string line;
    for (int col = 1; col <= text.Columns(); ++col) {
      // Text printed in its background colour (the game's way of erasing) cannot be seen.
      const TextCell& cell = text.Cell(col, row);
      const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
      line += colours.Foreground == colours.Background ? ' ' : char(cell.Char);
    }
    // Trimming comes after the conversion so that zero bytes, which turn into spaces, are trimmed
    // too.
    std::string utf8 = Cp437ToUtf8(line);
    out += TrimRight(std::move(utf8)) + "\n";
  }
  return out;
}

std::string SnapshotColours(const PcDevices& devices) {
  std::string out;
  if (devices.ShowingGraphics()) {
    const auto& graphics = devices.Graphics;
    const auto& page = graphics.Page(graphics.VisualPage());
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= GraphicsColumns(graphics); ++col) {
        int x = 0, y = 0, foreground = 0;
        CellOrigin(graphics, col, row, x, y);
        // The first pixel that is not 0, row by row, stands for the foreground; a cell without one
        // prints 0.
        for (int dy = 0; dy < 8 && !foreground; ++dy)
          for (int dx = 0; dx < 8 && !foreground; ++dx)
            if (x + dx < page.Width && y + dy < page.Height)
              foreground = page.Pixels[std::size_t((y + dy) * page.Width + x + dx)];
        if (col > 1) out += ' ';
        out += kHexDigits[foreground & 15];
        out += kHexDigits[graphics.BkColor() & 15];
      }
      out += "\n";
    }
    return out;
  }
  const auto& text = devices.Text;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= text.Columns(); ++col) {
      // The fixed mode keeps the monochrome folding out: attribute 0x1E prints as e1 even where a
      // monochrome screen shows 15 on 0.
      const CellColours colours = ColoursOfAttribute(kTextMode80, text.Cell(col, row).Attribute);
      if (col > 1) out += ' ';
      out += kHexDigits[colours.Foreground];
      out += kHexDigits[colours.Background];
    }
    out += "\n";
  }
  return out;
}

}  // namespace trollwick
