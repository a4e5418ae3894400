#include "platform/pc/pc_machine.h"

#include <algorithm>

namespace trollwick {

PcMachine::PcMachine(Host& host, GameDirectories directories) : host_(host), files_(std::move(directories)) {
  host_.Attach(devices_);
}

void PcMachine::SetTextMode(int mode) {
  devices_.Graphics.Close();
  devices_.Text.SetMode(mode);
}

void PcMachine::Window(int left, int top, int right, int bottom) { devices_.Text.SetWindow(left, top, right, bottom); }

void PcMachine::WriteLine(std::string_view cp437) {
  devices_.Text.Write(cp437);
  devices_.Text.Write("\r\n");
}

bool PcMachine::KeyPressed() {
  if (pendingScan_ >= 0 || !devices_.Keys.Empty()) return true;
  SleepOwedDelays();
  if (host_.WaitsInPolls()) {
    host_.Wait(host_.Now() + kPollMicroseconds, true);
    return !devices_.Keys.Empty();
  }
  // On a real clock the poll's time is owed, as a short delay is: the frontend looks at its
  // input and shows the screen now, and the next wait sleeps the poll's time with its own,
  // so a poll just before a wait costs no wake-up of its own.
  host_.Wait(host_.Now(), true);
  if (!devices_.Keys.Empty()) return true;
  delayDue_ = Now() + kPollMicroseconds;
  return false;
}

bool PcMachine::WaitForKeyUntil(TimeOfDay until) {
  const std::int64_t deadline = MomentOf(until);
  if (host_.WaitsInPolls()) {
    do {
      if (KeyPressed()) return true;
    } while (Now() < deadline);
    return false;
  }
  if (pendingScan_ >= 0 || !devices_.Keys.Empty()) return true;
  // What is owed ends before the deadline is slept in the same wait; a key that comes
  // sooner leaves the rest owed.
  if (delayDue_ > deadline) SleepOwedDelays();
  while (devices_.Keys.Empty() && host_.Now() < deadline) host_.Wait(deadline, true);
  return !devices_.Keys.Empty();
}

int PcMachine::ReadKey() {
  if (pendingScan_ >= 0) {
    const int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
  if (devices_.Keys.Empty()) SleepOwedDelays();
  while (devices_.Keys.Empty()) host_.Wait(-1, true);
  const PcKey key = devices_.Keys.Pop();
  if (key.Char == 0) pendingScan_ = key.Scan;
  return key.Char;
}

std::string PcMachine::ReadLine(int maxLength) {
  std::string line;
  for (;;) {
    const int key = ReadKey();
    if (key == 0) {
      ReadKey();  // extended keys do not edit a typed line
    } else if (key == 13) {
      devices_.Text.Write("\r\n");
      return line;
    } else if (key == 8) {
      if (!line.empty()) {
        line.pop_back();
        devices_.Text.Write("\b \b");
      }
    } else if (key >= 32 && int(line.size()) < maxLength) {
      line += char(key);
      devices_.Text.Write(std::string(1, char(key)));
    }
  }
}

int PcMachine::OpenGraphics(int driver, int mode) {
  if (!host_.CanShowGraphics()) return kGraphicsNotDetected;
  return devices_.Graphics.Open(driver, mode);
}

void PcMachine::Sound(int hertz) {
  if (hertz == devices_.SpeakerHertz) return;
  devices_.SpeakerHertz = hertz;
  host_.SpeakerChanged(hertz, Now());
}

void PcMachine::DelayMicroseconds(int microseconds) {
  // Short delays are owed and slept together, so a run of tiny tones keeps its length
  // without a wake-up for each.
  const std::int64_t length = std::max(microseconds, 0);
  DelayUntil(Now() + length, length);
}

void PcMachine::PlayTones(std::span<const int> hertz, int microsecondsEach) {
  const std::int64_t each = std::max(microsecondsEach, 0);
  const std::int64_t at = Now();
  if (hertz.empty()) return;
  host_.SpeakerRun(devices_.SpeakerHertz, hertz, at, each);
  devices_.SpeakerHertz = hertz.back();
  DelayUntil(at + each * std::int64_t(hertz.size()), each);
}

void PcMachine::DelayUntil(std::int64_t due, std::int64_t length) {
  delayDue_ = due;
  if (length >= kSleptAtOnceMicros || delayDue_ - host_.Now() >= host_.SleepPieceMicros()) SleepOwedDelays();
}

void PcMachine::SleepOwedDelays() {
  if (delayDue_ > host_.Now()) host_.Wait(delayDue_, false);
}

namespace {

constexpr std::int64_t kMicrosPerHundredth = 10'000;
constexpr std::int64_t kHundredthsPerDay = 24LL * 60 * 60 * 100;

std::int64_t HundredthsOfDay(TimeOfDay time) {
  return ((std::int64_t(time.Hour) * 60 + time.Minute) * 60 + time.Second) * 100 + time.Hundredths;
}

}  // namespace

std::int64_t PcMachine::MomentOf(TimeOfDay until) {
  const std::int64_t elapsed = Now() / kMicrosPerHundredth;
  const std::int64_t shown = (HundredthsOfDay(host_.TimeOfDayAtStart()) + elapsed) % kHundredthsPerDay;
  const std::int64_t ahead =
      ((HundredthsOfDay(until) - shown) % kHundredthsPerDay + kHundredthsPerDay) % kHundredthsPerDay;
  return (elapsed + ahead) * kMicrosPerHundredth;
}

TimeOfDay PcMachine::GetTime() {
  const std::int64_t now =
      (HundredthsOfDay(host_.TimeOfDayAtStart()) + Now() / kMicrosPerHundredth) % kHundredthsPerDay;
  return {int(now / 360000), int(now / 6000 % 60), int(now / 100 % 60), int(now % 100)};
}

bool PcMachine::WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) {
  if (!files_.Write(path, bytes)) return false;
  host_.FileWritten();
  return true;
}

std::optional<std::string> PcMachine::SetFileAside(std::string_view path, std::string_view why) {
  auto aside = files_.SetAside(path, why);
  if (aside) host_.FileWritten();
  return aside;
}

void PcMachine::End(int exitCode) { throw ProgramEnd{exitCode}; }

}  // namespace trollwick
