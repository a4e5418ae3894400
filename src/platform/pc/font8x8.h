// Our 8x8 bitmap font of the 256 PC (code page 437) characters, used to draw text on
// the graphics screens.
#pragma once

#include <array>
#include <cstdint>

namespace trollwick {

// One byte per row, top row first; bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of every character, indexed by its CP437 byte. Characters 0x00, 0x20 and
// 0xFF are blank; every other glyph differs from all the rest, so printed text can be
// read back from the pixels.
const std::array<Glyph, 256>& Font8x8();

}  // namespace trollwick
