#include "platform/pc/pc_machine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/test_pc.h"

namespace trollwick {
namespace {

// A frontend on a clock of its own that records every wait the machine asks for; a key
// may be set to arrive at a given moment.
class RecordingHost final : public Host {
 public:
  struct WaitCall {
    std::int64_t Deadline;
    bool WakeOnKey;
  };
  explicit RecordingHost(std::int64_t sleepPiece, TimeOfDay start = {8, 0, 0, 0})
      : sleepPiece_(sleepPiece), start_(start) {}

  void Attach(PcDevices& devices) override { devices_ = &devices; }
  std::int64_t Now() override { return now_; }
  TimeOfDay TimeOfDayAtStart() override { return start_; }
  void Wait(std::int64_t deadline, bool wakeOnKey) override {
    Waits.push_back({deadline, wakeOnKey});
    if (wakeOnKey && KeyAt >= now_ && (deadline < 0 || KeyAt < deadline)) {
      now_ = KeyAt;
      devices_->Keys.Push({'k', 0});
      KeyAt = -1;
      return;
    }
    now_ = std::max(now_, deadline);
  }
  int DetectAdapter() override { return kNoAdapter; }
  bool CanShowGraphics() override { return false; }
  void SpeakerChanged(int hertz, std::int64_t atMicros) override { Changes.push_back({hertz, atMicros}); }
  std::int64_t SleepPieceMicros() const override { return sleepPiece_; }

  std::vector<WaitCall> Waits;
  std::vector<ToneSegment> Changes;  // (hertz, when)
  std::int64_t KeyAt = -1;

