/*
 * Draws map and grid views on a headless PC and reads the result back as text cells or pixels.
 * Water frames, water phases and single tile pictures are tested directly. MapViewTest supplies a
 * small world and a catalog in which glyph and colour follow from the tile code; GraphicsMapTest
 * builds on it with an EGA screen and plain pictures. A view refers to the fixture's own world and
 * catalog, so tests may change them after making it. Tile images are the exception: they are
 * prepared once, and must be prepared again when a picture changes.
 */
#include "world/map_view.h"

#include <gtest/gtest.h>

#include "shell/screen/screen.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// A 30 x 20 map of one region: land code 5 everywhere, a column of slow water at x 10,
// and the square (12, 8) marked with code 70.
WorldState SmallMap() {
  WorldState world;
  world.RegionCount = 1;
  world.Regions[1] = {0, 0, 30, 20, 1};
  // One more than the 30 x 20 squares, because tile numbers start at 1.
  world.TileCount = 601;
  for (int i = 1; i <= 600; ++i) world.TileArray[i] = 5;
  for (int y = 1; y <= 20; ++y) SetTileAt(world, 10, y, 36);
  SetTileAt(world, 12, 8, 70);
  return world;
}

// Every code has its own glyph ('A' + code mod 26) and colour (code mod 15 + 1).
Catalog TextCatalog() {
  Catalog catalog;
  for (int code = 1; code <= 127; ++code) {
    // Code 36 gives 'K' with colour 7. Adding 1 keeps colour 0 out, but codes 26 apart share a
    // glyph, so tests must compare codes that differ in it.
    catalog.TileInfo[code] = {std::uint8_t('A' + code % 26), std::uint8_t(code % 15 + 1), 10};
    catalog.TileCodeSet.set(std::size_t(code));
  }
  return catalog;
}

// Must stay the same formula as in TextCatalog, or each glyph check fails.
char GlyphOf(int code) { return char('A' + code % 26); }

// Base for the drawing tests, with text as its display. The options go to TestPc on construction,
// so a derived fixture that needs another start time must pass them up. View leaves night fishing
// off unless a test sets it.
struct MapViewTest : ::testing::Test {
  explicit MapViewTest(HeadlessOptions options = {}) : pc("", options), world(SmallMap()) {}
  MapViewContext View() { return {pc.shell, catalog, world}; }
  const TextCell& Cell(int col, int row) { return pc.Devices().Text.Cell(col, row); }

  TestPc pc;
  Catalog catalog = TextCatalog();
  WorldState world;
};

// Phase 0 gives one of the plain pictures 36, 37 and 38, and the other phases give scrolled
// frames. Opposite currents share frames in reverse order: 36 runs 48, 49, 50 and 49 runs 50, 49,
// 48.
TEST(WaterFrame, FollowsTheScrollTableAndShowsPlainWaterInPhaseZero) {
  struct Case {
    int Code, Frames[4];
  } cases[] = {{36, {36, 48, 49, 50}}, {49, {36, 50, 49, 48}}, {38, {36, 41, 40, 39}}, {51, {36, 39, 40, 41}},
               {40, {37, 51, 52, 53}}, {53, {37, 53, 52, 51}}, {42, {37, 44, 43, 42}}, {55, {37, 42, 43, 44}},
               {44, {38, 54, 55, 56}}, {57, {38, 56, 55, 54}}, {46, {38, 47, 46, 45}}, {59, {38, 45, 46, 47}}};
  for (const Case& c : cases)
    for (int p = 0; p < 4; ++p) EXPECT_EQ(WaterFrame(c.Code, p), c.Frames[p]) << c.Code << " " << p;
}

// The phase is elapsed time over the step length, rounded down, modulo 4. On the map, slow water
// at second 7 gives 7 / 2 = 3 and fast water at second 5 gives 5 mod 4 = 1. Codes 47 and 48 pin
// the border between slow and fast.
TEST(WaterPhase, SlowWaterTurnsEveryTwoSecondsAndFastEverySecond) {
  for (int s : {0, 1, 8, 9, 56}) EXPECT_EQ(MapWaterPhase(36, s), 0) << s;
  EXPECT_EQ(MapWaterPhase(47, 2), 1);
  EXPECT_EQ(MapWaterPhase(47, 7), 3);
  EXPECT_EQ(MapWaterPhase(48, 5), 1);
  EXPECT_EQ(MapWaterPhase(59, 3), 3);
  // Grid views run on a finer clock, with 25 units a phase for slow water and 12.5 for fast, so 12
  // is still phase 0 and 13 is phase 1.
  EXPECT_EQ(GridWaterPhase(36, 24), 0);
  EXPECT_EQ(GridWaterPhase(36, 25), 1);
  EXPECT_EQ(GridWaterPhase(36, 99), 3);
  EXPECT_EQ(GridWaterPhase(48, 12), 0);
  EXPECT_EQ(GridWaterPhase(48, 13), 1);
  EXPECT_EQ(GridWaterPhase(48, 62), 0);  // 62 / 12.5 = 4.96
  EXPECT_EQ(GridWaterPhase(48, 63), 1);
}

