#include "shell/random.h"

namespace trollwick {

int GameRandom::Random(int n) {
  Step();
  if (n <= 0) return 0;
  return int((std::uint64_t(state_) * std::uint64_t(n)) >> 32);
}

double GameRandom::RandomReal() {
  Step();
  return double(state_) / 4294967296.0;
}

}  // namespace trollwick
