#include "platform/pc/frame_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/pc/font8x8.h"

namespace trollwick {
namespace {

// Packs the colour as opaque ARGB, with alpha 0xFF in the top byte and blue in the lowest, so that
// it can be compared directly with a converted pixel.
std::uint32_t ArgbOf(int pcColour) {
  const Rgb c = PcColours()[std::size_t(pcColour)];
  return 0xFF000000u | std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

std::uint32_t PixelAt(const FrameConverter& frame, int x, int y) {
  // Rows follow each other without padding: at width 640 the pixel (8, 7) is element 7 * 640 + 8 =
  // 4488.
  return frame.Pixels()[std::size_t(y * frame.Width() + x)];
}

// Whether the cell shows glyph c in the colours fg on bg.
bool CellShows(const FrameConverter& frame, int col, int row, std::uint8_t c, int fg, int bg) {
  const Glyph& glyph = Font8x8()[c];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // The top bit of a glyph row is its leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01.
      const bool set = glyph[std::size_t(y)] & (0x80 >> x);
      // Cells count from 1 and pixels from 0, so column 3, row 10 starts at pixel (16, 72).
      if (PixelAt(frame, (col - 1) * 8 + x, (row - 1) * 8 + y) != ArgbOf(set ? fg : bg)) return false;
    }
  return true;
}

class TextFrame : public ::testing::Test {
 protected:
  // The last cell is used by no test here, so a cursor left there cannot disturb a compared cell.
  TextFrame() { devices.Text.GotoXY(80, 25); }
  static constexpr FrameConverter::Phases kNoCursor{true, false};
  PcDevices devices;
  FrameConverter frame;
};

TEST_F(TextFrame, DrawsCellsInTheFontAndReportsOnlyTheRowsThatChanged) {
  devices.Text.SetCell(3, 10, {'A', 0x1E});  // yellow on blue
  // The first update has no earlier picture to compare with and reports all 200 rows, though one
  // cell was set.
  auto rows = frame.Update(devices, kNoCursor);
  EXPECT_EQ(frame.Width(), 640);
  EXPECT_EQ(frame.Height(), 200);
  EXPECT_EQ(rows.First, 0);
  EXPECT_EQ(rows.Last, 199);
  EXPECT_TRUE(CellShows(frame, 3, 10, 'A', 14, 1));

  EXPECT_TRUE(frame.Update(devices, kNoCursor).Empty());
  devices.Text.SetCell(5, 12, {'z', 0x07});
  rows = frame.Update(devices, kNoCursor);
  // Text row 12 covers the picture rows (12 - 1) * 8 = 88 to 95.
  EXPECT_EQ(rows.First, 88);
  EXPECT_EQ(rows.Last, 95);
  EXPECT_TRUE(CellShows(frame, 5, 12, 'z', 7, 0));
}

TEST_F(TextFrame, BlinkingTextAndTheCursorFollowTheirPhases) {
  devices.Text.SetCell(1, 1, {'B', 0x8F});  // blinking bright white
  devices.Text.GotoXY(2, 1);
  frame.Update(devices, {true, true});
  EXPECT_TRUE(CellShows(frame, 1, 1, 'B', 15, 0));
  EXPECT_EQ(PixelAt(frame, 8, 7), ArgbOf(7));  // the cursor underlines its cell
  EXPECT_TRUE(frame.Blinks());

  // With both phases off, the letter and the cursor vanish together; both lie in text row 1, so
  // only rows 0 to 7 change.
  const auto rows = frame.Update(devices, {false, false});
  EXPECT_EQ(rows.First, 0);
  EXPECT_EQ(rows.Last, 7);
  EXPECT_TRUE(CellShows(frame, 1, 1, ' ', 15, 0));
  EXPECT_EQ(PixelAt(frame, 8, 7), ArgbOf(0));
}

TEST_F(TextFrame, FortyColumnsAndMonochromeHaveTheirOwnPictures) {
  devices.Text.SetMode(kTextMode40);
  devices.Text.SetCell(40, 1, {'X', 0x4A});
  frame.Update(devices, kNoCursor);
  EXPECT_EQ(frame.Width(), 320);
  EXPECT_TRUE(CellShows(frame, 40, 1, 'X', 10, 4));

  devices.Text.SetMode(kTextModeMono);
  devices.Text.SetCell(1, 1, {'M', 0x4A});  // a colour on the mono screen: bright on black
  frame.Update(devices, kNoCursor);
  EXPECT_EQ(frame.Width(), 640);
  EXPECT_TRUE(CellShows(frame, 1, 1, 'M', 15, 0));
}

TEST(GraphicsFrame, ShowsTheVisualPageThroughThePalette) {
  PcDevices devices;
  FrameConverter frame;
  ASSERT_EQ(devices.Graphics.Open(kEga, 0), kGraphicsOk);
  devices.Graphics.SetActivePage(1);
  devices.Graphics.PutPixel(10, 20, 12);
  frame.Update(devices, {});
  EXPECT_EQ(frame.Width(), 640);
  EXPECT_EQ(frame.Height(), 200);
  EXPECT_EQ(PixelAt(frame, 10, 20), ArgbOf(0));  // drawn on the hidden page

  devices.Graphics.SetVisualPage(1);  // only the rows in which the pages differ change
  auto rows = frame.Update(devices, {});
  EXPECT_EQ(rows.First, 20);
  EXPECT_EQ(rows.Last, 20);
  EXPECT_EQ(PixelAt(frame, 10, 20), ArgbOf(12));

  // Each band of rows brings the columns that changed in it, and only those are converted;
  // a rectangle leaves out columns far from a row's neighbours'.
  devices.Graphics.PutPixel(11, 30, 9);
  devices.Graphics.PutPixel(11, 33, 9);
  devices.Graphics.PutPixel(300, 34, 9);
  devices.Graphics.PutPixel(302, 34, 9);
  devices.Graphics.PutPixel(12, 35, 9);
  devices.Graphics.PutPixel(100, 35, 9);
  devices.Graphics.PutPixel(14, 36, 9);
  rows = frame.Update(devices, {});
  std::vector<std::array<int, 4>> bands, rectangles;
  rows.ForEachBand([&](int first, int last, int left, int right) { bands.push_back({first, last, left, right}); });
  EXPECT_EQ(bands, (std::vector<std::array<int, 4>>{{30, 30, 11, 11}, {33, 36, 11, 302}}));
  rows.ForEachRectangle([&](int first, int last, int left, int right) {
    rectangles.push_back({first, last, left, right});
  });
  EXPECT_EQ(rectangles, (std::vector<std::array<int, 4>>{
                            {30, 30, 11, 11}, {33, 33, 11, 11}, {34, 34, 300, 302}, {35, 36, 12, 100}}));
  EXPECT_EQ(PixelAt(frame, 302, 34), ArgbOf(9));
  EXPECT_EQ(PixelAt(frame, 301, 34), ArgbOf(0));
  EXPECT_TRUE(frame.Update(devices, {}).Empty());

  devices.Graphics.SetBkColor(1);  // recolours every background pixel at once
  rows = frame.Update(devices, {});
  EXPECT_EQ(rows.Last - rows.First, 199);
  EXPECT_EQ(PixelAt(frame, 0, 0), ArgbOf(1));
}

// Whatever is drawn, on either page, the picture kept up to date a step at a time is the
// visual page converted whole, and the rectangles reported hold every pixel that changed.
TEST(GraphicsFrame, KeptUpToDateItIsTheWholePageConverted) {
  for (const int driver : {kEga, kVga}) {
    PcDevices devices;
    FrameConverter frame;
    ASSERT_EQ(devices.Graphics.Open(driver, driver == kEga ? 1 : 2), kGraphicsOk);
    GraphicsAdapter& graphics = devices.Graphics;
    const int width = graphics.MaxX() + 1, height = graphics.MaxY() + 1;
    const GraphicsImage fish{24, 9, std::vector<std::uint8_t>(24 * 9, 5)};
    unsigned state = 7;
    auto next = [&](unsigned below) { return (state = state * 1103515245u + 12345u) / 65536u % below; };
    frame.Update(devices, {});
    for (int step = 0; step < 400; ++step) {
      const std::vector<std::uint32_t> before = frame.Pixels();
      for (int draw = int(next(4)); draw >= 0; --draw) {
        const int x = int(next(unsigned(width) + 40)) - 20, y = int(next(unsigned(height) + 20)) - 10;
        switch (next(8)) {
          case 0: graphics.PutPixel(x, y, int(next(16))); break;
          case 1: graphics.Line(x, y, x + int(next(50)), y); break;
          case 2: graphics.PutImage(x, y, fish, PutMode::Xor); break;
          case 3: graphics.SetActivePage(int(next(2))); break;
          case 4: graphics.SetVisualPage(int(next(2))); break;
          case 5:
            if (next(20) == 0) graphics.ClearDevice();
            break;
          default: graphics.PutImage(x, y, fish, PutMode::Copy); break;
        }
      }
      const FrameConverter::Rows rows = frame.Update(devices, {});
      FrameConverter whole;
      whole.Update(devices, {});
      ASSERT_EQ(frame.Pixels(), whole.Pixels()) << "display " << driver << ", step " << step;
      std::vector<bool> reported(before.size());
      rows.ForEachRectangle([&](int first, int last, int left, int right) {
        for (int y = first; y <= last; ++y)
          for (int x = left; x <= right; ++x) reported[std::size_t(y * width + x)] = true;
      });
      for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_TRUE(frame.Pixels()[i] == before[i] || reported[i])
            << "display " << driver << ", step " << step << ": pixel " << i << " changed unreported";
    }
  }
}

TEST(GraphicsFrame, CgaAndHerculesHaveTheirFixedColours) {
  PcDevices devices;
  FrameConverter frame;
  ASSERT_EQ(devices.Graphics.Open(kCga, 1), kGraphicsOk);
  for (int index = 0; index < 4; ++index) devices.Graphics.PutPixel(index, 0, index);
  frame.Update(devices, {});
  EXPECT_EQ(frame.Width(), 320);
  const int cga[] = {0, 11, 13, 15};
  for (int index = 0; index < 4; ++index) EXPECT_EQ(PixelAt(frame, index, 0), ArgbOf(cga[index])) << index;

  ASSERT_EQ(devices.Graphics.Open(kHercules, 0), kGraphicsOk);
  devices.Graphics.PutPixel(719, 347, 1);
  frame.Update(devices, {});
  EXPECT_EQ(frame.Width(), 720);
  EXPECT_EQ(frame.Height(), 348);
  EXPECT_EQ(PixelAt(frame, 719, 347), ArgbOf(15));
  EXPECT_FALSE(frame.Blinks());
}

// A line over the bottom row (the window's question, a note) never changes what the game
// drew: when it goes, the picture under it comes back, on a text screen and a graphics one,
// and what the game draws under it meanwhile shows then.
TEST(OverlayFrame, CoversTheBottomRowAndPutsBackWhatWasThere) {
  for (const bool graphics : {false, true}) {
    SCOPED_TRACE(graphics ? "graphics" : "text");
    PcDevices devices;
    FrameConverter frame;
    if (graphics) {
      ASSERT_EQ(devices.Graphics.Open(kEga, 0), kGraphicsOk);
      devices.Graphics.PutPixel(5, 196, 12);
    } else {
      devices.Text.GotoXY(1, 25);
      devices.Text.Write("World: City Park Lake");
    }
    frame.Update(devices, {});
    const std::vector<std::uint32_t> before = frame.Pixels();

    frame.SetOverlay("Paused - press any key");
    auto rows = frame.Update(devices, {});
    EXPECT_EQ(rows.First, 192);
    EXPECT_EQ(rows.Last, 199);
    EXPECT_EQ(PixelAt(frame, 639, 199), ArgbOf(7));   // light grey across the row
    EXPECT_TRUE(CellShows(frame, 1, 25, 'P', 0, 7));  // its text dark on it
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 640 * 192, frame.Pixels().begin()));
    EXPECT_TRUE(frame.Update(devices, {}).Empty());  // nothing to show again

