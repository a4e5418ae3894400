#include "platform/sdl/picture_fit.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

TEST(FitPicture, ShowsEveryModeAt4To3CentredAndEnlargedByWholeNumbersAtLeastToSize) {
  const struct {
    int PictureWidth, PictureHeight, OutputWidth, OutputHeight;
    PictureFit Expected;
  } cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480, 1, 1}},         // square pixels, nothing to scale
      {640, 200, 1280, 960, {0, 0, 1280, 960, 2, 5}},       // EGA lines are 2.4 times as tall
      {320, 200, 1920, 1080, {240, 0, 1440, 1080, 5, 6}},   // CGA on a wide screen
      {720, 348, 800, 700, {0, 50, 800, 600, 2, 2}},        // Hercules in a tall window
      {640, 200, 3840, 2160, {480, 0, 2880, 2160, 5, 11}},  // HiDPI: pixels, not points
      {640, 200, 320, 240, {0, 0, 320, 240, 1, 2}},         // smaller than the picture
      {640, 200, 0, 0, {0, 0, 0, 0, 1, 1}},                 // a window with no room
  };
  for (const auto& test : cases) {
    const PictureFit fit = FitPicture(test.PictureWidth, test.PictureHeight, test.OutputWidth, test.OutputHeight);
    const std::string name = std::to_string(test.PictureWidth) + "x" + std::to_string(test.PictureHeight) + " in " +
                             std::to_string(test.OutputWidth) + "x" + std::to_string(test.OutputHeight);
    EXPECT_EQ(fit.X, test.Expected.X) << name;
    EXPECT_EQ(fit.Y, test.Expected.Y) << name;
    EXPECT_EQ(fit.Width, test.Expected.Width) << name;
    EXPECT_EQ(fit.Height, test.Expected.Height) << name;
    EXPECT_EQ(fit.ScaleX, test.Expected.ScaleX) << name;
    EXPECT_EQ(fit.ScaleY, test.Expected.ScaleY) << name;
  }
}

}  // namespace
}  // namespace trollwick
