// Writes an RGB picture as a PNG file.
#pragma once

#include <string>

#include "platform/pc/display_renderer.h"

namespace trollwick {

bool WritePng(const std::string& path, const RgbImage& image);

}  // namespace trollwick
