// Puts the PC's picture in the window: through SDL's renderer where a GPU scales it, or
// straight into the window's pixels where the CPU does the work.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/pc/frame_converter.h"
#include "platform/sdl/picture_fit.h"
#include "platform/sdl/sharp_scaler.h"

namespace trollwick {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows the picture. changed: its rows that differ since the last call; all: show
  // everything again (the window was resized or uncovered).
  virtual void Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) = 0;
  virtual std::string Name() const = 0;
  void SetFitRule(FitRule rule) { rule_ = rule; }

 protected:
  FitRule rule_;
};

// The CPU path: scales only what changed and sends only that to the screen.
class SurfacePresenter final : public Presenter {
 public:
  // Nothing when the window has no pixels of its own (as on Wayland).
  static std::unique_ptr<SurfacePresenter> Create(SDL_Window* window);
  explicit SurfacePresenter(SDL_Window* window) : window_(window) {}

  void Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) override;
  std::string Name() const override { return "window surface"; }

 private:
  // Writes the output rows and columns given, by scale(out, pitch) in ARGB.
  template <class Scale>
  void Write(SDL_Surface* surface, SharpScaler::Span rows, SharpScaler::Span columns, Scale scale);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  int surfaceWidth_ = 0, surfaceHeight_ = 0, frameWidth_ = 0, frameHeight_ = 0;
  PictureFit fit_{};
  SharpScaler scaler_;
  std::vector<std::uint32_t> scratch_;  // for windows whose pixels are not ARGB
  std::vector<SDL_Rect> rects_;         // sent at the last picture
};

// The CPU path on a local X display: as the surface's, but into an image shared with the
// server, and sent without waiting for the server's answer as SDL does each time, so that
// a picture costs no wake-up of its own.
class SharedImagePresenter final : public Presenter {
 public:
  // Nothing where the window is not on a local X server with shared memory and 24-bit
  // colour.
  static std::unique_ptr<SharedImagePresenter> Create(SDL_Window* window);
  ~SharedImagePresenter() override;
  SharedImagePresenter(const SharedImagePresenter&) = delete;
  SharedImagePresenter& operator=(const SharedImagePresenter&) = delete;

  void Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) override;
  std::string Name() const override { return "shared image"; }

 private:
  struct XWindow;
  SharedImagePresenter(SDL_Window* window, std::unique_ptr<XWindow> x);

  SDL_Window* window_;
  std::unique_ptr<XWindow> x_;
  int frameWidth_ = 0, frameHeight_ = 0;
  PictureFit fit_{};
  SharpScaler scaler_;
};

// The GPU path: the picture as a texture, enlarged by whole numbers into a second one
// that the GPU scales linearly to the window.
class TexturePresenter final : public Presenter {
 public:
  // Nothing (and the reason in SDL_GetError) when no renderer works.
  static std::unique_ptr<TexturePresenter> Create(SDL_Window* window);
  explicit TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TexturePresenter() override;
  TexturePresenter(const TexturePresenter&) = delete;
  TexturePresenter& operator=(const TexturePresenter&) = delete;

  void Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) override;
  std::string Name() const override;

 private:
  bool Upload(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all);
  void Enlarge(const PictureFit& fit);

  SDL_Renderer* renderer_;
  SDL_Texture* picture_ = nullptr;   // one texel a pixel of the PC
  SDL_Texture* enlarged_ = nullptr;  // the picture enlarged by whole numbers
  PictureFit fit_{};
  bool enlargedStale_ = true;
};

}  // namespace trollwick
