// The terminal frontend: the PC's text modes drawn with ncurses, keys read from the
// terminal, and the terminal put back as it was on every way out.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/pc/host.h"
#include "platform/pc/pc_machine.h"

namespace trollwick {

class TtyHost final : public Host {
 public:
  TtyHost();
  ~TtyHost() override;
  TtyHost(const TtyHost&) = delete;
  TtyHost& operator=(const TtyHost&) = delete;

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override;
  TimeOfDay TimeOfDayAtStart() override { return startTime_; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override;
  int DetectAdapter() override { return kNoAdapter; }
  bool CanShowGraphics() override { return false; }
  void SpeakerChanged(int, std::int64_t) override {}

 private:
  void ReadKeys();
  void Present();
  void DrawTooSmall();
  short PairOf(int fg, int bg) const;

  PcDevices* devices_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  TimeOfDay startTime_{};
  std::uint64_t shownVersion_ = ~0ULL;
  int shownCursorCol_ = 0, shownCursorRow_ = 0;
  bool colours16_ = false;
};

}  // namespace trollwick
