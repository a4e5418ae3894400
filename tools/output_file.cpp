/*
 * Reports a failed write or rename as false; the stream has its own scope, which ends before the
 * rename, so the temporary file is closed by then.
 */
#include "output_file.h"

#include <fstream>

namespace trollwick::tools {

bool WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path temporary = path.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace trollwick::tools
