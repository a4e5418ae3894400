#include "shell/clock_ticks.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace trollwick {
namespace {

TEST(ClockTicks, AtHundredthsCarriesIntoTheNextSecond) {
  struct Case {
    TimeOfDay Now;
    int Hundredths;
    TimeOfDay At;
  };
  for (const Case& c : {Case{{8, 10, 20, 5}, 13, {8, 10, 20, 13}}, Case{{8, 10, 20, 95}, 100, {8, 10, 21, 0}},
                        Case{{8, 59, 59, 95}, 104, {9, 0, 0, 0}}, Case{{23, 59, 59, 99}, 100, {0, 0, 0, 0}}}) {
    const TimeOfDay at = AtHundredths(c.Now, c.Hundredths);
    EXPECT_EQ((std::array{at.Hour, at.Minute, at.Second, at.Hundredths}),
              (std::array{c.At.Hour, c.At.Minute, c.At.Second, c.At.Hundredths}))
        << c.Now.Hour << ":" << c.Now.Minute << ":" << c.Now.Second << "." << c.Now.Hundredths;
  }
}

// The hole grid's water moves on the first hundredth of each eighth of a second, the map's
// on each second: every wait ends there, unless a key comes first.
TEST(ClockTicks, WaitsEndOnTheTicks) {
  struct Case {
    double Tick;
    std::vector<int> Hundredths;
  };
  for (const Case& c : {Case{12.5, {13, 25, 38, 50, 63, 75, 88, 0, 13}}, Case{100, {0, 0}}}) {
    testing::TestPc pc("{Wait 3000}x");  // a key, but not before the ticks are over
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.Hundredths.size(); ++i) {
      EXPECT_FALSE(WaitForKeyOrTick(pc.machine, c.Tick, false));
      seen.push_back(pc.machine.GetTime().Hundredths);
    }
    EXPECT_EQ(seen, c.Hundredths) << c.Tick;
    EXPECT_EQ(pc.machine.GetTime().Second, c.Tick == 100 ? 2 : 1);
  }
  testing::TestPc pc("x");
  EXPECT_TRUE(WaitForKeyOrTick(pc.machine, 100, false));
  EXPECT_EQ(pc.machine.ReadKey(), 'x');
}

// A key that took the loop past a tick (a beep, a pause) leaves that tick to act on: the
// loop must come straight back to it, not sleep to the tick after.
TEST(ClockTicks, ATickStillToActOnOnlyLooksAtTheKeyboard) {
  testing::TestPc pc("{Wait 3000}x");
  EXPECT_FALSE(WaitForKeyOrTick(pc.machine, 100, true));
  EXPECT_EQ(pc.host.Now(), PcMachine::kPollMicroseconds);
}

}  // namespace
}  // namespace trollwick
