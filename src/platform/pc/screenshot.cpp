/*
 * Saves what the display shows under a name built from the given time, then words the outcome for
 * the player. The two functions share one convention: an empty path means failure, and the reason
 * is in error.
 */
#include "platform/pc/screenshot.h"

#include <cstdio>

#include "platform/pc/display_renderer.h"
#include "platform/pc/png_writer.h"

namespace trollwick {

std::filesystem::path SaveScreenshot(const PcDevices& devices, const std::filesystem::path& dir, const std::tm& taken,
                                     std::string& error) {
  std::error_code failed;
  std::filesystem::create_directories(dir, failed);
  if (failed) {
    error = "cannot make " + dir.string() + ": " + failed.message();
    return {};
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "trollwick-%Y-%m-%d-%H%M%S", &taken);
  std::filesystem::path file = dir / (std::string(stamp) + ".png");
  // With an error code given, exists answers false on failure instead of throwing, so the search
  // ends and the write decides the outcome.
  for (int count = 2; std::filesystem::exists(file, failed); ++count)
    file = dir / (std::string(stamp) + "-" + std::to_string(count) + ".png");
  if (!WritePng(file.string(), RenderDisplay(devices))) {
    error = "cannot write " + file.string();
    return {};
  }
  return file;
}

std::string ScreenshotNote(const std::filesystem::path& file, const std::string& error) {
  if (file.empty()) return "No screenshot: " + error;
  return "Screenshot " + file.string();
}

}  // namespace trollwick
