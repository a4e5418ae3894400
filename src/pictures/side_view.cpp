/*
 * Draws the water in cross-section, with its ragged bottom, and moves the fish through it. The
 * view has 128 columns: the left 64 show the first 64 feet, the right 64 a window further out that
 * begins at WindowStart. Each fish keeps two screen positions, one per animation frame, and a 0
 * there means that nothing was drawn. Drawing a fish erases the position of the given frame, then
 * stores the new one under the other frame, so callers alternate between 1 and 2 to have the next
 * call erase what this one drew.
 */
#include "pictures/side_view.h"

#include <cmath>
#include <cstdlib>

#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr int kDryBank = 7;
constexpr int kSkyTop = 8;

int ColumnWidth(const Shell& shell) { return IsWideScreen(shell) ? 4 : 2; }
int WidthFactor(const Shell& shell) { return IsWideScreen(shell) ? 2 : 1; }

// Feet outside the profile count as depth 0, which is drawn as dry bank.
int ProfileAt(const DepthProfile& profile, int foot) {
  return foot >= 0 && foot < kProfileEntries ? profile[std::size_t(foot)] : 0;
}

void DrawLine(Platform& pc, int colour, int x1, int y1, int x2, int y2) {
  pc.SetColor(colour);
  pc.Line(x1, y1, x2, y2);
}

// The water reaches from the surface to b; above it and below b the column is black.
void DrawWaterColumn(SideView& view, int x, int depth, int colour, int surfaceY, int bottomY) {
  Platform& pc = view.Shell.Pc;
  // Up to two units of noise either way make the bottom ragged, and differently so at each redraw.
  const int noise = view.Shell.Rng.Random(5) - 2;
  // Depths are scaled to the screen height: depth 240 without noise, below surface row 20 on a
  // screen with MaxY 349, ends at 20 + 174.9, so row 194.
  int b = int(std::trunc(surfaceY + double(depth + noise) * pc.MaxY() / 479.0));
  if (b > bottomY) b = bottomY;
  if (b < kSkyTop) b = kSkyTop;
  // Black goes first because it also covers row b; the coloured line drawn last takes that row
  // back.
  DrawLine(pc, 0, x, b, x, bottomY);
  DrawLine(pc, 0, x, kSkyTop, x, surfaceY - 1);
  DrawLine(pc, colour, x, surfaceY, x, b);
}

// The size the slot's fish has on this screen, as its images are made.
FishSize SizeOnScreen(SideView& view, int slot) {
  const FishPictureContext fish{view.Shell, view.Catalog, view.Pictures, view.Slots};
  return FishSizeOnScreen(fish, slot);
}

bool IsLoaded(const SideView& view, int slot) { return view.Pictures.LoadedFishPictures.test(std::size_t(slot)); }

int MaxRiseSpeedOf(const SideView& view, const FishSlot& fish) {
  return SpeciesTable::Contains(fish.Species) ? view.Catalog.SpeciesTable[fish.Species].MaxRiseSpeed() : 0;
}

// The foot of the profile that screen column c shows.
int FootOfColumn(const SideView& view, int c) { return c < 64 ? c : view.WindowStart + c - 64; }

// A fish whose picture would reach into the bottom below either of its columns.
bool SticksIntoBottom(SideView& view, int x, int y, int h, int w, int surfaceY) {
  const int g = ColumnWidth(view.Shell);
  // The bottom is compared in screen rows. With the surface at 20 and a depth of 100 it lies at
  // row 120 on VGA and at row 96 elsewhere, so a fish reaching down to row 100 fits only on VGA.
  const double m = view.Shell.Screen.DisplayMode == kVga ? 1.0 : 0.8;
  // Testing the columns under both ends of the picture catches a slope rising on either side. The
  // minimum of 1 keeps the foot looked up, c - 1, from going below 0.
  for (const int c : {std::max(1, x / g), (x + w) / g}) {
    if (y + h > (surfaceY + ProfileAt(view.Profile, FootOfColumn(view, c - 1))) * m) return true;
  }
  return false;
}

