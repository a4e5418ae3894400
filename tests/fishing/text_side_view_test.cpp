// The side view in text cells: each turn it puts the rig, the bobber, the rod and the fish
// exactly where the 640 x 200 side view puts them from the same state, it draws no random
// number and changes nothing of the game, and it leaves the rod-down notice its cells.
#include "fishing/text_side_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "fight_steps.h"
#include "fish_fixture.h"
#include "fishing/bite_and_fight.h"
#include "fishing/retrieve.h"
#include "fishing/retrieve_side_view.h"
#include "pictures/rig_images.h"
#include "platform/pc/png_writer.h"
#include "shell/screen/screen.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::NoHooks;

constexpr int kSinker = 1;
constexpr int kBobber = 184;

// A cast straight south from (45, 45), 60 feet out over a 10-foot bottom, with a bobber
// rig; pike along the line, one hooked; two small pictures and a wide one.
struct ViewFixture : FishFixture {
  explicit ViewFixture(int displayMode) {
    pc.host.TypeAlongFrom(longWait);  // the turns are paced: the run must not end idle
    shell.Screen.DisplayMode = displayMode;
    if (displayMode != 0) OpenScreen(shell, kPlayScreen);
    catalog.TackleCatalog.CategoryCount[1] = 11;
    catalog.BaitTable[kSinker] = {0.5, 130, 100, 0, 0, 0};
    catalog.RodTable[1] = RodRecord{66, 70, 26, 55, 0, 6, 14, 75, 11, 95};
    catalog.ReelTable[1] = ReelRecord{kSpinningReel, 50, 0, 0, 4, 12, 100, 48, 10};
    catalog.LineTest[1] = 10;
    catalog.PictureBuffer.assign(kPictureBufferSize, 0xEE);
    catalog.PictureDir[testing::kPike] = {8, 4, 1, 13};
    catalog.PictureDir[testing::kPike + 32] = {24, 6, 1, 13};
    session.Rig = {125, 157, 235, kBobber, kSinker, 0, 0, 250, 50, 30};
    session.TimeLeft = 30;
    spot.Angler = {45, 45};
    spot.FarPoint = {45, 300};
    spot.SinkWeight = 0.8;
    spot.DragInForce = 50;
    spot.Momentum = 4;
    spot.Rig.Depth = 12;
    spot.Stock = 4;
    spot.RodBend = 1;
    cast.LineOut = 60;
    cast.RodShown = true;
    cast.LureShown = true;
    profile.fill(120);
    for (int foot = 20; foot <= 23; ++foot) profile[std::size_t(foot)] = 30;  // a bar the fish keep above
    hole.BiteActivity = 0;
    hole.SnagFactor = 0;
    const double places[][2] = {{55, 40}, {62, 70}, {75, 20}, {58, 110}};
    for (int slot = 1; slot <= 4; ++slot) {
      FishSlot& fish = slots[slot];
      fish.Species = testing::kPike;
      fish.Picture = slot == 3 ? testing::kPike + 32 : testing::kPike;
      fish.X = 45;
      fish.Y = places[slot - 1][0];
      fish.Depth = places[slot - 1][1];
      fish.Weight = 2;
      fish.Length = 15 + slot;
    }
    // Two-page displays make a fish's images as it is created.
    FishPictureContext context{shell, catalog, pictures, slots};
    if (displayMode != 0)
      for (int slot = 1; slot <= 4; ++slot) MakeFishImages(context, slot, 10, 10);
    spot.Rig.HookedSlot = 4;
    spot.Rig.Stamina = 500;
    fight.Pressure = 10;
    MakeRigImages(shell, catalog, images);
    random.Values.assign(400, 0.35);
  }
  RetrieveContext Context() {
    RetrieveContext context{shell, catalog, hole,    character, session,
                            cast,  spot,    profile, Fish(),    GaugeContext{shell, catalog, name, name, session},
                            hooks, 1,       fight};
    return context;
  }

