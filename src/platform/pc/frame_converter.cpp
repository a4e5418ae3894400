/*
 * Converts the PC's text screen or visual graphics page into 32-bit ARGB pixels and reports which
 * rows, and which columns in them, changed. Update is the way in: it clears the report, has the
 * text or the graphics half compare the devices with a remembered copy of what was last drawn,
 * converts what differs and then lays the overlay over the bottom lines. The remembered copies
 * describe the picture without the overlay, so when the overlay changes, the entries under the old
 * one are spoilt first to bring the picture back there.
 */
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

// Packs as 0xAARRGGBB, fully opaque: R 0xAA, G 0x55, B 0 gives 0xFFAA5500.
std::uint32_t Argb(Rgb colour) {
  return 0xFF000000u | std::uint32_t(colour.R) << 16 | std::uint32_t(colour.G) << 8 | colour.B;
}

// The first and last places in columns span.Left..span.Right where two rows differ (none
// where they do not), looked for eight bytes at a time.
ColumnSpan ChangedStretch(const std::uint8_t* row, const std::uint8_t* before, ColumnSpan span) {
  // memcpy reads from any address, where a cast pointer would break the alignment and aliasing
  // rules. Words are only tested for equality, so byte order does not matter.
  auto word = [](const std::uint8_t* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
  };
  // With columns 0..319 and differences at 10 and 20, left jumps to 8 and creeps to 10; right
  // jumps down to 23 and creeps to 20.
  int left = span.Left, right = span.Right;
  while (left + 7 <= right && word(row + left) == word(before + left)) left += 8;
  while (left <= right && row[left] == before[left]) ++left;
  // Past this point row[left] differs, which is what stops the last loop: it has no bound of its
  // own.
  if (left > right) return {};
  while (right - 7 >= left && word(row + right - 7) == word(before + right - 7)) right -= 8;
  while (row[right] == before[right]) --right;
  return {left, right};
}

}  // namespace

// Each row keeps a single stretch, so adding columns 8..15 and then 40..47 leaves 8..47, the
// untouched gap included. An empty rectangle adds nothing.
void FrameConverter::Rows::Add(int first, int last, int left, int right) {
  if (last < first || right < left) return;
  if (Changed.size() <= std::size_t(last)) Changed.resize(std::size_t(last) + 1);
  for (int row = first; row <= last; ++row) {
    Columns& columns = Changed[std::size_t(row)];
    columns = {std::min(columns.Left, left), std::max(columns.Right, right)};
  }
  // After Clear, First is 0, which min would keep for good; Last is -1, so max needs no such case.
  First = Empty() ? first : std::min(First, first);
  Last = std::max(Last, last);
}

void FrameConverter::Rows::Add(const Rows& other) {
  for (int row = other.First; row <= other.Last; ++row) {
    const Columns& columns = other.Changed[std::size_t(row)];
    Add(row, row, columns.Left, columns.Right);
  }
}

// True means every pixel was reset to opaque black, so the caller must redraw the whole picture.
bool FrameConverter::Resize(int width, int height) {
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width * height), 0xFF000000u);
  return true;
}

void FrameConverter::Rows::Clear() {
  for (int row = First; row <= Last; ++row) Changed[std::size_t(row)] = {};
  First = 0;
  Last = -1;
}

// The result refers to a member that the next call clears, so it must be used before then.
const FrameConverter::Rows& FrameConverter::Update(PcDevices& devices, Phases phases) {
  changed_.Clear();
  // Takes the old overlay's line count and must precede the update, which then finds the spoilt
  // entries and redraws them.
  if (overlay_ != shownOverlay_ && overlayLines_ > 0) UncoverBottom(overlayLines_);
  if (devices.ShowingGraphics())
    UpdateGraphics(devices.Graphics);
  else
    UpdateText(devices.Text, phases);
  uncovered_ = false;
  // Split only now, since the update may have changed width_.
  const std::vector<std::string> lines = OverlayLines();
  // The game drawing under the overlay, or the overlay changing, draws it again on top.
  const int top = height_ - int(lines.size()) * kCellSize;
  if (!lines.empty() && (overlay_ != shownOverlay_ || (!changed_.Empty() && changed_.Last >= top))) DrawOverlay(lines);
  shownOverlay_ = overlay_;
  overlayLines_ = int(lines.size());
  return changed_;
}

