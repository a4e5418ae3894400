/*
 * Draws the retrieve from the side on graphics screens: near water on the left, and on the right
 * either a window further out or the depth finder. RetrieveView remembers where and how the rig,
 * bobber and rod were last drawn, because they are erased by drawing them again from those values:
 * the rig and bobber with the same picture, the rod in colour 0. So the old picture has to go
 * before the stored values change. Fish are drawn while the rig is off the picture, and a null
 * View turns this drawing off.
 */
#include "fishing/retrieve_side_view.h"

#include <algorithm>
#include <cmath>

#include "fishing/bite_and_fight.h"
#include "fishing/depth_finder.h"
#include "pictures/rig_images.h"
#include "pictures/rod_picture.h"
#include "shell/screen/screen.h"
#include "world/messages.h"

namespace trollwick {

namespace {

// Pixels to a foot of distance.
int Scale(const Shell& shell) { return IsWideScreen(shell) ? 4 : 2; }

// While the depth finder is on it has the right half, so the rig may be drawn only up to 246 on a
// wide screen or 118 on others.
int RightLimit(const RetrieveContext& context) {
  const int limit = IsWideScreen(context.Shell) ? 493 : 237;
  return context.Spot.LcrMode != kLcrOff ? limit / 2 : limit;
}

// A nibbling fish adds a random pull that grows with its weight, so the bobber jerks from turn to
// turn. A keen bobber doubles the pull: 0.8 counts as 1.6 and tilts it.
bool Tilted(const RetrieveContext& context) {
  double pull = context.Spot.SinkWeight + context.Cast.ShownForce;
  if (context.Fight.NibbleSlot != 0)
    pull += context.Shell.Rng.RandomReal() * 10 * context.Fish.Fish.Slots[context.Fight.NibbleSlot].Weight;
  if (context.Session.Rig.RigBobber == kKeenBobber) pull *= 2;
  return pull > 1.5;
}

int ScreenYOfDepth(const Shell& shell, int surfaceY, double depth) {
  // The screen's height stands for 480 inches: with a MaxY of 199, a depth of 240 comes 99 pixels
  // below the surface.
  return surfaceY + int(std::trunc(shell.Pc.MaxY() * depth / 480));
}

}  // namespace

void DrawCastSideView(RetrieveView& view, const Rig& rig, double castDistance, double sinkWeight) {
  if (view.View == nullptr) return;
  SideView& side = *view.View;
  Shell& shell = side.Shell;
  DrawWaterColumns(side, 0, 0, view.SurfaceY, view.BottomY);
  const int feet = int(std::trunc(castDistance));
  // The left half stays at the start of the line, while the right half shows the 64 feet around
  // the cast.
  side.WindowStart = ViewWindowStart(feet);
  DrawWaterColumns(side, side.WindowStart, 64, view.SurfaceY, view.BottomY);
  // A window starting at 64 carries straight on from the left half; only one further out needs a
  // divider to mark the gap.
  if (side.WindowStart > 64) DrawDivider(shell, kDividerColour, view.SurfaceY, view.BottomY);
  const int s = Scale(shell);
  shell.Pc.SetColor(7);
  shell.Pc.Line(0, view.SurfaceY - 1, 128 * s - 1, view.SurfaceY - 1);
  // The right half begins 64 feet across. With 2 pixels a foot, a cast of 150 feet in a window
  // from 128 lands at 2 * (150 + 64 - 128) = 172.
  view.LureX = s * (feet + 64 - side.WindowStart);
  view.LureY = view.SurfaceY + 12;
  DrawRigPicture(shell, *view.Images, view.LureX, view.LureY, rig.RigBait);
  view.BobberDrawn = rig.RigBobber != 0;
  if (view.BobberDrawn) {
    view.BobberX = view.LureX;
    view.BobberY = view.SurfaceY - 12;
    view.BobberTilted = std::trunc(sinkWeight) > 0;
    DrawBobber(shell, *view.Images, view.BobberX, view.BobberY, view.BobberTilted ? 1 : 0);
  }
  // Zero says that no rod is on the picture, so the next RedrawRod draws one without erasing
  // first.
  view.RodBend = 0;
}

void RedrawRod(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr || !context.Cast.RodShown) return;
  const int force = int(std::trunc(10 * context.Cast.Force));
  // Nothing is drawn when bend, lure and force are all as before. The force is compared in whole
  // tenths, so a change from 1.21 to 1.27 does not count.
  if (view.RodBend == context.Spot.RodBend && view.RodLureX == view.LureX && view.RodLureY == view.LureY &&
      force == int(std::trunc(context.Cast.RodDrawForce)))
    return;
  Shell& shell = context.Shell;
  const int rod = context.Session.Rig.RigRod;
  const ScreenPoint pivot{1, view.SurfaceY - 5};
  // The old rod is erased with the bend, lure point and force it was drawn with, before these are
  // overwritten below.
  if (view.RodBend != 0)
    DrawRod(shell, context.Catalog, rod, 0, view.RodBend, pivot, {view.RodLureX, view.RodLureY},
            int(context.Cast.RodDrawForce));
  DrawRod(shell, context.Catalog, rod, 15, context.Spot.RodBend, pivot, {view.LureX, view.LureY}, force);
  view.RodBend = context.Spot.RodBend;
  view.RodLureX = view.LureX;
  view.RodLureY = view.LureY;
  context.Cast.RodDrawForce = 10 * context.Cast.Force;
}

