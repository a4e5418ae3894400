/*
 * Opens in-memory displays by driver and mode, draws on them and reads the result back as pixels,
 * shown colours, characters or page versions. Drawing goes to the active page and uses the current
 * colour, so a test opens the adapter first, sets those, then draws. Pixels hold colour numbers,
 * which are turned into red, green and blue separately. Each test builds its own adapters, so
 * nothing carries over between tests.
 */
#include "platform/pc/graphics_adapter.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

TEST(GraphicsAdapter, DisplaysHaveTheirSizesAndPages) {
  struct Case {
    int Driver, Mode, Width, Height, Pages;
  };
  for (const Case& c : {Case{kCga, 1, 320, 200, 1}, Case{kEga, 0, 640, 200, 2}, Case{kHercules, 0, 720, 348, 2},
                        Case{kVga, 0, 640, 200, 2}, Case{kVga, 2, 640, 480, 1}}) {
    GraphicsAdapter graphics;
    ASSERT_EQ(graphics.Open(c.Driver, c.Mode), kGraphicsOk);
    EXPECT_EQ(graphics.MaxX(), c.Width - 1);
    EXPECT_EQ(graphics.MaxY(), c.Height - 1);
    EXPECT_EQ(graphics.Geometry().Pages, c.Pages);
  }
  GraphicsAdapter graphics;
  // An unknown mode of a known driver and an unknown driver give the same error code.
  EXPECT_EQ(graphics.Open(kCga, 7), kGraphicsInvalidMode);
  EXPECT_EQ(graphics.Open(4, 0), kGraphicsInvalidMode);
}

TEST(GraphicsAdapter, ImagesPutInCopyAndExclusiveOrMode) {
  GraphicsAdapter graphics;
  graphics.Open(kEga, 0);
  graphics.PutPixel(10, 10, 6);
  graphics.PutPixel(11, 10, 3);
  // Both corners are included, so columns 10 to 11 of one row give two pixels, left to right.
  const GraphicsImage image = graphics.GetImage(10, 10, 11, 10);
  ASSERT_EQ(image.Pixels, (std::vector<std::uint8_t>{6, 3}));
  graphics.PutImage(20, 10, image, PutMode::Copy);
  EXPECT_EQ(graphics.GetPixel(20, 10), 6);
  // Exclusive-or of an image over its own copy clears it: 6 ^ 6 and 3 ^ 3 are both 0.
  graphics.PutImage(20, 10, image, PutMode::Xor);
  EXPECT_EQ(graphics.GetPixel(20, 10), 0);
  EXPECT_EQ(graphics.GetPixel(21, 10), 0);
  // The first pixel lands in the last column, 639; the second would be at 640 and is dropped.
  graphics.PutImage(639, 199, image, PutMode::Copy);  // clipped at the edge, not outside it
  EXPECT_EQ(graphics.GetPixel(639, 199), 6);
}

// An image put at the edges of every display, half off it or wholly, in both modes, is
// what putting it pixel by pixel gives.
TEST(GraphicsAdapter, AnImagePutIsItsPixelsPutOneByOneClippedAtTheEdges) {
  struct Display {
    int Driver, Mode;
  };
  GraphicsImage image{7, 5, {}};
  // 37 is odd, so the 35 values are all different and a shifted row or column shows up. Many
  // exceed 15, so both ways of drawing must also treat large values alike.
  for (int i = 0; i < image.Width * image.Height; ++i) image.Pixels.push_back(std::uint8_t(i * 37 % 256));
  for (const Display display : {Display{kCga, 1}, Display{kEga, 1}, Display{kHercules, 0}, Display{kVga, 2}}) {
    for (const PutMode mode : {PutMode::Copy, PutMode::Xor}) {
      GraphicsAdapter put, oneByOne;
      put.Open(display.Driver, display.Mode);
      oneByOne.Open(display.Driver, display.Mode);
      const int right = put.MaxX(), bottom = put.MaxY();
      // For the 7 x 5 image, the first four places leave a part on the screen, down to a single
      // pixel at the right and left edges; the fifth is wholly inside and the last three wholly
      // outside.
      const std::pair<int, int> places[] = {{-3, -2}, {right - 3, bottom - 2}, {-6, bottom}, {right, -4},
                                            {40, 30}, {right + 1, 10},         {-7, 0},      {10, bottom + 1}};
      for (const auto& [x, y] : places) {
        for (GraphicsAdapter* g : {&put, &oneByOne}) {
          g->SetColor(5);
          g->Line(x - 1, y - 1, x + 8, y + 6);  // something below the image for the exclusive-or
        }
        put.PutImage(x, y, image, mode);
        for (int row = 0; row < image.Height; ++row) {
          for (int col = 0; col < image.Width; ++col) {
            const int source = image.Pixels[std::size_t(row * image.Width + col)];
            const int px = x + col, py = y + row;
            // The reference relies on PutPixel ignoring places off the screen, so what GetPixel
            // returns there does not matter.
            oneByOne.PutPixel(px, py, mode == PutMode::Xor ? oneByOne.GetPixel(px, py) ^ source : source);
          }
        }
        // Compares the whole page, which also catches stray pixels far from the image. The pages
        // are not cleared between places, so a difference would carry on; the test stops at the
        // first.
        ASSERT_EQ(put.Page(0).Pixels, oneByOne.Page(0).Pixels)
            << "driver " << display.Driver << " xor " << (mode == PutMode::Xor) << " at " << x << "," << y;
      }
    }
  }
}

