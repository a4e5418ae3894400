/*
 * Follows a fish through its turns, state by state: wandering, approaching the rig, rising,
 * leaping, held on the hook and swimming out. PikeAt sets the starting state, RigAt the rig, and
 * the scripted values decide what the fish does when FishTurn or HeldFishTurn runs. The fish's new
 * place and state are compared, and often the log too, since the number of draws shows which
 * branch was taken. LeapStep is reached through FishTurn.
 */
#include <gtest/gtest.h>

#include "fish_fixture.h"
#include "fishing/fish_in_hole.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::kPike;
using Log = std::vector<std::string>;

// The attracted set and the hooked slot keep their defaults; tests that need them set them
// afterwards. Bait is off unless asked for, which matters to an approaching fish.
RigInWater RigAt(double x, double y, double depth, bool baitOn = false) {
  RigInWater rig;
  rig.X = x;
  rig.Y = y;
  rig.Depth = depth;
  rig.BaitOn = baitOn;
  return rig;
}

// A pike of slot 1 in open water at (x, 55), 50 inches down.
FishSlot& PikeAt(FishFixture& f, double x, int state = kWandering) {
  // The reference points into the fixture's own slot, so a test sees the changes a turn makes
  // without fetching the fish again.
  FishSlot& pike = f.slots[1];
  pike.Species = kPike;
  pike.X = x;
  pike.Y = 55;
  pike.Depth = 50;
  pike.State = state;
  return pike;
}

// The step is the draw minus 11, so 13 moves the fish by 2 and 22 by 11. Leaving the cell costs
// one more draw to accept the move, and an equally good cell is accepted below 0.5. The second
// step draw of 11 keeps Y at 55, and the last draw of 3 takes the depth from 50 to 53.
TEST(FishTurn, WanderingMovesByTheHabitatOfTheCellAhead) {
  struct Case {
    double x;
    int stepDraw;
    double acceptDraw;
    double newX;
    Log log;
  };
  const Log inCell{"random(4700)", "r", "random(23)", "random(23)", "random(6)"};
  const Log across{"random(4700)", "r", "random(23)", "r", "random(23)", "random(6)"};
  const Case cases[] = {
      {55, 13, 0, 57, inCell},     // within its own cell: always
      {58, 22, 0.49, 69, across},  // to an equally good cell: half the time
      {58, 22, 0.5, 58, across},   // ...and not the other half
      {99, 22, 0.1, 100, across},  // past the edge: held at it
      {51, 0, 0.49, 40, across},   // westwards too
  };
  for (const Case& c : cases) {
    FishFixture f;
    FishSlot& pike = PikeAt(f, c.x);
    // Because the pike never leaps by itself, even a first draw of 0 starts no leap; 0.05 is then
    // low enough for the fish to move.
    f.random.Values = {0, 0.05, double(c.stepDraw)};
    // The acceptance value is scripted only where it will be drawn. Within a cell it would be
    // taken as the next step and shift all that follows.
    if (c.log == across) f.random.Values.push_back(c.acceptDraw);
    f.random.Values.insert(f.random.Values.end(), {11, 3});
    RigInWater rig;
    HoleFish fish = f.Fish();
    FishTurn(fish, 1, rig);
    EXPECT_DOUBLE_EQ(pike.X, c.newX) << c.x << " by " << c.stepDraw - 11;
    EXPECT_DOUBLE_EQ(pike.Y, 55);
    EXPECT_DOUBLE_EQ(pike.Depth, 53);
    EXPECT_EQ(f.random.Log, c.log) << c.x;
  }
}

// The limit is strict: 0.05 moves the fish in the test above, while exactly 0.1 leaves it in place
// and ends the turn without further draws.
TEST(FishTurn, NineTurnsInTenAWanderingFishStaysPut) {
  FishFixture f;
  FishSlot& pike = PikeAt(f, 55);
  f.random.Values = {0, 0.1};
  RigInWater rig;
  HoleFish fish = f.Fish();
  FishTurn(fish, 1, rig);
  EXPECT_DOUBLE_EQ(pike.X, 55);
  EXPECT_EQ(f.random.Log, (Log{"random(4700)", "r"}));
}

// Depth counts in feet towards the distance, so 12 inches add only 1 to the 15 and 5 across the
// hole. An attracted fish still keeps wandering while another slot is on the hook.
TEST(FishTurn, AnAttractedFishNearTheRigComesToIt) {
  struct Case {
    bool attracted;
    int hooked;
    int state;
  };
  const Case cases[] = {{true, 0, kApproaching}, {false, 0, kWandering}, {true, 2, kWandering}};
  for (const Case& c : cases) {
    FishFixture f;
    PikeAt(f, 55);
    f.random.Values = {0, 0.5};
    RigInWater rig = RigAt(40, 50, 62);  // 15 + 5 + 1 away
    rig.AttractedSet.set(1, c.attracted);
    rig.HookedSlot = c.hooked;
    HoleFish fish = f.Fish();
    FishTurn(fish, 1, rig);
    EXPECT_EQ(f.slots[1].State, c.state) << c.attracted << c.hooked;
  }
}

// The move from 58 to 67 crosses into another cell. The acceptance value is still drawn, but it
// cannot refuse the move as it could for a wandering fish.
TEST(FishTurn, ApproachingTheRigEveryMoveIsTaken) {
  FishFixture f;
  FishSlot& pike = PikeAt(f, 58, kApproaching);
  f.random.Values = {0.5, 0.9, 0.99, 0.5};
  RigInWater rig = RigAt(80, 55, 70, true);
  HoleFish fish = f.Fish();
  FishTurn(fish, 1, rig);
  EXPECT_DOUBLE_EQ(pike.X, 67);  // into the next cell with a draw of 0.99
  EXPECT_DOUBLE_EQ(pike.Y, 55);  // level with the rig: no step, no draw
  EXPECT_DOUBLE_EQ(pike.Depth, 54.5);
  EXPECT_EQ(pike.State, kApproaching);
  EXPECT_EQ(f.random.Log, (Log{"r", "r", "r", "r"}));
}

