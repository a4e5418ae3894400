/*
 * Checks the side view drawing pixel by pixel on a headless machine: water columns and divider,
 * fish that move and erase themselves, the rod, and the rig and bobber images. Open starts a
 * display and sets the shell's screen fields to match, and it has to come before any drawing. View
 * then bundles the shell, catalog, pictures, slots and depth profile for the drawing calls. Fish
 * tests go through Draw, which alternates between frames 1 and 2 because a fish remembers one
 * place for each. Rod tests work from a rod table entry, and the rig tests run once for every
 * display.
 */
#include "pictures/side_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pictures/rig_images.h"
#include "pictures/rod_picture.h"
#include "pictures/small_picture.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

struct Screen {
  // Also becomes part of the rig tests' names, so it must be unique and made of letters, digits or
  // underscores.
  const char* Name;
  int Driver, Mode, Active;
};
constexpr Screen kCga320{"Cga", kCga, 1, kCga};
constexpr Screen kEga200{"Ega", kEga, 0, kEga};
constexpr Screen kHercules348{"Hercules", kHercules, 0, kHercules};
constexpr Screen kVga480{"Vga", kVga, 2, kVga};

// Colour 1 looks the same on every display here, since CGA keeps the low two bits and Hercules the
// low bit.
constexpr int kWater = 1;

struct SideViewTest : ::testing::Test {
  void Open(Screen screen) {
    ASSERT_EQ(pc.machine.OpenGraphics(screen.Driver, screen.Mode), kGraphicsOk);
    pc.shell.Screen.DisplayMode = screen.Driver;
    pc.shell.Screen.GraphicsActive = screen.Active;
    // True for the EGA and Hercules screens above, false for CGA and for VGA, which is opened in
    // mode 2.
    pc.shell.Screen.TwoPages = screen.Driver != kCga && screen.Mode == 0;
  }
  // Colours of column x from row top to row bottom, as hex digits.
  std::string Column(int x, int top, int bottom) {
    std::string colours;
    for (int y = top; y <= bottom; ++y) colours += "0123456789ABCDEF"[pc.machine.GetPixel(x, y)];
    return colours;
  }
  void Paint(int colour) {
    for (int y = 0; y <= pc.machine.MaxY(); ++y)
      for (int x = 0; x <= pc.machine.MaxX(); ++x) pc.machine.PutPixel(x, y, colour);
  }
  // WindowStart keeps its default; a test that needs another far window sets it on the returned
  // view.
  SideView View() { return {pc.shell, catalog, pictures, slots, profile}; }

  TestPc pc;
  Catalog catalog;
  FishPictures pictures;
  FishSlots slots;
  // The index is the distance in feet, the value the depth there in inches.
  DepthProfile profile{};
};

TEST(SideViewGeometryTest, FarWindowStartsAtWholeSixtyFourFeet) {
  // The start is rounded down to a multiple of 64 and held between 64 and 192: 0 gives 64, and
  // 300, which would round to 256, gives 192.
  const std::pair<int, int> cases[] = {{0, 64}, {127, 64}, {128, 128}, {191, 128}, {192, 192}, {300, 192}};
  for (const auto& [feet, start] : cases) EXPECT_EQ(ViewWindowStart(feet), start) << feet;
}

TEST_F(SideViewTest, DistancesOfTheFarWindowFoldIntoTheRightHalf) {
  struct Case {
    Screen On;
    int Feet, X;
  };
  // 150 feet is 22 past a multiple of 64, so it lands in column 64 + 22 = 86, four pixels wide on
  // EGA and two on CGA. 128 and 256 are not folded: 256 * 4 = 1024 lies beyond the screen.
  const Case cases[] = {{kEga200, 150, 86 * 4}, {kEga200, 128, 128 * 4}, {kEga200, 129, 65 * 4}, {kEga200, 200, 72 * 4},
                        {kEga200, 40, 160},     {kEga200, 256, 1024},    {kCga320, 150, 86 * 2}, {kCga320, 64, 128}};
  for (const Case& c : cases) {
    Open(c.On);
    EXPECT_EQ(ScreenXOfDistance(pc.shell, c.Feet), c.X) << c.On.Name << " " << c.Feet;
  }
}