TEST_F(MapViewTest, DayViewShowsSixteenByTenSquaresWithTheMarkerInTheMiddle) {
  MapViewContext view = View();
  DrawMapView(view, 12, 8, false);
  // Cell (i, j) is text column i + 5, row j + 2 and shows square (x + i - 8, y + j - 5).
  EXPECT_EQ(Cell(13, 7).Char, GlyphOf(kWalkerMarker));  // the player's own square (code 70)
  EXPECT_EQ(Cell(13, 7).Attribute, kWalkerMarker % 15 + 1);
  // Text column 11 is cell 6, and 12 + 6 - 8 = 10, the water column.
  EXPECT_EQ(Cell(11, 7).Char, GlyphOf(36));  // x 10
  EXPECT_EQ(Cell(6, 3).Char, GlyphOf(5));
  EXPECT_EQ(Cell(21, 12).Char, GlyphOf(5));
  // The cells just outside the left, right and bottom edges must stay blank, which fixes the size
  // of the view.
  EXPECT_EQ(Cell(5, 3).Char, ' ');
  EXPECT_EQ(Cell(22, 12).Char, ' ');
  EXPECT_EQ(Cell(6, 13).Char, ' ');
  DrawMapView(view, 12, 8, true);
  EXPECT_EQ(Cell(13, 7).Char, GlyphOf(kBoatMarker));
}

TEST_F(MapViewTest, AtTheEdgeTheMapShowsTheNearestEdgeTiles) {
  MapViewContext view = View();
  // With the angler at (1, 1), each cell in columns 6 to 13 and rows 3 to 7 falls on or beyond the
  // corner, so all must show this tile; only the marker's own cell is skipped.
  SetTileAt(world, 1, 1, 80);
  DrawMapView(view, 1, 1, false);
  for (int col = 6; col <= 13; ++col)
    for (int row = 3; row <= 7; ++row)
      if (col != 13 || row != 7) {
        EXPECT_EQ(Cell(col, row).Char, GlyphOf(80)) << col << "," << row;
      }
}

TEST_F(MapViewTest, AtNightOnlyTheThreeByThreeSquaresAroundThePlayerChange) {
  MapViewContext view = View();
  view.NightFishing = true;
  // Standing at x 11 brings the water at x 10 into the lit square, at column 12.
  DrawMapView(view, 11, 8, false);
  for (int col = 1; col <= 40; ++col) {
    for (int row = 1; row <= 25; ++row) {
      const bool inside = col >= 12 && col <= 14 && row >= 6 && row <= 8;
      // The catalog has no blank glyph, so a space means that the cell was not drawn. The whole 40
      // x 25 screen is checked.
      EXPECT_EQ(Cell(col, row).Char != ' ', inside) << col << "," << row;
    }
  }
  EXPECT_EQ(Cell(12, 7).Char, GlyphOf(36));
}

TEST_F(MapViewTest, MonochromeAppliesTheAttributeRule) {
  MapViewContext view = View();
  catalog.TileInfo[5].Colour = 0x1A;  // green on blue
  pc.shell.Screen.MonoColour = 7;
  DrawMapView(view, 12, 8, false);
  EXPECT_EQ(Cell(6, 3).Attribute, ApplyMonoAttribute(pc.shell, 0x1A));
  // The number is given as well, so a change inside ApplyMonoAttribute cannot pass just because
  // both sides call it.
  EXPECT_EQ(Cell(6, 3).Attribute, 0x7F);
}

