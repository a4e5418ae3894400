/*
 * Writes bytes or a picture to disk and turns the writer's success flag and error code into one
 * optional message.
 */
#include "output_file.h"

#include <system_error>

#include "platform/pc/png_writer.h"
#include "platform/pc/replace_file.h"

namespace trollwick::tools {

namespace {

// The error code comes by reference, so it is read only after the writing call among the arguments
// has set it.
std::optional<std::string> Outcome(bool written, const std::filesystem::path& path, const std::error_code& why) {
  if (written) return std::nullopt;
  return "cannot write " + path.string() + ": " + why.message();
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code why;
  return Outcome(ReplaceFile(path, bytes, &why), path, why);
}

std::optional<std::string> WriteOutputPng(const std::filesystem::path& path, const RgbImage& image) {
  std::error_code why;
  return Outcome(WritePng(path.string(), image, &why), path, why);
}

}  // namespace trollwick::tools