// On 640 x 200 the water line of an entry of d inches ends trunc(72 + (d + noise) * 199 / 479).
TEST_F(SideViewTest, WaterColumnsShowTheBottomAlongTheProfile) {
  Open(kEga200);
  Paint(9);
  pictures.WaterColour = kWater;
  profile[0] = 0;     // dry bank
  profile[1] = 100;   // draws of 4 add 2 inches: b = 72 + 102 * 199 / 479 = 114
  profile[2] = 1000;  // deeper than the view: down to the bottom y
  profile[64] = 50;   // the far window's first foot, drawn in column 64: b = 92 with draws of 0
  // Each foot takes four draws on this screen. The zeros are used up by the dry bank at foot 0,
  // which leaves the 4s for foot 1.
  pc.random.Integers = {0, 0, 0, 0, 4, 4, 4, 4};
  SideView view = View();
  DrawWaterColumns(view, 0, 0, 72, 167);
  // Rows 8 to 71 are above the surface, 72 to 114 are water and 115 to 167 are bottom: 64 + 43 +
  // 53 = 160 rows.
  EXPECT_EQ(Column(4, 8, 167), std::string(64, '0') + std::string(43, '1') + std::string(53, '0'));
  EXPECT_EQ(Column(5, 111, 115), "11110");
  EXPECT_EQ(Column(8, 166, 168), "119");
  EXPECT_EQ(Column(0, 70, 73), "0770") << "the bank shows at the surface only";
  EXPECT_EQ(Column(0, 7, 8), "90") << "above row 8 the screen is left alone";
  EXPECT_EQ(Column(256, 72, 72), "9") << "columns 64 on are the far window's";
  DrawWaterColumns(view, 64, 64, 72, 167);
  // A draw of 0 takes 2 inches off, as a draw of 4 adds 2. The 48 inches left end the water at
  // trunc(72 + 48 * 199 / 479) = 91.
  EXPECT_EQ(Column(256, 72, 92), std::string(20, '1') + "0");
}

TEST_F(SideViewTest, CgaColumnsAreTwoPixelsWide) {
  Open(kCga320);
  pictures.WaterColour = 3;
  profile.fill(100);
  SideView view = View();
  // Starting at column 64 leaves the near half alone, so only pixels 128 to 255 are drawn.
  DrawWaterColumns(view, 0, 64, 72, 167);
  EXPECT_EQ(Column(127, 72, 72), "0");
  // With 2 inches taken off by the draws, 98 inches end the water at trunc(72 + 98 * 199 / 479) =
  // 112.
  EXPECT_EQ(Column(128, 72, 112), std::string(41, '3'));
  EXPECT_EQ(Column(255, 72, 112), std::string(41, '3'));
  EXPECT_EQ(Column(256, 72, 72), "0");
}

TEST_F(SideViewTest, DividerIsDrawnAndTheColumnRestored) {
  struct Case {
    Screen On;
    int X;
    char Grey;  // colour 7 as the display shows it
  };
  for (const Case& c : {Case{kEga200, 256, '7'}, Case{kCga320, 128, '3'}}) {
    const Screen screen = c.On;
    const int x = c.X;
    Open(screen);
    Paint(2);
    DrawDivider(pc.shell, kDividerColour, 72, 167);
    EXPECT_EQ(Column(x, 8, 168), "2" + std::string(159, c.Grey) + "2") << screen.Name;
    DrawDivider(pc.shell, kWater, 72, 167);
    // Drawn in the water colour, the divider gives back what belongs there: 63 rows of 0 above the
    // surface (9 to 71) and 96 rows of water (72 to 167).
    EXPECT_EQ(Column(x, 8, 168), "2" + std::string(63, '0') + std::string(96, '1') + "2") << screen.Name;
  }
}

