// Writing a file so that a crash, a full disk or a power cut never leaves it half
// written: the bytes go to a temporary file beside it, reach the disk, and only then
// take the file's place. The game's saves and the data compiler's outputs both go this way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace trollwick {

// A temporary file's name starts and ends with these; no listing of the game shows it, and
// one left by a program killed while writing is known by them.
inline constexpr std::string_view kTemporaryPrefix = ".~";
inline constexpr std::string_view kTemporarySuffix = ".new";

// Replaces (or makes) path with bytes; false, with the reason in why when given, on any
// failure to write, flush, close or rename, and then the old file is as it was.
bool ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                 std::error_code* why = nullptr);

}  // namespace trollwick
