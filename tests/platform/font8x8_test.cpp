#include "platform/pc/font8x8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace trollwick {
namespace {

constexpr Glyph kEmpty{};

bool IsBlankCode(int c) { return c == 0x00 || c == 0x20 || c == 0xFF; }

std::string Hex(int c) {
  static const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[c >> 4] + digits[c & 15];
}

int LitPixels(const Glyph& glyph) {
  int count = 0;
  for (std::uint8_t row : glyph) {
    for (int x = 0; x < 8; ++x) count += (row >> x) & 1;
  }
  return count;
}

TEST(Font8x8, OnlyTheBlankCharactersAreBlankAndEveryOtherGlyphIsUnique) {
  const auto& font = Font8x8();
  std::map<Glyph, int> first_with;
  for (int c = 0; c < 256; ++c) {
    const Glyph& glyph = font[std::size_t(c)];
    if (IsBlankCode(c)) {
      EXPECT_EQ(glyph, kEmpty) << Hex(c) << " should be blank";
      continue;
    }
    EXPECT_NE(glyph, kEmpty) << Hex(c) << " has no pixels";
    const auto [it, inserted] = first_with.emplace(glyph, c);
    EXPECT_TRUE(inserted) << Hex(c) << " looks the same as " << Hex(it->second);
  }
}

TEST(Font8x8, BlocksFillTheCellTopRowFirstAndLeftPixelInBitSeven) {
  struct Case {
    int Code;
    Glyph Rows;
  };
  const Case cases[] = {
      {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
      {0xDC, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},  // lower half
      {0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
      {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},  // upper half
      {0xC4, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00}},  // horizontal line
      {0xB3, {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}},  // vertical line
      {0xCD, {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00}},  // double horizontal
      {0xBA, {0x24, 0x24, 0x24, 0x24, 0x24, 0x24, 0x24, 0x24}},  // double vertical
  };
  for (const Case& c : cases) EXPECT_EQ(Font8x8()[std::size_t(c.Code)], c.Rows) << Hex(c.Code);
}

TEST(Font8x8, ShadesLightAQuarterAHalfAndThreeQuartersOfTheCell) {
  const auto& font = Font8x8();
  EXPECT_EQ(LitPixels(font[0xB0]), 16);
  EXPECT_EQ(LitPixels(font[0xB1]), 32);
  EXPECT_EQ(LitPixels(font[0xB2]), 48);
  // Tiled side by side and one above another, the shades stay even: no glyph row
  // or column is empty, so no stripes appear across a filled area.
  for (int c = 0xB0; c <= 0xB2; ++c) {
    std::uint8_t columns = 0;
    for (std::uint8_t row : font[std::size_t(c)]) {
      EXPECT_NE(row, 0) << Hex(c);
      columns |= row;
    }
    EXPECT_EQ(columns, 0xFF) << Hex(c);
  }
}

// Line-drawing characters join because each arm meets the cell edge with the same
// strokes whatever character it belongs to: a single line as the middle two pixels,
// a double line as pixels 2 and 5.
TEST(Font8x8, BoxDrawingArmsMeetTheCellEdgesWithMatchingStrokes) {
  enum Line : int { None = 0, Single = 1, Double = 2 };
  struct Case {
    int Code;
    Line Up, Down, Left, Right;
  };
  const Case cases[] = {
      {0xB3, Single, Single, None, None},     {0xB4, Single, Single, Single, None},
      {0xB5, Single, Single, Double, None},   {0xB6, Double, Double, Single, None},
      {0xB7, None, Double, Single, None},     {0xB8, None, Single, Double, None},
      {0xB9, Double, Double, Double, None},   {0xBA, Double, Double, None, None},
      {0xBB, None, Double, Double, None},     {0xBC, Double, None, Double, None},
      {0xBD, Double, None, Single, None},     {0xBE, Single, None, Double, None},
      {0xBF, None, Single, Single, None},     {0xC0, Single, None, None, Single},
      {0xC1, Single, None, Single, Single},   {0xC2, None, Single, Single, Single},
      {0xC3, Single, Single, None, Single},   {0xC4, None, None, Single, Single},
      {0xC5, Single, Single, Single, Single}, {0xC6, Single, Single, None, Double},
      {0xC7, Double, Double, None, Single},   {0xC8, Double, None, None, Double},
      {0xC9, None, Double, None, Double},     {0xCA, Double, None, Double, Double},
      {0xCB, None, Double, Double, Double},   {0xCC, Double, Double, None, Double},
      {0xCD, None, None, Double, Double},     {0xCE, Double, Double, Double, Double},
      {0xCF, Single, None, Double, Double},   {0xD0, Double, None, Single, Single},
      {0xD1, None, Single, Double, Double},   {0xD2, None, Double, Single, Single},
      {0xD3, Double, None, None, Single},     {0xD4, Single, None, None, Double},
      {0xD5, None, Single, None, Double},     {0xD6, None, Double, None, Single},
      {0xD7, Double, Double, Single, Single}, {0xD8, Single, Single, Double, Double},
      {0xD9, Single, None, Single, None},     {0xDA, None, Single, None, Single},
  };
  // The pixels a line of each kind leaves on an edge, as a byte read along that edge.
  const std::uint8_t edge[] = {0x00, 0x18, 0x24};
  for (const Case& c : cases) {
    const Glyph& glyph = Font8x8()[std::size_t(c.Code)];
    std::uint8_t left = 0, right = 0;
    for (int y = 0; y < 8; ++y) {
      left |= std::uint8_t(((glyph[std::size_t(y)] >> 7) & 1) << (7 - y));
      right |= std::uint8_t((glyph[std::size_t(y)] & 1) << (7 - y));
    }
    EXPECT_EQ(glyph[0], edge[c.Up]) << Hex(c.Code) << " top edge";
    EXPECT_EQ(glyph[7], edge[c.Down]) << Hex(c.Code) << " bottom edge";
    EXPECT_EQ(left, edge[c.Left]) << Hex(c.Code) << " left edge";
    EXPECT_EQ(right, edge[c.Right]) << Hex(c.Code) << " right edge";
  }
}

TEST(Font8x8, LettersDigitsAndPunctuationLeaveTheRightColumnClear) {
  const auto& font = Font8x8();
  auto right_column_clear = [&font](int c) {
    for (std::uint8_t row : font[std::size_t(c)]) {
      if (row & 1) return false;
    }
    return true;
  };
  for (int c = 0x21; c <= 0x7E; ++c) {
    if (c == '_') continue;  // the underscore runs the full width, to join up
    EXPECT_TRUE(right_column_clear(c)) << Hex(c);
  }
  for (int c = 0x80; c <= 0xA8; ++c) EXPECT_TRUE(right_column_clear(c)) << Hex(c);
  for (int c = 0xE0; c <= 0xEF; ++c) {
    if (c == 0xEC) continue;  // infinity
    EXPECT_TRUE(right_column_clear(c)) << Hex(c);
  }
  // Capitals and digits stand on the same baseline and leave the bottom row for
  // descenders.
  for (int c : {'A', 'H', 'M', 'Z', '0', '8'}) {
    EXPECT_NE(font[std::size_t(c)][6], 0) << Hex(c);
    EXPECT_EQ(font[std::size_t(c)][7], 0) << Hex(c);
  }
  for (int c : {'g', 'j', 'p', 'q', 'y'}) EXPECT_NE(font[std::size_t(c)][7], 0) << Hex(c);
}

}  // namespace
}  // namespace trollwick
