// Scales the PC's picture to its place in the window on the CPU, for machines without a
// GPU: the same look as enlarging by whole numbers with nearest pixels and then scaling
// linearly to the exact size, done in one pass and only for the rows that changed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/picture_fit.h"

namespace trollwick {

class SharpScaler {
 public:
  struct Span {
    int First = 0, Last = -1;  // output rows, from the top of the fitted picture
  };

  void Configure(int sourceWidth, int sourceHeight, const PictureFit& fit);
  int OutputWidth() const { return int(columns_.size()); }
  int OutputHeight() const { return int(rows_.size()); }

  // The output rows that show any of the source rows first..last.
  Span OutputRowsOf(int firstSourceRow, int lastSourceRow) const;
  // Writes output rows span.First..span.Last; out points at output row 0, pitch in pixels.
  void Scale(const std::uint32_t* source, Span span, std::uint32_t* out, int outPitch) const;

 private:
  // An output pixel blends source pixel Index with the next one by Weight / 256.
  struct Tap {
    int Index = 0;
    std::uint32_t Weight = 0;
  };
  static std::vector<Tap> TapsOf(int sourceSize, int scale, int outputSize);
  void ScaleRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                std::uint32_t* line) const;

  int sourceWidth_ = 0;
  bool sharpColumns_ = false;  // no column blends (a whole-number width)
  std::vector<Tap> columns_, rows_;
};

}  // namespace trollwick
