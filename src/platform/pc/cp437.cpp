#include "platform/pc/cp437.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace trollwick {
namespace {

// What the PC draws for each byte, sixteen to a line.
constexpr std::array<char32_t, 256> kCp437{
    // 0x00: blank, faces, card suits, bullets, circles, gender signs, notes, sun
    0x0020,
    0x263A,
    0x263B,
    0x2665,
    0x2666,
    0x2663,
    0x2660,
    0x2022,
    0x25D8,
    0x25CB,
    0x25D9,
    0x2642,
    0x2640,
    0x266A,
    0x266B,
    0x263C,
    // 0x10: pointers, arrows, pilcrow, section sign, bar, right angle
    0x25BA,
    0x25C4,
    0x2195,
    0x203C,
    0x00B6,
    0x00A7,
    0x25AC,
    0x21A8,
    0x2191,
    0x2193,
    0x2192,
    0x2190,
    0x221F,
    0x2194,
    0x25B2,
    0x25BC,
    // 0x20 to 0x7E: ASCII
    0x0020,
    0x0021,
    0x0022,
    0x0023,
    0x0024,
    0x0025,
    0x0026,
    0x0027,
    0x0028,
    0x0029,
    0x002A,
    0x002B,
    0x002C,
    0x002D,
    0x002E,
    0x002F,
    0x0030,
    0x0031,
    0x0032,
    0x0033,
    0x0034,
    0x0035,
    0x0036,
    0x0037,
    0x0038,
    0x0039,
    0x003A,
    0x003B,
    0x003C,
    0x003D,
    0x003E,
    0x003F,
    0x0040,
    0x0041,
    0x0042,
    0x0043,
    0x0044,
    0x0045,
    0x0046,
    0x0047,
    0x0048,
    0x0049,
    0x004A,
    0x004B,
    0x004C,
    0x004D,
    0x004E,
    0x004F,
    0x0050,
    0x0051,
    0x0052,
    0x0053,
    0x0054,
    0x0055,
    0x0056,
    0x0057,
    0x0058,
    0x0059,
    0x005A,
    0x005B,
    0x005C,
    0x005D,
    0x005E,
    0x005F,
    0x0060,
    0x0061,
    0x0062,
    0x0063,
    0x0064,
    0x0065,
    0x0066,
    0x0067,
    0x0068,
    0x0069,
    0x006A,
    0x006B,
    0x006C,
    0x006D,
    0x006E,
    0x006F,
    0x0070,
    0x0071,
    0x0072,
    0x0073,
    0x0074,
    0x0075,
    0x0076,
    0x0077,
    // 0x7F: house
    0x0078,
    0x0079,
    0x007A,
    0x007B,
    0x007C,
    0x007D,
    0x007E,
    0x2302,
    // 0x80: accented letters
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    // 0x90: more letters, currency signs
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00A2,
    0x00A3,
    0x00A5,
    0x20A7,
    0x0192,
    // 0xA0: letters, ordinals, inverted marks, not signs, fractions, guillemets
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x2310,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    // 0xB0: shades, then box drawing to 0xDA
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x2561,
    0x2562,
    0x2556,
    0x2555,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x255C,
    0x255B,
    0x2510,
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x255E,
    0x255F,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x2567,
    // 0xD0: box drawing, then blocks from 0xDB
    0x2568,
    0x2564,
    0x2565,
    0x2559,
    0x2558,
    0x2552,
    0x2553,
    0x256B,
    0x256A,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x258C,
    0x2590,
    0x2580,
    // 0xE0: Greek and mathematics
    0x03B1,
    0x00DF,
    0x0393,
    0x03C0,
    0x03A3,
    0x03C3,
    0x00B5,
    0x03C4,
    0x03A6,
    0x0398,
    0x03A9,
    0x03B4,
    0x221E,
    0x03C6,
    0x03B5,
    0x2229,
    // 0xF0: more mathematics, degree, dots, square, no-break space
    0x2261,
    0x00B1,
    0x2265,
    0x2264,
    0x2320,
    0x2321,
    0x00F7,
    0x2248,
    0x00B0,
    0x2219,
    0x00B7,
    0x221A,
    0x207F,
    0x00B2,
    0x25A0,
    0x00A0,
};

// Characters outside the table that have an obvious byte.
constexpr std::pair<char32_t, std::uint8_t> kLookAlikes[] = {
    {0x00A6, 0x7C},  // broken bar: the PC's bar
    {0x03B2, 0xE1},  // Greek beta: the sharp s
    {0x03BC, 0xE6},  // Greek mu: micro
    {0x2126, 0xEA},  // ohm sign: omega
    {0x2211, 0xE4},  // n-ary summation: capital sigma
    {0x03D5, 0xED},  // phi symbol: phi
    {0x2208, 0xEE},  // element of: epsilon
};

struct Reverse {
  std::array<std::pair<char32_t, std::uint8_t>, 256 + 33 + std::size(kLookAlikes)> Entries{};
  std::size_t Count = 0;
};

const Reverse& ReverseTable() {
  static const Reverse table = [] {
    Reverse r;
    auto add = [&r](char32_t u, std::uint8_t c) { r.Entries[r.Count++] = {u, c}; };
    for (int c = 1; c < 256; ++c) add(kCp437[std::size_t(c)], std::uint8_t(c));
    for (int c = 0; c < 0x20; ++c) add(char32_t(c), std::uint8_t(c));
    add(0x7F, 0x7F);
    for (const auto& entry : kLookAlikes) add(entry.first, entry.second);
    std::sort(r.Entries.begin(), r.Entries.begin() + std::ptrdiff_t(r.Count));
    return r;
  }();
  return table;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xF0 | (u >> 18));
    out += char(0x80 | ((u >> 12) & 0x3F));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

bool InRange(unsigned char b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; }

// Reads one well-formed UTF-8 sequence at the front of s. Overlong forms, surrogates
// and values past U+10FFFF are not well formed. Returns the length read, 0 if the
// first byte does not begin a well-formed sequence.
std::size_t DecodeUtf8(std::string_view s, char32_t& u) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 < 0x80) {
    u = b0;
    return 1;
  } else if (InRange(b0, 0xC2, 0xDF)) {
    length = 2;
    u = b0 & 0x1F;
  } else if (InRange(b0, 0xE0, 0xEF)) {
    length = 3;
    u = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (InRange(b0, 0xF0, 0xF4)) {
    length = 4;
    u = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (i == 1 ? !InRange(b, lo, hi) : !InRange(b, 0x80, 0xBF)) return 0;
    u = (u << 6) | (b & 0x3F);
  }
  return length;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t c) { return kCp437[c]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t u) {
  if (u >= 0x20 && u <= 0x7E) return std::uint8_t(u);
  const Reverse& table = ReverseTable();
  const auto begin = table.Entries.begin();
  const auto end = begin + std::ptrdiff_t(table.Count);
  const auto it = std::lower_bound(begin, end, u, [](const auto& entry, char32_t key) { return entry.first < key; });
  if (it == end || it->first != u) return std::nullopt;
  return it->second;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (const char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    char32_t u = 0;
    const std::size_t length = DecodeUtf8(utf8, u);
    if (length == 0) {
      out += '?';
      utf8.remove_prefix(1);
      continue;
    }
    out += char(UnicodeToCp437(u).value_or('?'));
    utf8.remove_prefix(length);
  }
  return out;
}

}  // namespace trollwick
