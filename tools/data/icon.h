// The game's icon, drawn from its pixel art at the desktop's icon sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/display_renderer.h"

namespace trollwick::tools {

// The art (colours 0-15, square) drawn size pixels square; nothing unless size is a
// whole multiple of the art's size.
std::optional<RgbImage> IconImage(const std::vector<std::vector<std::uint8_t>>& art, int size);

}  // namespace trollwick::tools