TEST_F(MapViewTest, GridViewDrawsTheCellsAndTheAnglerAtHisCell) {
  world.HoleCount = 1;
  // Each cell's code tells its place: cell (1, 1) is 11 and (10, 10) is 110. Cell (c, r) is drawn
  // at column c + 5, row r + 2.
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) world.Holes[1].Cells[c][r] = std::uint8_t(c + 10 * r);
  MapViewContext view = View();
  DrawGridView(view, GridCells(world, 0, 1), 3, 4, true);
  EXPECT_EQ(Cell(8, 6).Char, GlyphOf(kBoatMarker));
  EXPECT_EQ(Cell(6, 3).Char, GlyphOf(11));
  EXPECT_EQ(Cell(15, 12).Char, GlyphOf(110));
  view.NightFishing = true;
  // The night view draws only around the angler, so letters left from the day view would spoil the
  // blank checks below.
  pc.machine.ClearText();
  DrawGridView(view, GridCells(world, 0, 1), 1, 10, false);
  EXPECT_EQ(Cell(6, 12).Char, GlyphOf(kWalkerMarker));
  // Cell (2, 9) holds 2 + 90 = 92 and touches the angler at (1, 10). The two blank cells after it
  // are two squares away.
  EXPECT_EQ(Cell(7, 11).Char, GlyphOf(92));
  EXPECT_EQ(Cell(8, 11).Char, ' ');
  EXPECT_EQ(Cell(6, 10).Char, ' ');
}

// Tile pictures whose pixel (x, y) has colour (x + y) mod 16, except the colours tests set.
Catalog PictureCatalog() {
  Catalog catalog = TextCatalog();
  for (int code = 0; code <= 255; ++code)
    for (int x = 1; x <= 16; ++x)
      for (int y = 1; y <= 16; ++y) catalog.TilePictures[code].At(x, y) = std::uint8_t((x + y) % 16);
  return catalog;
}

// Colour is stored in the picture and Shown is the colour expected after the display's fix, before
// it is cut to the bits that display can hold.
struct TilePictureCase {
  const char* What;
  int Mode, Code, Colour, Shown;
};

TEST(DrawTilePicture, EachDisplayFixRecoloursItsPixels) {
  const TilePictureCase cases[] = {
      {"CGA tile 73 draws 7 as 0", kCga, 73, 7, 0},
      {"CGA keeps 7 in other tiles", kCga, 72, 7, 7},
      {"CGA keeps 2", kCga, 73, 2, 2},
      {"Hercules tiles 72-74 draw 7 as 0", kHercules, 74, 7, 0},
      {"Hercules tiles 72-74 keep 2", kHercules, 72, 2, 2},
      {"Hercules draws 2 as 0", kHercules, 5, 2, 0},
      {"Hercules draws 6 as 7", kHercules, 5, 6, 7},
      {"Hercules draws 10 as 7", kHercules, 36, 10, 7},
      {"Hercules keeps 7 in other tiles", kHercules, 5, 7, 7},
      {"EGA changes nothing", kEga, 73, 7, 7},
  };
  for (const TilePictureCase& c : cases) {
    TestPc pc;
    // The mode must be chosen before the screen is opened, since the pixel scale read below
    // depends on it.
    pc.shell.Screen.DisplayMode = c.Mode;
    OpenScreen(pc.shell, kPlayScreen);
    Catalog catalog = PictureCatalog();
    catalog.TilePictures[c.Code].At(3, 5) = std::uint8_t(c.Colour);
    DrawTilePicture(pc.shell, catalog, 10, 20, c.Code, 0);
    const int scale = pc.shell.Screen.HorizontalScale;
    // CGA keeps two bits of a colour, Hercules one and EGA four, so a 7 reads back as 3, 1 or 7.
    const int shown = c.Shown & (c.Mode == kCga ? 3 : c.Mode == kHercules ? 1 : 15);
    // Pixel (3, 5) lands at (px + 3 * scale, py + 5), and on wide displays also one right.
    EXPECT_EQ(pc.machine.GetPixel(10 + 3 * scale, 25), shown) << c.What;
    if (scale == 2) {
      EXPECT_EQ(pc.machine.GetPixel(10 + 7, 25), shown) << c.What;
    }
  }
}

TEST(DrawTilePicture, ShiftsWrapThePictureAround) {
  TestPc pc;
  pc.shell.Screen.DisplayMode = kEga;
  OpenScreen(pc.shell, kPlayScreen);
  // All other pixels are left unset, so the two marked ones can be traced. Column 5 less 4 and row
  // 13 less 12 both come to 1, and column 1 covers screen pixels 2 and 3 at double width.
  Catalog catalog;
  catalog.TilePictures[36].At(5, 1) = 9;            // column 5 of row 1
  catalog.TilePictures[36].At(1, 13) = 4;           // row 13 of column 1
  DrawTilePicture(pc.shell, catalog, 0, 0, 36, 4);  // horizontal 4: screen column 1 shows 5
  EXPECT_EQ(pc.machine.GetPixel(2, 1), 9);
  EXPECT_EQ(pc.machine.GetPixel(3, 1), 9);
  DrawTilePicture(pc.shell, catalog, 0, 40, 36, 112);  // vertical 12: screen row 1 shows 13
  EXPECT_EQ(pc.machine.GetPixel(2, 41), 4);
}

