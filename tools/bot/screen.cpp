/*
 * Holds each row of a screen twice: as UTF-8 for searching and as decoded characters for
 * addressing by column, since one shown character may take several bytes. Text searches and whole
 * rows use the first copy, while At, Text and NumberAt use the second. Positions count from 1 and
 * are turned into indexes only at the point of access.
 */
#include "screen.h"

#include <cstdlib>

namespace trollwick::bot {

namespace {

// The lead byte gives the sequence length, and the mask strips its length bits. For C3 A9 the
// length is 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9. A sequence cut off by the end of the text
// yields one character from the bytes there are.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
    out.push_back(c);
    i += std::size_t(length);
  }
  return out;
}

// Parsing starts at the first sign, digit or point, so "Weight: 12.5 lb" gives 12.5. If that
// character does not begin a number, as in "- 5", the result is nothing; later digits are not
// tried.
std::optional<double> ParseNumber(const std::string& text) {
  const std::size_t start = text.find_first_of("-0123456789.");
  if (start == std::string::npos) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str() + start, &end);
  if (end == text.c_str() + start) return std::nullopt;
  return value;
}

}  // namespace

// Encodes in one to three bytes, which covers code points below 0x10000. For example, 2588 becomes
// E2 96 88.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

Screen::Screen(const std::vector<std::string>& utf8Lines) : utf8_(utf8Lines) {
  for (const std::string& line : utf8_) cells_.push_back(Decode(line));
}

bool Screen::Has(std::string_view text) const { return RowOf(text).has_value(); }

std::optional<int> Screen::RowOf(std::string_view text) const {
  for (std::size_t i = 0; i < utf8_.size(); ++i)
    if (utf8_[i].find(text) != std::string::npos) return int(i + 1);
  return std::nullopt;
}

std::string Screen::Row(int row) const {
  return row >= 1 && row <= int(utf8_.size()) ? utf8_[std::size_t(row - 1)] : std::string();
}

char32_t Screen::At(int col, int row) const {
  if (row < 1 || row > int(cells_.size())) return U' ';
  const std::u32string& line = cells_[std::size_t(row - 1)];
  return col >= 1 && col <= int(line.size()) ? line[std::size_t(col - 1)] : U' ';
}

// Counts characters, not bytes; positions outside the screen come back as blanks, so the result
// always has length characters.
std::string Screen::Text(int col, int row, int length) const {
  std::string out;
  for (int c = col; c < col + length; ++c) out += Utf8(At(c, row));
  return out;
}

std::optional<double> Screen::NumberAfter(std::string_view text) const {
  const auto row = RowOf(text);
  if (!row) return std::nullopt;
  const std::string& line = utf8_[std::size_t(*row - 1)];
  // Only the part behind the first match is parsed, so digits within the text itself do not count.
  // The fallback searches the whole next row from its start; below the last row that is an empty
  // string and gives nothing.
  if (auto n = ParseNumber(line.substr(line.find(text) + text.size()))) return n;
  return ParseNumber(Row(*row + 1));
}

std::optional<double> Screen::NumberAt(int col, int row, int length) const {
  return ParseNumber(Text(col, row, length));
}

}  // namespace trollwick::bot
