#include "platform/sdl/sdl_host.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "platform/pc/screenshot.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/sdl_keys.h"

namespace trollwick {

namespace {

// The window first opens at the largest multiple of 320x240 that leaves room on the
// desktop, and is never smaller than that.
constexpr int kMinWidth = 320, kMinHeight = 240;
// How long the window's events are not looked at again after a look that found nothing.
constexpr std::int64_t kEventCheckMicros = 2000;
// How often SDL gathers events from everywhere (a gamepad plugged in) while the display's
// connection brings none.
constexpr std::int64_t kPumpMicros = 250'000;
constexpr Uint32 kExitGraceMillis = 50;

// The size the window opens at: as it was last time, as far as the desktop has room for it.
WindowSettings InitialSize(WindowSettings remembered) {
  SDL_Rect usable{};
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (remembered.Width > 0 && remembered.Height > 0) {
    if (known) {
      remembered.Width = std::min(remembered.Width, std::max(usable.w, kMinWidth));
      remembered.Height = std::min(remembered.Height, std::max(usable.h, kMinHeight));
    }
    remembered.Width = std::max(remembered.Width, kMinWidth);
    remembered.Height = std::max(remembered.Height, kMinHeight);
    return remembered;
  }
  const int scale = known ? std::max(std::min(usable.w * 9 / 10 / kMinWidth, usable.h * 9 / 10 / kMinHeight), 2) : 2;
  remembered.Width = kMinWidth * scale;
  remembered.Height = kMinHeight * scale;
  return remembered;
}

// SDL falls back to drivers that draw nowhere; those only when asked for by name (as the
// tests do).
bool ShowsOnScreen() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && driver == wanted;
}

// The window events after which the whole picture is drawn again.
bool ShowsAgain(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
  }
}

TimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec, 0};
}

}  // namespace

SdlHost::SdlHost(FrontendSetup setup, std::optional<bool> fullscreen)
    : start_(std::chrono::steady_clock::now()),
      startTime_(LocalTimeOfDay()),
      setup_(std::move(setup)),
      kept_(setup_.Settings),
      fullscreen_(fullscreen.value_or(setup_.Settings.Fullscreen)) {}

SdlHost::~SdlHost() {
  StoreSettings();
  pads_.CloseAll();
  speaker_.reset();
  presenter_.reset();
  if (window_) {
    // SDL on X wakes its event wait with a message to the window sent over a second
    // connection to the display; a window destroyed the moment after a wait (Y to the
    // close question) can reach the server first, and Xlib ends the program at the error.
    // A moment's grace lets the message arrive before the window goes.
    SDL_Delay(kExitGraceMillis);
    SDL_DestroyWindow(window_);
  }
  if (sdlStarted_) SDL_Quit();
  stopSignals_.reset();
}

// What the player changed while playing goes into the settings file; the rest of it stays
// as the player wrote it.
void SdlHost::StoreSettings() {
  if (!window_ || setup_.SettingsFile.empty()) return;
  FrontendSettings now = kept_;
  if (speaker_) {
    now.Volume = speaker_->Volume();
    now.Mute = speaker_->Muted();
  }
  if (now.Volume != setup_.Settings.Volume || now.Mute != setup_.Settings.Mute ||
      now.Fullscreen != setup_.Settings.Fullscreen || now.WindowWidth != setup_.Settings.WindowWidth ||
      now.WindowHeight != setup_.Settings.WindowHeight)
    StoreFrontendSettings(setup_.SettingsFile, now);
}

bool SdlHost::Open(std::string& error) {
  // (before SDL's video starts: the choice may ask OpenGL in a process of its own)
  useSurface_ = ChooseDrawingPath() == DrawingPath::WindowSurface;
  // The game takes the signals that end it itself, before SDL's threads start, so that they
  // end it with their own status rather than as the close button does.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  stopSignals_ = std::make_unique<StopSignals>();
  sdlStarted_ = true;
  // Closing the window asks first; SDL's quit event then comes only from a signal or the
  // end of the session, which end the game at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, setup_.Settings.Vsync ? "1" : "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!ShowsOnScreen()) {
    error = "there is no display to show a window on";
    return false;
  }
  if (!CreateWindow(error) || !CreatePresenter(error)) return false;
  // Without controller support the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  speaker_ = std::make_unique<SoundCardSpeaker>();
  speaker_->SetVolume(setup_.Settings.Volume);
  speaker_->SetMuted(setup_.Settings.Mute);
  if (!setup_.StartNote.empty()) Note(setup_.StartNote, 3 * kNoteMicros);
  return true;
}