// The interest is lost before anything is drawn, so the fish does not move in that turn.
TEST(FishTurn, WithoutBaitAnApproachingFishLosesInterest) {
  FishFixture f;
  PikeAt(f, 58, kApproaching);
  RigInWater rig = RigAt(80, 55, 50);
  HoleFish fish = f.Fish();
  FishTurn(fish, 1, rig);
  EXPECT_EQ(f.slots[1].State, kWandering);
  EXPECT_TRUE(f.random.Log.empty());
}

// The pike's range is 24 to 120 inches. A fish outside it comes back 5 inches a turn instead of
// jumping to the limit: 10 becomes 15, and 130 becomes 125. The same turn also returns a fish that
// has leapt to wandering.
TEST(FishTurn, DepthIsPulledBackIntoTheSpeciesRange) {
  struct Case {
    double depth, after;
  };
  const Case cases[] = {{10, 15}, {130, 125}, {60, 60}};
  for (const Case& c : cases) {
    FishFixture f;
    FishSlot& pike = PikeAt(f, 55, kLeapt);
    pike.Depth = c.depth;
    f.random.Values = {0.5};
    RigInWater rig;
    HoleFish fish = f.Fish();
    FishTurn(fish, 1, rig);
    EXPECT_DOUBLE_EQ(pike.Depth, c.after) << c.depth;
    EXPECT_EQ(pike.State, kWandering);
  }
}

TEST(LeapStep, ARisingFishSpeedsUpAndLeapsAtTheSurface) {
  FishFixture f;
  FishSlot& pike = PikeAt(f, 55, kRising);
  pike.Depth = 10;
  pike.Weight = 2;
  RigInWater rig;
  HoleFish fish = f.Fish();
  // The fish rises by the speed it had before the turn, and only then gains 4, up to 6. So the
  // first turn leaves it at 10 inches, the second takes off 4 and the third 6.
  const std::pair<double, int> turns[] = {{10, 4}, {6, 6}, {0, 6}};  // depth and speed after each
  for (const auto& [depth, speed] : turns) {
    FishTurn(fish, 1, rig);
    EXPECT_DOUBLE_EQ(pike.Depth, depth);
    EXPECT_EQ(pike.Speed, speed);
  }
  f.random.Values = {0};
  FishTurn(fish, 1, rig);
  EXPECT_EQ(pike.State, kLeapt);
  EXPECT_GE(pike.Depth, 1);
}

// Unlike FishTurn, which sets a leapt fish wandering again, this turn keeps the state. The fish
// takes the depth of the rig, 30 inches, without a draw.
TEST(HeldFishTurn, AHookedFishThatLeaptStaysSo) {
  FishFixture f;
  FishSlot& pike = PikeAt(f, 55, kLeapt);
  RigInWater rig = RigAt(0, 0, 30);
  rig.HookedSlot = 1;
  HoleFish fish = f.Fish();
  HeldFishTurn(fish, 1, rig);
  EXPECT_EQ(pike.State, kLeapt);
  EXPECT_DOUBLE_EQ(pike.Depth, 30);
  EXPECT_TRUE(f.random.Log.empty());
}

TEST(FishTurn, ASpookedFishSwimsOutAndANewcomerSetsOffTheAlarm) {
  // Both arrays are indexed by the alarm setting, so the two runs can be compared after the loop.
  int tones[2] = {};
  std::size_t draws[2] = {};
  for (const int alarmOn : {1, 0}) {
    FishFixture f;
    FishSlot& pike = PikeAt(f, 95, kSwimmingOut);
    pike.Length = 25;
    f.shell.Settings.SoundOn = 1;
    f.shell.Settings.FishAlarmOn = std::uint8_t(alarmOn);
    // The first value goes to the departing fish, which passes the edge from 95. The other ten
    // make the newcomer: five for its body, then class, cell, two for its place and one for its
    // depth.
    f.random.Values = {10, 0.5, 0.5, 0.5, 0.5, 0.5, 10, 0, 0.5, 0.5, 0.5};
    RigInWater rig;
    rig.WaterBottomY = 150;
    HoleFish fish = f.Fish();
    FishTurn(fish, 1, rig);
    // The newcomer takes over the same slot, so pike now reads the new fish. Its screen trail is
    // reset as well, with X at 0 and Y at the bottom of the water.
    EXPECT_EQ(pike.Species, kPike);
    EXPECT_DOUBLE_EQ(pike.Length, 16);  // a different fish
    EXPECT_DOUBLE_EQ(pike.X, 65);
    EXPECT_EQ(pike.State, kWandering);
    EXPECT_EQ(pike.ScreenX[1], 0);
    EXPECT_EQ(pike.ScreenY[2], 150);
    for (const ToneSegment& segment : f.pc.host.Speaker().Segments()) tones[alarmOn] += segment.Hertz != 0 ? 1 : 0;
    draws[alarmOn] = f.random.Log.size();
  }
  // The alarm draws its pitch after the newcomer's last draw, and sounds.
  EXPECT_GT(tones[1], 0);
  EXPECT_EQ(tones[0], 0);
  EXPECT_GT(draws[1], draws[0]);
}

}  // namespace
}  // namespace trollwick