// Adds an open EGA screen and ready tile images. The order in the constructor matters: pictures
// and mode first, then the screen, then PrepareTileImages, which works from both. The water
// pattern is set after the plain colours because it replaces one of them.
struct GraphicsMapTest : MapViewTest {
  explicit GraphicsMapTest(HeadlessOptions options = {}) : MapViewTest(options) {
    catalog = PictureCatalog();
    for (int code = 1; code <= 127; ++code)  // a plain colour per code
      for (int x = 1; x <= 16; ++x)
        for (int y = 1; y <= 16; ++y) catalog.TilePictures[code].At(x, y) = std::uint8_t(code % 16);
    for (int x = 1; x <= 16; ++x)  // slow water with a pattern that shows its scrolling
      for (int y = 1; y <= 16; ++y) catalog.TilePictures[36].At(x, y) = std::uint8_t((3 * x + y) % 16);
    pc.shell.Screen.DisplayMode = kEga;
    OpenScreen(pc.shell, kPlayScreen);
    MapViewContext view = View();
    PrepareTileImages(view);
  }
  // The colour at the centre of map cell (i, j) on a page.
  int CellColour(int page, int i, int j, int left = 0) {
    const GraphicsPage& p = pc.Devices().Graphics.Page(page);
    const int x = 2 * (i - 1) * 16 + left + 8;
    const int y = (j - 1) * 16 + 8 + 8;
    return p.Pixels[std::size_t(y * p.Width + x)];
  }
  // True when map cell (i, j) of page 0 holds exactly the image.
  bool CellShows(int i, int j, const GraphicsImage& image) {
    // Compares each pixel with the image, which tells scrolled frames of one picture apart where a
    // single pixel might agree by chance.
    const GraphicsPage& p = pc.Devices().Graphics.Page(0);
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < image.Width; ++x)
        if (p.Pixels[std::size_t(((j - 1) * 16 + 8 + y) * p.Width + 32 * (i - 1) + x)] !=
            image.Pixels[std::size_t(y * image.Width + x)])
          return false;
    return true;
  }
};

TEST_F(GraphicsMapTest, TileImagesHoldEveryCodeAndTheScrolledWater) {
  EXPECT_TRUE(world.Images.Made);
  EXPECT_EQ(world.Images.TileImage[70].Width, 32);
  EXPECT_EQ(world.Images.TileImage[70].Height, 16);
  EXPECT_EQ(world.Images.TileImage[70].Pixels[0], 70 % 16);
  // Frame 40 is picture 36 scrolled by 8 pixels: its first pixel is the picture's (9, 1).
  EXPECT_EQ(world.Images.TileImage[40].Pixels[0], (3 * 9 + 1) % 16);
  // Frame 52 is made from picture 37, so it has colour 5 and not the 4 of its own code; scrolling
  // a plain picture changes nothing.
  EXPECT_EQ(world.Images.TileImage[52].Pixels[0], 37 % 16);
}

// The walker's picture is a figure (colour 15) on its own grass (colour 2): standing in
// water he shows over the water, on land on his grass.
TEST_F(GraphicsMapTest, AWalkerInTheWaterStandsOverWater) {
  for (int x = 1; x <= 16; ++x)
    for (int y = 1; y <= 16; ++y) catalog.TilePictures[kWalkerMarker].At(x, y) = x >= 3 && x <= 12 ? 15 : 2;
  MapViewContext view = View();
  // The images made by the constructor still hold the old marker, so they are made again.
  PrepareTileImages(view);
  auto corner = [&] {  // the first pixel of the centre cell (8, 5) on the page drawn
    const GraphicsPage& p = pc.Devices().Graphics.Page(1 - pc.shell.Screen.DrawPage);
    return p.Pixels[std::size_t((4 * 16 + 8) * p.Width + 2 * 7 * 16)];
  };
  struct Case {
    // The corner lies outside the figure and shows what he stands on. Code 70 gives 13, the colour
    // of tile 29, and not its own 6; codes 5 and 25 leave his grass, 2.
    int Under, Corner;
  } cases[] = {{29, 29 % 16}, {70, 29 % 16}, {5, 2}, {25, 2}};
  for (const Case& c : cases) {
    SetTileAt(world, 12, 8, std::uint8_t(c.Under));
    DrawMapView(view, 12, 8, false);
    EXPECT_EQ(corner(), c.Corner) << c.Under;
    EXPECT_EQ(CellColour(1 - pc.shell.Screen.DrawPage, 8, 5), 15) << c.Under;
  }
  EXPECT_EQ(MarkerAttribute(catalog, kWalkerMarker, 5), catalog.TileInfo[kWalkerMarker].Colour);
  catalog.TileInfo[29].Colour = 0x19;
  catalog.TileInfo[kWalkerMarker].Colour = 0x2F;
  EXPECT_EQ(MarkerAttribute(catalog, kWalkerMarker, 29), 0x1F);  // white on the water's blue
  EXPECT_EQ(MarkerAttribute(catalog, kBoatMarker, 29), catalog.TileInfo[kBoatMarker].Colour);
}