bool SdlHost::CreateWindow(std::string& error) {
  WindowSettings remembered{setup_.Settings.WindowWidth, setup_.Settings.WindowHeight, fullscreen_};
  // The size an older game kept in a file of its own.
  if (remembered.Width == 0 && !setup_.SettingsFile.empty()) {
    const WindowSettings old = ReadWindowSettings(setup_.SettingsFile.parent_path() / kWindowSettingsFile);
    remembered.Width = old.Width;
    remembered.Height = old.Height;
  }
  const WindowSettings settings = InitialSize(remembered);
  const Uint32 fullscreen = settings.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow("TROLLWICK", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
                             settings.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  display_ = DisplayConnection::Of(window_);
  if (settings.Fullscreen) SDL_ShowCursor(SDL_DISABLE);
  return true;
}

bool SdlHost::CreatePresenter(std::string& error) {
  presenter_.reset();
  if (useSurface_) presenter_ = SharedImagePresenter::Create(window_);
  if (useSurface_ && !presenter_) presenter_ = SurfacePresenter::Create(window_);
  if (!presenter_) presenter_ = TexturePresenter::Create(window_);
  if (!presenter_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  presenter_->SetFitRule({setup_.Settings.Scale, setup_.Settings.AspectCorrection});
  showAll_ = presentPending_ = true;
  return true;
}

std::int64_t SdlHost::Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_ - paused_)
      .count();
}

std::int64_t SdlHost::SleepPieceMicros() const {
  return speaker_ && speaker_->HasSound() ? kSoundSleepPieceMicros : Host::SleepPieceMicros();
}

void SdlHost::SpeakerChanged(int hertz, std::int64_t atMicros) {
  if (speaker_) speaker_->Change(hertz, atMicros);
}

void SdlHost::SpeakerRun(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) {
  if (speaker_) speaker_->Run(fromHertz, hertz, atMicros, microsEach);
}

void SdlHost::Wait(std::int64_t deadline, bool wakeOnKey) {
  // A game that polls the keyboard comes back within moments of the last look at the
  // window's events; looking again so soon would cost a round trip to the display.
  if (Now() - lastEventCheck_ >= kEventCheckMicros) HandlePendingEvents();
  for (;;) {
    // A signal ends the program with 128 + its number; the end of the desktop's session as
    // the game's own exit does.
    if (const int signal = stopSignals_ ? stopSignals_->Caught() : 0) throw ProgramEnd{128 + signal};
    if (quit_) throw ProgramEnd{0};
    while (hold_ != Hold::None) RunHold();  // a close while paused asks at once
    RepeatPadKeys();
    if (!note_.empty() && Now() >= noteUntil_) note_.clear();
    Refresh();
    if (wakeOnKey && !devices_->Keys.Empty()) return;
    const std::int64_t now = Now();
    if (deadline >= 0 && now >= deadline) return;
    std::int64_t wakeAt = EarlierWakeUp(NextRedrawAt(now), speaker_ ? speaker_->CloseWhenSilent(now) : -1);
    wakeAt = EarlierWakeUp(wakeAt, EarlierWakeUp(pads_.NextRepeatAt(), note_.empty() ? -1 : noteUntil_));
    // (waiting for events counts whole milliseconds)
    const std::optional<int> timeout = SleepMillis(now, wakeAt, deadline, wakeOnKey);
    if (!timeout) return;
    SDL_Event event;
    if (WaitForEvent(event, *timeout)) {
      HandleEvent(event);
      HandlePendingEvents();
    }
    lastEventCheck_ = Now();
  }
}

// SDL's own wait looks at the window's events several times over, each a call to the
// kernel, before and after it sleeps; an X connection is slept on directly instead, and its
// events taken when it has some, or the signal watcher's counter, which SDL's wake-up does
// not reach. (Sending a picture may read events along the way: those are taken at once.) A
// plugged-in gamepad sends its events elsewhere, so with one SDL waits (and looks at it
// now and then, as it does itself).
bool SdlHost::WaitForEvent(SDL_Event& event, int timeoutMillis) {
  if (!display_.Known() || SDL_NumJoysticks() > 0) return SDL_WaitEventTimeout(&event, timeoutMillis);
  if (TakeQueuedEvent(event)) return true;
  if (display_.EventsRead()) return SDL_PollEvent(&event);
  return display_.Wait(timeoutMillis, stopSignals_ ? stopSignals_->Descriptor() : -1) && SDL_PollEvent(&event);
}

