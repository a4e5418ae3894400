// Writing what the data compiler makes: through the game's own safe writer
// (platform/pc/replace_file.h), so a build that fails half way never leaves a half-written
// game file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/pc/display_renderer.h"

namespace trollwick::tools {

// Nothing when the file is in place; otherwise "cannot write PATH: why".
std::optional<std::string> WriteOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
std::optional<std::string> WriteOutputPng(const std::filesystem::path& path, const RgbImage& image);

}  // namespace trollwick::tools
