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

TEST(FitPicture, WholeMultiplesStretchAndThePicturesOwnShapeWhenThePlayerChoosesThem) {
  const struct {
    const char* Name;
    int PictureWidth, PictureHeight, OutputWidth, OutputHeight;
    FitRule Rule;
    PictureFit Expected;
  } cases[] = {
      // 640x200 at 4:3 needs rows 2.4 times as tall: 2 columns, 5 rows a pixel (1280x1000).
      {"integer", 640, 200, 1920, 1080, {Scaling::Integer, true}, {320, 40, 1280, 1000, 2, 5}},
      {"integer, no 4:3", 640, 200, 1920, 1080, {Scaling::Integer, false}, {0, 240, 1920, 600, 3, 3}},
      {"integer, square", 640, 480, 1920, 1080, {Scaling::Integer, true}, {320, 60, 1280, 960, 2, 2}},
      // Too small for one whole multiple: shown sharp instead.
      {"integer, too small", 640, 200, 320, 240, {Scaling::Integer, true}, {0, 0, 320, 240, 1, 2}},
      {"stretch", 640, 200, 1920, 1080, {Scaling::Stretch, true}, {0, 0, 1920, 1080, 3, 6}},
      {"sharp, no 4:3", 640, 200, 1280, 960, {Scaling::Sharp, false}, {0, 280, 1280, 400, 2, 2}},
  };
  for (const auto& test : cases) {
    const PictureFit fit =
        FitPicture(test.PictureWidth, test.PictureHeight, test.OutputWidth, test.OutputHeight, test.Rule);
    EXPECT_EQ(fit.X, test.Expected.X) << test.Name;
    EXPECT_EQ(fit.Y, test.Expected.Y) << test.Name;
    EXPECT_EQ(fit.Width, test.Expected.Width) << test.Name;
    EXPECT_EQ(fit.Height, test.Expected.Height) << test.Name;
    EXPECT_EQ(fit.ScaleX, test.Expected.ScaleX) << test.Name;
    EXPECT_EQ(fit.ScaleY, test.Expected.ScaleY) << test.Name;
  }
}

}  // namespace
}  // namespace trollwick
