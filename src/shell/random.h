// The game's one source of chance. Every draw happens in a fixed order, so a key script
// with a fixed seed replays a game exactly.
#pragma once

#include <cstdint>
#include <span>

namespace trollwick {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  virtual int Random(int n) = 0;    // uniform 0..n-1; 0 when n <= 0
  virtual double RandomReal() = 0;  // uniform in [0, 1)
  // Random(n) + base for each of the draws in turn: a noise of thousands of tones in one call.
  virtual void Randoms(int n, int base, std::span<int> draws) {
    for (int& draw : draws) draw = Random(n) + base;
  }
};

// A 32-bit linear congruential generator, as the PC compilers of the time used.
class GameRandom final : public RandomSource {
 public:
  void Seed(std::uint32_t seed) override { state_ = seed; }
  int Random(int n) override;
  double RandomReal() override;
  void Randoms(int n, int base, std::span<int> draws) override;
  std::uint32_t State() const { return state_; }

 private:
  void Step() { state_ = state_ * 134775813u + 1u; }
  std::uint32_t state_ = 0;
};

}  // namespace trollwick
