/*
 * Draws the PC's current display as an RGB image. RenderDisplay picks the source: text cells get
 * their shape from the 8x8 font and their colours from ColoursOfAttribute, while graphics pixels
 * are looked up one by one in the adapter's colours.
 */
#include "platform/pc/display_renderer.h"

#include "platform/pc/font8x8.h"

namespace trollwick {

CellColours ColoursOfAttribute(int textMode, std::uint8_t attribute) {
  // The low four bits are the foreground, the next three the background and the top bit blinks:
  // 0x9E is 14 on 1, blinking.
  CellColours colours{attribute & 0x0F, (attribute >> 4) & 0x07, (attribute & 0x80) != 0};
  if (textMode == kTextModeMono) {
    // The monochrome adapter knows black, normal, bright and reverse video.
    const bool reverse = colours.Background == 7 && (colours.Foreground & 7) == 0;
    // The intensity bit is dropped here, so 0x70 and 0x78 look alike.
    if (reverse) return {0, 7, colours.Blink};
    // Any other background turns black: 0x1E becomes 15 on 0, and 0x01 becomes 7 on 0.
    colours.Foreground = colours.Foreground == 0 ? 0 : (colours.Foreground & 8 ? 15 : 7);
    colours.Background = 0;
  }
  return colours;
}

namespace {

RgbImage RenderText(const TextScreen& text, bool blinkOn) {
  const int columns = text.Columns();
  // Cells of 40 columns are twice as wide, so both widths fill 640 pixels.
  const int cellWidth = columns == 40 ? 16 : 8;
  RgbImage image{columns * cellWidth, TextScreen::kRows * 8, {}};
  image.Pixels.resize(std::size_t(image.Width * image.Height));
  const auto& palette = PcColours();
  const auto& font = Font8x8();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= columns; ++col) {
      const TextCell& cell = text.Cell(col, row);
      const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
      const bool hidden = colours.Blink && !blinkOn;
      const Glyph& glyph = font[cell.Char];
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
          // In a 16-pixel cell two neighbours share a font bit: x 6 and 7 both test 0x10. A hidden
          // character leaves only its background.
          const bool set = !hidden && (glyph[std::size_t(y)] & (0x80 >> (x * 8 / cellWidth)));
          image.Pixels[std::size_t(((row - 1) * 8 + y) * image.Width + (col - 1) * cellWidth + x)] =
              palette[std::size_t(set ? colours.Foreground : colours.Background)];
        }
      }
    }
  }
  return image;
}

RgbImage RenderGraphics(const GraphicsAdapter& graphics) {
  const GraphicsPage& page = graphics.Page(graphics.VisualPage());
  RgbImage image{page.Width, page.Height, {}};
  image.Pixels.reserve(page.Pixels.size());
  for (std::uint8_t index : page.Pixels) image.Pixels.push_back(graphics.ShownColour(index));
  return image;
}

}  // namespace

RgbImage RenderDisplay(const PcDevices& devices, bool blinkOn) {
  return devices.ShowingGraphics() ? RenderGraphics(devices.Graphics) : RenderText(devices.Text, blinkOn);
}

}  // namespace trollwick
