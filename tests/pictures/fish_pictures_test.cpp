#include "pictures/fish_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/small_picture.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

constexpr int kUntouched = 8;  // the screen's colour before a picture is drawn

Catalog SmallPictureCatalog() {
  Catalog catalog;
  testing::PutSmallPicture(catalog);
  return catalog;
}

struct Screen {
  int Driver, Mode, Active;
};
constexpr Screen kVga480{kVga, 2, kVga};
constexpr Screen kEga200{kEga, 0, kEga};

struct FishPicturesTest : ::testing::Test {
  void Open(Screen screen) {
    ASSERT_EQ(pc.machine.OpenGraphics(screen.Driver, screen.Mode), kGraphicsOk);
    pc.shell.Screen.DisplayMode = screen.Driver;
    pc.shell.Screen.GraphicsActive = screen.Active;
    Paint(kUntouched);
  }
  void Paint(int colour) {
    for (int y = 0; y <= pc.machine.MaxY(); ++y)
      for (int x = 0; x <= pc.machine.MaxX(); ++x) pc.machine.PutPixel(x, y, colour);
  }
  // Rows of pixels as hex digits, from (x, y), width w and height h.
  std::vector<std::string> Pixels(int x, int y, int w, int h) {
    std::vector<std::string> rows;
    for (int row = y; row < y + h; ++row) {
      std::string line;
      for (int col = x; col < x + w; ++col) line += "0123456789ABCDEF"[pc.machine.GetPixel(col, row)];
      rows.push_back(line);
    }
    return rows;
  }
  static std::vector<std::string> Rows(const GraphicsImage& image) {
    std::vector<std::string> rows;
    for (int row = 0; row < image.Height; ++row) {
      std::string line;
      for (int col = 0; col < image.Width; ++col)
        line += "0123456789ABCDEF"[image.Pixels[std::size_t(row * image.Width + col)]];
      rows.push_back(line);
    }
    return rows;
  }
  FishPictureContext Context() { return {pc.shell, catalog, pictures, slots}; }
  // Slot 1 holds a fish of species 1 drawn with picture 1.
  void PutFish(double length) {
    slots[1].Species = 1;
    slots[1].Picture = 1;
    slots[1].Length = length;
  }

  TestPc pc;
  Catalog catalog = SmallPictureCatalog();
  FishPictures pictures;
  FishSlots slots;
};

