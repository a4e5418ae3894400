/*
 * Reads a small text file and turns its lines into a window size and a full-screen flag. A line
 * that does not parse is passed over, so a damaged file gives defaults, not an error.
 */
#include "platform/sdl/window_settings.h"

#include <charconv>
#include <sstream>
#include <string>

#include "platform/pc/dos_files.h"

namespace trollwick {

namespace {

// A window larger than any screen is a damaged file.
constexpr int kLargestSide = 16384;
constexpr std::size_t kMostWindowSettingsBytes = 4096;  // three short lines, and room for a comment

bool ReadSide(std::string_view text, int& side) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check turns "800x" away. A
  // refused value leaves side as an earlier line set it.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kLargestSide) return false;
  side = value;
  return true;
}

}  // namespace

WindowSettings ParseWindowSettings(std::string_view text) {
  WindowSettings settings;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, value;
    if (!(words >> name >> value)) continue;
    if (name == "width") {
      ReadSide(value, settings.Width);
    } else if (name == "height") {
      ReadSide(value, settings.Height);
    } else if (name == "fullscreen" && (value == "0" || value == "1")) {
      settings.Fullscreen = value == "1";
    }
  }
  // The size counts only as a pair: "width 800" without a valid height gives 0 and 0, while
  // Fullscreen is kept.
  if (settings.Width == 0 || settings.Height == 0) settings.Width = settings.Height = 0;
  return settings;
}

WindowSettings ReadWindowSettings(const std::filesystem::path& file) {
  const auto bytes = DosFiles(file.parent_path()).Read(file.filename().string(), kMostWindowSettingsBytes);
  if (!bytes) return {};
  return ParseWindowSettings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace trollwick