TEST(GraphicsAdapter, PagesAreDrawnApart) {
  GraphicsAdapter graphics;
  graphics.Open(kHercules, 0);
  graphics.SetActivePage(1);
  graphics.PutPixel(1, 1, 1);
  // Pixels are stored row by row, one entry each, and a row is 720 wide: (1, 1) is at 1 * 720 + 1
  // = 721.
  EXPECT_EQ(graphics.Page(0).Pixels[721], 0);
  EXPECT_EQ(graphics.Page(1).Pixels[721], 1);
  graphics.SetVisualPage(1);
  EXPECT_EQ(graphics.VisualPage(), 1);
}

TEST(GraphicsAdapter, TheBackgroundColourRecoloursEveryBackgroundPixel) {
  GraphicsAdapter graphics;
  graphics.Open(kCga, 1);
  EXPECT_EQ(graphics.ShownColour(0).B, 0);
  // Changes what colour 0 looks like without any drawing call.
  graphics.SetBkColor(1);
  EXPECT_EQ(graphics.ShownColour(0).B, 0xAA);
  // The second fixed CGA palette: light cyan, light magenta, white.
  EXPECT_EQ(graphics.ShownColour(1).G, 0xFF);
  EXPECT_EQ(graphics.ShownColour(2).G, 0x55);
  EXPECT_EQ(graphics.ShownColour(3).R, 0xFF);
}

TEST(GraphicsAdapter, TextIsDrawnWithoutItsBackgroundAndReadsBack) {
  GraphicsAdapter graphics;
  graphics.Open(kVga, 2);
  graphics.SetColor(2);
  // The bottom right corner of the 8 x 8 cell at (100, 50), which the letter O leaves clear.
  graphics.PutPixel(107, 57, 4);
  graphics.OutTextXY(100, 50, "O");
  EXPECT_EQ(graphics.GetPixel(107, 57), 4);  // untouched behind the glyph
  graphics.SetColor(9);
  graphics.OutTextXY(200, 50, "Q");
  EXPECT_EQ(graphics.ReadCharacter(0, 200, 50), std::optional<std::uint8_t>('Q'));
  EXPECT_EQ(graphics.ReadCharacter(0, 300, 50), std::optional<std::uint8_t>(' '));
  // The pixel of colour 4 is still in this cell beside the O, so the cell matches no character,
  // whereas an empty cell reads as a space.
  EXPECT_FALSE(graphics.ReadCharacter(0, 100, 50));
}

// A frontend converts a page again when its version moves; drawing what is already there
// must not move it.
TEST(GraphicsAdapter, OnlyAChangedPixelChangesThePageVersion) {
  struct Case {
    const char* Name;
    // A plain function pointer, so the lambdas below cannot capture; they work on the adapter and
    // image handed to them.
    void (*Act)(GraphicsAdapter&, const GraphicsImage&);
    bool Changes;
  };
  const Case cases[] = {
      {"the same image again", [](GraphicsAdapter& g, const GraphicsImage& i) { g.PutImage(10, 10, i, PutMode::Copy); },
       false},
      {"the same pixel again", [](GraphicsAdapter& g, const GraphicsImage&) { g.PutPixel(11, 10, 3); }, false},
      {"an exclusive-or of nothing",
       [](GraphicsAdapter& g, const GraphicsImage&) {
         // Exclusive-or with 0 leaves each pixel as it was, so the version must stay.
         g.PutImage(10, 10, GraphicsImage{2, 1, {0, 0}}, PutMode::Xor);
       },
       false},
      {"a clear of a blank page", [](GraphicsAdapter& g, const GraphicsImage&) { g.SetActivePage(1), g.ClearDevice(); },
       false},
      {"a line over itself", [](GraphicsAdapter& g, const GraphicsImage&) { g.SetColor(6), g.Line(10, 10, 10, 10); },
       false},
      {"a new pixel", [](GraphicsAdapter& g, const GraphicsImage&) { g.PutPixel(12, 10, 3); }, true},
      {"the image moved", [](GraphicsAdapter& g, const GraphicsImage& i) { g.PutImage(11, 10, i, PutMode::Copy); },
       true},
      {"text", [](GraphicsAdapter& g, const GraphicsImage&) { g.OutTextXY(100, 100, "A"); }, true},
      {"a clear", [](GraphicsAdapter& g, const GraphicsImage&) { g.ClearDevice(); }, true},
  };
  for (const Case& c : cases) {
    // A fresh adapter for each case, with 6 and 3 at (10, 10) and (11, 10), so that a clear or a
    // page switch does not affect the next one.
    GraphicsAdapter graphics;
    graphics.Open(kEga, 0);
    graphics.PutPixel(10, 10, 6);
    graphics.PutPixel(11, 10, 3);
    const GraphicsImage image = graphics.GetImage(10, 10, 11, 10);
    // Adds up both pages, because one case draws on page 1.
    auto versions = [&] { return graphics.Page(0).Version + graphics.Page(1).Version; };
    const std::uint64_t before = versions();
    c.Act(graphics, image);
    // Asks whether the version moved, not by how much; one call may move it by more than one.
    EXPECT_EQ(versions() != before, c.Changes) << c.Name;
  }
}

}  // namespace
}  // namespace trollwick