  std::istringstream longWait{"{Wait 3600000}\n"};
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CastState cast;
  SpotState spot;
  FightState fight;
  DepthProfile profile{};
  NoHooks hooks;
  RigImages images;
  std::string name = "Hal";
  SideView side{shell, catalog, pictures, slots, profile, 64};
  RetrieveView view;
  TextSideView text{shell, catalog, profile, slots, pictures, 72, 150};
};

void AttachGraphics(ViewFixture& f, RetrieveContext& context) {
  f.view.View = &f.side;
  f.view.Images = &f.images;
  f.view.SurfaceY = 72;
  f.view.BottomY = 150;
  f.view.LowerLimit = 167;
  DrawCastSideView(f.view, f.session.Rig, f.cast.LineOut, f.spot.SinkWeight);
  context.Side = &f.view;
  f.random.Values.assign(4000, 0.35);  // the water took the fixture's draws
}

TEST(TextSideView, EveryTurnPlacesAllAsTheGraphicsSideViewDoes) {
  ViewFixture f(kEga);
  RetrieveContext context = f.Context();
  AttachGraphics(f, context);
  StartTextSideView(f.text, f.session.Rig, f.cast.LineOut, f.spot.SinkWeight, f.spot.Stock);
  context.TextSide = &f.text;
  testing::FightWithoutEndings steps(context);
  f.random.Values.clear();  // now and then a fish moves, drifting along the line
  for (int i = 0; i < 1000; ++i) f.random.Values.push_back(i % 4 == 0 ? 0.05 : 0.6);
  int fishSeen = 0;
  for (int turn = 1; turn <= 12; ++turn) {
    SCOPED_TRACE(turn);
    if (turn % 3 == 0) HandleRetrieveKey(context, {kEnter, false}, steps);
    RetrieveTurn(context, steps);
    EXPECT_EQ(f.text.LureX, f.view.LureX);
    EXPECT_EQ(f.text.LureY, f.view.LureY);
    EXPECT_EQ(f.text.LureShown, f.cast.LureShown);
    EXPECT_EQ(f.text.BobberDrawn, f.view.BobberDrawn);
    EXPECT_EQ(f.text.BobberX, f.view.BobberX);
    EXPECT_EQ(f.text.BobberY, f.view.BobberY);
    EXPECT_EQ(f.text.BobberTilted, f.view.BobberTilted);
    EXPECT_EQ(f.text.RodBend, f.view.RodBend);
    EXPECT_EQ(f.text.RodTarget.X, f.view.RodLureX);
    EXPECT_EQ(f.text.RodTarget.Y, f.view.RodLureY);
    EXPECT_EQ(f.text.WindowStart, f.side.WindowStart);
    const int other = 3 - f.spot.Frame;
    for (int slot = 1; slot <= 4; ++slot) {
      SCOPED_TRACE(slot);
      EXPECT_EQ(f.text.Fish[slot].X, f.slots[slot].ScreenX[other]);
      EXPECT_EQ(f.text.Fish[slot].Y, f.slots[slot].ScreenY[other]);
      EXPECT_EQ(f.text.Fish[slot].Hooked, slot == f.spot.Rig.HookedSlot && f.text.Fish[slot].X > 0);
      fishSeen += f.text.Fish[slot].X > 0;
    }
  }
  EXPECT_GT(fishSeen, 12);  // the comparison saw fish drawn, not only fish left out
}

