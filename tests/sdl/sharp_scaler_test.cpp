#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace trollwick {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

std::vector<std::uint32_t> ScaleAll(const SharpScaler& scaler, const std::vector<std::uint32_t>& source) {
  std::vector<std::uint32_t> out(std::size_t(scaler.OutputWidth() * scaler.OutputHeight()));
  // The row range includes both ends, hence the - 1; the last argument is the distance between
  // output rows, here the width because the buffer is tightly packed.
  scaler.Scale(source.data(), {0, scaler.OutputHeight() - 1}, out.data(), scaler.OutputWidth());
  return out;
}

TEST(SharpScaler, AWholeNumberScaleRepeatsEveryPixelExactly) {
  const std::vector<std::uint32_t> source{kBlack, kWhite, 0xFF123456, kWhite, kBlack, 0xFFAA5500};  // 3 x 2
  SharpScaler scaler;
  scaler.Configure(3, 2, {0, 0, 9, 8, 3, 4});
  const auto out = ScaleAll(scaler, source);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(out[std::size_t(y * 9 + x)], source[std::size_t(y / 4 * 3 + x / 3)]) << x << "," << y;
}

TEST(SharpScaler, ScalingDownTheEnlargementBlendsOnlyAtTheEdgesOfPixels) {
  // Three pixels enlarged 3 times (9 wide) shown 7 wide: one blended column at each edge.
  const std::vector<std::uint32_t> source{kBlack, kWhite, kBlack};
  SharpScaler scaler;
  scaler.Configure(3, 1, {0, 0, 7, 1, 3, 1});
  const auto out = ScaleAll(scaler, source);
  // Each output column covers 9 / 7, about 1.29, enlarged columns. Column 2 spans 2.57 to 3.86 and
  // so crosses the edge at 3; column 4 crosses the one at 6.
  const std::uint32_t expected[] = {kBlack, kBlack, 0, kWhite, 0, kBlack, kBlack};  // 0: a grey
  for (int x = 0; x < 7; ++x) {
    const std::uint32_t pixel = out[std::size_t(x)];
    if (expected[x] != 0) {
      EXPECT_EQ(pixel, expected[x]) << x;
      continue;
    }
    EXPECT_NE(pixel, kBlack) << x;
    EXPECT_NE(pixel, kWhite) << x;
    EXPECT_EQ(pixel & 0xFF, (pixel >> 8) & 0xFF) << x;
  }
}

TEST(SharpScaler, ASourceRowReachesTheOutputRowsThatShowIt) {
  // 200 lines shown 480 high from an enlargement by 3: every output row shows one or two.
  SharpScaler scaler;
  scaler.Configure(1, 200, {0, 0, 1, 480, 1, 3});
  std::vector<std::uint32_t> source(200, kBlack);
  source[100] = kWhite;
  const auto rows = scaler.OutputRowsOf(100, 100);
  const auto out = ScaleAll(scaler, source);
  // The comparison works both ways: a row outside the reported range must stay black, and a row
  // inside it must not.
  for (int y = 0; y < 480; ++y)
    EXPECT_EQ(out[std::size_t(y)] != kBlack, y >= rows.First && y <= rows.Last) << "row " << y;
  // Source row 100 begins at 100 * 480 / 200 = 240.
  EXPECT_EQ(rows.First, 240);
  EXPECT_LE(rows.Last - rows.First, 3);
}

// The picture as the scaler first drew it, pixel by pixel: each output pixel's centre on
// the whole-number enlargement, between two enlarged pixels, blended in steps of 1/256.
std::vector<std::uint32_t> ScaledPixelByPixel(const std::vector<std::uint32_t>& source, int width, int height,
                                              const PictureFit& fit) {
  struct Tap {
    int First, Second;
    std::uint32_t Weight;
  };
  auto tapsOf = [](int size, int scale, int output) {
    std::vector<Tap> taps;
    for (int i = 0; i < output; ++i) {
      const double centre = std::max(0.0, (i + 0.5) * double(size) * scale / output - 0.5);
      const int left = int(centre);
      const int first = std::min(left / scale, size - 1), second = std::min((left + 1) / scale, size - 1);
      const auto weight = std::uint32_t(std::lround((centre - left) * 256));
      taps.push_back({first, second, second == first ? 0u : std::min(weight, 255u)});
    }
    return taps;
  };
  auto blend = [](std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    if (weight == 0 || a == b) return a;
    const std::uint32_t keep = 256 - weight;
    return 0xFF000000u | (((a & 0x00FF00FF) * keep + (b & 0x00FF00FF) * weight) >> 8 & 0x00FF00FF) |
           (((a & 0x0000FF00) * keep + (b & 0x0000FF00) * weight) >> 8 & 0x0000FF00);
  };
  const auto columns = tapsOf(width, fit.ScaleX, fit.Width), rows = tapsOf(height, fit.ScaleY, fit.Height);
  std::vector<std::uint32_t> out;
  for (const Tap& row : rows) {
    for (const Tap& column : columns) {
      auto at = [&](int y) {
        return blend(source[std::size_t(y * width + column.First)], source[std::size_t(y * width + column.Second)],
                     column.Weight);
      };
      out.push_back(blend(at(row.First), at(row.Second), row.Weight));
    }
  }
  return out;
}

