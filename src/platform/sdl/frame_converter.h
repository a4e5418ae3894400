// Keeps an RGB picture of what the PC shows, converting only what changed since the last
// look: the cells of the text screen that differ, the rows of the visual page that differ.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/pc/pc_machine.h"

namespace trollwick {

// How long text blinks on and off, and the text cursor, as the PC's display timing has it.
inline constexpr std::int64_t kTextBlinkMicros = 533'333;
inline constexpr std::int64_t kCursorBlinkMicros = 266'667;

class FrameConverter {
 public:
  // The rows that changed: the range they span, and which of them in it.
  struct Rows {
    int First = 0;
    int Last = -1;
    std::vector<bool> Marked;  // by row, from 0
    bool Empty() const { return Last < First; }
    void Add(int first, int last);
    void Add(const Rows& other);
    // Calls band(first, last) for each run of changed rows, top to bottom.
    template <class Band>
    void ForEachBand(Band band) const {
      for (int row = First; row <= Last; ++row) {
        if (!Marked[std::size_t(row)]) continue;
        const int first = row;
        while (row < Last && Marked[std::size_t(row + 1)]) ++row;
        band(first, row);
      }
    }
  };
  struct Phases {
    bool TextOn = true;    // blinking characters are shown
    bool CursorOn = true;  // the text cursor is shown
  };

  // Brings the picture up to date and returns the pixel rows that changed.
  Rows Update(const PcDevices& devices, Phases phases);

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
  Rows UpdateText(const TextScreen& text, Phases phases);
  Rows UpdateGraphics(const GraphicsAdapter& graphics);
  void DrawCell(int col, int row, const ShownCell& cell);
  bool Resize(int width, int height);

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
};

}  // namespace trollwick
