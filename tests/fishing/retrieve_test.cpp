// The retrieve turn: the rig sinking, diving and resting on its bobber, the bottom snag and
// its draw, each key, the drag as the spool empties, and turns paced by the speed-up.
#include "fishing/retrieve.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fight_steps.h"
#include "fish_fixture.h"
#include "fishing/bite_and_fight.h"
#include "fishing/retrieve_side_view.h"
#include "pictures/rig_images.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::NoHooks;

constexpr int kSinker = 1;  // a bait of sink kind 130
constexpr int kFloater = 2;
constexpr int kDiver = 3;
constexpr int kSpincast = kFirstReelItem + 1;

// 50 feet of line out over a 10-foot bottom, a reel of 48 inches a turn, 10 lb line.
struct RetrieveFixture : FishFixture {
  RetrieveFixture() {
    catalog.TackleCatalog.CategoryCount[1] = 11;
    catalog.BaitTable[kSinker] = {1.0, 130, 100, 0, 0, 0};
    catalog.BaitTable[kFloater] = {0.1, 0, 100, 0, 0, 0};
    catalog.BaitTable[kDiver] = {0.5, 100, 100, 0, 0, 0};
    catalog.ReelTable[1] = ReelRecord{kSpinningReel, 50, 0, 0, 4, 12, 100, 48, 10};
    catalog.ReelTable[2] = ReelRecord{kSpincastReel, 50, 0, 0, 4, 12, 100, 48, 10};
    catalog.LineTest[1] = 10;
    session.Rig = {kFirstCastingRod, kFirstReelItem, kFirstLineItem, 0, kSinker, 0, 0, 250, 50, 0};
    session.TimeLeft = 30;
    cast.LineOut = 50;
    spot.SinkWeight = 1.0;
    spot.DragInForce = 50;
    spot.Rig.Depth = 12;
    profile.fill(120);
    hole.SnagFactor = 100;
  }
  RetrieveContext Context() {
    return RetrieveContext{shell, catalog, hole,    character, session,
                           cast,  spot,    profile, Fish(),    GaugeContext{shell, catalog, name, name, session},
                           hooks, 1,       fight};
  }

  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CastState cast;
  SpotState spot;
  DepthProfile profile{};
  NoHooks hooks;
  FightState fight;
  testing::NoFight noFight;  // the rig and the fish around it, with no bite and no fight
  std::string name = "Hal";
};

TEST(RigDepth, SinksDivesRisesAndStopsAtLineBottomAndBobber) {
  struct Case {
    const char* what;
    int bait, momentum;
    double weight, lineOut, depth;
    int bobber, bobberDepth;
    double expected;
  } cases[] = {
      {"a sinker sinks 8 inches an ounce", kSinker, 0, 0, 50, 12, 0, 0, 20},
      {"reeling lifts it", kSinker, 5, 0, 50, 12, 0, 0, 15},
      {"a floater rises", kFloater, 0, 0, 50, 12, 0, 0, 3},
      {"and never above the surface", kFloater, 4, 0, 50, 6, 0, 0, 0},
      {"a diver dives while reeled", kDiver, 6, 0, 50, 12, 0, 0, 18},
      {"and rises when the reel stops", kDiver, 0, 0, 50, 12, 0, 0, 3},
      {"a weight pulls 32 inches an ounce", kSinker, 0, 0.5, 50, 12, 0, 0, 12 + 8 + 16},
      {"no deeper than the line out", kSinker, 0, 2, 2, 12, 0, 0, 24},
      {"nor than the bottom and 5 inches", kSinker, 0, 2, 50, 120, 0, 0, 125},
      {"a bobber holds it at its depth", kSinker, 0, 0, 50, 30, 184, 24, 24},
      {"a bobber lifts it 14 inches a turn", kSinker, 0, 0, 50, 60, 184, 24, 60 + 8 - 14},
  };
  for (const Case& c : cases) {
    RetrieveFixture f;
    f.session.Rig.RigBait = std::uint8_t(c.bait);
    f.session.Rig.RigWeight = c.weight;
    f.session.Rig.RigBobber = std::uint8_t(c.bobber);
    f.session.Rig.BobberDepth = std::uint8_t(c.bobberDepth);
    f.spot.SinkWeight = f.catalog.BaitTable[c.bait].SinkWeight + c.weight;
    f.spot.Momentum = c.momentum;
    f.spot.Rig.Depth = c.depth;
    f.cast.LineOut = c.lineOut;
    const RetrieveContext context = f.Context();
    EXPECT_DOUBLE_EQ(SinkRig(context, f.catalog.BaitTable[c.bait].SinkKind), c.expected) << c.what;
  }
}

