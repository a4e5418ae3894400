// Scales the PC's picture to its place in the window on the CPU, for machines without a
// GPU: the same look as enlarging by whole numbers with nearest pixels and then scaling
// linearly to the exact size, done in one pass and only for what changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/pc/frame_converter.h"
#include "platform/sdl/picture_fit.h"

namespace trollwick {

class SharpScaler {
 public:
  struct Span {
    int First = 0, Last = -1;  // output rows or columns, from the top left of the fitted picture
  };

  void Configure(int sourceWidth, int sourceHeight, const PictureFit& fit);
  int OutputWidth() const { return int(columns_.size()); }
  int OutputHeight() const { return int(rows_.size()); }

  // The output rows that show any of the source rows first..last; the same for columns.
  Span OutputRowsOf(int firstSourceRow, int lastSourceRow) const;
  Span OutputColumnsOf(int firstSourceColumn, int lastSourceColumn) const;
  // Writes output rows rows.First..rows.Last, in columns columns.First..columns.Last (by
  // default all); out points at output row 0, pitch in pixels.
  void Scale(const std::uint32_t* source, Span rows, std::uint32_t* out, int outPitch) const;
  void Scale(const std::uint32_t* source, Span rows, Span columns, std::uint32_t* out, int outPitch) const;
  // Writes the output that shows what changed in source rows first..last: for each row only
  // the columns that changed in it, as the rest of the output shows them already.
  void ScaleChanged(const std::uint32_t* source, const FrameConverter::Rows& changed, int first, int last,
                    std::uint32_t* out, int outPitch) const;

 private:
  // An output pixel blends source pixel Index with Next by Weight / 256.
  struct Tap {
    int Index = 0;
    std::uint32_t Weight = 0;
    int Next = 0;
  };
  // Eight output columns from a multiple of eight: each blends two of the eight source
  // pixels from Base on (Base -1: they spread over more, and are blended one by one).
  struct ColumnGroup {
    int Base = -1;
    std::array<std::uint8_t, 8> Index{}, Next{}, Weight{};
  };
  static std::vector<Tap> TapsOf(int sourceSize, int scale, int outputSize);
  void GroupColumns();
  void BlendColumnGroups(const std::uint32_t* source, std::uint32_t* line, Span columns) const;
  // By source pixel, the first and the last output pixel that show it.
  struct Reach {
    std::vector<int> First, Last;
  };
  static Reach ReachOf(const std::vector<Tap>& taps, int sourceSize);
  static Span OutputOf(const Reach& reach, int first, int last);
  void ScaleRow(const std::uint32_t* source, std::uint32_t* line, Span columns) const;

  int sourceWidth_ = 0;
  int repeat_ = 0;  // a whole-number width: how often each source pixel repeats (else 0)
  std::vector<Tap> columns_, rows_;
  Reach columnReach_, rowReach_;
  // The columns' taps apart, for rows that vectorise.
  std::vector<int> columnIndex_, columnNext_;
  std::vector<std::uint32_t> columnWeight_;
  // Blended columns eight at a time, where the processor has eight-pixel vectors (else none).
  std::vector<ColumnGroup> groups_;
  mutable std::array<std::vector<std::uint32_t>, 2> lines_;  // source rows scaled across
};

}  // namespace trollwick