void EraseOrPrepare(SideView& view, int slot, int x, int y, FishSize size, int bottomY, int frame) {
  FishSlot& fish = view.Slots[slot];
  FishPictureContext pictures{view.Shell, view.Catalog, view.Pictures, view.Slots};
  // A slot with images only needs its old picture erased; one without gets them here, and tries
  // again on a later call if there is no room now.
  if (IsLoaded(view, slot)) {
    if (fish.ScreenX[frame] > 0 && fish.ScreenY[frame] > 0)
      PutFishImage(pictures, slot, fish.ScreenX[frame], fish.ScreenY[frame], kWaterPatch);
    return;
  }
  Platform& pc = view.Shell.Pc;
  // Twice the size is kept free within the screen and above the bottom, because the images are
  // made by drawing at this place.
  if (x <= 0 || y <= 0 || x + 2 * size.W >= pc.MaxX() || y + 2 * size.H >= bottomY) return;
  // The images are made on the hidden page, so the shown one is not disturbed.
  const bool twoPages = view.Shell.Screen.TwoPages;
  if (twoPages) pc.SetActivePage(1);
  MakeFishImages(pictures, slot, x, y);
  if (twoPages) pc.SetActivePage(0);
}

// The speed is the last screen step; a free fish moves no faster than its species can.
int LimitStep(SideView& view, FishSlot& fish, int x, int frame) {
  const int old = fish.ScreenX[frame];
  // A move to the left gives a positive speed and one to the right a negative one; DrawFish picks
  // the facing from this sign.
  fish.Speed = std::int16_t(old - x);
  if (IsWideScreen(view.Shell)) fish.Speed = std::int16_t(fish.Speed / 2);
  // On a wide screen a move from 100 to 120 gives speed -20, halved to -10. With a limit of 4 the
  // fish then lands at 104, while Speed keeps the -10.
  const int limit = MaxRiseSpeedOf(view, fish);
  // A fish that is not to be drawn stays undrawn: the limit only shortens a real step.
  if (x > 0 && old != 0 && std::abs(fish.Speed) > limit) x = old > x ? old - limit : old + limit;
  return x;
}

}  // namespace

bool IsWideScreen(const Shell& shell) { return shell.Pc.MaxX() > 320; }

void DrawWaterColumns(SideView& view, int start, int firstColumn, int surfaceY, int bottomY) {
  Platform& pc = view.Shell.Pc;
  const int width = ColumnWidth(view.Shell);
  if (IsWideScreen(view.Shell) && view.Shell.Screen.TwoPages) {
    pc.SetActivePage(0);
    pc.SetVisualPage(0);
  }
  for (int i = 0; i < 64; ++i) {
    const int depth = ProfileAt(view.Profile, start + i);
    const int colour = depth > 0 ? view.Pictures.WaterColour : kDryBank;
    for (int j = 0; j < width; ++j)
      DrawWaterColumn(view, (firstColumn + i) * width + j, depth, colour, surfaceY, bottomY);
  }
}

// The result is the first foot shown in the right half of the view, so a distance of 150 feet
// brings up the window from 128.
int ViewWindowStart(int feet) {
  if (feet < 128) return 64;
  if (feet < 192) return 128;
  return 192;
}

int ScreenXOfDistance(const Shell& shell, int feet) {
  // Folds the distance into the 128 columns. 200 feet passes both tests, 200 to 136 to 72, which
  // is 8 columns into the window that starts at 192. From 256 feet on nothing is folded, and the
  // result lies beyond the right edge of the view.
  if (feet < 256) {
    if (feet > 192) feet -= 64;
    if (feet > 128) feet -= 64;
  }
  return feet * ColumnWidth(shell);
}

void DrawDivider(Shell& shell, int colour, int top, int bottom) {
  Platform& pc = shell.Pc;
  // This is the x where column 64 begins, at 4 or 2 pixels a column.
  const int x = IsWideScreen(shell) ? 256 : 128;
  if (colour == kDividerColour) {
    DrawLine(pc, kDryBank, x, 9, x, bottom);
    return;
  }
  DrawLine(pc, 0, x, 9, x, top);
  DrawLine(pc, colour, x, top, x, bottom);
}

