#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TROLLWICK_EIGHT_PIXEL_VECTORS 1
#endif

namespace trollwick {

namespace {

// The blend of two ARGB pixels, weight / 256 of the way from a to b (an opaque a exactly at
// weight 0). Without a branch, so that a row of them vectorises.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = ((a & 0x00FF00FF) * keep + (b & 0x00FF00FF) * weight) >> 8 & 0x00FF00FF;
  const std::uint32_t green = ((a & 0x0000FF00) * keep + (b & 0x0000FF00) * weight) >> 8 & 0x0000FF00;
  return 0xFF000000u | redBlue | green;
}

// The processor's widest vectors take eight pixels at a time where it has them.
#if defined(__x86_64__) && defined(__GNUC__)
#define TROLLWICK_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TROLLWICK_WIDEST_VECTORS
#endif

// Most columns show one source pixel unblended; a gather of two would cost them more.
void BlendColumns(const std::uint32_t* source, const int* index, const int* next, const std::uint32_t* weight,
                  std::uint32_t* line, std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) {
    const std::uint32_t pixel = source[index[x]];
    line[x] = weight[x] == 0 ? pixel : Blend(pixel, source[next[x]], weight[x]);
  }
}

TROLLWICK_WIDEST_VECTORS
void BlendRows(std::uint32_t* line, const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
               std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) line[x] = Blend(upper[x], lower[x], weight);
}

#if TROLLWICK_EIGHT_PIXEL_VECTORS
__attribute__((target("avx2"))) __m256i Widened(const std::array<std::uint8_t, 8>& bytes) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes.data())));
}

// Blend as above, eight pixels at a time.
__attribute__((target("avx2"))) __m256i Blend(__m256i a, __m256i b, __m256i weight) {
  const __m256i redBlue = _mm256_set1_epi32(0x00FF00FF), green = _mm256_set1_epi32(0x0000FF00);
  const __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(256), weight);
  auto channels = [&](__m256i mask) __attribute__((target("avx2"))) {
    const __m256i sum = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(a, mask), keep),
                                         _mm256_mullo_epi32(_mm256_and_si256(b, mask), weight));
    return _mm256_and_si256(_mm256_srli_epi32(sum, 8), mask);
  };
  return _mm256_or_si256(_mm256_set1_epi32(int(0xFF000000u)), _mm256_or_si256(channels(redBlue), channels(green)));
}
#endif

}  // namespace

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
    const std::uint32_t used = second == first ? 0u : std::min(weight, 255u);
    taps[std::size_t(i)] = {first, used, used ? second : first};
  }
  return taps;
}

void SharpScaler::Configure(int sourceWidth, int sourceHeight, const PictureFit& fit) {
  sourceWidth_ = sourceWidth;
  columns_ = TapsOf(sourceWidth, fit.ScaleX, fit.Width);
  repeat_ = fit.Width == sourceWidth * fit.ScaleX ? fit.ScaleX : 0;
  columnIndex_.clear();
  columnNext_.clear();
  columnWeight_.clear();
  for (const Tap& tap : columns_) {
    columnIndex_.push_back(tap.Index);
    columnNext_.push_back(tap.Next);
    columnWeight_.push_back(tap.Weight);
  }
  rows_ = TapsOf(sourceHeight, fit.ScaleY, fit.Height);
  columnReach_ = ReachOf(columns_, sourceWidth);
  rowReach_ = ReachOf(rows_, sourceHeight);
  GroupColumns();
  // (room for the whole of the last group)
  for (auto& line : lines_) line.assign((columns_.size() + 7) / 8 * 8, 0);
}

void SharpScaler::GroupColumns() {
  groups_.clear();
#if TROLLWICK_EIGHT_PIXEL_VECTORS
  if (repeat_ != 0 || sourceWidth_ < 8 || !__builtin_cpu_supports("avx2")) return;
  for (std::size_t first = 0; first < columns_.size(); first += 8) {
    auto tap = [&](std::size_t i) { return columns_[std::min(first + i, columns_.size() - 1)]; };
    // (the eight source pixels end within the row)
    const int base = std::min(tap(0).Index, sourceWidth_ - 8);
    ColumnGroup group;
    if (tap(7).Next - base <= 7) {
      group.Base = base;
      for (std::size_t i = 0; i < 8; ++i) {
        group.Index[i] = std::uint8_t(tap(i).Index - base);
        group.Next[i] = std::uint8_t(tap(i).Next - base);
        group.Weight[i] = std::uint8_t(tap(i).Weight);
      }
    }
    groups_.push_back(group);
  }
#endif
}

#if TROLLWICK_EIGHT_PIXEL_VECTORS
__attribute__((target("avx2"))) void SharpScaler::BlendColumnGroups(const std::uint32_t* source, std::uint32_t* line,
                                                                    Span columns) const {
  for (std::size_t g = std::size_t(columns.First) / 8; g <= std::size_t(columns.Last) / 8; ++g) {
    const ColumnGroup& group = groups_[g];
    std::uint32_t* const out = line + g * 8;
    if (group.Base < 0) {
      const std::size_t first = g * 8, count = std::min<std::size_t>(8, columns_.size() - first);
      BlendColumns(source, &columnIndex_[first], &columnNext_[first], &columnWeight_[first], out, count);
      continue;
    }
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + group.Base));
    const __m256i a = _mm256_permutevar8x32_epi32(pixels, Widened(group.Index));
    const __m256i b = _mm256_permutevar8x32_epi32(pixels, Widened(group.Next));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), Blend(a, b, Widened(group.Weight)));
  }
}
#endif

