/*
 * Turns UTF-8 text into key presses with scan code 0, one for each character CP437 can hold;
 * pasted text is cut at its line ends, and each line is stripped of control bytes before it takes
 * the same path as typed text.
 */
#include "platform/pc/typed_text.h"

#include <algorithm>
#include <string>

#include "platform/pc/cp437.h"

namespace trollwick {

std::vector<PcKey> PcKeysOfText(std::string_view utf8) {
  std::vector<PcKey> keys;
  std::size_t start = 0;
  while (start < utf8.size()) {
    // Continuation bytes (10xxxxxx) join the byte before them, so "é" (C3 A9) is converted as one
    // character.
    std::size_t end = start + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const std::string_view character = utf8.substr(start, end - start);
    const std::string bytes = Utf8ToCp437(character);
    // Utf8ToCp437 shows what the PC cannot draw as '?'; a typed key should not.
    if (bytes.size() == 1 && (bytes[0] != '?' || character == "?"))
      keys.push_back({static_cast<std::uint8_t>(bytes[0]), 0});
    start = end;
  }
  return keys;
}

std::vector<PcKey> PcKeysOfPaste(std::string_view utf8) {
  std::vector<PcKey> keys;
  std::size_t start = 0;
  while (start < utf8.size()) {
    const std::size_t end = std::min(utf8.find_first_of("\r\n", start), utf8.size());
    std::string line;
    for (const char c : utf8.substr(start, end - start))
      if (static_cast<unsigned char>(c) >= 32 && c != 127) line += c;
    const std::vector<PcKey> typed = PcKeysOfText(line);
    keys.insert(keys.end(), typed.begin(), typed.end());
    // Text after the last line end gets no Enter.
    if (end == utf8.size()) break;
    keys.push_back({13, 0});
    // CR LF is skipped whole: in "a\r\nb" end is 1 and start becomes 3, giving one Enter, not two.
    start = end + (utf8.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return keys;
}

}  // namespace trollwick