// Gives at most two lines; what does not fit in the second is dropped. At 320 pixels a line has 40
// characters: a space at index 40 still lets the first line be full, and that space is left out.
// Without a usable space the text is cut at 40 and loses nothing there.
std::vector<std::string> FrameConverter::OverlayLines() const {
  const std::size_t columns = std::size_t(std::max(width_ / kCellSize, 1));
  if (overlay_.empty()) return {};
  if (overlay_.size() <= columns) return {overlay_};
  std::size_t split = overlay_.rfind(' ', columns);
  if (split == std::string::npos || split == 0) split = columns;
  std::string rest = overlay_.substr(split + (overlay_[split] == ' ' ? 1 : 0));
  return {overlay_.substr(0, split), rest.substr(0, columns)};
}

void FrameConverter::UncoverBottom(int lines) {
  // Keeps the update from returning early or trusting the page's own record of drawn rows, neither
  // of which knows about the overlay.
  uncovered_ = true;
  const int top = std::max(height_ - lines * kCellSize, 0);
  if (showingText_) {
    // A cell that can never be shown, so each is drawn again.
    for (int row = top / kCellSize + 1; row <= TextScreen::kRows; ++row)
      for (int col = 1; col <= TextScreen::kMaxColumns; ++col)
        shownCells_[std::size_t((row - 1) * TextScreen::kMaxColumns + col - 1)].Foreground = 0xFF;
  } else if (showingGraphics_ && shownIndices_.size() >= std::size_t(width_ * height_)) {
    // 0xFF differs from the colour numbers 0 to 15, so ChangedStretch finds these pixels changed.
    std::fill(shownIndices_.begin() + std::ptrdiff_t(top) * width_, shownIndices_.end(), std::uint8_t(0xFF));
  }
}

void FrameConverter::DrawOverlay(const std::vector<std::string>& lines) {
  const auto& palette = PcColours();
  const std::uint32_t fg = Argb(palette[0]), bg = Argb(palette[7]);
  const int top = height_ - int(lines.size()) * kCellSize;
  if (top < 0) return;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (int y = 0; y < kCellSize; ++y) {
      const int pixelRow = top + int(line) * kCellSize + y;
      std::uint32_t* out = &pixels_[std::size_t(pixelRow * width_)];
      std::fill(out, out + width_, bg);
      for (std::size_t i = 0; i < lines[line].size() && int(i + 1) * kCellSize <= width_; ++i) {
        // The overlay's bytes index the font directly, so they are taken as CP437; the cast keeps
        // bytes above 0x7F from becoming negative.
        const std::uint8_t bits = Font8x8()[static_cast<unsigned char>(lines[line][i])][std::size_t(y)];
        for (int x = 0; x < kCellSize; ++x)
          if (bits & (0x80 >> x)) out[int(i) * kCellSize + x] = fg;
      }
    }
  }
  changed_.Add(top, height_ - 1);
}

// Columns and rows count from 1: on a 320-pixel-wide screen, column 3 of row 2 starts at pixel 8 *
// 320 + 16 = 2576.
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

void FrameConverter::UpdateText(const TextScreen& text, Phases phases) {
  // Resize stands first so that the || cannot skip it.
  const bool redrawAll = Resize(text.Columns() * kCellSize, TextScreen::kRows * kCellSize) || !showingText_ ||
                         text.Mode() != shownTextMode_;
  const bool unchanged = !uncovered_ && text.Version() == shownTextVersion_ && text.CursorColumn() == shownCursorCol_ &&
                         text.CursorRow() == shownCursorRow_ && phases.TextOn == shownPhases_.TextOn &&
                         phases.CursorOn == shownPhases_.CursorOn;
  if (!redrawAll && unchanged) return;
  shownTextVersion_ = text.Version();
  shownCursorCol_ = text.CursorColumn();
  shownCursorRow_ = text.CursorRow();
  shownPhases_ = phases;
  showingText_ = true;
  showingGraphics_ = false;
  shownTextMode_ = text.Mode();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= text.Columns(); ++col) {
      const TextCell& cell = text.Cell(col, row);
      const CellColours colours = ColoursOfAttribute(text.Mode(), cell.Attribute);
      // Blinking text in its off phase is remembered as a space, so a change of phase redraws just
      // the cells it alters.
      ShownCell shown{colours.Blink && !phases.TextOn ? std::uint8_t(' ') : cell.Char, std::uint8_t(colours.Foreground),
                      std::uint8_t(colours.Background),
                      phases.CursorOn && col == text.CursorColumn() && row == text.CursorRow()};
      // The stride is kMaxColumns whatever the mode, as UncoverBottom also assumes.
      ShownCell& before = shownCells_[std::size_t((row - 1) * TextScreen::kMaxColumns + col - 1)];
      if (!redrawAll && shown == before) continue;
      before = shown;
      DrawCell(col, row, shown);
      changed_.Add((row - 1) * kCellSize, row * kCellSize - 1, (col - 1) * kCellSize, col * kCellSize - 1);
    }
  }
}

