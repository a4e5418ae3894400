/*
 * Keeps the PC's graphics screen in memory as pages of one byte a pixel, each a colour index, and
 * notes what changed for a display that wants to convert little. A successful Open comes first;
 * drawing then goes to the active page while the visual page is the one shown. Drawing compares
 * old pixels with new, and only a real change raises the page's version and marks its rows and
 * columns. MarkShown draws the line between changes already displayed and later ones. Indices
 * become RGB only in ShownColour, so a change of background touches no pixel.
 */
#include "platform/pc/graphics_adapter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/pc/font8x8.h"

namespace trollwick {

// Colours 8 to 15 are 0 to 7 with 0x55 added to each channel, except around index 6, whose green
// is halved to make brown while 14 is a full yellow.
const std::array<Rgb, 16>& PcColours() {
  static const std::array<Rgb, 16> colours{{{0x00, 0x00, 0x00},
                                            {0x00, 0x00, 0xAA},
                                            {0x00, 0xAA, 0x00},
                                            {0x00, 0xAA, 0xAA},
                                            {0xAA, 0x00, 0x00},
                                            {0xAA, 0x00, 0xAA},
                                            {0xAA, 0x55, 0x00},
                                            {0xAA, 0xAA, 0xAA},
                                            {0x55, 0x55, 0x55},
                                            {0x55, 0x55, 0xFF},
                                            {0x55, 0xFF, 0x55},
                                            {0x55, 0xFF, 0xFF},
                                            {0xFF, 0x55, 0x55},
                                            {0xFF, 0x55, 0xFF},
                                            {0xFF, 0xFF, 0x55},
                                            {0xFF, 0xFF, 0xFF}}};
  return colours;
}

// The figures are width, height, pages and colours. Each colour count is a power of two, which
// PutImage needs for its mask. An unknown pair gives nothing.
std::optional<DisplayGeometry> GeometryOf(int driver, int mode) {
  switch (driver) {
    case kCga:
      if (mode >= 0 && mode <= 3) return DisplayGeometry{320, 200, 1, 4};
      break;
    case kEga:
      if (mode == 0) return DisplayGeometry{640, 200, 2, 16};
      if (mode == 1) return DisplayGeometry{640, 350, 2, 16};
      break;
    case kHercules:
      if (mode == 0) return DisplayGeometry{720, 348, 2, 2};
      break;
    case kVga:
      if (mode == 0) return DisplayGeometry{640, 200, 2, 16};
      if (mode == 1) return DisplayGeometry{640, 350, 2, 16};
      if (mode == 2) return DisplayGeometry{640, 480, 1, 16};
      break;
    default: break;
  }
  return std::nullopt;
}

int GraphicsAdapter::Open(int driver, int mode) {
  const auto geometry = GeometryOf(driver, mode);
  // Returning before any field is set leaves a mode opened earlier as it was.
  if (!geometry) return kGraphicsInvalidMode;
  open_ = true;
  driver_ = driver;
  mode_ = mode;
  geometry_ = *geometry;
  // Pages start black with every row at version 1 and the shown version at 0, so the first look
  // finds all rows changed across their full width.
  pages_.assign(std::size_t(geometry_.Pages),
                GraphicsPage{geometry_.Width, geometry_.Height,
                             std::vector<std::uint8_t>(std::size_t(geometry_.Width * geometry_.Height)), 1,
                             std::vector<std::uint64_t>(std::size_t(geometry_.Height), 1), 0,
                             std::vector<ColumnSpan>(std::size_t(geometry_.Height), {0, geometry_.Width - 1})});
  active_ = visual_ = 0;
  colour_ = geometry_.Colours - 1;
  background_ = 0;
  ++paletteVersion_;
  return kGraphicsOk;
}

void GraphicsAdapter::Close() {
  open_ = false;
  // geometry_ keeps its old values, so the drawing calls must test open_ before they touch a page.
  pages_.clear();
}

void GraphicsAdapter::SetActivePage(int page) {
  if (page >= 0 && page < geometry_.Pages) active_ = page;
}

void GraphicsAdapter::SetVisualPage(int page) {
  if (page >= 0 && page < geometry_.Pages && page != visual_) {
    visual_ = page;
    // A flip alters no pixel and so no page version; this count is what records it.
    ++paletteVersion_;
  }
}

void GraphicsAdapter::ClearDevice() {
  if (!open_) return;
  auto& page = Active();
  // Clearing a page that is already blank must not raise its version, or every row would be
  // converted again for nothing.
  if (std::all_of(page.Pixels.begin(), page.Pixels.end(), [](std::uint8_t pixel) { return pixel == 0; })) return;
  std::fill(page.Pixels.begin(), page.Pixels.end(), std::uint8_t{0});
  ++page.Version;
  std::fill(page.RowVersions.begin(), page.RowVersions.end(), page.Version);
  // The whole width is marked directly, with no need to join it to earlier spans.
  std::fill(page.RowSpans.begin(), page.RowSpans.end(), ColumnSpan{0, page.Width - 1});
}

// Belongs after the display has taken the visual page's changes: from here on, the next change to
// a row starts a new span and the old one is forgotten.
void GraphicsAdapter::MarkShown() {
  if (!open_) return;
  GraphicsPage& page = pages_[std::size_t(visual_)];
  page.ShownVersion = page.Version;
}

// Needs page.Version raised beforehand, as it stamps the row with it. With version 5 shown, a
// change at column 10 makes version 6 and the span 10-10; one at column 3 then makes version 7,
// finds the row at 6, and widens the span to 3-10.
void GraphicsAdapter::RowChanged(GraphicsPage& page, int y, int left, int right) {
  ColumnSpan& span = page.RowSpans[std::size_t(y)];
  // The first change since the display looked starts the row's span anew.
  if (page.RowVersions[std::size_t(y)] <= page.ShownVersion)
    span = {left, right};
  else
    span = {std::min(span.Left, left), std::max(span.Right, right)};
  page.RowVersions[std::size_t(y)] = page.Version;
}

void GraphicsAdapter::SetBkColor(int colour) {
  colour &= 15;
  if (colour != background_) {
    background_ = colour;
    ++paletteVersion_;
  }
}

// Clips to the screen, so lines and text may run off any edge; SetPixel relies on this and checks
// nothing.
void GraphicsAdapter::Plot(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= geometry_.Width || y >= geometry_.Height) return;
  SetPixel(Active(), x, y, std::uint8_t(colour));
}

