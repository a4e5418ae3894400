// Keeps an RGB picture of what the PC shows, converting only what changed since the last
// look: the cells of the text screen that differ, the rows of the visual page that differ.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/pc_machine.h"

namespace trollwick {

// How long text blinks on and off, and the text cursor, as the PC's display timing has it.
inline constexpr std::int64_t kTextBlinkMicros = 533'333;
inline constexpr std::int64_t kCursorBlinkMicros = 266'667;

class FrameConverter {
 public:
  // The rows that changed: the range they span, and in each the columns that changed.
  struct Rows {
    static constexpr int kWholeRow = 1 << 30;
    struct Columns {
      int Left = kWholeRow, Right = -1;  // none
    };
    int First = 0;
    int Last = -1;
    std::vector<Columns> Changed;  // by row, from 0
    bool Empty() const { return Last < First; }
    // None changed (keeping the room for the rows).
    void Clear();
    // Rows first..last changed in columns left..right (by default, all of them).
    void Add(int first, int last, int left = 0, int right = kWholeRow);
    void Add(const Rows& other);
    // Calls band(first, last, left, right) for each run of changed rows, top to bottom, with
    // the columns that changed in any of them.
    template <class Band>
    void ForEachBand(Band band) const {
      for (int row = First; row <= Last; ++row) {
        if (Changed[std::size_t(row)].Right < 0) continue;
        const int first = row;
        int left = Changed[std::size_t(row)].Left, right = Changed[std::size_t(row)].Right;
        while (row < Last && Changed[std::size_t(row + 1)].Right >= 0) {
          ++row;
          left = std::min(left, Changed[std::size_t(row)].Left);
          right = std::max(right, Changed[std::size_t(row)].Right);
        }
        band(first, row, left, right);
      }
    }
    // Calls rectangle(first, last, left, right) for rectangles, top to bottom, that hold
    // every changed pixel: a run of changed rows is cut where a row changed in columns far
    // from the others', so that the pixels between them are not taken along.
    template <class Rectangle>
    void ForEachRectangle(Rectangle rectangle) const {
      ForEachBand([&](int first, int last, int, int) {
        int top = first, left = Changed[std::size_t(first)].Left, right = Changed[std::size_t(first)].Right;
        for (int row = first + 1; row <= last; ++row) {
          const Columns& columns = Changed[std::size_t(row)];
          const int joinedLeft = std::min(left, columns.Left), joinedRight = std::max(right, columns.Right);
          const long joined = long(row - top + 1) * (joinedRight - joinedLeft + 1);
          const long apart =
              long(row - top) * (right - left + 1) + (columns.Right - columns.Left + 1) + kRectanglePixels;
          if (joined <= apart) {
            left = joinedLeft;
            right = joinedRight;
            continue;
          }
          rectangle(top, row - 1, left, right);
          top = row;
          left = columns.Left;
          right = columns.Right;
        }
        rectangle(top, last, left, right);
      });
    }
    // What a rectangle costs beyond its pixels, in pixels.
    static constexpr long kRectanglePixels = 256;
  };
  struct Phases {
    bool TextOn = true;    // blinking characters are shown
    bool CursorOn = true;  // the text cursor is shown
  };

  // Brings the picture up to date and returns the pixel rows that changed (until the next
  // update); the graphics adapter learns what has been shown.
  const Rows& Update(PcDevices& devices, Phases phases);
  // A line over the bottom of the picture (a question, a note) in the PC's font, dark on
  // light grey, on two rows where one is too narrow; empty for none. What the game shows
  // there comes back when it goes.
  void SetOverlay(std::string text) { overlay_ = std::move(text); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // ARGB, row by row.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // The picture changes with the phases: a text screen (its cursor) is shown.
  bool Blinks() const { return showingText_; }

 private:
  struct ShownCell {
    std::uint8_t Char = 0, Foreground = 0, Background = 0;
    bool Cursor = false;
    bool operator==(const ShownCell&) const = default;
  };
  // Each converts what changed, and adds it to changed_.
  void UpdateText(const TextScreen& text, Phases phases);
  void UpdateGraphics(GraphicsAdapter& graphics);
  void DrawCell(int col, int row, const ShownCell& cell);
  std::vector<std::string> OverlayLines() const;
  // Makes the next update convert the bottom rows again, from what the PC shows there.
  void UncoverBottom(int lines);
  void DrawOverlay(const std::vector<std::string>& lines);
  bool Resize(int width, int height);

  Rows changed_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  bool showingText_ = false, showingGraphics_ = false;

  int shownTextMode_ = -1;
  std::uint64_t shownTextVersion_ = 0;
  int shownCursorCol_ = 0, shownCursorRow_ = 0;
  Phases shownPhases_{};
  std::array<ShownCell, TextScreen::kRows * TextScreen::kMaxColumns> shownCells_{};

  std::vector<std::uint8_t> shownIndices_;
  std::array<std::uint32_t, 16> shownPalette_{};
  std::uint64_t shownPaletteVersion_ = 0, shownPageVersion_ = 0;
  int shownPage_ = -1;
  // The page shown before the one shown now (-1: none known), its Version then, what the
  // picture changed in since the last flip of the pages, and what it changed in between
  // the flip before and that one.
  int hiddenPage_ = -1;
  std::uint64_t hiddenPageVersion_ = 0;
  Rows sinceFlip_, meanwhile_;

  std::string overlay_, shownOverlay_;
  int overlayLines_ = 0;  // the text rows the shown overlay covers
  bool uncovered_ = false;
};

}  // namespace trollwick
