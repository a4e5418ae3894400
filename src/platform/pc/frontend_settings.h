// What a player sets for the window and the terminal, kept as plain text in the
// configuration directory: one "name = value" a line, each below a comment that says what
// it does and its default. The game's own settings stay in troll2.cfg.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trollwick {

// How the PC's picture fills the window: enlarged by whole numbers and then smoothly to
// the largest size that fits (sharp), by whole numbers only, or stretched to fill it.
enum class Scaling { Sharp, Integer, Stretch };

struct FrontendSettings {
  static constexpr int kMaxVolume = 100;
  static constexpr int kMinWindowWidth = 320, kMinWindowHeight = 240, kMaxWindowSide = 16384;

  int Volume = kMaxVolume;  // 0-100 of the speaker's full loudness
  bool Mute = false;
  Scaling Scale = Scaling::Sharp;
  bool AspectCorrection = true;  // every mode at 4:3, as the monitors of the time showed them
  bool Vsync = true;
  bool Fullscreen = false;
  int WindowWidth = 0;  // 0: as large as the desktop has room for
  int WindowHeight = 0;
  bool PauseOnFocusLoss = false;
  bool Blink = true;  // blinking text blinks; otherwise it stays on
  // The newcomer's aids; the command line's --coach, --side-view and --quick-rig choose over them.
  std::string Coach = "new";  // off, new (a character's first five sessions) or on
  bool SideView = true;       // water, rig and fish in the text retrieve
  bool QuickRig = true;       // item lists start on what can be picked; last time's rig in one key
};

inline constexpr char kFrontendSettingsFile[] = "trollwick.conf";

// What main hands a real frontend: the settings, where they are kept, where screenshots
// go, and a note to show for a moment at the start (a problem with the settings file).
struct FrontendSetup {
  FrontendSettings Settings;
  std::filesystem::path SettingsFile;  // empty: not kept
  std::filesystem::path PicturesDir;
  std::string StartNote;
};

struct ParsedSettings {
  FrontendSettings Settings;
  std::vector<std::string> Problems;  // one a line that was ignored or clamped, with its number
};

ParsedSettings ParseFrontendSettings(std::string_view text);
// The whole file: every setting with its comment and default, at the values given.
std::string FormatFrontendSettings(const FrontendSettings& settings);

// Reads the file, or writes it with the defaults when there is none yet. Problems
// include a file that cannot be read or written.
ParsedSettings LoadFrontendSettings(const std::filesystem::path& file);
// Puts new values of the settings the player changes while playing (volume, mute, full
// screen, window size) into the file, leaving every other line as the player wrote it.
bool StoreFrontendSettings(const std::filesystem::path& file, const FrontendSettings& settings);

}  // namespace trollwick
