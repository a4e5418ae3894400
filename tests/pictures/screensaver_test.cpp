/*
 * Runs the screensaver on a headless test machine, with a key script that lets simulated time pass
 * and then ends the scene, and checks what is left on the pages, in the fish slots and in the log
 * of random draws. Run builds a new machine and shell for a display, while the catalog, world,
 * pictures, slots, current hole and random source belong to the fixture and carry over from one
 * Run to the next. Tests that loop over cases therefore reset the parts they depend on before they
 * run again. The last test skips the scene loop and calls CreateSceneFish on a screen it has
 * opened itself.
 */
#include "pictures/screensaver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/screen/screen.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// Logs every draw ("r" a real, "nN" random(N)); the values come from a seeded generator
// unless the test fixes them.
class RecordingRandom final : public RandomSource {
 public:
  std::vector<std::string> Log;
  std::function<double()> Real;
  std::function<int(int)> Integer;
  void Seed(std::uint32_t seed) override { generator_.Seed(seed); }
  int Random(int n) override {
    Log.push_back("n" + std::to_string(n));
    // A value from the hook leaves the generator where it was, but the draw is logged either way,
    // so the log shows the order of draws whatever the values are.
    return Integer ? Integer(n) : generator_.Random(n);
  }
  double RandomReal() override {
    Log.push_back("r");
    return Real ? Real() : generator_.RandomReal();
  }

 private:
  GameRandom generator_;
};

// Species h lives alone in default hole h; every picture is a 4 x 2 fish.
Catalog SceneCatalog() {
  Catalog catalog;
  catalog.PictureBuffer.assign(kPictureBufferSize, 0);
  const std::uint8_t fish[] = {0x1D, 0x2F, 0xD4, 0x5D};
  std::copy(std::begin(fish), std::end(fish), catalog.PictureBuffer.begin());
  // Every directory entry points at the same stored bytes, so whichever picture number a fish
  // gets, it can be drawn.
  for (PictureDirEntry& entry : catalog.PictureDir) entry = {4, 2, 1, 13};
  for (SpeciesRecord& species : catalog.SpeciesTable) {
    species.SizeBounds[1] = 4;
    species.SizeBounds[2] = 6;
    species.SizeBounds[3] = 10;
    species.SizeBounds[4] = 14;
    species.Traits[trait::kWeightDivisor] = 30;
    species.Traits[trait::kMaxRiseSpeed] = 20;
    species.Traits[trait::kRiseAcceleration] = 3;
    species.Traits[trait::kMinDepth] = 10;
    species.Traits[trait::kMaxDepth] = 50;
  }
  SetIdentitySpeciesMap(catalog);
  // With only one species having odds in a hole, the species found in the slots tells which hole
  // they were filled from.
  for (int hole = 1; hole <= 12; ++hole) catalog.DefaultHoles[hole].SpeciesOdds[hole] = 255;
  return catalog;
}

struct ScreensaverTest : ::testing::Test {
  // A scene on a display, run until the script's key.
  void Run(int displayMode, const std::string& keys, TimeOfDay start = {8, 0, 10, 0}) {
    // The default start at second 10 leaves 50 seconds before the minute changes, so a script of a
    // few seconds keeps the first hole's fish.
    pc = std::make_unique<TestPc>(keys, HeadlessOptions{start, kNoAdapter});
    shell = std::make_unique<Shell>(pc->machine, random);
    shell->Screen.DisplayMode = shell->Screen.GraphicsActive = displayMode;
    SceneContext scene{{*shell, catalog, pictures, slots}, world, currentHole, nightFishing};
    Screensaver(scene);
  }
  // A frame draws random(64) once for each fish and creating fish does not draw it at all, so the
  // count divided by the number of fish is the number of whole frames.
  int Frames() const { return int(std::count(random.Log.begin(), random.Log.end(), "n64")) / kSceneFish; }
  const GraphicsPage& Page(int page) { return pc->Devices().Graphics.Page(page); }
  static int PixelAt(const GraphicsPage& page, int x, int y) { return page.Pixels[std::size_t(y * page.Width + x)]; }

  Catalog catalog = SceneCatalog();
  WorldState world;
  FishPictures pictures;
  FishSlots slots;
  RecordingRandom random;
  int currentHole = 0;
  // Starts at 1 so that a test can see the scene set it to 0.
  int nightFishing = 1;
  std::unique_ptr<TestPc> pc;
  std::unique_ptr<Shell> shell;
};

