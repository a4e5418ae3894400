// The frontend for tests and scripted play: a virtual clock that moves only while the
// game waits, keys from a script, the speaker as a log and the screen as text.
#pragma once

#include <cstdint>
#include <functional>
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
};

class HeadlessHost final : public Host {
 public:
  // How long the game may go on polling after the script has run out before the run ends.
  static constexpr std::int64_t kIdleAfterScript = 1'000'000;

  HeadlessHost(KeyScript script, std::ostream& snaps, HeadlessOptions options = {});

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

  bool ScriptFinished() const { return next_ >= script_.Items.size(); }
  const SpeakerLog& Speaker() {
    speaker_.Close(now_);
    return speaker_;
  }
  void Snap(bool colours);
  std::string LastPngError() const { return pngError_; }

 private:
  // Carries out the script up to its next key and puts that key in the queue; false when
  // no key is left, or (not blocking) when the script holds keys back for a while yet.
  bool DeliverNextKey(bool blocking);
  [[noreturn]] void EndOfScript();

  KeyScript script_;
  std::size_t next_ = 0;
  std::ostream& snaps_;
  HeadlessOptions options_;
  PcDevices* devices_ = nullptr;
  std::int64_t now_ = 0;
  std::int64_t keysHeldUntil_ = 0;
  std::int64_t idleSince_ = -1;
  int emptyPolls_ = 0;
  int snapCount_ = 0;
  SpeakerLog speaker_;
  std::string pngError_;
};

// The screen as a snapshot prints it: 25 lines of text, or of colour pairs.
std::string SnapshotText(const PcDevices& devices);
std::string SnapshotColours(const PcDevices& devices);

}  // namespace trollwick