// Each draw goes to the hidden page and then shows it, so DrawPage afterwards names the page to be
// drawn next. Expecting colour 0 on page 1 proves that the first draw kept to its own page.
TEST_F(GraphicsMapTest, TwoPageDisplaysDrawOnTheHiddenPageAndFlip) {
  MapViewContext view = View();
  ASSERT_TRUE(pc.shell.Screen.TwoPages);
  DrawMapView(view, 13, 8, false);  // the walker on land
  EXPECT_EQ(pc.Devices().Graphics.VisualPage(), 0);
  EXPECT_EQ(pc.shell.Screen.DrawPage, 1);
  EXPECT_EQ(CellColour(0, 8, 5), kWalkerMarker % 16);
  EXPECT_EQ(CellColour(0, 1, 1), 5);
  EXPECT_EQ(CellColour(1, 1, 1), 0);  // the other page is untouched
  DrawMapView(view, 13, 8, false);
  EXPECT_EQ(pc.Devices().Graphics.VisualPage(), 1);
  // With the angler at x 13, cell 7 is x 12, where the tile with code 70 lies.
  EXPECT_EQ(CellColour(1, 7, 5), 70 % 16);
}

TEST_F(GraphicsMapTest, RedrawPutsTheViewOnBothPagesAndCallsTheStatusLines) {
  MapViewContext view = View();
  bool status = false;
  // The view is drawn once per page, so page 1 is the one left showing.
  RedrawMapView(view, 12, 8, true, [&] { status = true; });
  EXPECT_TRUE(status);
  EXPECT_EQ(pc.Devices().Graphics.VisualPage(), 1);
  for (int page : {0, 1}) EXPECT_EQ(CellColour(page, 8, 5), kBoatMarker % 16) << page;
}

// Starts the clock at second 2, where slow water enters phase 1. The time has to be given on
// construction, before the screen is opened.
struct WaterAtSecondTwo : GraphicsMapTest {
  WaterAtSecondTwo() : GraphicsMapTest(HeadlessOptions{.StartTime = {8, 0, 2, 0}}) {}
};

TEST_F(GraphicsMapTest, SlowWaterShowsThePlainPictureInTheFirstTwoSeconds) {
  MapViewContext view = View();
  DrawMapView(view, 12, 8, false);
  EXPECT_TRUE(CellShows(6, 5, world.Images.TileImage[36]));  // x 10 is cell 6
}

TEST_F(WaterAtSecondTwo, SlowWaterMovesOnInTheNextPhase) {
  MapViewContext view = View();
  DrawMapView(view, 12, 8, false);
  EXPECT_TRUE(CellShows(6, 5, world.Images.TileImage[48]));  // code 36 in phase 1
  // Shows that the two frames really differ, without which the check above would prove nothing.
  EXPECT_FALSE(CellShows(6, 5, world.Images.TileImage[36]));
}

TEST_F(GraphicsMapTest, GridViewSitsFortyEightPixelsIn) {
  world.HoleCount = 1;
  for (auto& column : world.Holes[1].Cells) column.Fill(63);
  world.Holes[1].Cells[2][2] = 5;  // the walker stands on the bank
  MapViewContext view = View();
  pc.machine.ClearDevice();
  DrawGridView(view, GridCells(world, 0, 1), 2, 2, false);
  EXPECT_EQ(CellColour(0, 1, 1, 48), 63 % 16);
  EXPECT_EQ(CellColour(0, 2, 2, 48), kWalkerMarker % 16);
  // Without the 48-pixel offset this reads x 8, left of the grid, which must stay empty.
  EXPECT_EQ(CellColour(0, 1, 1), 0);
}

}  // namespace
}  // namespace trollwick