bool SdlHost::TakeQueuedEvent(SDL_Event& event) {
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// SDL gathers events by asking every source, several calls to the kernel; on X, while the
// connection brings nothing, only now and then.
void SdlHost::HandlePendingEvents() {
  lastEventCheck_ = Now();
  if (!display_.Known() || SDL_NumJoysticks() > 0 || display_.HasEvents() ||
      lastEventCheck_ - lastPump_ >= kPumpMicros) {
    SDL_PumpEvents();
    lastPump_ = lastEventCheck_;
  }
  SDL_Event event;
  // What comes after a pause or a close is the hold's to take: the answer to its question.
  while (hold_ == Hold::None && TakeQueuedEvent(event)) HandleEvent(event);
}

void SdlHost::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_TEXTINPUT) dropText_ = false;
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN: HandleKeyPress(event.key); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: HandlePadEvent(event); break;
    case SDL_TEXTINPUT:
      if (!dropText_ && devices_) TypeText(event.text.text);
      dropText_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SizeChanged(event.window.data1, event.window.data2);
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (hold_ == Hold::Close) quit_ = true;  // closed twice before the question showed
        hold_ = Hold::Close;
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && setup_.Settings.PauseOnFocusLoss && hold_ == Hold::None)
        hold_ = Hold::Pause;
      if (ShowsAgain(event.window.event)) showAll_ = presentPending_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET: showAll_ = presentPending_ = true; break;
    case SDL_RENDER_DEVICE_RESET: {
      // Every texture is gone with the old renderer.
      std::string error;
      CreatePresenter(error);
      break;
    }
    default: break;
  }
}

bool SdlHost::HandleWindowKey(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  const bool alt = (key.mod & KMOD_ALT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0;
  if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
    if (!press.repeat) ToggleFullscreen();
  } else if (ctrl && key.sym == SDLK_u) {
    if (!press.repeat && speaker_) {
      speaker_->ToggleMute();
      Note(speaker_->LevelNote());
    }
  } else if (key.sym == SDLK_PAUSE || (ctrl && key.sym == SDLK_p)) {
    if (!press.repeat) hold_ = Hold::Pause;
  } else if (key.sym == SDLK_F7 || key.sym == SDLK_VOLUMEDOWN) {
    ChangeVolume(-SoundCardSpeaker::kVolumeStep);
  } else if (key.sym == SDLK_F8 || key.sym == SDLK_VOLUMEUP) {
    ChangeVolume(SoundCardSpeaker::kVolumeStep);
  } else if (key.sym == SDLK_F12) {
    if (!press.repeat) TakeScreenshot();
  } else {
    return false;
  }
  dropText_ = true;
  return true;
}

void SdlHost::HandleKeyPress(const SDL_KeyboardEvent& press) {
  const SDL_Keysym& key = press.keysym;
  const bool alt = (key.mod & KMOD_ALT) != 0, ctrl = (key.mod & KMOD_CTRL) != 0;
  if (HandleWindowKey(press)) return;
  if ((ctrl && key.sym == SDLK_v) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT)) {
    if (!press.repeat) PasteClipboard();
    dropText_ = true;
    return;
  }
  if (const auto pcKey = PcKeyOfKeyPress(key.sym, key.scancode, key.mod); pcKey && devices_) {
    devices_->Keys.Push(*pcKey);
    dropText_ = alt || ctrl;
  }
}

// Text input of more than one character at once is a paste (an input method's, say): it
// is held and typed whole, as the clipboard's is.
void SdlHost::TypeText(std::string_view utf8) {
  const std::vector<PcKey> keys = PcKeysOfText(utf8);
  for (const PcKey key : keys) {
    if (keys.size() > 1) {
      devices_->Keys.Paste(key);
    } else {
      devices_->Keys.Push(key);
    }
  }
}

void SdlHost::PasteClipboard() {
  if (!devices_ || !SDL_HasClipboardText()) return;
  char* text = SDL_GetClipboardText();
  for (const PcKey key : PcKeysOfPaste(text)) devices_->Keys.Paste(key);
  SDL_free(text);
}

void SdlHost::ToggleFullscreen() {
  const bool fullscreen =
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  kept_.Fullscreen = !fullscreen;
  // The game has no use for the mouse; on the full screen its pointer would only be in the way.
  SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
  presentPending_ = true;
}

// A window manager keeps the window at its smallest size or larger; without one, the game
// does. The size of the window (not of the full screen) is the one remembered.
void SdlHost::SizeChanged(int width, int height) {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) return;
  if (width < kMinWidth || height < kMinHeight) {
    SDL_SetWindowSize(window_, std::max(width, kMinWidth), std::max(height, kMinHeight));
    return;
  }
  kept_.WindowWidth = width;
  kept_.WindowHeight = height;
}