void FrameConverter::UpdateGraphics(GraphicsAdapter& graphics) {
  const int visual = graphics.VisualPage();
  const GraphicsPage& page = graphics.Page(visual);
  const bool unchanged = !uncovered_ && showingGraphics_ && page.Version == shownPageVersion_ && visual == shownPage_ &&
                         graphics.PaletteVersion() == shownPaletteVersion_;
  if (unchanged && page.Width == width_ && page.Height == height_) return;
  // Compared by value below: a new palette version with the same 16 colours forces no redraw,
  // while a changed colour does, since equal indices would hide it.
  std::array<std::uint32_t, 16> palette{};
  for (int i = 0; i < 16; ++i) palette[std::size_t(i)] = Argb(graphics.ShownColour(i));
  // A flip of the pages or a new background colour often changes only a few rows.
  const bool redrawAll = Resize(page.Width, page.Height) || !showingGraphics_ || palette != shownPalette_;
  // What can differ from the picture shown: on the page shown last time, what was drawn on
  // it since; on the page shown before that one, what was drawn on it since and what the
  // picture changed in meanwhile; otherwise anything.
  const bool samePage = showingGraphics_ && visual == shownPage_ && page.ShownVersion == shownPageVersion_;
  // Must be worked out before the flip is recorded below, which overwrites hiddenPage_ and its
  // version.
  const bool pageBack =
      showingGraphics_ && visual != shownPage_ && visual == hiddenPage_ && page.ShownVersion == hiddenPageVersion_;
  // sinceFlip_ gathers the picture's changes while one page is shown. If page 0 gives way to page
  // 1 and returns, the swap makes meanwhile_ hold all that changed since page 0 left, the first
  // flip's differences included.
  if (visual != shownPage_) {
    hiddenPage_ = showingGraphics_ ? shownPage_ : -1;
    hiddenPageVersion_ = shownPageVersion_;
    std::swap(meanwhile_, sinceFlip_);
    sinceFlip_.Clear();
  }
  const bool narrowed = !redrawAll && !uncovered_ && (samePage || pageBack);
  showingGraphics_ = true;
  showingText_ = false;
  shownPalette_ = palette;
  shownPaletteVersion_ = graphics.PaletteVersion();
  shownPageVersion_ = page.Version;
  shownPage_ = visual;
  if (redrawAll) {
    // The zeros are not compared with: a full redraw converts whole rows, or pixels of colour 0
    // would pass as unchanged.
    shownIndices_.assign(page.Pixels.size(), 0);
    hiddenPage_ = -1;
  }
  for (int y = 0; y < page.Height; ++y) {
    const std::size_t start = std::size_t(y * page.Width);
    const std::uint8_t* source = &page.Pixels[start];
    std::uint8_t* shown = &shownIndices_[start];
    ColumnSpan looked{0, page.Width - 1};
    if (narrowed) {
      looked = page.RowVersions[std::size_t(y)] > page.ShownVersion ? page.RowSpans[std::size_t(y)] : ColumnSpan{};
      if (pageBack && y >= meanwhile_.First && y <= meanwhile_.Last) {
        const Rows::Columns& also = meanwhile_.Changed[std::size_t(y)];
        if (also.Right >= also.Left)
          looked = looked.Right < looked.Left
                       ? ColumnSpan{also.Left, also.Right}
                       : ColumnSpan{std::min(looked.Left, also.Left), std::max(looked.Right, also.Right)};
      }
      if (looked.Right < looked.Left) continue;
    }
    // Only the stretch of the row that changed is converted.
    const ColumnSpan changed =
        redrawAll ? looked
                  : ChangedStretch(source, shown, {std::max(looked.Left, 0), std::min(looked.Right, page.Width - 1)});
    if (changed.Right < changed.Left) continue;
    // The raw index is remembered, and only the colour lookup masks it to 0..15.
    std::memcpy(shown + changed.Left, source + changed.Left, std::size_t(changed.Right - changed.Left + 1));
    std::uint32_t* out = &pixels_[start];
    for (int x = changed.Left; x <= changed.Right; ++x) out[x] = shownPalette_[source[x] & 15];
    changed_.Add(y, y, changed.Left, changed.Right);
    sinceFlip_.Add(y, y, changed.Left, changed.Right);
  }
  // Comes last, as the loop still reads which rows were drawn after page.ShownVersion.
  graphics.MarkShown();
}

}  // namespace trollwick
