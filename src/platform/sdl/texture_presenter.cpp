/*
 * Shows the picture through an SDL renderer in steps that must keep their order. Upload copies
 * changed rows into picture_, Enlarge draws that into enlarged_ by whole numbers with nearest
 * pixels, and Present stretches the result linearly to its place. enlargedStale_ tells Enlarge
 * whether its texture lags behind picture_. Without an enlarged texture, picture_ is stretched
 * directly.
 */
#include "platform/sdl/presenter.h"

namespace trollwick {

namespace {

void DestroyTexture(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}

}  // namespace

std::unique_ptr<TexturePresenter> TexturePresenter::Create(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return nullptr;
  return std::make_unique<TexturePresenter>(renderer);
}

// The textures go first, as destroying a renderer frees the textures that belong to it.
TexturePresenter::~TexturePresenter() {
  DestroyTexture(enlarged_);
  DestroyTexture(picture_);
  SDL_DestroyRenderer(renderer_);
}

std::string TexturePresenter::Name() const {
  SDL_RendererInfo info{};
  return std::string("renderer ") + (SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "");
}

// Sends what changed to the picture texture; false when there is no picture to show.
bool TexturePresenter::Upload(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) {
  // Both stay 0 while there is no texture, so the first picture makes one.
  int width = 0, height = 0;
  if (picture_) SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height);
  if (width != frame.Width() || height != frame.Height()) {
    DestroyTexture(picture_);
    // Enlarge compares only the scales, so a texture made for the old picture size has to go here.
    DestroyTexture(enlarged_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                 frame.Height());
    if (!picture_) return false;
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    // A new texture's pixels are undefined until every row has been sent.
    all = true;
  }
  if (!all && changed.Empty()) return true;
  const int first = all ? 0 : changed.First, last = all ? frame.Height() - 1 : changed.Last;
  // Whole rows are sent: for changed rows 10 to 12 of a picture 320 wide, the band is 3 high and
  // starts at pixel 3200.
  const SDL_Rect band{0, first, frame.Width(), last - first + 1};
  SDL_UpdateTexture(picture_, &band, &frame.Pixels()[std::size_t(first * frame.Width())],
                    frame.Width() * int(sizeof(std::uint32_t)));
  enlargedStale_ = true;
  return true;
}

void TexturePresenter::Enlarge(const PictureFit& fit) {
  int width = 0, height = 0;
  SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height);
  // A resize that keeps both whole-number scales keeps the texture, and only the last stretch
  // differs.
  if (!enlarged_ || fit.ScaleX != fit_.ScaleX || fit.ScaleY != fit_.ScaleY) {
    DestroyTexture(enlarged_);
    if (SDL_RenderTargetSupported(renderer_)) {
      enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width * fit.ScaleX,
                                    height * fit.ScaleY);
      if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    }
    enlargedStale_ = true;
  }
  fit_ = fit;
  if (enlarged_ && enlargedStale_) {
    SDL_SetRenderTarget(renderer_, enlarged_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    // Drawing goes to the window again; otherwise Present would clear and fill enlarged_.
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  enlargedStale_ = false;
}

void TexturePresenter::Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) {
  if (frame.Width() == 0 || !Upload(frame, changed, all)) return;
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureFit fit = FitPicture(frame.Width(), frame.Height(), outputWidth, outputHeight, rule_);
  if (all) enlargedStale_ = true;
  Enlarge(fit);
  // Everything is drawn anew for each picture, as the back buffer's content is not kept after
  // SDL_RenderPresent.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect shown{fit.X, fit.Y, fit.Width, fit.Height};
  SDL_RenderCopy(renderer_, enlarged_ ? enlarged_ : picture_, nullptr, &shown);
  SDL_RenderPresent(renderer_);
}

}  // namespace trollwick
