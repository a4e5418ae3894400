/*
 * Finds the largest centred 4:3 rectangle in the output and the whole-number enlargement that
 * reaches it.
 */
#include "platform/sdl/picture_fit.h"

#include <algorithm>

namespace trollwick {

namespace {

// The largest texture every renderer takes.
constexpr int kMaxEnlarged = 4096;

// Rounds up, so 320 to 1000 gives 1319 / 320 = 4, with a cap of 4096 / 320 = 12.
int ScaleTo(int size, int target) {
  return std::clamp((target + size - 1) / size, 1, std::max(1, kMaxEnlarged / size));
}

}  // namespace

PictureFit FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight) {
  PictureFit fit;
  // Leaves before ScaleTo could divide by zero.
  if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return fit;
  fit.Width = std::min(outputWidth, outputHeight * 4 / 3);
  fit.Height = std::min(outputHeight, fit.Width * 3 / 4);
  fit.X = (outputWidth - fit.Width) / 2;
  fit.Y = (outputHeight - fit.Height) / 2;
  fit.ScaleX = ScaleTo(pictureWidth, fit.Width);
  fit.ScaleY = ScaleTo(pictureHeight, fit.Height);
  return fit;
}

}  // namespace trollwick
