// Where the PC's picture goes in the window. As the player has not chosen otherwise: at
// 4:3 as the old monitors showed every mode, centred, as large as fits, and sharp: first
// enlarged by whole numbers with nearest pixels, then scaled smoothly by less than one
// pixel to the exact size. Or enlarged by whole numbers only, or stretched to fill the
// window; and at the picture's own shape of pixels rather than 4:3.
#pragma once

#include "platform/pc/frontend_settings.h"

namespace trollwick {

struct PictureFit {
  int X = 0, Y = 0, Width = 0, Height = 0;  // in the window's real pixels
  int ScaleX = 1, ScaleY = 1;               // the whole-number enlargement
};

struct FitRule {
  Scaling Scale = Scaling::Sharp;
  bool AspectCorrection = true;
};

PictureFit FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight, FitRule rule = {});

}  // namespace trollwick
