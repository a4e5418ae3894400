// What an older game kept of the window in a file of its own: its size and whether it was
// on the full screen. The settings file holds them now; the old file is read for the size
// while the settings file has none yet.
#pragma once

#include <filesystem>
#include <string_view>

namespace trollwick {

struct WindowSettings {
  int Width = 0;  // 0: not known yet
  int Height = 0;
  bool Fullscreen = false;
};

inline constexpr char kWindowSettingsFile[] = "window.cfg";

// Lines of "name value"; what is unknown or out of range is left at its default.
WindowSettings ParseWindowSettings(std::string_view text);

// Nothing when the file is missing or cannot be read.
WindowSettings ReadWindowSettings(const std::filesystem::path& file);

}  // namespace trollwick
