// The one channel through which every data, world, configuration, character, records and
// user-world file is read, byte by byte; between files it points at the keyboard, and
// typed lines are read through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace trollwick {

class DataFile {
 public:
  static constexpr std::uint8_t kPastEnd = 26;

  // Opens a file for reading, taking no more than the format holds; false (and the
  // keyboard again) when it cannot be opened.
  bool Open(Platform& pc, std::string_view path, std::size_t formatBytes);
  void Close();
  bool OnKeyboard() const { return onKeyboard_; }
  bool AtEnd() const { return position_ >= bytes_.size(); }
  std::size_t Position() const { return position_; }
  std::size_t Size() const { return bytes_.size(); }
  // The file holds more than the format can: only the first formatBytes were read.
  bool Longer() const { return longer_; }

  // One byte of the file; every value passes unchanged, and a read past the end gives 26.
  std::uint8_t ReadByte();
  // A line of text up to CR, LF or CR LF, without its end.
  std::string ReadTextLine();

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool onKeyboard_ = true;
  bool longer_ = false;
};

}  // namespace trollwick