TEST_F(ScreensaverTest, EachDisplayOpensItsSceneScreenInWaterWithThePromptOnEveryPage) {
  struct Case {
    int Mode, Width, Height, Pages;
    bool TwoPages;
    int Water, WaterShown;
  };
  const Case cases[] = {{kCga, 320, 200, 1, false, 1, 1},
                        {kEga, 640, 200, 2, true, 3, 3},
                        {kHercules, 720, 348, 2, true, 3, 1},
                        {kVga, 640, 480, 1, false, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Run(c.Mode, "{Wait 300}{Space}");
    const GraphicsAdapter& graphics = pc->Devices().Graphics;
    ASSERT_TRUE(graphics.IsOpen());  // the caller closes it
    EXPECT_EQ(graphics.Geometry().Width, c.Width);
    EXPECT_EQ(graphics.Geometry().Height, c.Height);
    EXPECT_EQ(graphics.Geometry().Pages, c.Pages);
    EXPECT_EQ(shell->Screen.TwoPages, c.TwoPages);
    EXPECT_EQ(shell->Screen.GraphicsActive, c.Mode);
    EXPECT_EQ(pictures.WaterColour, c.Water);
    EXPECT_EQ(nightFishing, 0);
    // The prompt has 27 characters of 8 pixels, 216 in all. On a 640 wide screen it starts at (639
    // - 216) / 2 = 211.
    const int promptLeft = (c.Width - 1 - 216) / 2;
    for (int p = 0; p < c.Pages; ++p) {
      const GraphicsPage& page = Page(p);
      int black = 0, blackOutside = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < c.Width; ++x)
          if (PixelAt(page, x, y) == 0) ++(x >= promptLeft && x < promptLeft + 216 ? black : blackOutside);
      EXPECT_GT(black, 150) << p;  // "Press any key for main menu" in black
      EXPECT_EQ(blackOutside, 0) << p;
      for (int y = 8; y < 16; ++y) EXPECT_EQ(PixelAt(page, c.Width / 2, y), c.WaterShown) << p << " " << y;
    }
  }
}

TEST_F(ScreensaverTest, TheSceneDrawsAFrameEveryNineHundredthsAndTheFishMove) {
  random.Seed(7);
  Run(kVga, "{Wait 2000}{Space}");
  // Nine hundredths apart, and once more where the hundredths wrap: twelve a second.
  EXPECT_GE(Frames(), 23);
  // Two seconds at twelve frames each make 24, which the bounds allow to vary a little at either
  // end.
  EXPECT_LE(Frames(), 27);
  // This has to be a copy: the next Run replaces the machine that owns the page.
  const std::vector<std::uint8_t> early = Page(0).Pixels;
  int fishPixels = 0;
  for (std::uint8_t pixel : early) fishPixels += pixel != 3 && pixel != 0;
  EXPECT_GT(fishPixels, 0);

  // The same seed with fresh pictures and the hole back at 0 repeats the first run's draws, so
  // only the longer wait can make the page differ.
  random = RecordingRandom{};
  random.Seed(7);
  pictures = FishPictures{};
  currentHole = 0;
  Run(kVga, "{Wait 4000}{Space}");
  EXPECT_NE(Page(0).Pixels, early);  // the same fish, further on
}

TEST_F(ScreensaverTest, EveryMinuteTheFishOfTheNextHoleComeIn) {
  struct Case {
    int StartHole, WorldHoles, Seconds;
    int Hole, Species;
  };
  // The script lasts four seconds. From second 10 the minute does not change; from second 58 it
  // does (58 + 4 = 62), so hole 0 becomes 1 on the first pass and 2 at the new minute.
  const Case cases[] = {
      {0, 0, 10, 1, 1},   // the first pass sets up the first hole's fish
      {0, 0, 58, 2, 2},   // and a new minute brings the next
      {11, 0, 58, 1, 1},  // after hole 12 comes hole 1 again
      {0, 1, 10, 1, 3},   // a loaded world's own hole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Seconds);
    random = RecordingRandom{};
    random.Seed(3);
    currentHole = c.StartHole;
    world.HoleCount = c.WorldHoles;
    // Set for every case, but it counts only when HoleCount is not 0; otherwise the fish come from
    // the catalog's default holes.
    world.Holes[1].SpeciesOdds[3] = 255;
    Run(kEga, "{Wait 4000}{Space}", {8, 0, c.Seconds, 0});
    EXPECT_EQ(currentHole, c.Hole);
    for (int slot = 1; slot <= kSceneFish; ++slot) EXPECT_EQ(slots[slot].Species, c.Species) << slot;
  }
}

TEST_F(ScreensaverTest, AKeyEndsTheSceneWholeAndTheImagesAreReleased) {
  // An arrow key arrives as two codes, a zero and a scan code, and the scene has to take both.
  Run(kEga, "{Wait 500}{Up}");
  EXPECT_FALSE(pc->machine.KeyPressed());  // no scan code left for the next screen
  for (int slot = 1; slot <= kSceneFish; ++slot) EXPECT_EQ(pictures.FishImageSize[slot], 0) << slot;
}

