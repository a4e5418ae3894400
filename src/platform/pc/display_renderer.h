// Turns what the PC shows into RGB pixels: the text screen through our 8x8 font, or the
// visual graphics page through its palette. The frontends and the PNG writer share it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pc/graphics_adapter.h"
#include "platform/pc/pc_machine.h"

namespace trollwick {

struct RgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<Rgb> Pixels;  // row by row
};

// Blinking text shows its characters while blinkOn is set and hides them otherwise.
RgbImage RenderDisplay(const PcDevices& devices, bool blinkOn = true);

// The foreground and background colour a text-mode attribute shows on a colour or a
// monochrome screen.
struct CellColours {
  int Foreground, Background;
  bool Blink;
};
CellColours ColoursOfAttribute(int textMode, std::uint8_t attribute);

}  // namespace trollwick