void GraphicsAdapter::SetPixel(GraphicsPage& page, int x, int y, std::uint8_t colour) {
  std::uint8_t& pixel = page.Pixels[std::size_t(y * page.Width + x)];
  if (pixel == colour) return;
  pixel = colour;
  ++page.Version;
  RowChanged(page, y, x, x);
}

void GraphicsAdapter::PutPixel(int x, int y, int colour) {
  if (!open_) return;
  Plot(x, y, MaskColour(colour));
}

// Reads the active page, not the visible one. Points off the screen read as 0, which GetImage uses
// to fill the parts of an image that lie outside.
int GraphicsAdapter::GetPixel(int x, int y) const {
  if (!open_ || x < 0 || y < 0 || x >= geometry_.Width || y >= geometry_.Height) return 0;
  return pages_[std::size_t(active_)].Pixels[std::size_t(y * geometry_.Width + x)];
}

void GraphicsAdapter::Line(int x1, int y1, int x2, int y2) {
  if (!open_) return;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Bresenham's method for all directions: dy is kept negative, so one error term serves both
  // axes. From (0,0) to (3,1) it starts at 3 - 1 = 2 and plots (0,0), (1,0), (2,1) and (3,1).
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour_);
    // Tested after plotting, so the end point is drawn and a line of no length still gives one
    // pixel.
    if (x1 == x2 && y1 == y2) break;
    // Taken once, before either step: both tests must judge the same error, and both may pass,
    // which makes a diagonal step.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

std::size_t GraphicsAdapter::ImageSize(int x1, int y1, int x2, int y2) const {
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  const int bits = geometry_.Colours == 16 ? 4 : geometry_.Colours == 4 ? 2 : 1;
  // Each row is rounded up to whole bytes. Ten by ten pixels in four colours need 20 bits a row,
  // hence 3 bytes, and 6 + 3 * 10 = 36 in all. This isn't the size of a GraphicsImage, which holds
  // a byte for each pixel.
  return 6 + std::size_t((width * bits + 7) / 8) * std::size_t(height);
}

GraphicsImage GraphicsAdapter::GetImage(int x1, int y1, int x2, int y2) const {
  GraphicsImage image;
  if (!open_) return image;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  image.Width = x2 - x1 + 1;
  image.Height = y2 - y1 + 1;
  image.Pixels.reserve(std::size_t(image.Width * image.Height));
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) image.Pixels.push_back(std::uint8_t(GetPixel(x, y)));
  return image;
}

namespace {

// Puts a row of pixels (an exclusive-or changes exactly the pixels it has bits for), eight
// at a time in a machine word. Returns whether any pixel changed.
bool PutRow(const std::uint8_t* source, std::uint8_t* target, std::size_t width, std::uint8_t mask, bool exclusiveOr) {
  // The multiplication copies the mask into all eight bytes: 3 becomes 0x0303030303030303. And and
  // exclusive-or carry nothing between bytes, so the pixels stay independent.
  const std::uint64_t wordMask = mask * 0x0101010101010101ull;
  std::uint64_t differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= width; i += 8) {
    std::uint64_t from = 0, was = 0;
    // memcpy because the rows may start at any address, where a direct 64-bit read would not be
    // allowed.
    std::memcpy(&from, source + i, 8);
    std::memcpy(&was, target + i, 8);
    const std::uint64_t put = ((exclusiveOr ? was ^ from : from) & wordMask);
    differ |= put ^ was;
    std::memcpy(target + i, &put, 8);
  }
  // The pixels left over when the width is no multiple of eight: a row of 20 takes two words and
  // then four single pixels.
  for (; i < width; ++i) {
    const auto put = std::uint8_t(((exclusiveOr ? target[i] ^ source[i] : source[i])) & mask);
    differ |= std::uint8_t(put ^ target[i]);
    target[i] = put;
  }
  return differ != 0;
}

}  // namespace

