// The window frontend: the PC's display drawn sharp at 4:3 in a resizable window (or as
// the settings say), keys from the keyboard and game controllers as the PC delivers them,
// and the speaker through the sound card.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/sound_card_speaker.h"
#include "platform/pc/frame_converter.h"
#include "platform/pc/frontend_settings.h"
#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"
#include "platform/sdl/display_connection.h"
#include "platform/sdl/gamepads.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/stop_signals.h"
#include "platform/sdl/window_settings.h"

namespace trollwick {

class SdlHost final : public Host {
 public:
  // At most this many pictures a second reach the screen.
  static constexpr std::int64_t kFrameMicros = 1'000'000 / 60;

  // How long a note stays on the bottom row.
  static constexpr std::int64_t kNoteMicros = 2'500'000;

  // The window's size, full-screen state and volume are kept in the setup's settings file
  // between runs (none: not kept); a full-screen state chosen on the command line
  // (fullscreen) is not.
  explicit SdlHost(FrontendSetup setup = {}, std::optional<bool> fullscreen = std::nullopt);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window and the sound; false, with the reason, when no window can open.
  bool Open(std::string& error);

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override;
  TimeOfDay TimeOfDayAtStart() override { return startTime_; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override;
  int DetectAdapter() override { return kVga; }
  bool CanShowGraphics() override { return true; }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override;
  void SpeakerRun(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) override;
  bool SpeakerHeard() override { return speaker_ && speaker_->HasSound(); }
  bool GamepadInUse() override { return pads_.InUse(); }
  std::int64_t SleepPieceMicros() const override;

  // How the window is drawn, for the curious.
  std::string DrawingName() const { return presenter_ ? presenter_->Name() : ""; }
  // Whether the sound device is open now (it is let go in silence).
  bool SoundDeviceOpen() const { return speaker_ && speaker_->DeviceOpen(); }

 private:
  bool CreateWindow(std::string& error);
  bool CreatePresenter(std::string& error);
  bool WaitForEvent(SDL_Event& event, int timeoutMillis);
  void HandlePendingEvents();
  // An event SDL has gathered already, without gathering more.
  static bool TakeQueuedEvent(SDL_Event& event);
  void HandleEvent(const SDL_Event& event);
  void HandleKeyPress(const SDL_KeyboardEvent& press);
  // The window's own keys (full screen, sound, pause, screenshot); false for the game's.
  bool HandleWindowKey(const SDL_KeyboardEvent& press);
  void HandlePadEvent(const SDL_Event& event);
  void RepeatPadKeys();
  // Asked for by an event, done by the wait: the pause, or the question before closing.
  enum class Hold { None, Pause, Close };
  void RunHold();
  // Shows a line on the bottom row with the game's time and sound stopped until a key or
  // button is pressed; true for Y, false for another key, nothing when the window is
  // closed meanwhile.
  std::optional<bool> HoldUntilKey(const char* line);
  void ChangeVolume(int step);
  void TakeScreenshot();
  void Note(std::string text, std::int64_t micros = kNoteMicros);
  void StoreSettings();
  void TypeText(std::string_view utf8);
  void PasteClipboard();
  void ToggleFullscreen();
  void SizeChanged(int width, int height);
  void Refresh();
  bool Visible() const;
  std::int64_t NextRedrawAt(std::int64_t now) const;

  PcDevices* devices_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  TimeOfDay startTime_{};
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  DisplayConnection display_;  // none: SDL waits for the events itself
  FrontendSetup setup_;
  FrontendSettings kept_;    // what the settings file says, with what the player changed in play
  bool fullscreen_ = false;  // how the window opens
  bool useSurface_ = false;
  std::unique_ptr<Presenter> presenter_;
  FrameConverter frame_;
  FrameConverter::Rows changedRows_;  // converted, not yet shown
  bool showAll_ = true;
  bool presentPending_ = true;
  std::int64_t lastPresent_ = -kFrameMicros;
  std::int64_t lastEventCheck_ = 0;
  std::int64_t lastPump_ = 0;  // when SDL last gathered events from everywhere
  bool dropText_ = false;      // the text input of a key press already taken as a key
  bool quit_ = false;
  Hold hold_ = Hold::None;
  const char* holdLine_ = nullptr;                // the line shown while the game is held
  std::chrono::steady_clock::duration paused_{};  // the machine's clock stands still then
  std::string note_;
  std::int64_t noteUntil_ = 0;
  Gamepads pads_;
  std::unique_ptr<SoundCardSpeaker> speaker_;
  // Declared last, so that it outlives SDL's threads (which inherit its blocked signals).
  std::unique_ptr<StopSignals> stopSignals_;
};

}  // namespace trollwick
