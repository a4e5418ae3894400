// The side view of the fishing screen on graphics displays: the water and the bottom
// along the cast line, the divider of the far window and the fish moving on it. Where
// things go is decided by the fishing loop; these operations draw where they are told.
#pragma once

#include <array>

#include "catalog/catalog.h"
#include "pictures/fish_pictures.h"
#include "shell/shell.h"

namespace trollwick {

inline constexpr int kProfileEntries = 256;
// Bottom depth in inches at each foot along the cast line.
using DepthProfile = std::array<int, kProfileEntries>;

inline constexpr int kDividerColour = 47;  // "/": draw the divider rather than restore the column

struct SideView {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  FishPictures& Pictures;
  FishSlots& Slots;
  const DepthProfile& Profile;
  // The first foot shown in columns 64-127 (ViewWindowStart of the line out), so that a
  // fish in the far window is held above the bottom it swims over.
  int WindowStart = 64;
};

// Every graphics display but CGA.
bool IsWideScreen(const Shell& shell);
// 64 columns of water and bottom from Profile[start ..], from screen column firstColumn.
void DrawWaterColumns(SideView& view, int start, int firstColumn, int surfaceY, int bottomY);
// The first foot of the far window for the line out: 64, 128 or 192.
int ViewWindowStart(int feet);
// The screen x of a distance along the line, the far window folded into columns 65-128.
int ScreenXOfDistance(const Shell& shell, int feet);
// Colour kDividerColour draws the divider; any other colour restores the column.
void DrawDivider(Shell& shell, int colour, int top, int bottom);

// Erases the fish where this frame showed it and puts it at (x, y), kept for the other
// frame; x 0 (or a place off the view) leaves it undrawn.
void DrawFish(SideView& view, int slot, int x, int y, int surfaceY, int bottomY, int frame, int hookedSlot);
void EraseFish(SideView& view, int slot, int surfaceY);
// A landed fish swims off to the right, sinking, until it leaves the view.
void FishSwimsOff(SideView& view, int slot, int surfaceY, int bottomY, int rightLimit);

}  // namespace trollwick