// Drawing the same picture a second time in the same place removes it. LureShown and BobberDrawn
// tell what is on the picture now; drawing something that is not there would add it instead.
void TakeRigOff(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr) return;
  if (context.Cast.LureShown)
    DrawRigPicture(context.Shell, *view.Images, view.LureX, view.LureY, context.Session.Rig.RigBait);
  if (view.BobberDrawn) DrawBobber(context.Shell, *view.Images, view.BobberX, view.BobberY, view.BobberTilted ? 1 : 0);
}

void PutRigBack(RetrieveContext& context, RetrieveView& view) { TakeRigOff(context, view); }

void MoveRigOnSideView(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr) return;
  TakeRigOff(context, view);
  Shell& shell = context.Shell;
  const Rig& rig = context.Session.Rig;
  const double depth = context.Spot.Rig.Depth;
  // The distance along the water is the line less the depth in feet, plus 10, and at least 10: 40
  // feet out at 120 inches gives 40 - 10 + 10 = 40.
  const int h = std::max(int(std::trunc(context.Cast.LineOut - depth / 12)) + 10, 10);
  view.LureX = ScreenXOfDistance(shell, h);
  view.LureY = ScreenYOfDepth(shell, view.SurfaceY, depth);
  const int limit = RightLimit(context);
  // Recorded even when the lure is not drawn, so that the next TakeRigOff skips it.
  context.Cast.LureShown = view.LureY < view.BottomY && view.LureX < limit;
  if (context.Cast.LureShown) DrawRigPicture(shell, *view.Images, view.LureX, view.LureY, rig.RigBait);
  view.BobberDrawn = false;
  if (rig.RigBobber == 0) return;
  view.BobberTilted = Tilted(context);
  view.BobberX = view.LureX;
  view.BobberY = view.SurfaceY - 12;
  // A rig deeper than the bobber's setting pulls the bobber under, a pixel for each inch: 60
  // against 50 puts it 10 lower.
  if (depth > rig.BobberDepth) view.BobberY += int(std::trunc(depth)) - rig.BobberDepth;
  view.BobberDrawn = view.BobberY < view.BottomY && view.BobberX < limit;
  if (view.BobberDrawn) DrawBobber(shell, *view.Images, view.BobberX, view.BobberY, view.BobberTilted ? 1 : 0);
}

void DrawSlotOnSideView(RetrieveContext& context, RetrieveView& view, int slot) {
  if (view.View == nullptr) return;
  Shell& shell = context.Shell;
  const FishSlot& fish = context.Fish.Fish.Slots[slot];
  const SpotState& spot = context.Spot;
  int x = view.LureX;
  int y = view.LureY;
  // A hooked or nibbling fish is drawn at the lure; the others are placed by their own position
  // along the line.
  const bool held = slot == spot.Rig.HookedSlot || slot == context.Fight.NibbleSlot;
  if (!held) {
    int p = LinePosition(fish.X, fish.Y, spot.FarPoint, spot.Angler);
    // Past 127 a fish is beyond the near view, and past 63 it would lie in the depth finder's half
    // when that is on. Zero hides it.
    if (p > 63 && (spot.LcrMode != kLcrOff || p > 127)) p = 0;
    x = ScreenXOfDistance(shell, p);
    // A hidden fish gets 0 for both coordinates, the pair DrawLeap takes for a fish out of view.
    y = x == 0 ? 0 : ScreenYOfDepth(shell, view.SurfaceY, fish.Depth);
  }
  DrawFish(*view.View, slot, x, y, view.SurfaceY, view.BottomY, spot.Frame, spot.Rig.HookedSlot);
}

void ToggleRod(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr) return;
  CastState& cast = context.Cast;
  const ScreenPoint pivot{1, view.SurfaceY - 5};
  const int rod = context.Session.Rig.RigRod;
  if (!cast.RodShown) {
    DrawRod(context.Shell, context.Catalog, rod, 15, context.Spot.RodBend, pivot, {view.LureX, view.LureY},
            int(std::trunc(10 * cast.Force)));
    // The values the rod was drawn with are stored, as RedrawRod does, so that either function can
    // erase it later.
    view.RodBend = context.Spot.RodBend;
    view.RodLureX = view.LureX;
    view.RodLureY = view.LureY;
    cast.RodDrawForce = 10 * cast.Force;
    cast.RodShown = true;
  } else {
    // Must use the stored values, since the bend and force may have changed after the last
    // drawing.
    EraseRod(context, view);
    cast.RodShown = false;
  }
}

