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
  // The most keys the buffer and a paste held behind it take; a longer paste loses its end.
  static constexpr std::size_t kPasteLimit = 4096;

  explicit KeyQueue(std::size_t capacity = 15) : capacity_(capacity) {}
  // A key typed into a full buffer is lost, as on the PC. One typed during a paste comes
  // after it.
  bool Push(PcKey key) {
    if (!held_.empty()) return Paste(key);
    if (keys_.size() >= capacity_) return false;
    keys_.push_back(key);
    return true;
  }
  // A pasted key waits behind the buffer and moves in as the game takes keys, so a paste
  // types all of itself; what the game reads away to flush the keyboard goes with it.
  bool Paste(PcKey key) {
    if (keys_.size() + held_.size() >= kPasteLimit) return false;
    held_.push_back(key);
    MoveHeldIn();
    return true;
  }
  bool Empty() const { return keys_.empty(); }
  std::size_t Size() const { return keys_.size(); }
  std::size_t Held() const { return held_.size(); }
  PcKey Pop() {
    const PcKey key = keys_.front();
    keys_.pop_front();
    MoveHeldIn();
    return key;
  }
  void Clear() {
    keys_.clear();
    held_.clear();
  }

 private:
  void MoveHeldIn() {
    while (!held_.empty() && keys_.size() < capacity_) {
      keys_.push_back(held_.front());
      held_.pop_front();
    }
  }

  std::size_t capacity_;
  std::deque<PcKey> keys_;
  std::deque<PcKey> held_;
};

}  // namespace trollwick
