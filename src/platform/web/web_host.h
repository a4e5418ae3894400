// The browser frontend: the PC's display drawn into the page's canvas, keys from the
// page's keyboard events and buttons, the speaker through Web Audio, and the player's
// files kept in the browser's storage. Every wait of the game gives the browser its turn
// (the game's stack is put aside meanwhile), so a page that waits costs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/frame_converter.h"
#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"

namespace trollwick {

class WebHost final : public Host {
 public:
  // At most this many pictures a second reach the canvas.
  static constexpr std::int64_t kFrameMicros = 1'000'000 / 60;
  // The screen's text is mirrored for screen readers at most this often.
  static constexpr std::int64_t kScreenTextMicros = 100'000;
  // The text cursor and blinking text blink for this long after the player typed or the
  // game drew, then hold still: every blink is a new frame for the browser to compose.
  static constexpr std::int64_t kBlinkForMicros = 10'000'000;

  WebHost();

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override;
  TimeOfDay TimeOfDayAtStart() override { return startTime_; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override;
  int DetectAdapter() override { return kVga; }
  bool CanShowGraphics() override { return true; }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override;
  bool SpeakerHeard() override { return hasSound_; }
  std::int64_t SleepPieceMicros() const override;
  void FileWritten() override;

  // Shows what the game left on the display, at once.
  void ShowLastPicture();

 private:
  void TakeInput();
  // Notes when the game last drew anything, so the blinking can stop a while after.
  void NoteDrawing(std::int64_t now);
  bool Blinking(std::int64_t now) const { return now - lastActivity_ < kBlinkForMicros; }
  void Refresh(std::int64_t now);
  void PresentChangedRows();
  void MirrorText();
  std::int64_t NextWakeAt(std::int64_t now) const;

  PcDevices* devices_ = nullptr;
  double startMillis_ = 0;
  TimeOfDay startTime_{};
  bool hasSound_ = false;
  FrameConverter frame_;
  FrameConverter::Rows changedRows_;  // converted, not yet presented
  std::vector<std::uint32_t> rgba_;
  int presentedWidth_ = 0, presentedHeight_ = 0;
  bool presentPending_ = true;
  std::int64_t lastPresent_ = -kFrameMicros;
  bool textPending_ = true;
  std::int64_t lastText_ = -kScreenTextMicros;
  std::string shownText_;
  // What the game had drawn at the last look.
  struct Drawn {
    std::uint64_t TextVersion = 0;
    int CursorColumn = 0, CursorRow = 0;
    bool Graphics = false;
    int VisualPage = 0;
    std::uint64_t PageVersion = 0, PaletteVersion = 0;
    bool operator==(const Drawn&) const = default;
  };
  Drawn drawn_;
  std::int64_t lastActivity_ = 0;
  bool ready_ = false;
};

}  // namespace trollwick
