// Where the PC's picture goes in the window: at 4:3 as the old monitors showed every mode,
// centred, as large as fits, and sharp: first enlarged by whole numbers with nearest
// pixels, then scaled smoothly by less than one pixel to the exact size.
#pragma once

namespace trollwick {

struct PictureFit {
  int X = 0, Y = 0, Width = 0, Height = 0;  // in the window's real pixels
  int ScaleX = 1, ScaleY = 1;               // the whole-number enlargement
};

PictureFit FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);

}  // namespace trollwick
