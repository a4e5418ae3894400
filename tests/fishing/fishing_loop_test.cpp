// The fishing loop as the cast cursor starts it: where a stopped cast comes down, the fish
// taking their turns, and the screens a VGA
// display retrieves and recasts on.
#include "fishing/fishing_loop.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "shell/screen.h"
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
  pike.Traits[65] = 20;  // rise speed
  pike.Traits[66] = 4;   // rise acceleration
  pike.Traits[68] = 255;
}

// A rock or a tree row across the cast stops the rig over it, and it comes down there:
// on land, whatever the water beyond.
TEST(FishingLoop, AStoppedCastComesDownWhereItStopped) {
  struct Case {
    const char* what;
    int code;
    std::string keys;
    std::deque<double> reals;
  } cases[] = {
      {"a rock", 94, "{Snap}xn", {0.99, 0.5, 0.5}},
      // The tree snags and the rig comes free: no break, no break, the bait kept.
      {"a tree", 2, "x{Snap}xn", {0.99, 0.5, 0.5, 0.99, 0.99, 0.99}},
  };
  for (const Case& c : cases) {
    SpotFixture f(c.keys);
    for (int column = 1; column <= 10; ++column) f.world.Holes[1].Cells[column][3] = std::uint8_t(c.code);
    f.pc.random.Reals = c.reals;
    f.pc.random.Integers = {255};  // the bait stays on at the end of the cast
    f.Fish(5, 1);
    const std::string shown = f.snaps();
    EXPECT_NE(shown.find("Try casting in the water!"), std::string::npos) << c.what << "\n" << shown;
    EXPECT_EQ(shown.find("Your cast went"), std::string::npos) << c.what << "\n" << shown;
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

// The width and height a PNG file declares.
std::array<int, 2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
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
  EXPECT_EQ(PngSize(pictures.Path() / "cast.png"), (std::array<int, 2>{640, 200}));
  EXPECT_EQ(PngSize(pictures.Path() / "retrieve.png"), (std::array<int, 2>{640, 480}));
  EXPECT_EQ(PngSize(pictures.Path() / "recast.png"), (std::array<int, 2>{640, 200}));
  EXPECT_EQ(shell.Pc.MaxY(), 479);  // Esc left the spot from the second retrieve
  EXPECT_FALSE(shell.Screen.TwoPages);
}

}  // namespace
}  // namespace trollwick
