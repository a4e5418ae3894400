// F12 in either frontend: what the display shows, as a PNG in the player's pictures folder,
// named by the date and time it was taken.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/pc/pc_machine.h"

namespace trollwick {

// Writes the picture into dir (made when missing) as trollwick-YYYY-MM-DD-HHMMSS.png, with
// -2, -3, ... when more than one is taken in a second. Returns the file, or nothing with
// the reason in error.
std::filesystem::path SaveScreenshot(const PcDevices& devices, const std::filesystem::path& dir, const std::tm& taken,
                                     std::string& error);

// The bottom-row note of a screenshot taken (or not).
std::string ScreenshotNote(const std::filesystem::path& file, const std::string& error);

}  // namespace trollwick
