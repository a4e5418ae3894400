// The terminal frontend: the PC's text modes drawn with ncurses, keys read from the
// terminal, the speaker through the sound card, and the terminal put back as it was on
// every way out.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "platform/audio/sound_card_speaker.h"
#include "platform/pc/frontend_settings.h"
#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"

namespace trollwick {

class TtyHost final : public Host {
 public:
  explicit TtyHost(FrontendSetup setup = {});
  ~TtyHost() override;
  TtyHost(const TtyHost&) = delete;
  TtyHost& operator=(const TtyHost&) = delete;

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override;
  TimeOfDay TimeOfDayAtStart() override { return startTime_; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override;
  int DetectAdapter() override { return kNoAdapter; }
  bool CanShowGraphics() override { return false; }
  bool ShowsEveryCharacter() override { return !plainSigns_; }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override { speaker_->Change(hertz, atMicros); }
  void SpeakerRun(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) override {
    speaker_->Run(fromHertz, hertz, atMicros, microsEach);
  }
  bool SpeakerHeard() override { return speaker_->HasSound(); }
  std::int64_t SleepPieceMicros() const override;

 private:
  // How long a note stays on the bottom row.
  static constexpr std::int64_t kNoteMicros = 2'500'000;

  void ReadKeys();
  // Sleeps until input or the timeout (nullptr: none); a terminal that hangs up or ends
  // its input is gone, and the game ends as after SIGHUP.
  void WaitForInput(const timespec* timeout);
  // The terminal's own control keys; false for any other character.
  bool HandleControlKey(wint_t code);
  // Shows a line on the bottom row with the game's time and sound stopped until a key is
  // pressed, and returns that key.
  wint_t Hold(const char* line);
  void ConfirmQuit();
  void Pause() { Hold("Paused - press any key"); }
  void Suspend();
  void ChangeVolume(int step);
  void TakeScreenshot();
  // Shows a note on the bottom row for a moment, over what the game shows there.
  void Note(std::string text, std::int64_t micros = kNoteMicros);
  void DrawBottomLine(const std::string& text);
  void PasteCharacter(wint_t code);
  void PushCharacter(wint_t code, bool pasted);
  void StartCursesMode();
  void LeaveCursesMode();
  void PauseClock(std::chrono::steady_clock::time_point since);
  void Present();
  void RedrawAll();  // on the next look, every cell again
  void DrawTooSmall();
  void DrawCell(int terminalRow, int col, int width, TextCell cell);
  short PairOf(int fg, int bg) const;

  PcDevices* devices_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::duration paused_{};  // the machine's clock stands still then
  TimeOfDay startTime_{};
  std::uint64_t shownVersion_ = ~0ULL;
  int shownCursorCol_ = 0, shownCursorRow_ = 0;
  // What curses was last given, cell by cell.
  std::array<TextCell, TextScreen::kRows * TextScreen::kMaxColumns> shownCells_{};
  int shownMode_ = -1;
  int leftOutRow_ = 0;  // the row of 25 a terminal of 24 leaves out (0: none)
  int rowsBefore_ = 0;  // the rows the terminal had when it was asked for 25 (0: not asked)
  bool drawnAll_ = false;
  bool colours16_ = false;
  bool pasting_ = false;
  bool plainSigns_ = false;  // the locale is not UTF-8: ASCII and line drawing only
  std::unique_ptr<SoundCardSpeaker> speaker_;
  FrontendSetup setup_;
  std::string note_;
  std::int64_t noteUntil_ = 0;
};

}  // namespace trollwick
