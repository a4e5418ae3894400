// The 18 x 18 pictures of the bait or lure at the end of the line and of the bobber.
// They are put in exclusive-or mode, so putting one again at the same place removes it
// without a saved background.
#pragma once

#include "catalog/catalog.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

inline constexpr int kBareRigPicture = 35;
inline constexpr int kBobberPicture = 36;
inline constexpr int kTiltedBobberPicture = 37;

// Draws every pixel of Picture18[picture] with its top-left at (x, y); colour 13 as 0.
void DrawPicture18(Shell& shell, const Catalog& catalog, int picture, int x, int y);
// Draws and captures the 37 images at (50, 150), then puts back what was there.
void MakeRigImages(Shell& shell, const Catalog& catalog, RigImages& images);
// The picture of a bait (items 1-11) or lure (items 25-47); the bare rig for anything else.
int RigPictureOf(int item);
void DrawRigPicture(Shell& shell, const RigImages& images, int x, int y, int item);
void DrawBobber(Shell& shell, const RigImages& images, int x, int y, int tilted);

}  // namespace trollwick
