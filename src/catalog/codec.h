// How numbers and names are coded in the game's files: a byte mapping for integer fields,
// the six bytes of a stored real, and 25-character names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/bounded_string.h"
#include "shell/data_file.h"

namespace trollwick {

inline constexpr std::uint8_t ByteCodeConstant = 0xA7;
inline constexpr std::uint8_t NameCodeConstant = 0x9E;
inline constexpr std::size_t kCodedNameLength = 25;

using Real48Bytes = std::array<std::uint8_t, 6>;

constexpr std::uint8_t EncodeByte(std::uint8_t v) { return std::uint8_t(ByteCodeConstant - v); }
constexpr std::uint8_t DecodeByte(std::uint8_t v) { return std::uint8_t(ByteCodeConstant - v); }
Real48Bytes EncodeReal(const Real48Bytes& plain);
Real48Bytes DecodeReal(const Real48Bytes& coded);
// Maps the first 25 characters of a text (padded with blanks when shorter).
std::string CodeName(std::string_view text);

// What a coded name read from a file gives: 25 characters, of which a 20-character
// name's caller keeps the first 20.
using CodedNameBuffer = BoundedString<47>;
// Reads a coded name of 20 or 25 characters (one read per character) and maps it back.
CodedNameBuffer ReadCodedName(DataFile& file, int length);

// The six-byte real of the game's files and the floating type the game computes in.
double Real48ToDouble(const Real48Bytes& bytes);
Real48Bytes DoubleToReal48(double value);

}  // namespace trollwick
