// The frontend for tests and scripted play: a virtual clock that moves only while the
// game waits, keys from a script, the speaker as a log and the screen as text.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/headless/key_script.h"
#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"
#include "platform/pc/speaker_log.h"

namespace trollwick {

struct HeadlessOptions {
  TimeOfDay StartTime{8, 0, 0, 0};
  int Adapter = kNoAdapter;             // what adapter detection reports
  std::size_t SpeakerSegmentsKept = 0;  // how many of the latest tones the speaker log keeps
  bool GamepadInUse = false;            // plays as a window with a game controller plugged in
};

// A script is typed as a person types: each key at a moment of game time, right after
// the key before it was taken, or as long after as the {Wait}s between them say. A read
// finds only what was typed before it, so a flush of the type-ahead loses the keys typed
// before the flush, as it does on the PC. A snap is taken when the game next looks for a
// key after the moment the script has reached (or waits for one), and the keys typed as
// the snap is read are found by that same look: a program that plays by the snaps answers
// the screen it saw, one key a turn where the game reads one key a turn.
class HeadlessHost final : public Host {
 public:
  // How long the game may go on polling after the script has run out before the run ends.
  static constexpr std::int64_t kIdleAfterScript = 1'000'000;

  HeadlessHost(KeyScript script, std::ostream& snaps, HeadlessOptions options = {});

  // Once the script has run out, reads more of it from the stream, one line at a time as
  // it arrives; the game waits for each line and the run ends at the end of the stream.
  void TypeAlongFrom(std::istream& lines) { live_ = &lines; }

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override { return now_; }
  TimeOfDay TimeOfDayAtStart() override { return options_.StartTime; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override;
  int DetectAdapter() override { return options_.Adapter; }
  bool CanShowGraphics() override { return true; }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override { speaker_.Change(hertz, atMicros); }
  void SpeakerRun(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) override {
    speaker_.Run(fromHertz, hertz, atMicros, microsEach);
  }
  // Waiting costs the virtual clock nothing: every delay is taken at once, every poll as one.
  std::int64_t SleepPieceMicros() const override { return 0; }
  bool WaitsInPolls() const override { return true; }
  bool GamepadInUse() override { return options_.GamepadInUse; }

  bool ScriptFinished() const { return next_ >= script_.Items.size() && live_ == nullptr; }
  // Why a run typed along from a stream stopped early; empty when it did not.
  const std::string& ScriptError() const { return scriptError_; }
  const SpeakerLog& Speaker() {
    speaker_.Close(now_);
    return speaker_;
  }
  void Snap(bool colours);
  std::string LastPngError() const { return pngError_; }

 private:
  // Moves the script clock to the moment the key typed last was taken, if it was.
  void NoteKeyTaken();
  // Carries out the script up to its next key and types that key, as far as the moment
  // of the read allows (a blocking read lets time pass); false when no key is typed yet.
  bool TypeNextKey(bool blocking);
  // Makes sure an item is there to carry out; false at the end of the script.
  bool ItemAhead();
  [[noreturn]] void EndOfScript(int status = 0);

  KeyScript script_;
  std::size_t next_ = 0;
  std::istream* live_ = nullptr;
  std::size_t liveLine_ = 0;
  std::ostream& snaps_;
  HeadlessOptions options_;
  PcDevices* devices_ = nullptr;
  std::int64_t now_ = 0;
  std::int64_t scriptClock_ = 0;  // the moment the script has reached
  bool keyInQueue_ = false;       // the key typed last is not taken yet
  std::int64_t idleSince_ = -1;
  int snapCount_ = 0;
  SpeakerLog speaker_;
  std::string pngError_;
  std::string scriptError_;
};

// The screen as a snapshot prints it: 25 lines of text, or of colour pairs.
std::string SnapshotText(const PcDevices& devices);
std::string SnapshotColours(const PcDevices& devices);

}  // namespace trollwick
