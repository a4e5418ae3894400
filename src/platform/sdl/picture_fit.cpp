#include "platform/sdl/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace trollwick {

namespace {

// The largest texture every renderer takes.
constexpr int kMaxEnlarged = 4096;

// Rounds up, so 320 to 1000 gives 1319 / 320 = 4, with a cap of 4096 / 320 = 12.
int ScaleTo(int size, int target) {
  return std::clamp((target + size - 1) / size, 1, std::max(1, kMaxEnlarged / size));
}

// The largest whole multiples of the picture that fit, its rows as many times taller than
// its columns as the shape asks (2.4 for the 640x200 modes at 4:3); none when even one
// time the picture does not fit.
bool FitWholeMultiples(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight, double rowsPerColumn,
                       PictureFit& fit) {
  for (int x = std::min(outputWidth / pictureWidth, kMaxEnlarged / pictureWidth); x >= 1; --x) {
    const int y = std::max(1, int(std::lround(x * rowsPerColumn)));
    if (pictureHeight * y > outputHeight || pictureHeight * y > kMaxEnlarged) continue;
    fit.ScaleX = x;
    fit.ScaleY = y;
    fit.Width = pictureWidth * x;
    fit.Height = pictureHeight * y;
    return true;
  }
  return false;
}

}  // namespace

PictureFit FitPicture(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight, FitRule rule) {
  PictureFit fit;
  if (pictureWidth <= 0 || pictureHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return fit;
  // The shape the picture is shown at, width to height.
  const int shapeWidth = rule.AspectCorrection ? 4 : pictureWidth;
  const int shapeHeight = rule.AspectCorrection ? 3 : pictureHeight;
  const double rowsPerColumn = double(pictureWidth) * shapeHeight / shapeWidth / pictureHeight;
  // A window too small for whole multiples shows the picture sharp.
  const bool whole = rule.Scale == Scaling::Integer &&
                     FitWholeMultiples(pictureWidth, pictureHeight, outputWidth, outputHeight, rowsPerColumn, fit);
  if (rule.Scale == Scaling::Stretch) {
    fit.Width = outputWidth;
    fit.Height = outputHeight;
  } else if (!whole) {
    fit.Width = int(std::min<long long>(outputWidth, 1LL * outputHeight * shapeWidth / shapeHeight));
    fit.Height = int(std::min<long long>(outputHeight, 1LL * fit.Width * shapeHeight / shapeWidth));
  }
  fit.X = (outputWidth - fit.Width) / 2;
  fit.Y = (outputHeight - fit.Height) / 2;
  if (!whole) {
    fit.ScaleX = ScaleTo(pictureWidth, fit.Width);
    fit.ScaleY = ScaleTo(pictureHeight, fit.Height);
  }
  return fit;
}

}  // namespace trollwick