TEST_F(FishPicturesTest, APictureIsDrawnAsStoredOrMirroredSkippingItsTransparentColour) {
  struct Case {
    Screen On;
    int X, Step;
    std::vector<std::string> Shown;  // from (10, 20), the row above the picture first
  };
  const Case cases[] = {
      {kVga480, 10, +1, {"888888", "182F88", "845888"}},
      // Mirrored, it extends to the left of x.
      {kVga480, 13, -1, {"888888", "F28188", "854888"}},
      // The 640 x 200 screen draws every pixel twice side by side.
      {kEga200, 10, +1, {"8888888888", "118822FF88", "8844558888"}},
      {kEga200, 17, -1, {"8888888888", "8FF2288118", "8885544888"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X);
    Open(c.On);
    FishPictureContext context = Context();
    DrawPicture(context, 1, c.X, 20, false, c.Step);
    for (std::size_t row = 0; row < c.Shown.size(); ++row)
      EXPECT_EQ(Pixels(10, 20 + int(row), int(c.Shown[row].size()), 1)[0], c.Shown[row]) << row;
  }
}

TEST_F(FishPicturesTest, DoubleSizeDrawsEveryPixelAsATwoByTwoBlock) {
  Open(kVga480);
  FishPictureContext context = Context();
  DrawPictureDouble(context, 1, 10, 20, false, +1);
  EXPECT_EQ(Pixels(10, 20, 8, 5),
            (std::vector<std::string>{"88888888", "118822FF", "118822FF", "88445588", "88445588"}));
  DrawPictureDouble(context, 1, 17, 30, false, -1);  // mirrored, to the left of x
  EXPECT_EQ(Pixels(11, 31, 8, 4), (std::vector<std::string>{"FF228811", "FF228811", "88554488", "88554488"}));
}

TEST_F(FishPicturesTest, SolidModePaintsTheRectangleInTheWaterColourUnlessThatIsTransparent) {
  Open(kVga480);
  pictures.WaterColour = 3;
  FishPictureContext context = Context();
  DrawPicture(context, 1, 10, 20, true, +1);
  EXPECT_EQ(Pixels(9, 20, 6, 4), (std::vector<std::string>{"888888", "833338", "833338", "888888"}));
  DrawPictureDouble(context, 1, 30, 20, true, +1);
  // The line above, one row and one pixel pair more than the picture.
  EXPECT_EQ(Pixels(30, 20, 13, 1)[0], "3333333338888");
  for (int y = 21; y <= 26; ++y) EXPECT_EQ(Pixels(29, y, 14, 1)[0], "8" + std::string(12, '3') + "8") << y;
  EXPECT_EQ(Pixels(30, 27, 12, 1)[0], "888888888888");

  pictures.WaterColour = 13;  // the picture's own transparent colour
  Paint(kUntouched);
  DrawPicture(context, 1, 10, 20, true, +1);
  EXPECT_EQ(Pixels(10, 21, 4, 2), (std::vector<std::string>{"8888", "8888"}));
  DrawPictureDouble(context, 1, 30, 20, true, +1);  // the left pixel of each pair is still drawn
  EXPECT_EQ(Pixels(30, 21, 12, 1)[0], "DD88DD88DD88");
  EXPECT_EQ(Pixels(30, 26, 12, 1)[0], "DD88DD88DD88");
}

TEST_F(FishPicturesTest, TheBoxFillsThePictureRectangleAndOneRowMore) {
  for (Screen screen : {kVga480, kEga200}) {
    Open(screen);
    pictures.WaterColour = 3;
    FishPictureContext context = Context();
    DrawPictureBox(context, 1, 10, 20);
    const std::string filled = screen.Driver == kEga ? "8" + std::string(10, '3') + "8" : "8333338";
    for (int y = 20; y <= 22; ++y) EXPECT_EQ(Pixels(9, y, int(filled.size()), 1)[0], filled) << y;
    EXPECT_EQ(Pixels(9, 23, int(filled.size()), 1)[0], std::string(filled.size(), '8'));
  }
}

// The colours go to the screen as stored; each display shows what its adapter can of
// them (CGA the low two bits, Hercules the low bit), with the transparent colour skipped.
TEST_F(FishPicturesTest, EachDisplayShowsThePictureColoursItsAdapterHas) {
  struct Case {
    Screen On;
    int Background;
    std::vector<std::string> Shown;
  };
  const Case cases[] = {
      {{kCga, 1, kCga}, 3, {"1323", "3013"}},
      {{kHercules, 0, kHercules}, 1, {"1101", "1011"}},
      {kVga480, 8, {"182F", "8458"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.On.Driver);
    Open(c.On);
    Paint(c.Background);
    FishPictureContext context = Context();
    DrawPicture(context, 1, 10, 20, false, +1);
    EXPECT_EQ(Pixels(10, 21, 4, 2), c.Shown);
  }
}

TEST_F(FishPicturesTest, PicturesAreClippedAtTheScreenEdges) {
  Open({kCga, 1, kCga});
  Paint(3);
  FishPictureContext context = Context();
  DrawPicture(context, 1, -2, 198, false, +1);  // the left two columns and the last row are off
  DrawPicture(context, 1, 318, 10, false, +1);  // the right two columns are off
  DrawPictureDouble(context, 1, 316, 196, false, +1);
  EXPECT_EQ(Pixels(0, 199, 2, 1)[0], "23");
  EXPECT_EQ(Pixels(318, 11, 2, 1)[0], "13");
  EXPECT_EQ(Pixels(316, 197, 4, 3), (std::vector<std::string>{"1133", "1133", "3300"}));  // 4 is 0 on CGA
  // Pictures that are not in the directory or not in the buffer draw nothing.
  Paint(3);
  catalog.PictureDir[2] = {4, 2, std::uint16_t(kPictureBufferSize), 13};
  for (int picture : {0, 2, 85}) DrawPicture(context, picture, 10, 10, false, +1);
  EXPECT_EQ(Pixels(10, 11, 4, 2), (std::vector<std::string>{"3333", "3333"}));
}

TEST_F(FishPicturesTest, TheThreeImagesCoverOneRectangleAndLeaveTheWaterPatchOnScreen) {
  Open(kVga480);
  pictures.WaterColour = 3;
  PutFish(5);
  FishPictureContext context = Context();
  MakeFishImages(context, 1, 10, 20);
  ASSERT_TRUE(pictures.LoadedFishPictures.test(1));
  EXPECT_EQ(pictures.FishImageSize[1], pc.machine.ImageSize(10, 20, 14, 22));
  const auto& images = pictures.FishImages[1];
  EXPECT_EQ(Rows(images[kWaterPatch]), (std::vector<std::string>{"33333", "33333", "33333"}));
  EXPECT_EQ(Rows(images[kFishAsStored]), (std::vector<std::string>{"33333", "132F3", "34533"}));
  EXPECT_EQ(Rows(images[kFishMirrored]), (std::vector<std::string>{"33333", "3F231", "33543"}));
  EXPECT_EQ(Pixels(9, 20, 8, 3), (std::vector<std::string>{"83333338", "83333338", "83333338"}));

  PutFishImage(context, 1, 100, 100, kFishMirrored);
  EXPECT_EQ(Pixels(100, 101, 5, 1)[0], "3F231");
  FreeFishImages(pictures);
  EXPECT_EQ(pictures.FishImageSize[1], 0);
  EXPECT_TRUE(pictures.FishImages[1][kFishAsStored].Pixels.empty());
  EXPECT_TRUE(pictures.LoadedFishPictures.test(1));  // the set is left to its owners
}

TEST_F(FishPicturesTest, LargeFishAreDrawnDoubleOnlyOnTheTallDisplays) {
  struct Case {
    Screen On;
    double Length;
    bool Large;
    int ImageWidth, ImageHeight;
  };
  const Case cases[] = {
      {kVga480, 10.5, true, 9, 5},
      {kVga480, 10.4, false, 5, 3},  // not more than the largest common length + 0.4
      {{kHercules, 0, kHercules}, 11, true, 9, 5},
      {kEga200, 11, false, 9, 3},  // wide, but single size
      // A VGA display draws its fish for its 640 x 480 retrieve, even while its hole view
      // is on the 640 x 200 screen: single width, and large fish double.
      {{kVga, 0, kEga}, 11, true, 9, 5},
      {{kVga, 0, kEga}, 10.4, false, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Length);
    Open(c.On);
    pictures = FishPictures{};
    PutFish(c.Length);
    FishPictureContext context = Context();
    EXPECT_EQ(IsLargeFish(context, 1), c.Large);
    MakeFishImages(context, 1, 10, 20);
    EXPECT_EQ(pictures.FishImages[1][kFishAsStored].Width, c.ImageWidth);
    EXPECT_EQ(pictures.FishImages[1][kFishAsStored].Height, c.ImageHeight);
  }
  Open(kVga480);
  PutFish(11);
  FishPictureContext context = Context();
  DrawFishPicture(context, 1, false, 10, 20);
  EXPECT_EQ(Pixels(10, 21, 8, 2), (std::vector<std::string>{"118822FF", "118822FF"}));
}

}  // namespace
}  // namespace trollwick