void SdlHost::HandlePadEvent(const SDL_Event& event) {
  const auto press = pads_.Handle(event, Now());
  if (!press || !devices_) return;
  if (press->Pause) {
    hold_ = Hold::Pause;
  } else {
    devices_->Keys.Push(press->Key);
  }
}

void SdlHost::RepeatPadKeys() {
  if (!devices_) return;
  while (const auto key = pads_.Repeat(Now())) devices_->Keys.Push(*key);
}

void SdlHost::RunHold() {
  const Hold hold = std::exchange(hold_, Hold::None);
  if (hold == Hold::Pause) {
    // Closing the window while paused asks, as it would while playing.
    if (!HoldUntilKey("Paused - press any key")) hold_ = Hold::Close;
    return;
  }
  // A second close while asking ends at once: a stuck game still closes.
  const auto answer = HoldUntilKey("End TROLLWICK now? A session in progress is not saved. (Y/N)");
  if (!answer || *answer) throw ProgramEnd{0};
}

std::optional<bool> SdlHost::HoldUntilKey(const char* line) {
  const auto heldAt = std::chrono::steady_clock::now();
  if (speaker_) speaker_->Change(0, Now());
  holdLine_ = line;
  std::optional<bool> answer;
  for (bool answered = false; !answered;) {
    Refresh();
    SDL_Event event;
    const bool woken = SDL_WaitEventTimeout(&event, presentPending_ ? int(kFrameMicros / 1000) + 1 : -1);
    // A signal still ends the game while it asks.
    if (const int signal = stopSignals_ ? stopSignals_->Caught() : 0) throw ProgramEnd{128 + signal};
    if (!woken) continue;
    switch (event.type) {
      case SDL_QUIT: throw ProgramEnd{0};
      case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // A modifier alone is no answer (Alt+Tab to another window, say).
        if (event.key.repeat || (key >= SDLK_LCTRL && key <= SDLK_RGUI)) break;
        answer = key == SDLK_y;
        answered = true;
        dropText_ = true;  // the text of the answer is no key of the game's
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
        answer = false;
        answered = true;
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED: pads_.Handle(event, Now()); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) answered = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SizeChanged(event.window.data1, event.window.data2);
        if (ShowsAgain(event.window.event)) showAll_ = presentPending_ = true;
        break;
      default: break;
    }
  }
  paused_ += std::chrono::steady_clock::now() - heldAt;
  if (speaker_ && devices_) speaker_->Change(devices_->SpeakerHertz, Now());
  holdLine_ = nullptr;
  presentPending_ = true;
  return answer;
}

void SdlHost::Note(std::string text, std::int64_t micros) {
  note_ = std::move(text);
  noteUntil_ = Now() + micros;
}

void SdlHost::ChangeVolume(int step) {
  if (!speaker_) return;
  speaker_->SetVolume(speaker_->Volume() + step);
  Note(speaker_->LevelNote());
}

void SdlHost::TakeScreenshot() {
  if (!devices_) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string error;
  const auto file = SaveScreenshot(*devices_, setup_.PicturesDir, local, error);
  Note(ScreenshotNote(file, error));
}

bool SdlHost::Visible() const { return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)); }

// The picture of the display changes with the blink of the text cursor and of blinking
// text; otherwise only when the game draws.
std::int64_t SdlHost::NextRedrawAt(std::int64_t now) const {
  std::int64_t at = -1;
  if (!Visible()) return at;
  if (presentPending_) at = lastPresent_ + kFrameMicros;
  if (frame_.Blinks()) {
    const std::int64_t blink = (now / kCursorBlinkMicros + 1) * kCursorBlinkMicros;
    at = at < 0 ? blink : std::min(at, blink);
  }
  return at;
}

void SdlHost::Refresh() {
  if (!devices_ || !presenter_) return;
  const std::int64_t now = Now();
  const FrameConverter::Phases phases{!setup_.Settings.Blink || (now / kTextBlinkMicros) % 2 == 0,
                                      (now / kCursorBlinkMicros) % 2 == 0};
  frame_.SetOverlay(holdLine_ ? holdLine_ : note_);
  const FrameConverter::Rows& rows = frame_.Update(*devices_, phases);
  if (!rows.Empty()) {
    changedRows_.Add(rows);
    presentPending_ = true;
  }
  if (!presentPending_ || !Visible()) return;
  if (now - lastPresent_ < kFrameMicros) return;
  presenter_->Present(frame_, changedRows_, showAll_);
  if (display_.Known()) HandlePendingEvents();
  changedRows_.Clear();
  showAll_ = presentPending_ = false;
  lastPresent_ = now;
}

}  // namespace trollwick
