// Any bytes as the settings file: every setting read is one the game can use, the title
// names the display, the first screen opens on it, and written settings read back alike.
#include <filesystem>
#include <sstream>

#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/screen/screen.h"
#include "shell/settings/configuration.h"
#include "shell/shell.h"

namespace {

using namespace trollwick;
using fuzz::Require;

struct Settings {
  int DisplayMode, MonoColour, SoundOn, ShowRodAfterCast, FishAlarmOn;
  bool operator==(const Settings&) const = default;
};

Settings SettingsOf(const Shell& shell) {
  return {shell.Screen.DisplayMode, shell.Screen.MonoColour, shell.Settings.SoundOn, shell.Settings.ShowRodAfterCast,
          shell.Settings.FishAlarmOn};
}

bool OnOrOff(int value) { return value == 0 || value == 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("configuration");
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(""), snaps);
  PcMachine machine(host, scratch.Path());
  GameRandom random;
  Shell shell(machine, random);
  machine.WriteFile(kConfigurationFile, std::span(data, size));
  Require(shell.Data.Open(machine, kConfigurationFile, kConfigurationBytes));
  ReadConfiguration(shell);
  Require(shell.Data.OnKeyboard());
  const Settings read = SettingsOf(shell);
  const int mode = read.DisplayMode;
  Require(mode == 0 || mode == kCga || mode == kEga || mode == kHercules || mode == kVga);
  Require(read.MonoColour >= 0 && read.MonoColour <= 15);
  Require(OnOrOff(read.SoundOn) && OnOrOff(read.ShowRodAfterCast) && OnOrOff(read.FishAlarmOn));
  FillModeNames(shell);
  Require(!shell.Screen.TextLines[30 + mode].empty());
  try {
    OpenScreen(shell, kPlayScreen);
  } catch (const ProgramEnd&) {
    Require(false);  // "Graphics error": a display the settings let in must open
  }
  Require(WriteConfiguration(shell));
  shell.Screen.DisplayMode = shell.Screen.MonoColour = shell.Settings.SoundOn = 0;
  Require(shell.Data.Open(machine, kConfigurationFile, kConfigurationBytes));
  ReadConfiguration(shell);
  Require(SettingsOf(shell) == read);
  return 0;
}
