// The PC's characters on a terminal that is not set for UTF-8: plain ASCII, and the
// terminal's own line-drawing set for lines, shades and blocks. Every sign the map draws
// keeps a look of its own, so the map still reads.
#pragma once

#include <cstdint>

namespace trollwick {

struct PlainSign {
  char Char = '?';
  // Char is a letter of the line-drawing set (as curses' NCURSES_ACS takes it), not ASCII.
  bool LineDrawing = false;

  bool operator==(const PlainSign&) const = default;
};

PlainSign PlainSignOf(std::uint8_t cp437);

}  // namespace trollwick