 private:
  std::int64_t sleepPiece_;
  TimeOfDay start_;
  PcDevices* devices_ = nullptr;
  std::int64_t now_ = 0;
};

struct Machine {
  explicit Machine(std::int64_t sleepPiece, TimeOfDay start = {8, 0, 0, 0})
      : Frontend(sleepPiece, start), Pc(Frontend, Directory.Path()) {}
  // 4,000 tones of 20 us, as a noise burst plays them.
  void Burst() {
    for (int i = 0; i < 4000; ++i) {
      Pc.Sound(40 + i % 2);
      Pc.DelayMicroseconds(20);
    }
    Pc.NoSound();
  }
  testing::TempDirectory Directory;
  RecordingHost Frontend;
  PcMachine Pc;
};

TEST(PcMachine, ShortDelaysAreSleptInPiecesAndKeepTheirTimes) {
  struct Case {
    const char* Frontend;
    std::int64_t SleepPiece;
    std::size_t Waits;  // during the burst, before anything Waits for a key
  };
  for (const Case& c : {Case{"with sound", 8000, 10}, Case{"silent", 100'000, 0}}) {
    Machine m(c.SleepPiece);
    m.Burst();
    EXPECT_EQ(m.Frontend.Waits.size(), c.Waits) << c.Frontend;
    for (const auto& wait : m.Frontend.Waits) EXPECT_FALSE(wait.WakeOnKey) << c.Frontend;
    // Every tone has its place on the speaker's timeline, however the sleeping went.
    ASSERT_EQ(m.Frontend.Changes.size(), 4001u) << c.Frontend;
    for (std::size_t i = 0; i < m.Frontend.Changes.size(); ++i)
      ASSERT_EQ(m.Frontend.Changes[i].Microseconds, std::int64_t(i) * 20) << c.Frontend << " tone " << i;
    // The clock says what it would had every tone been slept on its own.
    EXPECT_EQ(m.Pc.GetTime().Hundredths, 8) << c.Frontend;
    // A wait for a key sleeps what is owed first, in one piece.
    m.Frontend.KeyAt = 100'000;
    EXPECT_EQ(m.Pc.ReadKey(), 'k');
    ASSERT_GE(m.Frontend.Waits.size(), c.Waits + 1);
    EXPECT_LE(m.Frontend.Waits.size(), c.Waits + 2) << c.Frontend;
    EXPECT_EQ(m.Frontend.Now(), 100'000);
  }
}

TEST(PcMachine, ARunOfTonesPlaysAsOneToneAfterTheOther) {
  const std::vector<int> tones{40, 40, 41, 0, 0, 40, 99};
  Machine oneByOne(0), run(0);
  for (const int tone : tones) {
    oneByOne.Pc.Sound(tone);
    oneByOne.Pc.DelayMicroseconds(20);
  }
  run.Pc.PlayTones(tones, 20);
  EXPECT_EQ(run.Frontend.Changes, oneByOne.Frontend.Changes);
  EXPECT_EQ(run.Frontend.Changes.size(), 5u) << "a tone that goes on is no change";
  EXPECT_EQ(run.Frontend.Now(), oneByOne.Frontend.Now());
  EXPECT_EQ(run.Pc.Devices().SpeakerHertz, 99);
}

TEST(PcMachine, ADelayLongEnoughToAnimateIsSleptAtOnce) {
  Machine m(100'000);
  m.Pc.Delay(10);
  ASSERT_EQ(m.Frontend.Waits.size(), 1u);
  EXPECT_EQ(m.Frontend.Waits[0].Deadline, 10'000);
}

TEST(PcMachine, AWaitForAKeyUntilATimeIsOneWaitToItsFirstMoment) {
  struct Case {
    const char* Name;
    TimeOfDay Start, Until;
    std::int64_t Deadline;
  };
  for (const Case& c : {Case{"the next hundredth", {8, 0, 0, 0}, {8, 0, 0, 13}, 130'000},
                        Case{"over midnight", {23, 59, 59, 50}, {0, 0, 0, 0}, 500'000},
                        Case{"a later hour", {8, 0, 0, 0}, {9, 0, 0, 0}, 3'600'000'000}}) {
    Machine m(100'000, c.Start);
    m.Pc.Delay(2);  // the machine's time is 2 ms into the first hundredth; it owes that
    EXPECT_FALSE(m.Pc.WaitForKeyUntil(c.Until)) << c.Name;
    // (what is owed is slept in the same wait)
    ASSERT_EQ(m.Frontend.Waits.size(), 1u) << c.Name;
    EXPECT_TRUE(m.Frontend.Waits[0].WakeOnKey) << c.Name;
    EXPECT_EQ(m.Frontend.Waits[0].Deadline, c.Deadline) << c.Name;
    EXPECT_EQ(m.Frontend.Now(), c.Deadline) << c.Name;
  }
}

TEST(PcMachine, AKeyEndsTheWaitUntilATime) {
  Machine m(100'000);
  m.Frontend.KeyAt = 40'000;
  EXPECT_TRUE(m.Pc.WaitForKeyUntil({8, 0, 1, 0}));
  EXPECT_EQ(m.Frontend.Now(), 40'000);
  EXPECT_EQ(m.Pc.ReadKey(), 'k');
  EXPECT_FALSE(m.Pc.WaitForKeyUntil(m.Pc.GetTime())) << "a time already reached";
}

// On a real clock a poll that finds no key shows the screen and owes its time: a run of
// polls sleeps between them as before, and a poll before a wait for a key until a time
// costs that wait no second sleep. The game's clock reads the same either way.
TEST(PcMachine, APollOwesItsTimeToTheNextWait) {
  Machine m(100'000);
  EXPECT_FALSE(m.Pc.KeyPressed());
  ASSERT_EQ(m.Frontend.Waits.size(), 1u);
  EXPECT_EQ(m.Frontend.Waits[0].Deadline, 0) << "the poll itself does not sleep";
  EXPECT_EQ(m.Pc.GetTime().Hundredths, 0);
  EXPECT_FALSE(m.Pc.KeyPressed());
  ASSERT_EQ(m.Frontend.Waits.size(), 3u);
  EXPECT_EQ(m.Frontend.Waits[1].Deadline, PcMachine::kPollMicroseconds) << "the first poll's time";
  EXPECT_EQ(m.Frontend.Now(), PcMachine::kPollMicroseconds);
  EXPECT_EQ(m.Pc.GetTime().Hundredths, 1) << "10 ms: two polls";

  EXPECT_FALSE(m.Pc.WaitForKeyUntil({8, 0, 0, 9}));
  ASSERT_EQ(m.Frontend.Waits.size(), 4u);
  EXPECT_EQ(m.Frontend.Waits[3].Deadline, 90'000);

  // A key during a poll's time ends the wait at once and leaves the rest owed.
  EXPECT_FALSE(m.Pc.KeyPressed());
  m.Frontend.KeyAt = 91'000;
  EXPECT_TRUE(m.Pc.WaitForKeyUntil({8, 0, 0, 20}));
  EXPECT_EQ(m.Frontend.Now(), 91'000);
  EXPECT_EQ(m.Pc.GetTime().Hundredths, 9) << "95 ms: the poll's time has passed for the game";
  EXPECT_EQ(m.Pc.ReadKey(), 'k');
}

// A frontend's sleep in whole milliseconds: a delay ends early and owes the rest; a wait
// for a key or for a moment of the frontend's own ends at its time or just after.
TEST(Host, SleepsInWholeMillisecondsEndingADelayEarly) {
  struct Case {
    const char* Name;
    std::int64_t Now, WakeAt, Deadline;
    bool WakeOnKey;
    std::optional<int> Millis;
  };
  for (const Case& c : {Case{"nothing to wake for", 0, -1, -1, true, -1}, Case{"a delay", 0, -1, 2'500, false, 2},
                        Case{"a delay with less than a millisecond left", 0, -1, 500, false, std::nullopt},
                        Case{"a wait for a key until a time", 0, -1, 500, true, 1},
                        Case{"a redraw before the delay ends", 0, 1'200, 5'000, false, 2},
                        Case{"a redraw and no deadline", 0, 3'000, -1, true, 3},
                        // (late, as on a busy machine: never a wait without a limit)
                        Case{"a moment of its own already past", 10'000, 7'500, 50'000, false, 0},
                        Case{"a delay already past", 10'000, -1, 7'500, false, std::nullopt},
                        Case{"a wait for a key until a time already past", 10'000, -1, 7'500, true, 0}})
    EXPECT_EQ(SleepMillis(c.Now, c.WakeAt, c.Deadline, c.WakeOnKey), c.Millis) << c.Name;
}

// The headless clock Waits as the game's old loops of polls did, so key scripts replay
// exactly: the wait ends on the first poll at or past its time.
TEST(PcMachine, TheHeadlessClockWaitsInPolls) {
  testing::TestPc pc;
  pc.machine.Delay(2);
  EXPECT_FALSE(pc.machine.WaitForKeyUntil({8, 0, 0, 13}));
  EXPECT_EQ(pc.host.Now(), 2000 + 26 * PcMachine::kPollMicroseconds);
}

}  // namespace
}  // namespace trollwick
