/*
 * Resamples a picture of 32-bit pixels through two tables that say, for each output column and
 * row, which source pixel to take and how much of the next to mix in. Configure builds the tables
 * and has to run first; until then the output is empty and Scale writes nothing. OutputRowsOf
 * finds the output rows touched by a change, and Scale fills such a span, blending across columns
 * and then between rows.
 */
#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trollwick {

namespace {

// The blend of two ARGB pixels, weight / 256 of the way from a to b.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t keep = 256 - weight;
  // Red and blue share one multiplication. The weights add up to 256, so a channel reaches at most
  // 255 * 256 = 65280 and cannot spill into its neighbour before the shift.
  const std::uint32_t redBlue = ((a & 0x00FF00FF) * keep + (b & 0x00FF00FF) * weight) >> 8 & 0x00FF00FF;
  const std::uint32_t green = ((a & 0x0000FF00) * keep + (b & 0x0000FF00) * weight) >> 8 & 0x0000FF00;
  return 0xFF000000u | redBlue | green;
}

}  // namespace

// Only output pixels that straddle two source pixels get a weight. With 320 pixels, scale 3 and
// output 1000, the enlarged width is 960: pixel 3 has its centre at 2.86, between enlarged pixels
// 2 and 3, so it takes source pixel 0 with 220 / 256 of pixel 1. Pixel 1, at 0.94, lies wholly
// inside source pixel 0.
std::vector<SharpScaler::Tap> SharpScaler::TapsOf(int sourceSize, int scale, int outputSize) {
  std::vector<Tap> taps(std::size_t(std::max(outputSize, 0)));
  const double enlarged = double(sourceSize) * scale;
  for (int i = 0; i < outputSize; ++i) {
    // The centre of output pixel i on the enlarged picture, between two enlarged pixels.
    const double centre = std::max(0.0, (i + 0.5) * enlarged / outputSize - 0.5);
    const int left = int(centre);
    const int first = std::min(left / scale, sourceSize - 1);
    const int second = std::min((left + 1) / scale, sourceSize - 1);
    const auto weight = std::uint32_t(std::lround((centre - left) * 256));
    // A nonzero weight implies that Index + 1 exists, since second is clamped to the last pixel;
    // ScaleRow and Scale rely on this when they read the next column or row.
    taps[std::size_t(i)] = {first, second == first ? 0u : std::min(weight, 255u)};
  }
  return taps;
}

void SharpScaler::Configure(int sourceWidth, int sourceHeight, const PictureFit& fit) {
  sourceWidth_ = sourceWidth;
  columns_ = TapsOf(sourceWidth, fit.ScaleX, fit.Width);
  sharpColumns_ = std::all_of(columns_.begin(), columns_.end(), [](const Tap& tap) { return tap.Weight == 0; });
  rows_ = TapsOf(sourceHeight, fit.ScaleY, fit.Height);
}

SharpScaler::Span SharpScaler::OutputRowsOf(int firstSourceRow, int lastSourceRow) const {
  Span span;
  for (int i = 0; i < OutputHeight(); ++i) {
    const Tap& tap = rows_[std::size_t(i)];
    const int lastUsed = tap.Index + (tap.Weight ? 1 : 0);
    if (lastUsed < firstSourceRow || tap.Index > lastSourceRow) continue;
    // The span starts out empty, with Last below First, so this holds just for the first match. If
    // no output row shows the source rows, it stays empty.
    if (span.Last < span.First) span.First = i;
    span.Last = i;
  }
  return span;
}

void SharpScaler::ScaleRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                           std::uint32_t* line) const {
  if (weight == 0 && sharpColumns_) {
    for (std::size_t x = 0; x < columns_.size(); ++x) line[x] = upper[columns_[x].Index];
    return;
  }
  for (std::size_t x = 0; x < columns_.size(); ++x) {
    const Tap& column = columns_[x];
    const int next = column.Index + (column.Weight ? 1 : 0);
    const std::uint32_t top = Blend(upper[column.Index], upper[next], column.Weight);
    if (weight == 0) {
      line[x] = top;
      continue;
    }
    line[x] = Blend(top, Blend(lower[column.Index], lower[next], column.Weight), weight);
  }
}

void SharpScaler::Scale(const std::uint32_t* source, Span span, std::uint32_t* out, int outPitch) const {
  const int first = std::max(span.First, 0), last = std::min(span.Last, OutputHeight() - 1);
  for (int y = first; y <= last; ++y) {
    const Tap& row = rows_[std::size_t(y)];
    std::uint32_t* line = out + std::size_t(y) * std::size_t(outPitch);
    // Most output rows repeat the one above: the same source row, unblended.
    if (y > first && row.Weight == 0 && rows_[std::size_t(y - 1)].Weight == 0 &&
        rows_[std::size_t(y - 1)].Index == row.Index) {
      // The copy needs y > first: the row above the span was not written by this call, and in a
      // scratch buffer it may hold old pixels.
      std::memcpy(line, line - outPitch, columns_.size() * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* upper = source + std::size_t(row.Index) * std::size_t(sourceWidth_);
    ScaleRow(upper, row.Weight ? upper + sourceWidth_ : upper, row.Weight, line);
  }
}

}  // namespace trollwick
