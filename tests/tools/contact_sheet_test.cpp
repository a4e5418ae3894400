#include "contact_sheet.h"

#include <gtest/gtest.h>

namespace trollwick::tools {
namespace {

bool Same(Rgb a, Rgb b) { return a.R == b.R && a.G == b.G && a.B == b.B; }

// Picture 1 is the first swatch: under the heading and its own label, at the left.
TEST(ContactSheet, ShowsPicturePixelsLeftNibbleFirstAndLeavesOutTheirOwnTransparentColour) {
  CompiledData data;
  data.Catalog.PictureBuffer = {0x1D, 0x2F, 0xD4, 0x5D};  // rows: 1 13 2 15 / 13 4 5 13
  data.Catalog.PictureDir[1] = {4, 2, 1, 1};              // colour 1 is this picture's transparent colour
  const RgbImage image = ContactSheetImage(data);
  ASSERT_EQ(image.Width, kSheetWidth);
  const int left = kSheetGap;
  const int top = kSheetGap + kSheetLabelHeight + kSheetGap / 2 + kSheetLabelHeight;
  auto at = [&](int x, int y) {  // a pixel of the picture, at the last screen pixel of its block
    return image.Pixels.at(std::size_t((top + y * kSheetScale + 3) * image.Width + left + x * kSheetScale + 3));
  };
  const auto& pc = PcColours();
  EXPECT_TRUE(Same(at(0, 0), kSheetChecker[0]));  // colour 1, left out
  EXPECT_TRUE(Same(at(1, 0), pc[13]));            // 13 is an ordinary colour here
  EXPECT_TRUE(Same(at(2, 0), pc[2]));
  EXPECT_TRUE(Same(at(3, 0), pc[15]));
  EXPECT_TRUE(Same(at(0, 1), pc[13]));
  EXPECT_TRUE(Same(at(1, 1), pc[4]));
  EXPECT_TRUE(Same(at(2, 1), pc[5]));
  EXPECT_TRUE(Same(at(3, 1), pc[13]));
}

}  // namespace
}  // namespace trollwick::tools
