#include "shell/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace trollwick {
namespace {

// A run of draws must be the very draws one at a time would have been, or a noise would
// change every game after it.
TEST(GameRandom, ARunOfDrawsIsTheDrawsOneByOne) {
  for (const int n : {0, 1, 7, 255, 64000}) {
    GameRandom one, run;
    one.Seed(12345);
    run.Seed(12345);
    std::vector<int> expected(51), drawn(51);  // runs of four and what is left
    for (int& draw : expected) draw = one.Random(n);
    run.Randoms(n, drawn);
    EXPECT_EQ(drawn, expected) << n;
    EXPECT_EQ(run.State(), one.State()) << n;
  }
}

}  // namespace
}  // namespace trollwick
