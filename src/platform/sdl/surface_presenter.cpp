/*
 * Draws the picture on the CPU into the window's own SDL surface. Present compares the surface and
 * the picture with those it saw last; on a difference it fits the picture anew, configures the
 * scaler and redraws everything, otherwise it scales only the changed rectangles. Both ways go
 * through Write, which lets the scaler draw straight into the surface or into scratch_ for
 * conversion, and end with an SDL update that brings the pixels to the window.
 */
#include <algorithm>
#include <vector>

#include "platform/sdl/presenter.h"

namespace trollwick {

namespace {

// With these masks a pixel is the very 32-bit word the scaler writes. The alpha mask does not
// matter, so a format without alpha passes too.
bool IsArgb(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
         format.Bmask == 0x000000FF;
}

}  // namespace

template <class Scale>
void SurfacePresenter::Write(SDL_Surface* surface, SharpScaler::Span rows, SharpScaler::Span columns, Scale scale) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  std::uint8_t* origin = pixels + fit_.Y * surface->pitch + fit_.X * surface->format->BytesPerPixel;
  if (IsArgb(*surface->format)) {
    // SDL gives the pitch in bytes and the scaler wants pixels: 2560 bytes are 640.
    scale(reinterpret_cast<std::uint32_t*>(origin), surface->pitch / 4);
  } else {
    const int width = scaler_.OutputWidth(), count = rows.Last - rows.First + 1;
    // Room for the whole fitted picture, as the scaler writes at output positions: at width 640,
    // row 10 and column 20 lie at pixel 6420. Earlier pixels must stay, because ScaleChanged may
    // fill only part of the rectangle that is converted next.
    scratch_.resize(std::size_t(width) * std::size_t(scaler_.OutputHeight()));
    scale(scratch_.data(), width);
    const int bytesPerPixel = surface->format->BytesPerPixel;
    SDL_ConvertPixels(columns.Last - columns.First + 1, count, SDL_PIXELFORMAT_ARGB8888,
                      &scratch_[std::size_t(rows.First * width + columns.First)], width * 4, surface->format->format,
                      origin + rows.First * surface->pitch + columns.First * bytesPerPixel, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

std::unique_ptr<SurfacePresenter> SurfacePresenter::Create(SDL_Window* window) {
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SurfacePresenter>(window);
}

void SurfacePresenter::Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) {
  // The window's surface is made anew after every resize.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || frame.Width() == 0) return;
  // The sizes are compared too, as a new surface may lie at the old one's address.
  if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_ ||
      frame.Width() != frameWidth_ || frame.Height() != frameHeight_) {
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    frameWidth_ = frame.Width();
    frameHeight_ = frame.Height();
    fit_ = FitPicture(frameWidth_, frameHeight_, surfaceWidth_, surfaceHeight_, rule_);
    scaler_.Configure(frameWidth_, frameHeight_, fit_);
    all = true;
  }
  if (all) {
    // Blackens the borders the fitted picture leaves free.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const SharpScaler::Span rows{0, scaler_.OutputHeight() - 1};
    Write(surface, rows, {0, scaler_.OutputWidth() - 1},
          [&](std::uint32_t* out, int pitch) { scaler_.Scale(frame.Pixels().data(), rows, out, pitch); });
    SDL_UpdateWindowSurface(window_);
    return;
  }
  // Only what changed is scaled, and the rectangles that hold it sent: fish far apart need
  // not bring the water between them along.
  rects_.clear();
  changed.ForEachRectangle([&](int first, int last, int left, int right) {
    const SharpScaler::Span rows = scaler_.OutputRowsOf(first, last);
    const SharpScaler::Span columns = scaler_.OutputColumnsOf(left, right);
    if (rows.Last < rows.First || columns.Last < columns.First) return;
    Write(surface, rows, columns, [&](std::uint32_t* out, int pitch) {
      scaler_.ScaleChanged(frame.Pixels().data(), changed, first, last, out, pitch);
    });
    rects_.push_back(
        {fit_.X + columns.First, fit_.Y + rows.First, columns.Last - columns.First + 1, rows.Last - rows.First + 1});
  });
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
}

}  // namespace trollwick