// Picture 1 is 4 x 2 (8 x 2 on the 640 x 200 screen); species 1 rises at most 5 a frame.
struct FishOnSideViewTest : SideViewTest {
  FishOnSideViewTest() {
    testing::PutSmallPicture(catalog);
    SpeciesRecord& species = catalog.SpeciesTable[1];
    species.Traits[trait::kMaxRiseSpeed] = 5;
    species.Traits[trait::kRiseAcceleration] = 1;
    species.Traits[trait::kMaxDepth] = 200;
    slots[1].Species = 1;
    slots[1].Picture = 1;
    slots[1].Length = 5;
    pictures.WaterColour = kWater;
    // Deep enough not to limit the fish: (72 + 200) * 0.8 = 217 is below the last screen row.
    profile.fill(200);
    Open(kEga200);
    // Open has just set this to true for the EGA screen, so the order matters. With one page,
    // everything is drawn where the tests read it.
    pc.shell.Screen.TwoPages = false;
    Paint(kWater);
  }
  void Draw(int x, int y, int frame, int hooked = 0) {
    SideView view = View();
    DrawFish(view, 1, x, y, 72, 167, frame, hooked);
  }
  // The fish's rows at (x, y): 'w' water, '.' anything else.
  std::string FishAt(int x, int y) { return Row(x, y + 1) + "/" + Row(x, y + 2); }
  // Eight pixels are the picture's width of 4, doubled. FishAt starts at y + 1 because the row at
  // y lies above the picture.
  std::string Row(int x, int y) {
    std::string row;
    for (int c = x; c < x + 8; ++c) row += "0123456789ABCDEF"[pc.machine.GetPixel(c, y)];
    return row;
  }
  // Reads only the active page, so tests with two pages select the one they mean first.
  bool AllWater() {
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 640; ++x)
        if (pc.machine.GetPixel(x, y) != kWater) return false;
    return true;
  }
  FishSlot& fish = slots[1];
};

constexpr const char* kFishFacingLeft = "111122FF/11445511";  // as stored, widths doubled
// The mirrored picture sits one doubled pixel further right in its image, so each row begins with
// a pair of water. The picture's own colour 1 cannot be told from water here.
constexpr const char* kFishFacingRight = "11FF2211/11115544";

TEST_F(FishOnSideViewTest, FishMovesFrameByFrameErasingWhereItWasShown) {
  Draw(100, 100, 1);
  EXPECT_TRUE(pictures.LoadedFishPictures.test(1));
  EXPECT_EQ(FishAt(100, 100), kFishFacingRight) << "coming from nowhere counts as moving right";
  // Frame 1 erases the place in element 1 and records the new one in element 2; frame 2 does the
  // reverse. Calls must therefore alternate for each to erase what the last one drew.
  EXPECT_EQ(fish.ScreenX[2], 100);
  EXPECT_EQ(fish.ScreenY[2], 100);
  Draw(104, 110, 2);
  // The speed is half the step, negative to the right: 100 to 104 gives -2. The step back from 104
  // to 101 is 3, and its half is cut to 1.
  EXPECT_EQ(fish.Speed, -2);
  EXPECT_EQ(FishAt(104, 110), kFishFacingRight);
  EXPECT_EQ(FishAt(100, 100), "11111111/11111111") << "erased where the last frame showed it";
  Draw(101, 100, 1);
  EXPECT_EQ(fish.Speed, 1);
  EXPECT_EQ(FishAt(101, 100), kFishFacingLeft);
  Draw(103, 110, 2);
  Draw(102, 100, 1);
  SideView view = View();
  EraseFish(view, 1, 72);
  EXPECT_TRUE(AllWater());
}

// With two pages the images are made out of sight; the water is drawn on the shown page.
TEST_F(FishOnSideViewTest, TwoPageScreensMakeTheImagesOnTheHiddenPage) {
  pc.shell.Screen.TwoPages = true;
  // The constructor painted only the page that was active, so page 1 needs its own water before it
  // can be checked.
  pc.machine.SetActivePage(1);
  Paint(kWater);
  pc.machine.SetActivePage(0);
  Draw(100, 100, 1);
  EXPECT_EQ(FishAt(100, 100), kFishFacingRight);
  pc.machine.SetActivePage(1);
  EXPECT_TRUE(AllWater()) << "the hidden page is left as it was";
  SideView view = View();
  // At 200 inches the water ends near row 155, so row 160 turns from water to 0 on the page this
  // draws on.
  DrawWaterColumns(view, 0, 0, 72, 167);
  EXPECT_EQ(pc.machine.GetPixel(0, 160), 0) << "page 0 is drawn on again";
  pc.machine.SetActivePage(1);
  EXPECT_EQ(pc.machine.GetPixel(0, 160), kWater);
}