void DrawFish(SideView& view, int slot, int x, int y, int surfaceY, int bottomY, int frame, int hookedSlot) {
  if (!FishSlots::Contains(slot) || (frame != 1 && frame != 2)) return;
  FishSlot& fish = view.Slots[slot];
  const FishSize size = SizeOnScreen(view, slot);
  // The position is stored under the other frame, ready for the next call to erase.
  const int other = 3 - frame;
  // From here on x = 0 means the fish is not shown. The call still goes on, since the old picture
  // has to be erased.
  if (x + size.W > 255 * WidthFactor(view.Shell)) x = 0;
  if (x > 0 && SticksIntoBottom(view, x, y, size.H, size.W, surfaceY)) x = 0;
  EraseOrPrepare(view, slot, x, y, size, bottomY, frame);
  // A hooked fish, or one in state 2, goes exactly where the caller puts it and keeps its Speed.
  if (slot != hookedSlot && fish.State != 2) x = LimitStep(view, fish, x, frame);

  if (x > 0 && y > 0 && IsLoaded(view, slot) && y + size.H < bottomY) {
    int kind = fish.Speed < 0 ? kFishMirrored : kFishAsStored;    // mirrored faces right
    if (slot == hookedSlot) kind = 1 + view.Shell.Rng.Random(2);  // a hooked fish thrashes
    FishPictureContext pictures{view.Shell, view.Catalog, view.Pictures, view.Slots};
    PutFishImage(pictures, slot, x, y, kind);
    fish.ScreenX[other] = std::int16_t(x);
    fish.ScreenY[other] = std::int16_t(y);
  } else {
    // Zeros tell the next call that there is nothing to erase, and they also end the loop in
    // FishSwimsOff.
    fish.ScreenX[other] = 0;
    fish.ScreenY[other] = 0;
  }
}

void EraseFish(SideView& view, int slot, int surfaceY) {
  if (!FishSlots::Contains(slot) || !IsLoaded(view, slot)) return;
  const FishSlot& fish = view.Slots[slot];
  FishPictureContext pictures{view.Shell, view.Catalog, view.Pictures, view.Slots};
  // Either frame may hold the picture still in view, so both are erased. The stored positions stay
  // as they were.
  for (int frame = 1; frame <= 2; ++frame) {
    if (fish.ScreenX[frame] > 0 && fish.ScreenY[frame] >= surfaceY)
      PutFishImage(pictures, slot, fish.ScreenX[frame], fish.ScreenY[frame], kWaterPatch);
  }
}

void FishSwimsOff(SideView& view, int slot, int surfaceY, int bottomY, int rightLimit) {
  if (!FishSlots::Contains(slot)) return;
  FishSlot& fish = view.Slots[slot];
  if (!SpeciesTable::Contains(fish.Species)) return;
  const SpeciesRecord& species = view.Catalog.SpeciesTable[fish.Species];
  const int w = SizeOnScreen(view, slot).W;
  // A species with MaxDepth 120 gets 3, so it sinks by 0 to 2 rows a step.
  const int sink = Clamp(1, 5, species.MaxDepth() / 40);
  int x = 20;
  int y = surfaceY + 1;
  int frame = 1;
  int count = 0;
  fish.Speed = 1;
  do {
    // Slots count from 1, so a hooked slot of 0 matches no fish.
    DrawFish(view, slot, x, y, surfaceY, bottomY, frame, 0);
    view.Shell.Pc.Delay(50);
    frame = 3 - frame;
    fish.Speed = std::int16_t(std::min(fish.Speed + species.RiseAcceleration(), species.MaxRiseSpeed()));
    x += fish.Speed;
    y += view.Shell.Rng.Random(sink);
    // After the flip, frame names the position DrawFish has just stored, so a 0 there means the
    // fish was not drawn and the loop ends. The count stops it after 256 passes in any case, about
    // 13 seconds of delays.
    ++count;
  } while (x < rightLimit - w && y < bottomY && count <= 255 && fish.ScreenX[frame] != 0);
}

}  // namespace trollwick
