// A string that keeps at most N characters: assigning a longer text keeps its start.
#pragma once

#include <string>
#include <string_view>

namespace trollwick {

template <std::size_t N>
class BoundedString {
 public:
  BoundedString() = default;
  BoundedString(std::string_view text) { Assign(text); }  // NOLINT: converts like a string
  BoundedString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  operator std::string_view() const { return text_; }  // NOLINT
  const std::string& Str() const { return text_; }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  bool operator==(std::string_view other) const { return text_ == other; }

 private:
  void Assign(std::string_view text) { text_.assign(text.substr(0, N)); }
  std::string text_;
};

}  // namespace trollwick