    if (graphics) {
      devices.Graphics.PutPixel(600, 197, 14);  // drawn under the overlay
    } else {
      devices.Text.GotoXY(70, 25);
      devices.Text.Write("x");
    }
    rows = frame.Update(devices, {});
    EXPECT_EQ(PixelAt(frame, 639, 199), ArgbOf(7));  // still on top

    frame.SetOverlay("");
    rows = frame.Update(devices, {});
    EXPECT_EQ(rows.First, 192);
    if (graphics) {
      EXPECT_EQ(PixelAt(frame, 5, 196), ArgbOf(12));
      EXPECT_EQ(PixelAt(frame, 600, 197), ArgbOf(14));
    } else {
      EXPECT_TRUE(CellShows(frame, 1, 25, 'W', 7, 0));
      EXPECT_TRUE(CellShows(frame, 70, 25, 'x', 7, 0));
    }
  }
}

TEST(OverlayFrame, ALineTooLongForFortyColumnsTakesTwoRows) {
  PcDevices devices;
  devices.Text.SetMode(kTextMode40);
  FrameConverter frame;
  frame.SetOverlay("End TROLLWICK now? A session in progress is not saved. (Y/N)");
  frame.Update(devices, {});
  EXPECT_TRUE(CellShows(frame, 1, 24, 'E', 0, 7));
  EXPECT_TRUE(CellShows(frame, 40, 24, 's', 0, 7));  // "... in progress"
  EXPECT_TRUE(CellShows(frame, 1, 25, 'i', 0, 7));   // "is not saved. (Y/N)", broken at a space
  EXPECT_TRUE(CellShows(frame, 1, 23, ' ', 7, 0));
}

}  // namespace
}  // namespace trollwick
