#include "platform/pc/speaker_log.h"

#include <gtest/gtest.h>

namespace trollwick {
namespace {

// Plays 440 Hz for 100 us, silence for 50 us, 880 Hz for 30 us, then the speaker off.
SpeakerLog ThreeSegments(std::size_t kept) {
  SpeakerLog log;
  log.Keep(kept);
  log.Change(440, 1000);  // the silence before the first tone is not kept
  log.Change(0, 1100);
  log.Change(880, 1150);
  log.Change(0, 1180);
  log.Close(2000);
  return log;
}

TEST(SpeakerLog, KeepsTheLatestSegmentsAskedFor) {
  struct Case {
    std::size_t Kept;
    std::vector<ToneSegment> Segments;
  };
  for (const Case& c :
       {Case{0, {}}, Case{2, {{880, 30}, {0, 820}}}, Case{10, {{440, 100}, {0, 50}, {880, 30}, {0, 820}}}}) {
    const SpeakerLog log = ThreeSegments(c.Kept);
    EXPECT_EQ(log.Segments(), c.Segments) << c.Kept;
    EXPECT_EQ(log.SoundingMicros(), 130) << "counted whether kept or not";
  }
}

TEST(SpeakerLog, AToneThatSoundsOnIsOneSegment) {
  SpeakerLog log;
  log.Keep(10);
  log.Change(40, 0);
  log.Change(0, 20);
  log.Change(40, 20);  // no gap: the same tone goes on
  log.Close(50);       // a look at the log mid-tone does not split it either
  log.Change(0, 60);
  EXPECT_EQ(log.Segments(), (std::vector<ToneSegment>{{40, 60}}));
}

TEST(SpeakerLog, TimeNeverRunsBackwards) {
  SpeakerLog log;
  log.Keep(10);
  log.Change(440, 100);
  log.Close(50);  // a look at an earlier time than the last change
  log.Change(0, 200);
  EXPECT_EQ(log.Segments(), (std::vector<ToneSegment>{{440, 100}}));
}

// However many tones a long run plays, the log stays the size it was asked to keep.
TEST(SpeakerLog, AMillionTonesKeepOnlyTheWindow) {
  SpeakerLog log;
  log.Keep(64);
  for (int i = 0; i < 1'000'000; ++i) log.Change(40 + i % 7, std::int64_t(i) * 20);
  log.Change(0, 20'000'000);
  EXPECT_EQ(log.Segments().size(), 64u);
  EXPECT_EQ(log.SoundingMicros(), 20'000'000);
}

// A run of tones logs as the same tones changed one at a time would, kept or not.
TEST(SpeakerLog, ARunOfTonesIsTheToneChangesItHolds) {
  const std::vector<std::vector<int>> runs{{40, 41, 41, 0, 52}, {40, 40}, {0, 0, 30}, {99}, {0}};
  for (const std::size_t kept : {std::size_t{0}, std::size_t{100}}) {
    for (const int from : {0, 40}) {
      SpeakerLog oneByOne, run;
      oneByOne.Keep(kept);
      run.Keep(kept);
      oneByOne.Change(from, 10);
      run.Change(from, 10);
      std::int64_t at = 100;
      int sounding = from;
      for (const std::vector<int>& tones : runs) {
        int hertz = sounding;
        for (std::size_t i = 0; i < tones.size(); ++i)
          if (tones[i] != hertz) oneByOne.Change(hertz = tones[i], at + std::int64_t(i) * 20);
        run.Run(sounding, tones, at, 20);
        sounding = 0;
        at += std::int64_t(tones.size()) * 20 + 7;
        oneByOne.Change(0, at);
        run.Change(0, at);
        at += 3;
      }
      oneByOne.Close(at + 50);
      run.Close(at + 50);
      EXPECT_EQ(run.SoundingMicros(), oneByOne.SoundingMicros()) << kept << " from " << from;
      EXPECT_EQ(run.Segments(), oneByOne.Segments()) << kept << " from " << from;
    }
  }
}

}  // namespace
}  // namespace trollwick
