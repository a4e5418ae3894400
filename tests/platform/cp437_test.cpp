/*
 * Checks the conversions between code page 437 bytes, Unicode characters and UTF-8 text in both
 * directions. The first three tests take single characters through Cp437ToUnicode and
 * UnicodeToCp437, and the rest take strings through Cp437ToUtf8 and Utf8ToCp437. The two
 * directions are not exact mirrors: several Unicode characters can lead to one byte, and what has
 * no byte becomes a question mark in a string.
 */
#include "platform/pc/cp437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trollwick {
namespace {

using namespace std::literals;

TEST(Cp437, EveryByteButZeroComesBackFromItsUnicodeCharacter) {
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int c = 1; c < 256; ++c) {
    const char32_t u = Cp437ToUnicode(std::uint8_t(c));
    // Coming back to the same byte also proves that no two of these 255 bytes share a Unicode
    // character.
    EXPECT_EQ(UnicodeToCp437(u), std::optional<std::uint8_t>(std::uint8_t(c)))
        << "byte " << c << " U+" << std::hex << std::uint32_t(u);
  }
  // Byte 0 draws as a blank, which reads back as the ordinary space.
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), std::optional<std::uint8_t>(0x20));
}

TEST(Cp437, MapsBytesToThePcCharacters) {
  struct Case {
    std::uint8_t Byte;
    char32_t Unicode;
  };
  const Case cases[] = {
      {0x01, U'☺'}, {0x0F, U'☼'}, {0x10, U'►'}, {0x1F, U'▼'},      {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'},
      {0x80, U'Ç'}, {0x9E, U'₧'}, {0x9F, U'ƒ'}, {0xA9, U'⌐'},      {0xB0, U'░'}, {0xB3, U'│'}, {0xC9, U'╔'},
      {0xD8, U'╪'}, {0xDB, U'█'}, {0xDF, U'▀'}, {0xE1, U'ß'},      {0xE6, U'µ'}, {0xEE, U'ε'}, {0xF9, U'∙'},
      {0xFA, U'·'}, {0xFC, U'ⁿ'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUnicode(c.Byte), c.Unicode) << int(c.Byte);

  // Control codes turn into pictures here, so byte 0x0A gives ◙ and not a line break.
  std::string controls;
  for (int c = 1; c < 0x20; ++c) controls += char(c);
  EXPECT_EQ(Cp437ToUtf8(controls), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");

  for (int c = 0x20; c <= 0x7E; ++c) {
    EXPECT_EQ(Cp437ToUnicode(std::uint8_t(c)), char32_t(c));
    EXPECT_EQ(UnicodeToCp437(char32_t(c)), std::optional<std::uint8_t>(std::uint8_t(c)));
  }
}

TEST(Cp437, UnicodeCharactersWithoutAPictureAndTheExtraOnesWithOne) {
  struct Case {
    char32_t Unicode;
    std::optional<std::uint8_t> Byte;
  };
  // An empty optional means no byte exists, which differs from U+0000 giving a real byte 0. The
  // last rows go one way only: ¦ gives 0x7C, but 0x7C gives back a plain bar.
  const Case cases[] = {
      {U'€', std::nullopt},
      {U'ア', std::nullopt},
      {U'\U0001F41F', std::nullopt},  // fish
      {U'\uFFFD', std::nullopt},
      {char32_t(0x110000), std::nullopt},
      {U'\n', 0x0A},
      {U'\0', 0x00},
      {char32_t(0x7F), 0x7F},
      {U'β', 0xE1},
      {U'μ', 0xE6},
      {U'Ω', 0xEA},  // ohm sign
      {U'¦', 0x7C},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeToCp437(c.Unicode), c.Byte) << "U+" << std::hex << std::uint32_t(c.Unicode);
  }
}

TEST(Cp437, ConvertsScreenBytesToUtf8) {
  struct Case {
    std::string_view Cp437;
    std::string_view Utf8;
  };
  // A hex escape swallows every hex digit after it, so literals are split before letters such as a
  // and digits such as 5. The sv suffix keeps the leading zero byte, at which a view built from a
  // plain char pointer would end.
  const Case cases[] = {
      {"", ""},
      {"Hello, world!", "Hello, world!"},
      {"\xC9\xCD\xBB", "╔═╗"},
      {"\x00"
       "a"sv,
       " a"},
      {"\x01\x7F\xFF", "☺⌂\u00A0"},
      {"Caf\x82 \x9C"
       "5",
       "Café £5"},
      {"\xE3r\xFD", "πr²"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp437ToUtf8(c.Cp437), c.Utf8) << c.Utf8;
}

TEST(Cp437, ConvertsUtf8ToScreenBytesMarkingWhatCannotBeShown) {
  struct Case {
    std::string_view Utf8;
    std::string_view Cp437;
  };
  // A well-formed character without a picture costs one question mark, while malformed input costs
  // one for each bad byte. So F4 8F BF BF gives one mark and F4 90 80 80 gives four. In E2 94 x
  // the letter survives, since it is not swallowed by the broken sequence before it.
  const Case cases[] = {
      {"", ""},
      {"Fish 3", "Fish 3"},
      {"line\none", "line\none"},
      {"Café £5",
       "Caf\x82 \x9C"
       "5"},                              // two-byte characters
      {"╔═╗│░", "\xC9\xCD\xBB\xB3\xB0"},  // three-byte characters
      {"€5", "?5"},                       // no picture on the PC
      {"a🐟b", "a?b"},                     // four bytes, no picture
      {"a\x80"
       "b",
       "a?b"},             // stray continuation byte
      {"\xFF\xFE", "??"},  // bytes never used in UTF-8
      {"x\xC3", "x?"},     // cut short at the end
      {"\xE2\x94"
       "x",
       "??x"},                            // cut short before a letter
      {"\xC0\xAF\xE0\x80\xAF", "?????"},  // overlong forms
      {"\xED\xA0\x80", "???"},            // a surrogate
      {"\xF4\x90\x80\x80", "????"},       // past U+10FFFF
      {"\xF4\x8F\xBF\xBF", "?"},          // the last code point: valid, no picture
      {"\xC3\xA9\xC3", "\x82?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp437(c.Utf8), c.Cp437) << testing::PrintToString(std::string(c.Utf8));
  }
}

TEST(Cp437, ScreenBytesSurviveATripThroughUtf8) {
  std::string all;
  // Byte 0 is left out because it would return as 0x20.
  for (int c = 1; c < 256; ++c) all += char(c);
  EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(all)), all);
}

}  // namespace
}  // namespace trollwick
