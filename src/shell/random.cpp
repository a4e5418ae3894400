#include "shell/random.h"

#include <algorithm>
#include <array>

namespace trollwick {

int GameRandom::Random(int n) {
  Step();
  if (n <= 0) return 0;
  return int((std::uint64_t(state_) * std::uint64_t(n)) >> 32);
}

namespace {

// The generator's step taken k times at once: state * Multiplier + Increment.
struct Leap {
  std::uint32_t Multiplier, Increment;
};

constexpr Leap StepsOf(int k) {
  Leap leap{1u, 0u};
  for (int i = 0; i < k; ++i) leap = {leap.Multiplier * 134775813u, leap.Increment * 134775813u + 1u};
  return leap;
}

// A run of draws is taken this many at a time, each lane its own generator a block ahead.
constexpr int kLanes = 32;
constexpr std::array<Leap, kLanes> kLaneLeaps = [] {
  std::array<Leap, kLanes> leaps{};
  for (int k = 0; k < kLanes; ++k) leaps[std::size_t(k)] = StepsOf(k + 1);
  return leaps;
}();
constexpr Leap kBlockLeap = StepsOf(kLanes);
// Below this, state * n / 2^32 is worked out exactly in 32-bit halves, which vectorise.
constexpr std::uint32_t kNarrowRange = 65536;

std::uint32_t ScaledNarrow(std::uint32_t state, std::uint32_t n) {
  return ((state >> 16) * n + ((state & 0xFFFF) * n >> 16)) >> 16;
}

// A noise draws tens of thousands of numbers at once. The lanes of a block step apart from
// one another, so nothing waits on the multiplication before it, and where the processor
// has wide vectors a block takes a few instructions. Returns the state after the blocks.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
std::uint32_t
DrawBlocks(std::uint32_t state, std::uint32_t range, int base, std::span<int> draws) {
  std::array<std::uint32_t, kLanes> lanes{};
  for (std::size_t k = 0; k < lanes.size(); ++k) lanes[k] = state * kLaneLeaps[k].Multiplier + kLaneLeaps[k].Increment;
  for (std::size_t i = 0; i + lanes.size() <= draws.size(); i += lanes.size()) {
    for (std::size_t k = 0; k < lanes.size(); ++k) draws[i + k] = int(ScaledNarrow(lanes[k], range)) + base;
    state = lanes.back();
    for (std::uint32_t& lane : lanes) lane = lane * kBlockLeap.Multiplier + kBlockLeap.Increment;
  }
  return state;
}

}  // namespace

void GameRandom::Randoms(int n, int base, std::span<int> draws) {
  const std::size_t blocks = n < int(kNarrowRange) ? draws.size() / std::size_t(kLanes) : 0;
  const std::size_t inBlocks = blocks * std::size_t(kLanes);
  if (n > 0) {
    state_ = DrawBlocks(state_, std::uint32_t(n), base, draws.first(inBlocks));
  } else {
    // Every draw is 0 and only the generator moves on.
    for (std::size_t b = 0; b < blocks; ++b) state_ = state_ * kBlockLeap.Multiplier + kBlockLeap.Increment;
    std::fill(draws.begin(), draws.begin() + std::ptrdiff_t(inBlocks), base);
  }
  for (std::size_t i = inBlocks; i < draws.size(); ++i) draws[i] = Random(n) + base;
}

double GameRandom::RandomReal() {
  Step();
  return double(state_) / 4294967296.0;
}

}  // namespace trollwick