TEST_F(FishOnSideViewTest, FreeFishStepsNoFurtherThanItsSpeciesCan) {
  struct Case {
    int From, To, DrawnAt;
  };
  // Speeds are half the step on a wide screen: a step of 10 is a speed of exactly 5.
  const Case cases[] = {{100, 110, 110}, {100, 90, 90}, {100, 112, 105}, {100, 60, 95}};
  // A step of 12 would be a speed of 6, over the limit of 5, so the fish moves only 5 pixels, to
  // 105. In the same way 60 becomes 95.
  for (const Case& c : cases) {
    fish.ScreenX[1] = std::int16_t(c.From);
    fish.ScreenY[1] = 100;
    Draw(c.To, 100, 1);
    EXPECT_EQ(fish.ScreenX[2], c.DrawnAt) << c.From << " to " << c.To;
  }
  fish.State = 2;  // a fish in a state of its own is not held back
  fish.ScreenX[1] = 100;
  Draw(160, 100, 1);
  EXPECT_EQ(fish.ScreenX[2], 160);
}

TEST_F(FishOnSideViewTest, HookedFishThrashesBetweenItsTwoImages) {
  // With the fish kept in one place, only the draw picks the image: 1 faces right, 0 faces left.
  pc.random.Integers = {1, 0};
  fish.Speed = 7;
  Draw(100, 100, 1, 1);
  EXPECT_EQ(FishAt(100, 100), kFishFacingRight);
  Draw(100, 100, 2, 1);
  EXPECT_EQ(FishAt(100, 100), kFishFacingLeft);
  EXPECT_EQ(fish.Speed, 7) << "a hooked fish's speed is the fight's";
}

TEST_F(FishOnSideViewTest, FishThatWouldLeaveTheViewIsNotDrawn) {
  struct Case {
    const char* What;
    int X, Y, Bottom;
  };
  // The image is 9 pixels wide here, so from 503 it would reach 512, the end of column 127. For
  // the shallow bottom the limit is (72 + 40) * 0.8 = 89.6, above the fish's last row.
  const Case cases[] = {{"right edge", 503, 100, 200},
                        {"into the bottom", 100, 100, 40},  // 102 > (72 + 40) * 0.8
                        {"below the bottom y", 100, 165, 200},
                        {"out of view", 0, 100, 200}};
  for (const Case& c : cases) {
    // Puts back the deep bottom that the case before replaced, or the fish would not be shown to
    // begin with.
    profile.fill(200);
    Draw(100, 100, 2);  // shown where frame 1 will erase it
    ASSERT_EQ(fish.ScreenX[1], 100);
    profile.fill(c.Bottom);
    Draw(c.X, c.Y, 1);
    // A place of 0 means not shown. It is recorded even though nothing is drawn, and the fish's
    // old place must still be erased.
    EXPECT_EQ(fish.ScreenX[2], 0) << c.What;
    EXPECT_EQ(fish.ScreenY[2], 0) << c.What;
    EXPECT_TRUE(AllWater()) << c.What;
  }
}

// Column 100 shows foot 100 with the window at 64 and foot 164 with it at 128.
TEST_F(FishOnSideViewTest, FarWindowFishIsHeldAboveTheBottomItSwimsOver) {
  profile.fill(200);
  // x = 404 is column 101, 37 columns into the far half, which is foot 101 with the window at 64
  // and foot 165 with it at 128. Only the second is shallow.
  profile[164] = 40;  // shallow: (72 + 40) * 0.8 is above the fish's bottom row 102
  profile[165] = 40;
  for (const auto& [start, drawn] : {std::pair{64, true}, std::pair{128, false}}) {
    Paint(kWater);
    SideView view = View();
    view.WindowStart = start;
    DrawFish(view, 1, 404, 100, 72, 167, 1, 0);
    EXPECT_EQ(fish.ScreenX[2] != 0, drawn) << start;
    // Forgets both places, so that the next window starts with a fish that has not been shown.
    fish.ScreenX[1] = fish.ScreenX[2] = 0;
  }
}

TEST_F(FishOnSideViewTest, LandedFishSinksAsItSwimsOffAndStopsAtTheBottom) {
  pc.random.Integers.assign(100, 4);  // every sink draw the deepest of random(5)
  SideView view = View();
  FishSwimsOff(view, 1, 72, 167, 510);
  // y goes 73, 77, .. 165, 169: the 24th step passes the bottom y.
  EXPECT_EQ(pc.random.Draws, 24);
  EXPECT_GT(fish.ScreenX[1] + fish.ScreenX[2], 0);
}

TEST_F(FishOnSideViewTest, FishSwimsOffForAtMost256Steps) {
  catalog.SpeciesTable[1].Traits[trait::kMaxRiseSpeed] = 0;  // it cannot move: it stays at its first place
  SideView view = View();
  FishSwimsOff(view, 1, 72, 167, 510);
  // One sink draw is made for each step. The fish neither gets across nor reaches the bottom, so
  // only the step limit ends the loop.
  EXPECT_EQ(pc.random.Draws, 256);
  EXPECT_EQ(fish.ScreenX[1], 20);
}

