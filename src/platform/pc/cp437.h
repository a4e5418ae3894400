// The IBM PC character set (code page 437) and Unicode.
//
// Screen memory holds CP437 bytes. Every byte has a picture, the low control range
// included, so Cp437ToUnicode maps all 256 of them to printable characters; byte 0
// shows as a blank and comes out as a space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trollwick {

// The character the PC draws for byte c.
char32_t Cp437ToUnicode(std::uint8_t c);

// The byte that draws u, if there is one. This undoes Cp437ToUnicode for every byte
// but 0 (a space gives 0x20). Besides that, the Unicode control characters U+0000 to
// U+001F and U+007F give the byte of the same value, so text laid out from UTF-8
// keeps its newlines, and a few look-alikes are accepted (Greek beta for the sharp s,
// mu for micro, and so on).
std::optional<std::uint8_t> UnicodeToCp437(char32_t u);

// A line of screen bytes as UTF-8, for printing a screen.
std::string Cp437ToUtf8(std::string_view cp437);

// UTF-8 text as screen bytes. A character the PC cannot draw becomes '?', and so does
// each byte that is not part of a well-formed UTF-8 sequence.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace trollwick
