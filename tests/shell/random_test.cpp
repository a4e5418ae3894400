#include "shell/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace trollwick {
namespace {

// A run of draws must be the very draws one at a time would have been, or a noise would
// change every game after it.
TEST(GameRandom, ARunOfDrawsIsTheDrawsOneByOne) {
  // Ranges on both sides of where the run works in halves, and runs shorter than a block,
  // of whole blocks and of blocks and what is left.
  for (const int n : {-3, 0, 1, 7, 255, 64000, 65535, 65536, 1 << 30}) {
    for (const std::size_t length : {std::size_t(5), std::size_t(32), std::size_t(51), std::size_t(4080)}) {
      GameRandom one, run;
      one.Seed(12345);
      run.Seed(12345);
      std::vector<int> expected(length), drawn(length);
      for (int& draw : expected) draw = one.Random(n) + 40;
      run.Randoms(n, 40, drawn);
      EXPECT_EQ(drawn, expected) << n << " " << length;
      EXPECT_EQ(run.State(), one.State()) << n << " " << length;
    }
  }
}

}  // namespace
}  // namespace trollwick
