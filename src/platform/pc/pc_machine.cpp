#include "platform/pc/pc_machine.h"

#include <algorithm>

namespace trollwick {

PcMachine::PcMachine(Host& host, std::filesystem::path gameDirectory) : host_(host), files_(std::move(gameDirectory)) {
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
  host_.Wait(host_.Now() + kPollMicroseconds, true);
  return !devices_.Keys.Empty();
}

int PcMachine::ReadKey() {
  if (pendingScan_ >= 0) {
    const int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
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
  host_.SpeakerChanged(hertz, std::max(delayDue_, host_.Now()));
}

void PcMachine::DelayMicroseconds(int microseconds) {
  // Short delays add up and are slept together, so a run of tiny tones keeps its length.
  delayDue_ = std::max(delayDue_, host_.Now()) + std::max(microseconds, 0);
  host_.Wait(delayDue_, false);
}

TimeOfDay PcMachine::GetTime() {
  const TimeOfDay start = host_.TimeOfDayAtStart();
  const std::int64_t startHundredths =
      ((std::int64_t(start.Hour) * 60 + start.Minute) * 60 + start.Second) * 100 + start.Hundredths;
  const std::int64_t now = (startHundredths + host_.Now() / 10000) % (24LL * 60 * 60 * 100);
  return {int(now / 360000), int(now / 6000 % 60), int(now / 100 % 60), int(now % 100)};
}

void PcMachine::End(int exitCode) { throw ProgramEnd{exitCode}; }

}  // namespace trollwick
