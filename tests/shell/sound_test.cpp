/*
 * Plays the sound effects on an emulated PC and reads back the speaker's log of pitches and
 * lengths. The clock is the emulated host's, so lengths are compared exactly. Pitches that depend
 * on chance are fixed by queueing draws in pc.random before the effect is played; once the queue
 * is empty the draws are 0. Several tests also count the draws, since an effect that took more or
 * fewer would shift the numbers that come after it.
 */
#include "shell/sound/sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// Neighbouring tones of one pitch are logged as a single segment, so the number of segments equals
// the number of tones only where the pitch keeps changing.
std::vector<ToneSegment> Tones(TestPc& pc) { return pc.host.Speaker().Segments(); }

std::int64_t TotalMicros(const std::vector<ToneSegment>& tones) {
  // The sum is kept in the type of the start value, so a plain 0 would add up in int.
  return std::accumulate(tones.begin(), tones.end(), std::int64_t{0},
                         [](std::int64_t sum, const ToneSegment& t) { return sum + t.Microseconds; });
}

struct Effect {
  const char* Name;
  std::function<void(Shell&)> Play;
};

class EveryEffect : public ::testing::TestWithParam<Effect> {};

// The clock must stand still as well: an effect that is switched off may not leave its pauses
// behind.
TEST_P(EveryEffect, IsSilentAndTakesNoTimeWithSoundOff) {
  TestPc pc;
  pc.shell.Settings.SoundOn = 0;
  GetParam().Play(pc.shell);
  EXPECT_TRUE(Tones(pc).empty());
  EXPECT_EQ(pc.host.Now(), 0);
}

// A pitch still set at the end would go on sounding after the effect.
TEST_P(EveryEffect, EndsWithTheSpeakerOff) {
  TestPc pc;
  GetParam().Play(pc.shell);
  EXPECT_EQ(pc.Devices().SpeakerHertz, 0);
}

// An effect listed here gets both tests above; those that need a count or length are wrapped in a
// lambda that supplies it.
INSTANTIATE_TEST_SUITE_P(Effects, EveryEffect,
                         ::testing::Values(Effect{"ErrorBeep", ErrorBeep}, Effect{"AlertTone", AlertTone},
                                           Effect{"WinnerSignal", WinnerSignal},
                                           Effect{"RumbleDown", [](Shell& s) { RumbleDown(s, 9); }},
                                           Effect{"RevUp", [](Shell& s) { RevUp(s, 4); }},
                                           Effect{"RevDown", [](Shell& s) { RevDown(s, 4); }},
                                           Effect{"MotorPulse", [](Shell& s) { MotorPulse(s, 60); }},
                                           Effect{"ClickPulse", [](Shell& s) { ClickPulse(s, 400); }},
                                           Effect{"NoiseBurst", [](Shell& s) { NoiseBurst(s, 30, 100); }},
                                           Effect{"NoiseRoll", [](Shell& s) { NoiseRoll(s, 200); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Sound, ErrorBeepIs128TonesOf3MsFrom640To703) {
  TestPc pc;
  // Alternating 0 and 63 gives the two ends of the range, 640 and 703, and keeps neighbours
  // different so that the log does not join them.
  for (int i = 0; i < 128; ++i) pc.random.Integers.push_back(i % 2 ? 63 : 0);
  // The third draw checks a value inside the range: 640 + 10 = 650.
  pc.random.Integers[2] = 10;
  ErrorBeep(pc.shell);
  const auto tones = Tones(pc);
  ASSERT_EQ(tones.size(), 128u);
  EXPECT_EQ(tones[0].Hertz, 640);
  EXPECT_EQ(tones[1].Hertz, 703);
  EXPECT_EQ(tones[2].Hertz, 650);
  for (const auto& tone : tones) EXPECT_EQ(tone.Microseconds, 3000);
  EXPECT_EQ(pc.random.Draws, 128);
}

TEST(Sound, RandomToneWithNoCountPlaysNothing) {
  TestPc pc;
  RandomTone(pc.shell, 500, 10, 0);
  EXPECT_TRUE(Tones(pc).empty());
  EXPECT_EQ(pc.Devices().SpeakerHertz, 0);
}

TEST(Sound, WinnerSignalAlternatesToneAndSilence) {
  TestPc pc;
  WinnerSignal(pc.shell);
  const auto tones = Tones(pc);
  ASSERT_EQ(tones.size(), 40u);
  EXPECT_EQ(tones[0].Hertz, 900);
  EXPECT_EQ(tones[1].Hertz, 0);
  EXPECT_EQ(tones[0].Microseconds, 47000);
  EXPECT_EQ(pc.host.Now(), 40 * 47000);
}

// Step i sounds 50 + i Hz for 25 ms and then double that for 5 ms, so two steps give four tones.
TEST(Sound, RevUpClimbsInPairsOfSteps) {
  TestPc pc;
  RevUp(pc.shell, 2);
  const auto tones = Tones(pc);
  const std::vector<std::pair<int, std::int64_t>> want{{51, 25000}, {102, 5000}, {52, 25000}, {104, 5000}};
  ASSERT_EQ(tones.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(tones[i].Hertz, want[i].first);
    EXPECT_EQ(tones[i].Microseconds, want[i].second);
  }
}

// The pitch is three times the count left, plus 40 and a draw: 6 + 40 + 5 = 51, then 3 + 40 + 0 =
// 43.
TEST(Sound, RumbleDownFallsFromCount) {
  TestPc pc;
  pc.random.Integers = {5, 0};
  RumbleDown(pc.shell, 2);
  const auto tones = Tones(pc);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].Hertz, 3 * 2 + 40 + 5);
  EXPECT_EQ(tones[1].Hertz, 3 * 1 + 40);
  EXPECT_EQ(tones[0].Microseconds, 15000);
}

TEST(Sound, NoiseRollOf255Is20BurstsOf4080TonesAt40Hz) {
  TestPc pc;
  // The scripted source returns 0 for a range of 0 whatever is queued, so the 999s would show in
  // the pitch if the range were larger.
  pc.random.Integers = std::deque<int>(20 * 4080, 999);
  NoiseRoll(pc.shell, 255);
  EXPECT_EQ(pc.random.Draws, 20 * 4080);
  const auto tones = Tones(pc);
  // Every tone is 40 Hz (random(0) = 0) and each burst starts as the one before ends: the
  // log holds them as one unbroken tone of all their length.
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].Hertz, 40);
  EXPECT_EQ(tones[0].Microseconds, 20 * 4080 * 20);
  // The log covers all the time that passed, so no wait went by outside it.
  EXPECT_EQ(TotalMicros(tones), pc.host.Now());
}

TEST(Sound, CrankMotorDrawsItsNumbersEvenWhenSilent) {
  for (int soundOn : {0, 1}) {
    TestPc pc;
    pc.shell.Settings.SoundOn = soundOn;
    // Nine draws are made but five are queued; the last four come back as 0.
    pc.random.Integers = {1, 0, 100, 0, 200};  // random(5) = 1: four cranks
    CrankMotor(pc.shell);
    // The count is the same with sound on or off, so the setting does not change the random
    // numbers that follow.
    EXPECT_EQ(pc.random.Draws, 1 + 4 * 2) << soundOn;  // the count, then x and a pause each
    EXPECT_EQ(Tones(pc).empty(), soundOn == 0);
  }
}

}  // namespace
}  // namespace trollwick