// Rod 1 (item 125): 60 inches, butt 20, stiffness 10, line test up to 10 lb.
struct RodTest : SideViewTest {
  RodTest() { catalog.RodTable[1] = {60, 0, 20, 10, 0, 0, 10, 0, 0, 0}; }
  int Lit(int colour) {
    int n = 0;
    for (int y = 0; y <= pc.machine.MaxY(); ++y)
      for (int x = 0; x <= pc.machine.MaxX(); ++x) n += pc.machine.GetPixel(x, y) == colour;
    return n;
  }
};

TEST_F(RodTest, UnloadedLevelRodIsOneStraightLine) {
  Open(kHercules348);
  DrawRod(pc.shell, catalog, 125, 1, 0, {1, 100}, {400, 300}, 0);
  EXPECT_EQ(Column(1, 99, 101), "010");
  // The butt runs from the pivot at 1 to 1 + 20 = 21, and the whole rod to 1 + 60 = 61.
  for (int x = 1; x <= 21; ++x) EXPECT_EQ(pc.machine.GetPixel(x, 100), 1) << x;  // the butt
  EXPECT_EQ(pc.machine.GetPixel(61, 100), 1) << "the tip, a full length out";
  EXPECT_EQ(pc.machine.GetPixel(62, 100), 0);
  for (int y : {99, 101})
    for (int x = 0; x < 80; ++x) EXPECT_EQ(pc.machine.GetPixel(x, y), 0);
}

// Raised by 1.57 (nearly upright) with force 50: F = 80.01, so the butt is cut to half (10,
// 9 pixels high) and the tip, straight at (1, 41), bends by F towards the line.
TEST_F(RodTest, LoadedRodCurvesItsTipTowardsTheLine) {
  Open(kHercules348);
  const ScreenPoint target{400, 300};
  DrawRod(pc.shell, catalog, 125, 1, 9, {1, 100}, target, 50);
  // The angle from the straight tip (1, 41) down to the target: 399 across and 259 down. Going
  // 80.01 along it puts the bent tip at (68, 84).
  const double beta = std::atan(259.0 / 399.0);
  const int tipX = 1 + int(std::cos(beta) * 80.01);
  const int tipY = 41 + int(std::sin(beta) * 80.01);
  EXPECT_EQ(pc.machine.GetPixel(tipX, tipY), 1);
  EXPECT_EQ(Column(1, 89, 101), "00" + std::string(10, '1') + "0") << "the butt";
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) EXPECT_EQ(pc.machine.GetPixel(x, y), 0) << "the straight tip only steers the curve";
  // Only the colour differs from the first call. Erasing needs the same angle, pivot, target and
  // force, since those decide which pixels the curve covers.
  DrawRod(pc.shell, catalog, 125, 0, 9, {1, 100}, target, 50);
  EXPECT_EQ(Lit(1), 0) << "drawing again in colour 0 erases it all";
}

TEST_F(RodTest, SixteenColourScreensGiveEachRodABrightColour) {
  // Gives the first eight entries the same shape, so that the item number alone changes the
  // result.
  for (int r = 1; r <= 8; ++r) catalog.RodTable[r] = catalog.RodTable[1];
  // The colours agree with 8 + item % 8: 132 has remainder 4 and gives 12, and 148 gives the same.
  // Item 128 has remainder 0 and gets 15.
  const std::pair<int, int> cases[] = {{128, 15}, {129, 9}, {132, 12}, {125, 13}, {127, 15}, {141, 13}, {148, 12}};
  for (const auto& [item, colour] : cases) {
    Open(kEga200);
    DrawRod(pc.shell, catalog, item, 15, 0, {1, 60}, {400, 190}, 0);
    EXPECT_EQ(pc.machine.GetPixel(5, 60), colour) << item;
  }
  Open(kCga320);
  DrawRod(pc.shell, catalog, 128, 3, 0, {1, 60}, {300, 190}, 0);
  EXPECT_EQ(pc.machine.GetPixel(5, 60), 3) << "CGA keeps the colour it is given";
}