// The same turns with and without the text view: the same draws in the same order, and
// the same fish, rig and line.
TEST(TextSideView, DrawsNoNumberAndChangesNothing) {
  ViewFixture plain(0), viewed(0);
  RetrieveContext a = plain.Context();
  RetrieveContext b = viewed.Context();
  StartTextSideView(viewed.text, viewed.session.Rig, viewed.cast.LineOut, viewed.spot.SinkWeight, viewed.spot.Stock);
  b.TextSide = &viewed.text;
  testing::FightWithoutEndings stepsA(a), stepsB(b);
  for (int turn = 1; turn <= 12; ++turn) {
    if (turn % 3 == 0) {
      HandleRetrieveKey(a, {kEnter, false}, stepsA);
      HandleRetrieveKey(b, {kEnter, false}, stepsB);
    }
    RetrieveTurn(a, stepsA);
    RetrieveTurn(b, stepsB);
  }
  EXPECT_EQ(plain.random.Log, viewed.random.Log);
  EXPECT_EQ(plain.cast.LineOut, viewed.cast.LineOut);
  EXPECT_EQ(plain.spot.Rig.Depth, viewed.spot.Rig.Depth);
  for (int slot = 1; slot <= 4; ++slot) {
    const FishSlot& x = plain.slots[slot];
    const FishSlot& y = viewed.slots[slot];
    EXPECT_TRUE(x.X == y.X && x.Y == y.Y && x.Depth == y.Depth && x.Speed == y.Speed && x.State == y.State &&
                x.ScreenX == y.ScreenX && x.ScreenY == y.ScreenY)
        << slot;
  }
}

// On the text screen: the surface on row 9, water in the hole's colour, the bed below
// it, the bobber and the lure in the cells that hold the centres of their pictures, and
// the rod-down notice left standing.
TEST(TextSideView, TheCellsShowWaterBottomRigAndTheNoticeLeftAlone) {
  ViewFixture f(0);
  f.pc.machine.SetTextMode(kTextMode80);
  f.pictures.WaterColour = 1;
  f.spot.Rig.HookedSlot = 0;
  RetrieveContext context = f.Context();
  StartTextSideView(f.text, f.session.Rig, f.cast.LineOut, f.spot.SinkWeight, f.spot.Stock);
  context.TextSide = &f.text;
  PrintAt(f.shell, 2, 7, 7, 0, "Beware! Rod is set down!");
  f.spot.RodDown = true;
  testing::FightWithoutEndings steps(context);
  RetrieveTurn(context, steps);
  EXPECT_EQ(f.pc.Row(7).substr(1, 24), "Beware! Rod is set down!");
  for (int col = 8; col <= 14; ++col) EXPECT_EQ(f.pc.Devices().Text.Cell(col, 9).Char, '_') << col;
  const TextCell& water = f.pc.Devices().Text.Cell(20, 12);
  EXPECT_EQ(water.Attribute >> 4, 1);
  // The 10-foot bottom ends the water at y 121, in row 16; the bar at feet 20-23 (column
  // 6) at y 84, in row 11.
  EXPECT_EQ(f.pc.Devices().Text.Cell(20, 17).Char, 176);
  EXPECT_EQ(f.pc.Devices().Text.Cell(6, 12).Char, 176);
  const TextCell& lure = f.pc.Devices().Text.Cell((f.text.LureX + 9) / 16 + 1, (f.text.LureY + 9) / 8 + 1);
  EXPECT_EQ(lure.Char, 'J');
  const TextCell& bobber = f.pc.Devices().Text.Cell((f.text.BobberX + 9) / 16 + 1, (f.text.BobberY + 9) / 8 + 1);
  EXPECT_TRUE(bobber.Char == 235 || bobber.Char == 229);
}

// Pictures to look at: the 640 x 200 side view and the text cells from the same state
// at the same moment, written beside the test's own files.
TEST(TextSideView, PicturesOfBothViewsAtTheSameMoment) {
  ViewFixture f(kEga);
  RetrieveContext context = f.Context();
  AttachGraphics(f, context);
  StartTextSideView(f.text, f.session.Rig, f.cast.LineOut, f.spot.SinkWeight, f.spot.Stock);
  context.TextSide = &f.text;
  testing::FightWithoutEndings steps(context);
  for (int turn = 1; turn <= 6; ++turn) RetrieveTurn(context, steps);
  const std::string dir = ::testing::TempDir();
  EXPECT_TRUE(WritePng(dir + "side_view_ega.png", RenderDisplay(f.pc.Devices())));
  f.pc.machine.CloseGraphics();
  DrawTextSideView(f.text);
  EXPECT_TRUE(WritePng(dir + "side_view_text.png", RenderDisplay(f.pc.Devices())));
}

}  // namespace
}  // namespace trollwick