// New fish draw species, the black variant (species 30 only), the length, the weight,
// the screen x, the depth row and the speed; then each frame draws every fish's drift
// and its chance of a speed change (and the change itself).
TEST_F(ScreensaverTest, TheDrawsComeInTheirOrder) {
  struct Case {
    int Mode, Species;
    bool SpeedChange;
    std::vector<std::string> Creation, Frame;
  };
  // n40 is the depth draw: the greatest depth 50 less the least depth 10, as SceneCatalog sets
  // them.
  const std::vector<std::string> plain{"r", "r", "r", "r", "r", "n40", "r"};
  // The first draw of a frame is random(3) on the two 200-line displays and random(5) on the
  // taller ones. Random(7) follows only where random(64) gave 0.
  const Case cases[] = {
      {kVga, 1, false, plain, {"n5", "n64"}},
      {kCga, 1, false, plain, {"n3", "n64"}},
      {kHercules, 1, true, plain, {"n5", "n64", "n7"}},
      {kEga, 30, false, {"r", "r", "r", "r", "r", "r", "n40", "r"}, {"n3", "n64"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    random = RecordingRandom{};
    random.Real = [] { return 0.5; };
    // Random(64) gives 0 only where a speed change is wanted. Every other draw gives 1, or 0 for
    // random(1), which keeps it inside 0 to n - 1.
    random.Integer = [&](int n) { return n == 64 && c.SpeedChange ? 0 : std::min(1, n - 1); };
    // Clears the species of the case before, so that the new one is again alone in the hole.
    catalog.DefaultHoles[1].SpeciesOdds.Fill(0);
    catalog.DefaultHoles[1].SpeciesOdds[c.Species] = 255;
    currentHole = 0;
    Run(c.Mode, "{Wait 300}{Space}");
    std::vector<std::string> expected;
    for (int slot = 1; slot <= kSceneFish; ++slot)
      expected.insert(expected.end(), c.Creation.begin(), c.Creation.end());
    // Also keeps the unsigned subtraction below from wrapping round.
    ASSERT_GT(random.Log.size(), expected.size());
    const std::size_t frameDraws = c.Frame.size() * kSceneFish;
    // Rounds down to whole frames. A frame cut short by the key would leave extra draws in the log
    // and fail the comparison at the end.
    const std::size_t frames = (random.Log.size() - expected.size()) / frameDraws;
    EXPECT_GE(frames, 3u);
    for (std::size_t f = 0; f < frames; ++f)
      for (int slot = 1; slot <= kSceneFish; ++slot) expected.insert(expected.end(), c.Frame.begin(), c.Frame.end());
    EXPECT_EQ(random.Log, expected);
  }
}

TEST_F(ScreensaverTest, ASceneFishGetsAScreenPlaceAndASpeed) {
  struct Case {
    int Mode;
    double SpeedReal;
    int MaxRise;
    int X, Y, Speed, Picture;
    bool ImagesAtOnce;
  };
  // Speeds follow (2 * r - 1) * MaxRise: 0.9 with 20 gives 16, 0.95 with 60 gives 54, and 0.0
  // gives the full speed to the other side. 47 is kept and 48 becomes 0. The EGA row 94 equals
  // trunc(199 / 255 * 100) + 16.
  const Case cases[] = {
      {kVga, 0.9, 20, 319, 304, 16, 1, false},  // (trunc(479 / 255 * 100) + 16) * 1.5
      {kEga, 0.9, 20, 319, 94, 16, 33, true},   // the narrow display uses the small picture
      {kVga, 0.95, 60, 319, 304, 0, 1, false},  // 54 is too fast: it stays still
      {kVga, 0.0, 47, 319, 304, -47, 1, false}, {kVga, 0.0, 48, 319, 304, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.SpeedReal);
    for (SpeciesRecord& species : catalog.SpeciesTable) species.Traits[trait::kMaxDepth] = 111;  // 101 depths
    catalog.SpeciesTable[1].Traits[trait::kMaxRiseSpeed] = std::uint8_t(c.MaxRise);
    pc = std::make_unique<TestPc>();
    shell = std::make_unique<Shell>(pc->machine, random);
    shell->Screen.DisplayMode = shell->Screen.GraphicsActive = c.Mode;
    OpenScreen(*shell, kSceneScreen);
    // One value for each real that a fish of species 1 draws, the speed last. Real takes them from
    // the front without checking for an empty list, so the list must match the number of draws.
    std::vector<double> reals{0.0, 0.5, 0.5, 0.5, 0.75, c.SpeedReal};
    random.Real = [&] {
      const double r = reals.front();
      reals.erase(reals.begin());
      return r;
    };
    // Of the 101 depths (111 - 10) this picks the last.
    random.Integer = [](int n) { return n == 101 ? 100 : 0; };
    pictures = FishPictures{};
    // No scene pass chooses the hole here, so it is set by hand.
    currentHole = 1;
    nightFishing = 0;
    SceneContext scene{{*shell, catalog, pictures, slots}, world, currentHole, nightFishing};
    CreateSceneFish(scene, 1);
    EXPECT_EQ(slots[1].Species, 1);
    // Halfway between the size bounds 6 and 10.
    EXPECT_DOUBLE_EQ(slots[1].Length, 8.0);
    EXPECT_EQ(slots[1].ScreenX[1], c.X);
    EXPECT_EQ(slots[1].ScreenX[2], c.X);
    EXPECT_EQ(slots[1].ScreenY[1], c.Y);
    EXPECT_EQ(slots[1].ScreenY[2], c.Y);
    EXPECT_EQ(slots[1].Speed, c.Speed);
    EXPECT_EQ(slots[1].Picture, c.Picture);
    EXPECT_EQ(pictures.LoadedFishPictures.test(1), c.ImagesAtOnce);
  }
}

}  // namespace
}  // namespace trollwick
