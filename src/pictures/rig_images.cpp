/*
 * Prepares the rig and bobber pictures once by drawing them on the screen and capturing them, then
 * puts them by exclusive-or. MakeRigImages must run first, since until it sets Made every put does
 * nothing.
 */
#include "pictures/rig_images.h"

namespace trollwick {

namespace {

constexpr int kRigSize = 18;
constexpr int kPictureTransparent = 13;

void PutRigImage(Shell& shell, const RigImages& images, int picture, int x, int y) {
  if (!images.Made || !RigImageTable::Contains(picture)) return;
  shell.Pc.PutImage(x, y, images.RigImage[picture], PutMode::Xor);
}

}  // namespace

void DrawPicture18(Shell& shell, const Catalog& catalog, int picture, int x, int y) {
  if (!trollwick::Picture18::Contains(picture)) return;
  const SquarePicture<kRigSize>& pixels = catalog.Picture18[picture];
  for (int c = 1; c <= kRigSize; ++c) {
    for (int r = 1; r <= kRigSize; ++r) {
      const int colour = pixels.At(c, r);
      // Colour 0 changes nothing under exclusive-or, so these pixels let the background show
      // through.
      shell.Pc.PutPixel(x + c - 1, y + r - 1, colour == kPictureTransparent ? 0 : colour);
    }
  }
}

void MakeRigImages(Shell& shell, const Catalog& catalog, RigImages& images) {
  constexpr int kX = 50;
  constexpr int kY = 150;
  // Saved first because the loop draws over this square.
  const GraphicsImage background = shell.Pc.GetImage(kX, kY, kX + kRigSize - 1, kY + kRigSize - 1);
  for (int picture = 1; picture <= 37; ++picture) {
    DrawPicture18(shell, catalog, picture, kX, kY);
    images.RigImage[picture] = shell.Pc.GetImage(kX, kY, kX + kRigSize - 1, kY + kRigSize - 1);
  }
  shell.Pc.PutImage(kX, kY, background, PutMode::Copy);
  images.Made = true;
}

int RigPictureOf(int item) {
  if (item >= 1 && item <= 11) return item;
  // Lures follow the baits without a gap: item 25 gives picture 12 and 47 gives 34, just below the
  // bare rig at 35.
  if (item >= 25 && item <= 47) return item - 13;
  return kBareRigPicture;
}

void DrawRigPicture(Shell& shell, const RigImages& images, int x, int y, int item) {
  PutRigImage(shell, images, RigPictureOf(item), x, y);
}

void DrawBobber(Shell& shell, const RigImages& images, int x, int y, int tilted) {
  PutRigImage(shell, images, tilted > 0 ? kTiltedBobberPicture : kBobberPicture, x, y);
}

}  // namespace trollwick