SharpScaler::Reach SharpScaler::ReachOf(const std::vector<Tap>& taps, int sourceSize) {
  // The taps go left to right, so the output that shows a source pixel is one stretch.
  Reach reach;
  std::size_t first = 0, end = 0;
  for (int pixel = 0; pixel < sourceSize; ++pixel) {
    while (first < taps.size() && taps[first].Next < pixel) ++first;
    while (end < taps.size() && taps[end].Index <= pixel) ++end;
    reach.First.push_back(int(first));
    reach.Last.push_back(int(end) - 1);
  }
  return reach;
}

SharpScaler::Span SharpScaler::OutputOf(const Reach& reach, int first, int last) {
  const int size = int(reach.First.size());
  if (last < 0 || first >= size) return {};
  const Span output{reach.First[std::size_t(std::max(first, 0))], reach.Last[std::size_t(std::min(last, size - 1))]};
  return output.Last < output.First ? Span{} : output;
}

SharpScaler::Span SharpScaler::OutputRowsOf(int firstSourceRow, int lastSourceRow) const {
  return OutputOf(rowReach_, firstSourceRow, lastSourceRow);
}

SharpScaler::Span SharpScaler::OutputColumnsOf(int firstSourceColumn, int lastSourceColumn) const {
  return OutputOf(columnReach_, firstSourceColumn, lastSourceColumn);
}

void SharpScaler::ScaleRow(const std::uint32_t* source, std::uint32_t* line, Span columns) const {
  const std::size_t first = std::size_t(columns.First), count = std::size_t(columns.Last) - first + 1;
  if (repeat_ == 1) {
    std::memcpy(line + columns.First, source + columns.First, count * sizeof(std::uint32_t));
    return;
  }
  if (repeat_ > 1) {
    // Enlarged by a whole number and no more: each source pixel repeat_ times.
    int column = columns.First / repeat_, x = columns.First;
    for (int end = std::min((column + 1) * repeat_, columns.Last + 1); x <= columns.Last; ++column) {
      for (const std::uint32_t pixel = source[column]; x < end; ++x) line[x] = pixel;
      end = std::min(end + repeat_, columns.Last + 1);
    }
    return;
  }
#if TROLLWICK_EIGHT_PIXEL_VECTORS
  if (!groups_.empty()) return BlendColumnGroups(source, line, columns);
#endif
  BlendColumns(source, &columnIndex_[first], &columnNext_[first], &columnWeight_[first], line + first, count);
}

void SharpScaler::Scale(const std::uint32_t* source, Span rows, std::uint32_t* out, int outPitch) const {
  Scale(source, rows, {0, OutputWidth() - 1}, out, outPitch);
}

void SharpScaler::Scale(const std::uint32_t* source, Span rows, Span columns, std::uint32_t* out, int outPitch) const {
  const int first = std::max(rows.First, 0), last = std::min(rows.Last, OutputHeight() - 1);
  columns = {std::max(columns.First, 0), std::min(columns.Last, OutputWidth() - 1)};
  if (columns.Last < columns.First) return;
  const std::size_t stretch = std::size_t(columns.Last) - std::size_t(columns.First) + 1;
  // Each source row is scaled across once, into one of two lines (output rows come in
  // order), and output rows are copies or blends of those.
  std::array<int, 2> lineOf{-1, -1};
  auto scaled = [&](int sourceRow) {
    const std::size_t slot = lineOf[0] == sourceRow ? 0 : lineOf[1] == sourceRow ? 1 : lineOf[0] < lineOf[1] ? 0 : 1;
    std::uint32_t* line = lines_[slot].data();
    if (lineOf[slot] != sourceRow) {
      ScaleRow(source + std::size_t(sourceRow) * std::size_t(sourceWidth_), line, columns);
      lineOf[slot] = sourceRow;
    }
    return line + columns.First;
  };
  for (int y = first; y <= last; ++y) {
    const Tap& row = rows_[std::size_t(y)];
    std::uint32_t* line = out + std::size_t(y) * std::size_t(outPitch) + columns.First;
    if (row.Weight == 0) {
      // At the picture's own width a source row needs no scaling across.
      const std::uint32_t* across =
          repeat_ == 1 ? source + std::size_t(row.Index) * std::size_t(sourceWidth_) + std::size_t(columns.First)
                       : scaled(row.Index);
      std::memcpy(line, across, stretch * sizeof(std::uint32_t));
    } else {
      const std::uint32_t* upper = scaled(row.Index);
      BlendRows(line, upper, scaled(row.Next), row.Weight, stretch);
    }
  }
}

void SharpScaler::ScaleChanged(const std::uint32_t* source, const FrameConverter::Rows& changed, int first, int last,
                               std::uint32_t* out, int outPitch) const {
  // Rows that changed in the same columns go together. An output row between two source
  // rows changed where either did: each of their stretches writes it in its own columns.
  first = std::max(first, changed.First);
  last = std::min(last, changed.Last);
  for (int row = first; row <= last; ++row) {
    const FrameConverter::Rows::Columns columns = changed.Changed[std::size_t(row)];
    if (columns.Right < columns.Left) continue;
    const int top = row;
    while (row < last && changed.Changed[std::size_t(row) + 1].Left == columns.Left &&
           changed.Changed[std::size_t(row) + 1].Right == columns.Right)
      ++row;
    Scale(source, OutputRowsOf(top, row), OutputColumnsOf(columns.Left, columns.Right), out, outPitch);
  }
}

}  // namespace trollwick