TEST(RigDepth, TheBottomIsLookedUpWhereTheRigHangs) {
  DepthProfile profile{};
  for (int q = 0; q < kProfileFeet; ++q) profile[std::size_t(q)] = q;
  EXPECT_EQ(BottomUnderRig(profile, 50, 120), 39);  // 10 feet back along the line
  EXPECT_EQ(BottomUnderRig(profile, 0, 120), 0);    // never nearer than the first foot
  EXPECT_EQ(BottomUnderRig(profile, 400, 0), 254);
}

TEST(BottomSnag, DrawsOnlyForAMovingRigOnTheBottom) {
  struct Case {
    const char* what;
    double depth;
    int momentum, bottomSnag, draw;
    bool snags;
    std::string log;
  } cases[] = {
      {"above the bottom", 60, 5, 100, 0, false, ""},
      {"on the bottom, still", 130, 0, 100, 0, false, ""},
      {"on the bottom, moving, drawn 0", 130, 5, 100, 0, true, "random(100)"},
      {"drawn 1 is above the chance", 130, 5, 100, 1, false, "random(100)"},
      {"a hole that never snags", 130, 5, 0, 0, false, "random(100)"},
  };
  for (const Case& c : cases) {
    RetrieveFixture f;
    f.spot.Rig.Depth = c.depth;
    f.spot.Momentum = c.momentum;
    f.hole.SnagFactor = std::uint8_t(c.bottomSnag);
    f.random.Values = {double(c.draw)};
    RetrieveContext context = f.Context();
    EXPECT_EQ(BottomSnags(context), c.snags) << c.what;
    std::string log;
    for (const std::string& draw : f.random.Log) log += draw;
    EXPECT_EQ(log, c.log) << c.what;
  }
}

TEST(RetrieveKeys, EachKeyDoesItsOneThing) {
  struct Case {
    const char* what;
    int dragInForce;
    int reel;
    RetrieveKey key;
    int drag, expectedDragInForce;
    bool rodDown;
  } cases[] = {
      {"up adds 5", 50, 157, {72, true}, 55, 55, false},
      {"down takes 5", 50, 157, {80, true}, 45, 45, false},
      {"right adds 1", 50, 157, {77, true}, 51, 51, false},
      {"left takes 1", 50, 157, {75, true}, 49, 49, false},
      {"an arrow in freespool stays in freespool", 5, 157, {72, true}, 55, 5, false},
      {"the antireverse comes off", 50, 157, {30, true}, 50, 10, false},
      {"and goes on again", 10, 157, {30, true}, 50, 50, false},
      {"a spincast reel has none", 50, kSpincast, {30, true}, 50, 50, false},
      {"nothing in freespool", 5, 157, {30, true}, 50, 5, false},
      {"a letter is freespool", 50, 157, {'q', false}, 50, 5, false},
      {"H is a letter, not the up arrow", 50, 157, {'H', false}, 50, 5, false},
      {"Space engages the reel again", 5, 157, {' ', false}, 50, 50, false},
      {"Space is not the depth finder's Alt-D", 50, 157, {' ', false}, 50, 50, false},
      {"Alt-S sets the rod down", 50, 157, {31, true}, 50, 50, true},
  };
  for (const Case& c : cases) {
    RetrieveFixture f;
    f.spot.DragInForce = c.dragInForce;
    f.session.Rig.RigReel = std::uint8_t(c.reel);
    RetrieveContext context = f.Context();
    HandleRetrieveKey(context, c.key, f.noFight);
    EXPECT_EQ(f.session.Rig.DragSetting, c.drag) << c.what;
    EXPECT_EQ(f.spot.DragInForce, c.expectedDragInForce) << c.what;
    EXPECT_EQ(f.spot.RodDown, c.rodDown) << c.what;
  }
}

TEST(RetrieveKeys, DragStaysBetween20And100) {
  RetrieveFixture f;
  RetrieveContext context = f.Context();
  for (int i = 0; i < 30; ++i) HandleRetrieveKey(context, {72, true}, f.noFight);
  EXPECT_EQ(f.session.Rig.DragSetting, 100);
  for (int i = 0; i < 30; ++i) HandleRetrieveKey(context, {75, true}, f.noFight);
  EXPECT_EQ(f.session.Rig.DragSetting, 70);
  for (int i = 0; i < 30; ++i) HandleRetrieveKey(context, {80, true}, f.noFight);
  EXPECT_EQ(f.session.Rig.DragSetting, 20);
}