void GraphicsAdapter::PutImage(int x, int y, const GraphicsImage& image, PutMode mode) {
  if (!open_ || image.Pixels.size() < std::size_t(image.Width * image.Height)) return;
  // Only the part on the screen is put, a row at a time.
  const int firstCol = std::max(0, -x), lastCol = std::min(image.Width, geometry_.Width - x) - 1;
  // At y = -3 an image 10 rows high starts with its row 3, so the target row y + row is never
  // negative. Columns are cut the same way.
  const int firstRow = std::max(0, -y), lastRow = std::min(image.Height, geometry_.Height - y) - 1;
  if (firstCol > lastCol || firstRow > lastRow) return;
  GraphicsPage& page = Active();
  // All ones for the colour count, 15, 3 or 1, which keeps stored pixels within the mode's
  // colours.
  const auto mask = std::uint8_t(geometry_.Colours - 1);
  const std::size_t width = std::size_t(lastCol - firstCol + 1);
  bool changed = false;
  for (int row = firstRow; row <= lastRow; ++row) {
    const std::uint8_t* source = &image.Pixels[std::size_t(row * image.Width + firstCol)];
    std::uint8_t* target = &page.Pixels[std::size_t((y + row) * geometry_.Width + x + firstCol)];
    // A put that leaves every pixel as it was changes no version.
    if (!PutRow(source, target, width, mask, mode == PutMode::Xor)) continue;
    // One put counts as one version however many rows it changes. It must be raised before
    // RowChanged, which stamps the row with it.
    if (!changed) ++page.Version;
    changed = true;
    // PutRow tells only that something changed, not where, so the whole width put is marked.
    RowChanged(page, y + row, x + firstCol, x + lastCol);
  }
}

void GraphicsAdapter::OutTextXY(int x, int y, std::string_view cp437) {
  if (!open_) return;
  const auto& font = Font8x8();
  for (unsigned char c : cp437) {
    const Glyph& glyph = font[c];
    // Only the set bits are plotted, leftmost from 0x80, so what lies behind the text shows
    // through. Text does not wrap; what passes the right edge is clipped.
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (glyph[std::size_t(row)] & (0x80 >> col)) Plot(x + col, y + row, colour_);
    x += 8;
  }
}

Rgb GraphicsAdapter::ShownColour(int index) const {
  const auto& colours = PcColours();
  // With two colours the background colour has no effect, unlike in the other modes.
  if (geometry_.Colours == 2) return index ? colours[15] : colours[0];
  if (geometry_.Colours == 4) {
    static constexpr std::array<int, 4> kCgaPalette{0, 11, 13, 15};
    return index == 0 ? colours[std::size_t(background_)] : colours[std::size_t(kCgaPalette[std::size_t(index & 3)])];
  }
  return index == 0 ? colours[std::size_t(background_)] : colours[std::size_t(index & 15)];
}

// The reverse of OutTextXY: gathers an 8 by 8 cell into a glyph and looks it up in the same font.
// It succeeds only for one colour on index 0; a second colour, a cell over the right or bottom
// edge or an unknown shape gives nothing.
std::optional<std::uint8_t> GraphicsAdapter::ReadCharacter(int page, int x, int y) const {
  if (!open_ || page < 0 || page >= geometry_.Pages) return std::nullopt;
  const auto& pixels = pages_[std::size_t(page)];
  Glyph found{};
  int colour = -1;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const int px = x + col, py = y + row;
      if (px >= pixels.Width || py >= pixels.Height) return std::nullopt;
      const int value = pixels.Pixels[std::size_t(py * pixels.Width + px)];
      if (value == 0) continue;
      if (colour >= 0 && value != colour) return std::nullopt;
      colour = value;
      found[std::size_t(row)] = std::uint8_t(found[std::size_t(row)] | (0x80 >> col));
    }
  }
  // An empty cell is answered here as a space, as several codes could have a blank glyph.
  if (colour < 0) return std::uint8_t{' '};
  const auto& font = Font8x8();
  // The lowest code wins where two characters look alike, so the result may differ from the code
  // that was drawn.
  for (int c = 1; c < 256; ++c)
    if (font[std::size_t(c)] == found && c != ' ') return std::uint8_t(c);
  return std::nullopt;
}

}  // namespace trollwick
