// A screen as the snaps show it: 25 lines of characters, counted from 1 like the PC's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trollwick::bot {

inline constexpr std::size_t kScreenRows = 25;

class Screen {
 public:
  explicit Screen(const std::vector<std::string>& utf8Lines);

  bool Has(std::string_view text) const;
  // The first row showing the text, if any.
  std::optional<int> RowOf(std::string_view text) const;
  std::string Row(int row) const;                        // UTF-8, as shown
  char32_t At(int col, int row) const;                   // a blank outside the screen
  std::string Text(int col, int row, int length) const;  // UTF-8
  // The number shown after the text on the same row, or on the row below it.
  std::optional<double> NumberAfter(std::string_view text) const;
  std::optional<double> NumberAt(int col, int row, int length) const;

 private:
  std::vector<std::string> utf8_;
  std::vector<std::u32string> cells_;
};

std::string Utf8(char32_t c);

}  // namespace trollwick::bot
