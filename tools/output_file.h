// Writing a compiled file: beside it first, then renamed over the old one, so a build that
// fails half way never leaves a half-written game file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace trollwick::tools {

bool WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace trollwick::tools
