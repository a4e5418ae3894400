// What the window remembers between runs: its size and whether it was on the full screen,
// a few lines of text in the configuration directory.
#pragma once

#include <filesystem>
#include <string>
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
std::string FormatWindowSettings(const WindowSettings& settings);

// Nothing when the file is missing or cannot be read.
WindowSettings ReadWindowSettings(const std::filesystem::path& file);
// Replaces the file only once the new one is written in full.
bool WriteWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace trollwick
