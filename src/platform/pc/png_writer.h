// Writes an RGB picture as a PNG file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/pc/display_renderer.h"

namespace trollwick {

// The bytes of the PNG file; nothing for an empty picture.
std::optional<std::vector<std::uint8_t>> EncodePng(const RgbImage& image);

// Encodes the picture and puts the file in place whole (see replace_file.h); false, with
// the reason in why when given, when it cannot.
bool WritePng(const std::string& path, const RgbImage& image, std::error_code* why = nullptr);

}  // namespace trollwick
