// The keyboard's type-ahead buffer: keys as the BIOS delivers them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace trollwick {

struct PcKey {
  std::uint8_t Char = 0;  // 0 for an extended key
  std::uint8_t Scan = 0;  // the scan code of an extended key
};

inline constexpr PcKey ExtendedKey(std::uint8_t scan) { return {0, scan}; }

// Scan codes of the keys the game reads.
inline constexpr std::uint8_t kScanUp = 72, kScanDown = 80, kScanLeft = 75, kScanRight = 77, kScanHome = 71,
                              kScanEnd = 79, kScanPgUp = 73, kScanPgDn = 81,
                              kScanF1 = 59;  // F2..F10 follow: 60..68

class KeyQueue {
 public:
  explicit KeyQueue(std::size_t capacity = 15) : capacity_(capacity) {}
  // A key typed into a full buffer is lost, as on the PC.
  bool Push(PcKey key) {
    if (keys_.size() >= capacity_) return false;
    keys_.push_back(key);
    return true;
  }
  bool Empty() const { return keys_.empty(); }
  std::size_t Size() const { return keys_.size(); }
  PcKey Pop() {
    const PcKey key = keys_.front();
    keys_.pop_front();
    return key;
  }
  void Clear() { keys_.clear(); }

 private:
  std::size_t capacity_;
  std::deque<PcKey> keys_;
};

}  // namespace trollwick