void EraseRod(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr || view.RodBend == 0) return;
  DrawRod(context.Shell, context.Catalog, context.Session.Rig.RigRod, 0, view.RodBend, {1, view.SurfaceY - 5},
          {view.RodLureX, view.RodLureY}, int(context.Cast.RodDrawForce));
  view.RodBend = 0;
}

void ToggleDepthFinder(RetrieveContext& context) {
  Shell& shell = context.Shell;
  if (shell.Screen.GraphicsActive == 0 || context.Side == nullptr) return;
  RetrieveView& view = *context.Side;
  SpotState& spot = context.Spot;
  if (spot.LcrMode == kLcrOff) {
    shell.Pc.NoSound();
    spot.LcrMode = LcrModeFor(context.Character);
    // The character has no depth finder to switch on, so the mode stays off and only the message
    // shows.
    if (spot.LcrMode == kLcrOff) {
      FlashMessage(shell, Message::kNoLcr);
      return;
    }
    const int range = AskLcrRange(shell);
    DrawDivider(shell, kDividerColour, view.LowerLimit, view.BottomY);
    DepthDisplay display{shell,        context.Catalog, context.Fish.Fish.Slots, context.Profile, range,
                         spot.LcrMode, view.LowerLimit, spot.FarPoint,           spot.Angler};
    DrawDepthDisplay(display);
    return;
  }
  spot.LcrMode = kLcrOff;
  PrintAt(shell, 25, 1, 0, 0, "LCR");
  if (view.View == nullptr) return;
  // The display reached down to the lowest row of the screen's water, below the drawn
  // bottom that the water columns restore.
  const int left = IsWideScreen(shell) ? 256 : 128;
  shell.Pc.SetColor(0);
  // Clears the right half only: columns 256 to 511 on a wide screen, 128 to 255 on others.
  for (int x = left; x < 2 * left; ++x) shell.Pc.Line(x, view.BottomY + 1, x, view.LowerLimit);
  // Drawing the divider in the water's colour takes it away.
  DrawDivider(shell, context.Fish.Fish.Pictures.WaterColour, view.SurfaceY, view.BottomY);
  // The window is chosen again, because the rig may have moved while the display covered this
  // half.
  view.View->WindowStart = ViewWindowStart(int(std::trunc(context.Cast.LineOut - spot.Rig.Depth / 12)));
  DrawWaterColumns(*view.View, view.View->WindowStart, 64, view.SurfaceY, view.BottomY);
}

bool DrawLeap(RetrieveContext& context, RetrieveView& view, int slot) {
  if (view.View == nullptr) return false;
  Shell& shell = context.Shell;
  FishSlot& fish = context.Fish.Fish.Slots[slot];
  // The leap is drawn where the fish is in this frame: a fish out of the view then, or
  // not yet drawn, leaps unseen.
  const int frame = context.Spot.Frame;
  if (fish.ScreenX[frame] == 0 && fish.ScreenY[frame] == 0) return false;
  FishPictureContext& pictures = context.Fish.Fish;
  if (pictures.Pictures.LoadedFishPictures.test(std::size_t(slot))) EraseFish(*view.View, slot, view.SurfaceY);
  const int height = FishSizeOnScreen(pictures, slot).H;
  // The leap clears the surface by the fish's height, 1 and a roll that depends on its speed: from
  // a surface at 40, a height of 12 and a roll of 5 give 22. It goes no higher than row 9.
  const int top = std::max(9, view.SurfaceY - (height + 1 + shell.Rng.Random(fish.Speed)));
  const int x = fish.ScreenX[frame];
  int& water = pictures.Pictures.WaterColour;
  const int saved = water;
  // This is a reference to the colour that the other drawing here shares, so it has to be put back
  // before returning.
  water = 0;  // against the sky
  DrawFishPicture(pictures, slot, false, x, top);
  shell.Pc.Delay(800);
  DrawFishPicture(pictures, slot, true, x, top);
  water = saved;
  return true;
}

// TurnHandle calls this as the line comes in past 127 feet. From 64 the right half joins the left
// again, so the divider is painted over.
void BackToNearWindow(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr) return;
  DrawDivider(context.Shell, context.Fish.Fish.Pictures.WaterColour, view.SurfaceY, view.BottomY);
  view.View->WindowStart = 64;
  DrawWaterColumns(*view.View, 64, 64, view.SurfaceY, view.BottomY);
}

void RedrawSideView(RetrieveContext& context, RetrieveView& view) {
  if (view.View == nullptr) return;
  SideView& side = *view.View;
  DrawWaterColumns(side, 0, 0, view.SurfaceY, view.BottomY);
  side.WindowStart = ViewWindowStart(int(std::trunc(context.Cast.LineOut - context.Spot.Rig.Depth / 12)));
  DrawWaterColumns(side, side.WindowStart, 64, view.SurfaceY, view.BottomY);
  // The fresh water has covered the old rig, so one drawing puts it back; taking it off first
  // would leave it missing.
  PutRigBack(context, view);
}

}  // namespace trollwick
