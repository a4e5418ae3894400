/*
 * Converts values to and from their coded form in the game's files. Bytes and name characters are
 * subtracted from a constant modulo 256, which undoes itself, so one mapping serves both
 * directions. Reals become six plain bytes first, and the byte mapping is a separate step on
 * those.
 */
#include "catalog/codec.h"

#include <cmath>

namespace trollwick {

Real48Bytes EncodeReal(const Real48Bytes& plain) {
  Real48Bytes coded{};
  for (std::size_t i = 0; i < coded.size(); ++i) coded[i] = EncodeByte(plain[i]);
  return coded;
}

Real48Bytes DecodeReal(const Real48Bytes& coded) { return EncodeReal(coded); }

std::string CodeName(std::string_view text) {
  std::string name(text.substr(0, kCodedNameLength));
  name.resize(kCodedNameLength, ' ');
  for (char& c : name) c = char(std::uint8_t(NameCodeConstant - std::uint8_t(c)));
  return name;
}

CodedNameBuffer ReadCodedName(DataFile& file, int length) {
  std::string coded;
  for (int i = 0; i < length; ++i) coded += char(file.ReadByte());
  // These blanks are mapped too, to 0x9E - 0x20 = 0x7E, so places 21-25 of the result hold '~'.
  if (length == 20) coded += "     ";
  return CodedNameBuffer(CodeName(coded));
}

// Byte 0 is the exponent plus 129, or 0 for zero; byte 5 holds the sign above the fraction's top
// seven bits.
double Real48ToDouble(const Real48Bytes& bytes) {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t fraction = bytes[5] & 0x7F;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes[std::size_t(i)];
  const double mantissa = 1.0 + double(fraction) / double(1ULL << 39);
  const double value = std::ldexp(mantissa, int(bytes[0]) - 129);
  return (bytes[5] & 0x80) ? -value : value;
}

// -2.5 is -1.25 * 2^1: byte 0 becomes 130, the fraction 2^37, and byte 5 0x20 | 0x80 = 0xA0.
// Infinities and NaN give zero.
Real48Bytes DoubleToReal48(double value) {
  Real48Bytes bytes{};
  if (value == 0.0 || !std::isfinite(value)) return bytes;
  const bool negative = value < 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
  std::uint64_t fraction = std::uint64_t(std::llround((mantissa * 2.0 - 1.0) * double(1ULL << 39)));
  int stored = exponent - 1 + 129;
  if (fraction == (1ULL << 39)) {  // rounding carried into the next power of two
    fraction = 0;
    ++stored;
  }
  if (stored <= 0) return Real48Bytes{};  // too small for the format: zero
  if (stored > 255) {                     // too large: the largest value of that sign
    stored = 255;
    fraction = (1ULL << 39) - 1;
  }
  bytes[0] = std::uint8_t(stored);
  for (std::size_t i = 1; i <= 4; ++i) bytes[i] = std::uint8_t(fraction >> (8 * (i - 1)));
  bytes[5] = std::uint8_t(((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0));
  return bytes;
}

}  // namespace trollwick
