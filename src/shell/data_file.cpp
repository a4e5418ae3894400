/*
 * Loads a file into memory in one read, then hands out its bytes and lines from a moving position.
 */
#include "shell/data_file.h"

namespace trollwick {

bool DataFile::Open(Platform& pc, std::string_view path, std::size_t formatBytes) {
  // Dropping the old file first leaves a failed open on the keyboard, at position 0.
  Close();
  // One byte past the format tells a longer file.
  auto bytes = pc.ReadFile(path, formatBytes + 1);
  if (!bytes) return false;
  bytes_ = std::move(*bytes);
  longer_ = bytes_.size() > formatBytes;
  if (longer_) bytes_.resize(formatBytes);
  onKeyboard_ = false;
  return true;
}

void DataFile::Close() {
  bytes_.clear();
  position_ = 0;
  onKeyboard_ = true;
  longer_ = false;
}

std::uint8_t DataFile::ReadByte() { return AtEnd() ? kPastEnd : bytes_[position_++]; }

std::string DataFile::ReadTextLine() {
  std::string line;
  while (!AtEnd()) {
    const char c = char(bytes_[position_++]);
    if (c == '\n') break;
    if (c == '\r') {
      // The end is tested first, as a CR may be the last byte.
      if (!AtEnd() && bytes_[position_] == '\n') ++position_;
      break;
    }
    line += c;
  }
  return line;
}

}  // namespace trollwick
