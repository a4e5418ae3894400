// Fixed-size tables indexed as the game indexes them (often from 1), with every index
// checked: an index that comes from a file or a key must be tested before it is used,
// and one that slips through stops the program instead of reading past the table.
#pragma once

#include <array>
#include <cstddef>

namespace trollwick {

[[noreturn]] void TableIndexFault(long index, long first, long last);

template <typename T, int First, int Last>
class Table {
  static_assert(First <= Last);

 public:
  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  static constexpr bool Contains(long index) { return index >= First && index <= Last; }
  T& operator[](long index) { return items_[Offset(index)]; }
  const T& operator[](long index) const { return items_[Offset(index)]; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  void Fill(const T& value) { items_.fill(value); }
  bool operator==(const Table&) const = default;

 private:
  static std::size_t Offset(long index) {
    if (!Contains(index)) TableIndexFault(index, First, Last);
    return std::size_t(index - First);
  }
  std::array<T, std::size_t(Last - First + 1)> items_{};
};

}  // namespace trollwick
