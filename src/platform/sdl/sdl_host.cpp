#include "platform/sdl/sdl_host.h"

#include <algorithm>
#include <ctime>

#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_keys.h"

namespace trollwick {

namespace {

// The window opens at a whole multiple of 640x480 that leaves room on the desktop.
constexpr int kBaseWidth = 640, kBaseHeight = 480;
constexpr int kMinWidth = 320, kMinHeight = 240;
// Waits shorter than this are left to add up in the machine.
constexpr std::int64_t kShortestWaitMicros = 500;

int InitialScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int scale = std::min(usable.w * 9 / 10 / kBaseWidth, usable.h * 9 / 10 / kBaseHeight);
  return std::max(scale, 1);
}

TimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, 0};
}

void DestroyTexture(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}

}  // namespace

SdlHost::SdlHost() : start_(std::chrono::steady_clock::now()), startTime_(LocalTimeOfDay()) {}

SdlHost::~SdlHost() {
  speaker_.reset();
  DestroyTexture(enlarged_);
  DestroyTexture(picture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool SdlHost::Open(std::string& error) {
  sdlStarted_ = true;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !CreateWindowAndRenderer(error)) {
    if (error.empty()) error = SDL_GetError();
    return false;
  }
  speaker_ = std::make_unique<SdlSpeaker>();
  return true;
}

bool SdlHost::CreateWindowAndRenderer(std::string& error) {
  ChooseRenderer();
  const int scale = InitialScale();
  window_ = SDL_CreateWindow("TROLLWICK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kBaseWidth * scale,
                             kBaseHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

std::string SdlHost::RendererName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "";
  return info.name;
}

std::int64_t SdlHost::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

void SdlHost::SpeakerChanged(int hertz, std::int64_t atMicros) {
  if (speaker_) speaker_->Change(hertz, atMicros);
}

void SdlHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // The close button ends the program as the game's own exit does.
    if (quit_) throw ProgramEnd{0};
    Refresh();
    if (wakeOnKey && !devices_->Keys.Empty()) return;
    const std::int64_t now = Now();
    if (deadline >= 0 && deadline - now < kShortestWaitMicros) return;
    std::int64_t wakeAt = NextRedrawAt(now);
    if (deadline >= 0 && (wakeAt < 0 || deadline < wakeAt)) wakeAt = deadline;
    const int timeout = wakeAt < 0 ? -1 : int(std::max<std::int64_t>(1, (wakeAt - now + 500) / 1000));
    if (SDL_WaitEventTimeout(&event, timeout)) HandleEvent(event);
  }
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_TEXTINPUT) dropText_ = false;
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: HandleKeyPress(event.key); break;
    case SDL_TEXTINPUT:
      if (!dropText_ && devices_)
        for (const PcKey key : PcKeysOfText(event.text.text)) devices_->Keys.Push(key);
      dropText_ = false;
      break;
    case SDL_WINDOWEVENT: presentPending_ = true; break;
    case SDL_RENDER_TARGETS_RESET: enlargedStale_ = presentPending_ = true; break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture is gone: start over from a blank picture.
      DestroyTexture(enlarged_);
      DestroyTexture(picture_);
      frame_ = FrameConverter();
      presentPending_ = true;
      break;
    default: break;
  }
}

void SdlHost::HandleKeyPress(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  const bool alt = (key.mod & KMOD_ALT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0;
  if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
    if (!press.repeat) ToggleFullscreen();
    return;
  }
  if (ctrl && key.sym == SDLK_u) {
    if (!press.repeat && speaker_) speaker_->ToggleMute();
    return;
  }
  if (const auto pcKey = PcKeyOfKeyPress(key.sym, key.scancode, key.mod); pcKey && devices_) {
    devices_->Keys.Push(*pcKey);
    dropText_ = alt || ctrl;
  }
}

void SdlHost::ToggleFullscreen() {
  const bool fullscreen =
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  presentPending_ = true;
}

// The picture of the display changes with the blink of the text cursor and of blinking
// text; otherwise only when the game draws.
std::int64_t SdlHost::NextRedrawAt(std::int64_t now) const {
  std::int64_t at = -1;
  if (presentPending_) at = lastPresent_ + kFrameMicros;
  if (frame_.Blinks()) {
    const std::int64_t blink = (now / kCursorBlinkMicros + 1) * kCursorBlinkMicros;
    at = at < 0 ? blink : std::min(at, blink);
  }
  return at;
}

void SdlHost::Refresh() {
  if (!devices_) return;
  if (UploadPicture()) presentPending_ = true;
  const std::uint32_t flags = SDL_GetWindowFlags(window_);
  if (!presentPending_ || (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) return;
  if (Now() - lastPresent_ < kFrameMicros) return;
  Present();
}

// Converts what changed on the PC's display and sends it to the picture texture; true when
// anything changed.
bool SdlHost::UploadPicture() {
  const std::int64_t now = Now();
  const FrameConverter::Phases phases{(now / kTextBlinkMicros) % 2 == 0, (now / kCursorBlinkMicros) % 2 == 0};
  const FrameConverter::Rows rows = frame_.Update(*devices_, phases);
  int width = 0, height = 0;
  if (picture_) SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height);
  const bool resized = width != frame_.Width() || height != frame_.Height();
  if (resized) {
    DestroyTexture(picture_);
    DestroyTexture(enlarged_);
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame_.Width(),
                                 frame_.Height());
    if (!picture_) return false;
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
  }
  if (rows.Empty() && !resized) return false;
  const int first = resized ? 0 : rows.First, last = resized ? frame_.Height() - 1 : rows.Last;
  const SDL_Rect band{0, first, frame_.Width(), last - first + 1};
  SDL_UpdateTexture(picture_, &band, &frame_.Pixels()[std::size_t(first * frame_.Width())],
                    frame_.Width() * int(sizeof(std::uint32_t)));
  enlargedStale_ = true;
  return true;
}

void SdlHost::Present() {
  if (!picture_) return;
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureFit fit = FitPicture(frame_.Width(), frame_.Height(), outputWidth, outputHeight);
  if (fit.ScaleX != fit_.ScaleX || fit.ScaleY != fit_.ScaleY || !enlarged_) {
    DestroyTexture(enlarged_);
    if (SDL_RenderTargetSupported(renderer_)) {
      enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    frame_.Width() * fit.ScaleX, frame_.Height() * fit.ScaleY);
      if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    }
    enlargedStale_ = true;
  }
  fit_ = fit;
  if (enlarged_ && enlargedStale_) {
    SDL_SetRenderTarget(renderer_, enlarged_);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  enlargedStale_ = false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect shown{fit.X, fit.Y, fit.Width, fit.Height};
  SDL_RenderCopy(renderer_, enlarged_ ? enlarged_ : picture_, nullptr, &shown);
  SDL_RenderPresent(renderer_);
  lastPresent_ = Now();
  presentPending_ = false;
}

}  // namespace trollwick