TEST_F(RodTest, ItemsThatAreNoRodDrawNothing) {
  Open(kEga200);
  // The numbers just outside the two rod ranges, 125 to 132 and 141 to 148, and a few further off.
  for (int item : {0, 124, 133, 140, 149, 156, 300}) {
    EXPECT_EQ(RodEntryOf(item), 0) << item;
    DrawRod(pc.shell, catalog, item, 15, 0, {1, 60}, {400, 190}, 0);
  }
  // A newly opened screen is all 0, so every pixel still being 0 means that nothing was drawn.
  EXPECT_EQ(Lit(0), (pc.machine.MaxX() + 1) * (pc.machine.MaxY() + 1));
  EXPECT_EQ(RodEntryOf(125), 1);
  EXPECT_EQ(RodEntryOf(148), 8);
}

TEST_F(RodTest, RodPulledIntoTheWaterEndsBelowTheSurface) {
  Open(kEga200);
  RodIntoWater(pc.shell, catalog, 128, 3, 72, 9.7);
  // dx 9, dy -10, -7, ... : the pivot goes 67, 57, 50, 46, 45, 47, 52, 60, 71, 85.
  const int pivotX = 1 + 9 * 9;
  // The pull ends at the first pivot below the surface at row 72: 71 is still above it, 85 is not.
  EXPECT_EQ(pc.machine.GetPixel(pivotX, 85), 15);
  EXPECT_EQ(Lit(15), [&] {
    TestPc other;
    // EXPECT and not ASSERT, because a gtest ASSERT can only be used in a function that returns
    // nothing.
    EXPECT_EQ(other.machine.OpenGraphics(kEga, 0), kGraphicsOk);
    other.shell.Screen.GraphicsActive = kEga;
    DrawRod(other.shell, catalog, 128, 15, 3, {pivotX, 85}, {639, 199}, 18);
    int n = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 640; ++x) n += other.machine.GetPixel(x, y) == 15;
    return n;
  }()) << "only the last rod is left";
  // The tone follows the rod's height over the water, one for each 50 ms step; the last is
  // left sounding for the caller to end.
  const int hertz[] = {360, 680, 904, 1032, 1064, 1000, 840, 584, 232};
  // A pivot h rows above row 72 sounds at 200 + 32 * h hertz: 67 gives 360, 45 gives the highest,
  // 1064, and 71 gives 232. The last pivot, under water, adds no tone, so ten places make nine
  // tones.
  const std::vector<ToneSegment>& tones = pc.host.Speaker().Segments();
  ASSERT_EQ(tones.size(), std::size(hertz));
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].Hertz, hertz[i]) << i;
    EXPECT_EQ(tones[i].Microseconds, 50'000) << i;
  }
  EXPECT_EQ(pc.Devices().SpeakerHertz, 232);
}

TEST_F(RodTest, RodPulledIntoTheWaterIsSilentWithSoundOff) {
  Open(kEga200);
  pc.shell.Settings.SoundOn = 0;
  RodIntoWater(pc.shell, catalog, 128, 3, 72, 9.7);
  EXPECT_TRUE(pc.host.Speaker().Segments().empty());
  EXPECT_EQ(pc.Devices().SpeakerHertz, 0);
}

// Picture 35 is a frame of colour 13 (drawn as 0) round a block of colours 1..15;
// picture 12 (the first lure) and the bobbers differ from it in one pixel each.
Picture18 SmallRigPictures() {
  Picture18 pictures;
  for (int p = 1; p <= 37; ++p)
    for (int c = 1; c <= 18; ++c)
      for (int r = 1; r <= 18; ++r) pictures[p].At(c, r) = c == 1 || r == 1 ? 13 : std::uint8_t((c + r) % 15 + 1);
  // The three changed pixels held 5, 7 and 9. All are odd, so the change to 0 shows even on
  // Hercules, which keeps only the low bit.
  pictures[12].At(2, 2) = 0;
  pictures[36].At(3, 3) = 0;
  pictures[37].At(4, 4) = 0;
  return pictures;
}