TEST(RetrieveKeys, TheHandleBringsInTheLineUntilItIsAllIn) {
  RetrieveFixture f;
  f.cast.LineOut = 4;
  f.spot.RodDown = true;
  f.spot.RodBend = 3;
  RetrieveContext context = f.Context();
  HandleRetrieveKey(context, {kEnter, false}, f.noFight);
  EXPECT_DOUBLE_EQ(f.cast.LineOut, 0);
  EXPECT_FALSE(f.spot.CastEnded);
  EXPECT_FALSE(f.spot.RodDown);  // picked up
  EXPECT_EQ(f.spot.Momentum, 5);
  EXPECT_EQ(f.spot.RodBend, 2);
  HandleRetrieveKey(context, {kEnter, false}, f.noFight);
  EXPECT_TRUE(f.spot.CastEnded);
  EXPECT_FALSE(f.spot.LeaveSpot);
}

// The far window comes back to feet 64..127 when a turn of the handle brings the line in
// past 127 feet, with a fish on as without.
TEST(RetrieveKeys, ReelingInPast127FeetBringsBackTheNearerWindow) {
  for (const bool fishOn : {false, true}) {
    RetrieveFixture f;
    f.shell.Screen.DisplayMode = kEga;
    OpenScreen(f.shell, kPlayScreen);
    f.cast.LineOut = 129;
    f.fight.Pressure = 10;
    if (fishOn) {
      f.spot.Rig.HookedSlot = 1;
      f.slots[1].Species = testing::kPike;
    }
    SideView side{f.shell, f.catalog, f.pictures, f.slots, f.profile, 128};
    RetrieveView view;
    view.View = &side;
    view.SurfaceY = 72;
    view.BottomY = 150;
    RetrieveContext context = f.Context();
    context.Side = &view;
    testing::ReelingOnly reeling(context);
    HandleRetrieveKey(context, {kEnter, false}, reeling);
    EXPECT_DOUBLE_EQ(f.cast.LineOut, 125) << fishOn;
    EXPECT_EQ(side.WindowStart, 64) << fishOn;
  }
}

// A bottom snag pulls the rod down: it is drawn bent by the line's whole strength, and
// that is the rod the side view remembers, so taking it away leaves nothing behind.
TEST(BottomSnag, TheRodIsDrawnBentAsItIsRemembered) {
  RetrieveFixture f;
  f.shell.Screen.DisplayMode = kEga;
  OpenScreen(f.shell, kPlayScreen);
  f.catalog.RodTable[1] = RodRecord{60, 0, 20, 10, 0, 4, 10, 100, 10, 0};
  f.spot.Rig.Depth = 125;  // dragging over the 120-inch bottom
  f.spot.Momentum = 3;
  f.spot.RodBend = 3;
  f.cast.RodShown = true;
  SideView side{f.shell, f.catalog, f.pictures, f.slots, f.profile, 64};
  RigImages images;
  RetrieveView view;
  view.View = &side;
  view.Images = &images;
  view.SurfaceY = 72;
  view.BottomY = 150;
  view.LureX = 300;
  view.LureY = 120;
  RetrieveContext context = f.Context();
  context.Side = &view;
  RetrieveTurn(context, f.noFight);
  ASSERT_TRUE(f.spot.CastEnded);
  EXPECT_DOUBLE_EQ(f.cast.RodDrawForce, 100);
  EraseRod(context, view);
  const auto& page = f.pc.Devices().Graphics.Page(0);
  int left = 0;
  for (int y = 9; y < 72; ++y)
    for (int x = 0; x < 200; ++x) left += page.Pixels[std::size_t(y * page.Width + x)] != 0;
  EXPECT_EQ(left, 0);
}

