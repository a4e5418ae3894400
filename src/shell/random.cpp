#include "shell/random.h"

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
constexpr Leap kLeaps[4] = {
    {134775813u, 1u},
    {134775813u * 134775813u, 134775813u + 1u},
    {134775813u * 134775813u * 134775813u, (134775813u + 1u) * 134775813u + 1u},
    {134775813u * 134775813u * 134775813u * 134775813u, ((134775813u + 1u) * 134775813u + 1u) * 134775813u + 1u}};

int Scaled(std::uint32_t state, int n) { return n <= 0 ? 0 : int((std::uint64_t(state) * std::uint64_t(n)) >> 32); }

}  // namespace

void GameRandom::Randoms(int n, std::span<int> draws) {
  // Four states at a time, each straight from the last of the four before: the same
  // sequence, without waiting on one multiplication after another.
  std::size_t i = 0;
  for (; i + 4 <= draws.size(); i += 4) {
    const std::uint32_t from = state_;
    for (std::size_t k = 0; k < 4; ++k) draws[i + k] = Scaled(from * kLeaps[k].Multiplier + kLeaps[k].Increment, n);
    state_ = from * kLeaps[3].Multiplier + kLeaps[3].Increment;
  }
  for (; i < draws.size(); ++i) draws[i] = Random(n);
}

double GameRandom::RandomReal() {
  Step();
  return double(state_) / 4294967296.0;
}

}  // namespace trollwick