struct RigTest : SideViewTest, ::testing::WithParamInterface<Screen> {
  RigTest() { catalog.Picture18 = SmallRigPictures(); }
  // The screen after putting `picture` by exclusive-or at (x, y) over a pattern.
  void ExpectPutAt(int picture, int x, int y) {
    const GraphicsImage& image = images.RigImage[picture];
    for (int r = 0; r < 18; ++r)
      for (int c = 0; c < 18; ++c) {
        // Parts of the picture beyond the screen's edges have no pixel to compare.
        if (x + c < 0 || y + r < 0 || x + c > pc.machine.MaxX() || y + r > pc.machine.MaxY()) continue;
        // The display has already cut the pattern to the bits it keeps, so the expected value
        // starts from the cut colour.
        const int below = Pattern(x + c, y + r) & Mask();
        const int expected = below ^ image.Pixels[std::size_t(r * 18 + c)];
        ASSERT_EQ(pc.machine.GetPixel(x + c, y + r), expected & Mask()) << c << "," << r;
      }
  }
  int Mask() const { return GetParam().Driver == kCga ? 3 : GetParam().Driver == kHercules ? 1 : 15; }
  // Neighbouring pixels differ, so a picture put one pixel off would not match.
  static int Pattern(int x, int y) { return (x * 3 + y) % 16; }
  void PaintPattern() {
    for (int y = 0; y <= pc.machine.MaxY(); ++y)
      for (int x = 0; x <= pc.machine.MaxX(); ++x) pc.machine.PutPixel(x, y, Pattern(x, y));
  }
  bool PatternIntact() {
    for (int y = 0; y <= pc.machine.MaxY(); ++y)
      for (int x = 0; x <= pc.machine.MaxX(); ++x)
        if (pc.machine.GetPixel(x, y) != (Pattern(x, y) & Mask())) return false;
    return true;
  }
  RigImages images;
};

TEST_P(RigTest, ImagesAreCapturedAndTheScreenPutBack) {
  Open(GetParam());
  PaintPattern();
  MakeRigImages(pc.shell, catalog, images);
  EXPECT_TRUE(images.Made);
  EXPECT_TRUE(PatternIntact());
  for (int p = 1; p <= 37; ++p) {
    const GraphicsImage& image = images.RigImage[p];
    ASSERT_EQ(image.Width, 18);
    ASSERT_EQ(image.Height, 18);
    for (int c = 1; c <= 18; ++c)
      for (int r = 1; r <= 18; ++r) {
        const int colour = catalog.Picture18[p].At(c, r);
        // The catalog counts columns and rows from 1, the image from 0 and row by row: (18, 18) is
        // element 17 * 18 + 17 = 323. Colour 13 becomes 0, which leaves the screen unchanged under
        // exclusive-or.
        EXPECT_EQ(image.Pixels[std::size_t((r - 1) * 18 + c - 1)], (colour == 13 ? 0 : colour) & Mask());
      }
  }
}

TEST_P(RigTest, RigAndBobberArePutByExclusiveOrAndRemovedByTheSamePut) {
  Open(GetParam());
  MakeRigImages(pc.shell, catalog, images);
  const int maxX = pc.machine.MaxX(), maxY = pc.machine.MaxY();
  struct Case {
    // Item 5 shows the picture of its own number, while 25 and 47 show the one 13 lower, 12 and
    // 34. Items 0, 12 and 48 show picture 35. A bobber with Tilted 0 shows 36, with 1 or 2 it
    // shows 37.
    int Item, Tilted, Picture, X, Y;
  };
  // Item -1 puts the bobber; the last places are cut by the screen's edges.
  const Case cases[] = {{0, 0, 35, 100, 80}, {25, 0, 12, 100, 80}, {5, 0, 5, 30, 30},
                        {47, 0, 34, 30, 30}, {48, 0, 35, 30, 30},  {12, 0, 35, 30, 30},
                        {-1, 0, 36, 60, 90}, {-1, 1, 37, 60, 90},  {0, 0, 35, maxX - 5, maxY - 7},
                        {-1, 2, 37, -6, -4}};
  // At the lower right corner 6 columns and 8 rows of the picture remain on the screen, at the
  // upper left 12 columns and 14 rows.
  for (const Case& c : cases) {
    PaintPattern();
    auto put = [&] {
      if (c.Item < 0)
        DrawBobber(pc.shell, images, c.X, c.Y, c.Tilted);
      else
        DrawRigPicture(pc.shell, images, c.X, c.Y, c.Item);
    };
    put();
    ExpectPutAt(c.Picture, c.X, c.Y);
    // Exclusive-or with the same image twice gives back the first value, so the second put must
    // restore the pattern, cut edges included.
    put();
    EXPECT_TRUE(PatternIntact()) << "item " << c.Item << " at " << c.X << "," << c.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, RigTest, ::testing::Values(kCga320, kEga200, kHercules348, kVga480),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace trollwick
