// The fishing loop as the cast cursor starts it: where a stopped cast comes down, the fish
// taking their turns, a newcomer's pictures kept off the shown page, the end of a turn in
// a game of several players, and the screens a VGA display retrieves and recasts on.
#include "fishing/fishing_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "shell/screen/screen.h"
#include "spot_fixture.h"

namespace trollwick {
namespace {

using testing::SpotFixture;

constexpr int kPikeSpecies = 5;

// A pike that never leaps by itself, rising 4 inches faster each turn it rises.
void PutPike(HoleVisit& visit, int slot, double x, double y, double depth) {
  FishSlot& fish = visit.Slots[slot];
  fish.Species = kPikeSpecies;
  fish.Picture = kPikeSpecies;
  fish.Weight = 3;
  fish.Length = 20;
  fish.X = x;
  fish.Y = y;
  fish.Depth = depth;
}

void MakePikeSpecies(Catalog& catalog) {
  SpeciesRecord& pike = catalog.SpeciesTable[kPikeSpecies];
  pike.Traits[trait::kMaxRiseSpeed] = 20;
  pike.Traits[trait::kRiseAcceleration] = 4;
  pike.Traits[trait::kMaxDepth] = 255;
}

// A cast comes down where its line ends: over a rock or a tree row that stopped it, or at
// the end of the line the tackle could cast, here on an island short of the water aimed
// at. The tree's message is gone by the time the next one shows.
TEST(FishingLoop, ACastComesDownWhereItsLineEnds) {
  struct Case {
    const char* what;
    int code, row;
    int lineOnReel;  // the cast limit when it is the shortest reach
    std::string keys;
    std::deque<double> reals;
  } cases[] = {
      {"a rock", 94, 3, 300, "{Snap}xn", {0.99, 0.5, 0.5}},
      // The tree snags and the rig comes free: no break, no break, the bait kept.
      {"a tree", 2, 3, 300, "x{Snap}xn", {0.99, 0.5, 0.5, 0.99, 0.99, 0.99}},
      {"an island at 30 feet", 10, 4, 30, "{Snap}xn", {0.99, 0.5, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpotFixture f(c.keys);
    for (int column = 1; column <= 10; ++column) f.world.Holes[1].Cells[column][c.row] = std::uint8_t(c.code);
    f.session.Rig.LineOnReel = std::uint16_t(c.lineOnReel);
    f.pc.random.Reals = c.reals;
    f.pc.random.Integers = {255};  // the bait stays on at the end of the cast
    f.Fish(5, 1);
    const std::string shown = f.snaps();
    EXPECT_NE(shown.find("Try casting in the water!"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Your cast went"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Tree Bass"), std::string::npos) << shown;
  }
}

// Free fish take their turn by their state and no more; the fish on the line is held at
// the rig. A wandering fish that takes no extra rising step keeps its speed.
TEST(FishingLoop, AWanderingFishTakesOnlyItsOwnTurn) {
  SpotFixture f("x{Esc}");
  MakePikeSpecies(f.catalog);
  f.world.Holes[1].BiteActivity = 255;  // with one fish the bite chance wraps to none
  f.pc.random.Reals = {0.99, 0.5, 0.5};
  f.pc.random.Integers = {4699, 0, 255};
  f.Fish(5, 2, [](HoleVisit& visit) {
    visit.Stock = 1;
    PutPike(visit, 1, 45, 40, 30);
  });
  EXPECT_EQ(f.slots[1].Speed, 0);
  EXPECT_EQ(f.slots[1].State, kWandering);
}

// In a game of several players the spot is left once the whole minutes left fall below
// the time at which this round's turn closes (2 hours, round 1: 105 minutes), with no
// minute's grace. Hooking yourself costs the minute here.
TEST(FishingLoop, ATurnThatIsOverLeavesTheSpot) {
  struct Case {
    double timeLeft;
    bool asked;
  } cases[] = {{106.5, true}, {105.9, false}};
  for (const Case& c : cases) {
    SpotFixture f("x{Snap}n");
    f.players = 2;
    f.session.TimeLeft = c.timeLeft;
    f.pc.random.Reals = {0.99};
    f.Fish(5, 5);
    EXPECT_EQ(f.snaps().find("Cast to same spot (Y/N):") != std::string::npos, c.asked) << c.timeLeft;
  }
}

// A 4 x 2 picture for the pike, all colour 14, its transparent colour 13.
void GivePikeAPicture(Catalog& catalog) {
  catalog.PictureBuffer.assign(kPictureBufferSize, 0xEE);
  catalog.PictureDir[kPikeSpecies] = {4, 2, 1, 13};
  catalog.PictureDir[kPikeSpecies + 32] = {4, 2, 1, 13};
}

// Pixels of page 0 in colour, in the rectangle from (x, y), w wide and h high.
int PixelsOf(const PcDevices& devices, int colour, int x, int y, int w, int h) {
  const auto& page = devices.Graphics.Page(0);
  int count = 0;
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) count += page.Pixels[std::size_t(row * page.Width + col)] == colour;
  return count;
}

// On EGA a newcomer's images are made at once, at (10, 10): on the hidden page, so the sky
// of the one the angler watches stays empty.
TEST(FishingLoop, ANewcomerLeavesNoPictureOnTheShownPage) {
  SpotFixture f("x{Wait 3000}{Esc}");
  MakePikeSpecies(f.catalog);
  GivePikeAPicture(f.catalog);
  Shell& shell = f.pc.shell;
  shell.Screen.DisplayMode = kEga;
  OpenScreen(shell, kPlayScreen);
  f.world.Holes[1].BiteActivity = 59;  // with one fish a bite event every turn
  f.world.Holes[1].SpeciesOdds.Fill(255);
  f.catalog.SpeciesMap.Fill(kPikeSpecies);
  f.pc.random.Reals = {0.99, 0.5, 0.5};  // no tangle, no scatter; then every chance comes up
  // Every whole-number draw is 32: no noise in the water, no leap, a short step, slot 1
  // for the bite event, and twelve units a turn out of the hole to the east.
  f.pc.random.Integers.assign(5000, 32);
  f.Fish(5, 2, [](HoleVisit& visit) {
    visit.Stock = 1;
    PutPike(visit, 1, 99, 40, 30);
  });
  EXPECT_EQ(f.slots[1].Length, 0);  // a newcomer of no size took the slot
  EXPECT_EQ(PixelsOf(f.pc.Devices(), 0, 10, 10, 20, 5), 20 * 5);
}

// VGA retrieves on its single-page 640 x 480 screen and casts again from the two pages
// of its hole view.
TEST(FishingLoop, VgaRetrievesOnTheTallScreenAndRecastsFromTheHoleView) {
  testing::TempDirectory pictures;
  auto png = [&](const char* name) { return "{Png " + (pictures.Path() / name).string() + "}"; };
  std::string reel;
  for (int i = 0; i < 30; ++i) reel += "{Wait 300}{Enter}";
  // Each cast is answered twice: its length, and that no fish is left to bite.
  SpotFixture f(png("cast.png") + "xx{Wait 300}" + png("retrieve.png") + reel + "y" + png("recast.png") + "xx{Esc}");
  Shell& shell = f.pc.shell;
  shell.Screen.DisplayMode = kVga;
  OpenScreen(shell, kPlayScreen);
  f.pc.random.Reals = {0.99, 0.5, 0.5, 0.99, 0.5, 0.5};
  f.pc.random.Integers = {255, 255, 255};
  f.Fish(5, 3);
  EXPECT_EQ(f.pc.host.LastPngError(), "");
  EXPECT_EQ(testing::PngSize(pictures.Path() / "cast.png"), (std::array<int, 2>{640, 200}));
  EXPECT_EQ(testing::PngSize(pictures.Path() / "retrieve.png"), (std::array<int, 2>{640, 480}));
  EXPECT_EQ(testing::PngSize(pictures.Path() / "recast.png"), (std::array<int, 2>{640, 200}));
  EXPECT_EQ(shell.Pc.MaxY(), 479);  // Esc left the spot from the second retrieve
  EXPECT_FALSE(shell.Screen.TwoPages);
}

}  // namespace
}  // namespace trollwick