// A leap takes the fish out of the water, shows it in the air above the surface for a
// moment with its height drawn from its speed, and leaves the sky black again.
TEST(SideView, ALeapingFishIsShownInTheAirAndTheSkyLeftBlack) {
  RetrieveFixture f;
  f.shell.Screen.DisplayMode = kEga;
  OpenScreen(f.shell, kPlayScreen);
  f.catalog.PictureBuffer.assign(kPictureBufferSize, 0xEE);
  f.catalog.PictureDir[testing::kPike] = {8, 4, 1, 13};
  FishSlot& fish = f.slots[1];
  fish.Species = testing::kPike;
  fish.Picture = testing::kPike;
  fish.Speed = 5;
  FishPictureContext pictures{f.shell, f.catalog, f.pictures, f.slots};
  MakeFishImages(pictures, 1, 100, 90);
  PutFishImage(pictures, 1, 100, 90, kFishAsStored);
  fish.ScreenX[1] = fish.ScreenX[2] = 100;
  fish.ScreenY[1] = fish.ScreenY[2] = 90;
  SideView side{f.shell, f.catalog, f.pictures, f.slots, f.profile, 64};
  RetrieveView view;
  view.View = &side;
  view.SurfaceY = 72;
  f.spot.Frame = 1;
  RetrieveContext context = f.Context();
  const std::int64_t before = f.pc.host.Now();
  DrawLeap(context, view, 1);
  EXPECT_GE(f.pc.host.Now() - before, 800'000);  // shown for 800 ms
  EXPECT_EQ(f.random.Log, (std::vector<std::string>{"random(5)"}));
  EXPECT_EQ(f.pictures.WaterColour, 3);
  const auto& page = f.pc.Devices().Graphics.Page(0);
  int sky = 0;
  for (int y = 9; y < 72; ++y)
    for (int x = 90; x < 130; ++x) sky += page.Pixels[std::size_t(y * page.Width + x)] != 0;
  EXPECT_EQ(sky, 0);
  EXPECT_EQ(page.Pixels[std::size_t(92 * page.Width + 104)], 3);  // erased from the water
}

// A leap is drawn at the fish's place in the frame being drawn: a fish that has just come
// into view leaps where it is seen, and one that has just left it leaps unseen, drawing no
// height for a picture that is not shown.
TEST(SideView, ALeapIsDrawnWhereTheFishIsInThisFrame) {
  struct Case {
    int seenIn;  // the frame the fish has a place on the screen in
    bool drawn;
  } cases[] = {{2, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seenIn);
    RetrieveFixture f;
    f.shell.Screen.DisplayMode = kEga;
    OpenScreen(f.shell, kPlayScreen);
    FishSlot& fish = f.slots[1];
    fish.Species = testing::kPike;
    fish.Speed = 5;
    fish.State = kRising;
    fish.ScreenX[c.seenIn] = 100;
    fish.ScreenY[c.seenIn] = 90;
    SideView side{f.shell, f.catalog, f.pictures, f.slots, f.profile, 64};
    RetrieveView view;
    view.View = &side;
    view.SurfaceY = 72;
    f.spot.Frame = 2;
    RetrieveContext context = f.Context();
    f.spot.Rig.DrawLeap = [&](int slot) { return DrawLeap(context, view, slot); };
    const std::int64_t before = f.pc.host.Now();
    LeapStep(context.Fish, 1, f.spot.Rig);
    EXPECT_EQ(fish.State, kLeapt);
    EXPECT_EQ(f.pc.host.Now() - before >= 800'000, c.drawn);
    EXPECT_EQ(!f.random.Log.empty() && f.random.Log.front() == "random(5)", c.drawn);
  }
}

TEST(RetrieveKeys, EscReelsInUnlessAFishIsOn) {
  RetrieveFixture f;
  f.spot.Rig.HookedSlot = 3;
  RetrieveContext context = f.Context();
  HandleRetrieveKey(context, {kEsc, false}, f.noFight);
  EXPECT_FALSE(f.spot.CastEnded);
  EXPECT_TRUE(f.random.Log.empty());
  f.spot.Rig.HookedSlot = 0;
  f.spot.BaitStolen = true;
  f.random.Values = {50};  // below the hole's snag factor: snagged on the way in
  HandleRetrieveKey(context, {kEsc, false}, f.noFight);
  EXPECT_TRUE(f.spot.CastEnded);
  EXPECT_TRUE(f.spot.LeaveSpot);
  EXPECT_FALSE(f.spot.BaitStolen);
  ASSERT_EQ(f.random.Log.size(), 1u);
  EXPECT_EQ(f.random.Log[0], "random(1000)");
}

TEST(EffectiveDrag, DoublesAsTheSpoolEmpties) {
  struct Case {
    int dragInForce;
    double lineOut;
    int lineOnReel, expected;
  } cases[] = {
      {50, 0, 250, 75},                       // the reel holds 50 * 100 / 10 = 500 feet: half of it gone
      {50, 250, 250, 100}, {10, 0, 250, 15},  // the antireverse off: 10 to 20 whatever the setting
      {10, 0, 500, 10},    {5, 0, 250, 7},    // freespool
      {80, 0, 0, 100},
  };
  for (const Case& c : cases) {
    RetrieveFixture f;
    f.spot.DragInForce = c.dragInForce;
    f.cast.LineOut = c.lineOut;
    f.session.Rig.LineOnReel = std::uint16_t(c.lineOnReel);
    EXPECT_EQ(EffectiveDragOf(f.Context()), c.expected) << c.dragInForce << " " << c.lineOut;
  }
}

int HundredthsOf(const TimeOfDay& time) {
  return ((time.Hour * 60 + time.Minute) * 60 + time.Second) * 100 + time.Hundredths;
}

TEST(Pacing, SpeedUpTurnsPerSecondOnThePlatformClock) {
  struct Case {
    int speedUp, least, most;  // hundredths for 8 turns after the first
  } cases[] = {{1, 700, 800}, {2, 350, 450}, {4, 180, 240}, {8, 90, 120}};
  for (const Case& c : cases) {
    testing::TestPc pc;
    PacingClock clock;
    PaceTurn(pc.machine, clock, c.speedUp);
    const int start = HundredthsOf(pc.machine.GetTime());
    for (int turn = 0; turn < 8; ++turn) PaceTurn(pc.machine, clock, c.speedUp);
    const int spent = HundredthsOf(pc.machine.GetTime()) - start;
    EXPECT_GE(spent, c.least) << c.speedUp;
    EXPECT_LE(spent, c.most) << c.speedUp;
  }
}

// Each fish takes the turn its part in the fight gives it: the hooked and the nibbling
// fish stay at the rig, a free fish only its own turn (no rising for a wandering fish),
// and a fish coming to a bait that was stolen loses interest at once.
TEST(RetrieveTurn, EveryFishTakesItsOwnTurn) {
  RetrieveFixture f;
  f.spot.Stock = 4;
  f.spot.Rig.Depth = 30;
  f.hole.SnagFactor = 0;
  f.hole.BiteActivity = 0;
  f.session.Rig.RigBait = 0;  // stolen: the rig still reads as baited from the cast
  f.spot.Rig.BaitOn = true;
  f.spot.Rig.HookedSlot = 1;
  f.fight.NibbleSlot = 2;
  for (int slot = 1; slot <= 4; ++slot) {
    FishSlot& fish = f.slots[slot];
    fish.Species = testing::kPike;
    fish.X = 50;
    fish.Y = 50;
    fish.Depth = 90;
    fish.Weight = 2;
    fish.State = slot == 4 ? kApproaching : kWandering;
  }
  f.random.Values.assign(40, 0.5);
  RetrieveContext context = f.Context();
  RetrieveTurn(context, f.noFight);
  EXPECT_DOUBLE_EQ(f.slots[1].Depth, f.spot.Rig.Depth);
  EXPECT_DOUBLE_EQ(f.slots[2].Depth, f.spot.Rig.Depth);
  EXPECT_EQ(f.slots[3].Speed, 0);  // rising would have added the pike's acceleration
  EXPECT_EQ(f.slots[4].State, kWandering);
}

TEST(RetrieveTurn, ATurnIsASecondOfTheAnglersTime) {
  RetrieveFixture f;
  f.session.Rig.RigBait = kFloater;
  f.spot.SinkWeight = 0.1;
  f.spot.Momentum = 3;
  f.spot.Angler = {45, 45};
  f.spot.FarPoint = {45, 300};
  f.cast.LineOut = 51;
  RetrieveContext context = f.Context();
  RetrieveTurn(context, f.noFight);
  EXPECT_NEAR(f.session.TimeLeft, 30 - 1.0 / 60, 1e-9);
  EXPECT_EQ(f.spot.Momentum, 2);
  EXPECT_DOUBLE_EQ(f.spot.Rig.Y, 45 + 255 * 51 / 255.0);
  EXPECT_DOUBLE_EQ(f.spot.Rig.Depth, 12 - 2 - 9);
  EXPECT_EQ(f.spot.Frame, 2);
  EXPECT_FALSE(f.spot.CastEnded);
  f.session.TimeLeft = 0;
  RetrieveTurn(context, f.noFight);
  EXPECT_TRUE(f.spot.CastEnded);  // out of time with no fish on
  EXPECT_TRUE(f.spot.LeaveSpot);
}

}  // namespace
}  // namespace trollwick