// Every display's picture in windows of many sizes, full screen at 1920x1080 among them: the
// same pixels as pixel by pixel, whole or a changed part at a time.
TEST(SharpScaler, ScalesEveryPictureToEveryWindowAsPixelByPixelDid) {
  struct Picture {
    int Width, Height;
  };
  struct Window {
    int Width, Height;
  };
  std::uint32_t seed = 1;
  for (const Picture picture : {Picture{640, 480}, Picture{640, 350}, Picture{720, 348}, Picture{320, 200}}) {
    std::vector<std::uint32_t> source;
    for (int i = 0; i < picture.Width * picture.Height; ++i) {
      seed = seed * 1664525u + 1013904223u;
      source.push_back(0xFF000000u | (seed >> 8));
    }
    for (const Window window : {Window{640, 480}, Window{1280, 960}, Window{1920, 1080}, Window{800, 600},
                                Window{1366, 768}, Window{700, 525}, Window{333, 251}}) {
      const PictureFit fit = FitPicture(picture.Width, picture.Height, window.Width, window.Height);
      SharpScaler scaler;
      scaler.Configure(picture.Width, picture.Height, fit);
      const auto expected = ScaledPixelByPixel(source, picture.Width, picture.Height, fit);
      ASSERT_EQ(ScaleAll(scaler, source), expected)
          << picture.Width << "x" << picture.Height << " in " << window.Width << "x" << window.Height;
      // A part: only the output that shows a block of source pixels is written, and as a whole.
      const auto rows = scaler.OutputRowsOf(100, 130), columns = scaler.OutputColumnsOf(200, 260);
      std::vector<std::uint32_t> part(expected.size(), 0);
      scaler.Scale(source.data(), rows, columns, part.data(), scaler.OutputWidth());
      for (int y = 0; y < scaler.OutputHeight(); ++y) {
        for (int x = 0; x < scaler.OutputWidth(); ++x) {
          const bool inside = y >= rows.First && y <= rows.Last && x >= columns.First && x <= columns.Last;
          const std::size_t at = std::size_t(y * scaler.OutputWidth() + x);
          ASSERT_EQ(part[at], inside ? expected[at] : 0u) << x << "," << y << " in " << window.Width;
        }
      }
    }
  }
}

// What changed is written over the picture shown before, row by row in the columns that
// changed: a fish's ragged outline, rows apart, a row changed in one pixel, and the edges.
TEST(SharpScaler, WritingOnlyWhatChangedGivesThePictureScaledAnew) {
  constexpr int kWidth = 640, kHeight = 480;
  std::vector<std::uint32_t> before(kWidth * kHeight);
  std::uint32_t seed = 7;
  for (auto& pixel : before) pixel = 0xFF000000u | (seed = seed * 1664525u + 1013904223u) >> 8;
  struct Change {
    int Row, Left, Right;
  };
  const Change changes[] = {{0, 0, 9},       {1, 3, 30},      {2, 3, 30},    {3, 10, 12},     {100, 200, 240},
                            {101, 190, 250}, {103, 220, 221}, {200, 77, 77}, {479, 600, 639}, {478, 0, 639}};
  std::vector<std::uint32_t> after = before;
  FrameConverter::Rows changed;
  for (const Change& change : changes) {
    for (int x = change.Left; x <= change.Right; ++x) after[std::size_t(change.Row) * kWidth + std::size_t(x)] ^= 0x00FFFFFFu;
    changed.Add(change.Row, change.Row, change.Left, change.Right);
  }
  for (const auto& [width, height] :
       {std::pair{640, 480}, std::pair{1280, 960}, std::pair{1920, 1080}, std::pair{700, 525}, std::pair{333, 251}}) {
    SharpScaler scaler;
    scaler.Configure(kWidth, kHeight, FitPicture(kWidth, kHeight, width, height));
    std::vector<std::uint32_t> shown = ScaleAll(scaler, before);
    scaler.ScaleChanged(after.data(), changed, 0, kHeight - 1, shown.data(), scaler.OutputWidth());
    EXPECT_EQ(shown, ScaleAll(scaler, after)) << width << "x" << height;
  }
}

}  // namespace
}  // namespace trollwick
