/*
 * Loads a whole file into memory when it opens and hands it out through a single read position,
 * which the byte and line readers share.
 */
#include "shell/data_file.h"

namespace trollwick {

bool DataFile::Open(Platform& pc, std::string_view path) {
  Close();
  auto bytes = pc.ReadFile(path);
  if (!bytes) return false;
  bytes_ = std::move(*bytes);
  onKeyboard_ = false;
  return true;
}

void DataFile::Close() {
  bytes_.clear();
  position_ = 0;
  onKeyboard_ = true;
}

// A stored byte 26 looks the same as the end, so only AtEnd can tell them apart.
std::uint8_t DataFile::ReadByte() { return AtEnd() ? kPastEnd : bytes_[position_++]; }

std::string DataFile::ReadTextLine() {
  std::string line;
  while (!AtEnd()) {
    const char c = char(bytes_[position_++]);
    if (c == '\n') break;
    if (c == '\r') {
      if (!AtEnd() && bytes_[position_] == '\n') ++position_;
      break;
    }
    line += c;
  }
  return line;
}

}  // namespace trollwick
