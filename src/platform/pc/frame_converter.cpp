#include "platform/pc/frame_converter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/pc/display_renderer.h"
#include "platform/pc/font8x8.h"

namespace trollwick {

namespace {

constexpr int kCellSize = 8;
// The PC's text cursor: the two bottom lines of the cell.
constexpr int kCursorFirstLine = 6;

std::uint32_t Argb(Rgb colour) {
  return 0xFF000000u | std::uint32_t(colour.R) << 16 | std::uint32_t(colour.G) << 8 | colour.B;
}

// The first and last places where two rows that differ differ, looked for eight bytes at a time.
std::pair<int, int> ChangedStretch(const std::uint8_t* row, const std::uint8_t* before, int width) {
  auto word = [](const std::uint8_t* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
  };
  int left = 0, right = width - 1;
  while (left + 8 <= width && word(row + left) == word(before + left)) left += 8;
  while (row[left] == before[left]) ++left;
  while (right >= 8 && word(row + right - 7) == word(before + right - 7)) right -= 8;
  while (row[right] == before[right]) --right;
  return {left, right};
}

}  // namespace

void FrameConverter::Rows::Add(int first, int last, int left, int right) {
  if (last < first || right < left) return;
  if (Changed.size() <= std::size_t(last)) Changed.resize(std::size_t(last) + 1);
  for (int row = first; row <= last; ++row) {
    Columns& columns = Changed[std::size_t(row)];
    columns = {std::min(columns.Left, left), std::max(columns.Right, right)};
  }
  First = Empty() ? first : std::min(First, first);
  Last = std::max(Last, last);
}

void FrameConverter::Rows::Add(const Rows& other) {
  for (int row = other.First; row <= other.Last; ++row) {
    const Columns& columns = other.Changed[std::size_t(row)];
    Add(row, row, columns.Left, columns.Right);
  }
}

bool FrameConverter::Resize(int width, int height) {
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width * height), 0xFF000000u);
  return true;
}

FrameConverter::Rows FrameConverter::Update(const PcDevices& devices, Phases phases) {
  if (devices.ShowingGraphics()) return UpdateGraphics(devices.Graphics);
  return UpdateText(devices.Text, phases);
}

void FrameConverter::DrawCell(int col, int row, const ShownCell& cell) {
  const auto& palette = PcColours();
  const std::uint32_t fg = Argb(palette[cell.Foreground]), bg = Argb(palette[cell.Background]);
  const Glyph& glyph = Font8x8()[cell.Char];
  for (int y = 0; y < kCellSize; ++y) {
    const std::uint8_t bits = cell.Cursor && y >= kCursorFirstLine ? 0xFF : glyph[std::size_t(y)];
    std::uint32_t* out = &pixels_[std::size_t(((row - 1) * kCellSize + y) * width_ + (col - 1) * kCellSize)];
    for (int x = 0; x < kCellSize; ++x) out[x] = bits & (0x80 >> x) ? fg : bg;
  }
}

FrameConverter::Rows FrameConverter::UpdateText(const TextScreen& text, Phases phases) {
  const bool redrawAll = Resize(text.Columns() * kCellSize, TextScreen::kRows * kCellSize) || !showingText_ ||
                         text.Mode() != shownTextMode_;
  const bool unchanged = text.Version() == shownTextVersion_ && text.CursorColumn() == shownCursorCol_ &&
                         text.CursorRow() == shownCursorRow_ && phases.TextOn == shownPhases_.TextOn &&
                         phases.CursorOn == shownPhases_.CursorOn;
  if (!redrawAll && unchanged) return {};
  shownTextVersion_ = text.Version();
  shownCursorCol_ = text.CursorColumn();
  shownCursorRow_ = text.CursorRow();
  shownPhases_ = phases;
  showingText_ = true;
  showingGraphics_ = false;
  shownTextMode_ = text.Mode();
  Rows rows;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= text.Columns(); ++col) {
      const TextCell& cell = text.Cell(col, row);
      const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
      ShownCell shown{colours.Blink && !phases.TextOn ? std::uint8_t(' ') : cell.Char, std::uint8_t(colours.Foreground),
                      std::uint8_t(colours.Background),
                      phases.CursorOn && col == text.CursorColumn() && row == text.CursorRow()};
      ShownCell& before = shownCells_[std::size_t((row - 1) * TextScreen::kMaxColumns + col - 1)];
      if (!redrawAll && shown == before) continue;
      before = shown;
      DrawCell(col, row, shown);
      rows.Add((row - 1) * kCellSize, row * kCellSize - 1, (col - 1) * kCellSize, col * kCellSize - 1);
    }
  }
  return rows;
}

FrameConverter::Rows FrameConverter::UpdateGraphics(const GraphicsAdapter& graphics) {
  const GraphicsPage& page = graphics.Page(graphics.VisualPage());
  const bool unchanged = showingGraphics_ && page.Version == shownPageVersion_ && graphics.VisualPage() == shownPage_ &&
                         graphics.PaletteVersion() == shownPaletteVersion_;
  if (unchanged && page.Width == width_ && page.Height == height_) return {};
  std::array<std::uint32_t, 16> palette{};
  for (int i = 0; i < 16; ++i) palette[std::size_t(i)] = Argb(graphics.ShownColour(i));
  // A flip of the pages or a new background colour often changes only a few rows.
  const bool redrawAll = Resize(page.Width, page.Height) || !showingGraphics_ || palette != shownPalette_;
  // On the page shown last time only the rows drawn since can differ.
  const bool samePage = showingGraphics_ && graphics.VisualPage() == shownPage_;
  const std::uint64_t shownSince = shownPageVersion_;
  showingGraphics_ = true;
  showingText_ = false;
  shownPalette_ = palette;
  shownPaletteVersion_ = graphics.PaletteVersion();
  shownPageVersion_ = page.Version;
  shownPage_ = graphics.VisualPage();
  if (redrawAll) shownIndices_.assign(page.Pixels.size(), 0);
  Rows rows;
  for (int y = 0; y < page.Height; ++y) {
    const std::size_t start = std::size_t(y * page.Width);
    const std::uint8_t* source = &page.Pixels[start];
    std::uint8_t* shown = &shownIndices_[start];
    if (!redrawAll && samePage && page.RowVersions[std::size_t(y)] <= shownSince) continue;
    if (!redrawAll && std::memcmp(source, shown, std::size_t(page.Width)) == 0) continue;
    // Only the stretch of the row that changed is converted.
    const auto [left, right] = redrawAll ? std::pair(0, page.Width - 1) : ChangedStretch(source, shown, page.Width);
    std::memcpy(shown + left, source + left, std::size_t(right - left + 1));
    std::uint32_t* out = &pixels_[start];
    for (int x = left; x <= right; ++x) out[x] = shownPalette_[source[x] & 15];
    rows.Add(y, y, left, right);
  }
  return rows;
}

}  // namespace trollwick
