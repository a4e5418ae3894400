/*
 * Checks the scaler that enlarges a picture by whole numbers and then fits the result to the
 * output size. Configure has to come first, since it fixes the sizes that ScaleAll uses for its
 * buffer. The tests cover exact repetition, blending at pixel edges and the mapping from source
 * rows to output rows.
 */
#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace trollwick
