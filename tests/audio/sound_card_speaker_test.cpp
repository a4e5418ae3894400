#include "platform/audio/sound_card_speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace trollwick {
namespace {

// The speaker on SDL's dummy sound card, which takes its buffers at the pace of a real one.
class DummySoundCard : public ::testing::Test {
 protected:
  static constexpr std::int64_t kSilence = 50'000;  // let the device go after 50 ms of it

  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  std::int64_t Now() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
  }
  // Waits as a frontend does, sleeping until the speaker's next look, for at most a while.
  void WaitWhileOpen(SoundCardSpeaker& speaker) {
    const std::int64_t giveUpAt = Now() + 5'000'000;
    while (speaker.DeviceOpen() && Now() < giveUpAt) {
      const std::int64_t wakeAt = speaker.CloseWhenSilent(Now());
      std::this_thread::sleep_for(
          std::chrono::microseconds(wakeAt < 0 ? 10'000 : std::max<std::int64_t>(wakeAt - Now(), 0)));
    }
  }
  // Sleeps until the card has played the first sample of the latest tone out of silence.
  static std::int64_t StartDelay(SoundCardSpeaker& speaker, std::int64_t before) {
    for (int i = 0; i < 500 && speaker.StartDelayMicros() == before; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return speaker.StartDelayMicros();
  }

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

TEST_F(DummySoundCard, TheDeviceIsLetGoAfterSilenceAndOpenedAgainByTheNextTone) {
  SoundCardSpeaker speaker(kSilence);
  ASSERT_TRUE(speaker.HasSound());
  EXPECT_TRUE(speaker.DeviceOpen());
  EXPECT_EQ(speaker.CloseWhenSilent(0), kSilence) << "silent since the start, kept until then";
  WaitWhileOpen(speaker);
  EXPECT_FALSE(speaker.DeviceOpen());

  for (int round = 0; round < 2; ++round) {
    const std::int64_t before = speaker.StartDelayMicros(), at = Now();
    speaker.Change(880, at);
    EXPECT_TRUE(speaker.DeviceOpen());
    EXPECT_EQ(speaker.CloseWhenSilent(at + 10 * kSilence), -1) << "a sounding speaker keeps its device";
    speaker.Change(0, at + 20'000);
    EXPECT_EQ(speaker.CloseWhenSilent(at + 20'000), at + 20'000 + kSilence);
    EXPECT_GT(StartDelay(speaker, before), 0) << "the tone reached the card";
    EXPECT_TRUE(speaker.HasSound());
    WaitWhileOpen(speaker);
    EXPECT_FALSE(speaker.DeviceOpen());
  }
}

TEST_F(DummySoundCard, ARunOfTonesOpensTheDeviceAndSilenceInItDoesNot) {
  SoundCardSpeaker speaker(kSilence);
  WaitWhileOpen(speaker);
  const int silence[] = {0, 0, 0};
  speaker.Run(0, silence, Now(), 20);
  EXPECT_FALSE(speaker.DeviceOpen());
  const int noise[] = {40, 41, 40, 45, 0};
  speaker.Run(0, noise, Now(), 20);
  EXPECT_TRUE(speaker.DeviceOpen());
  EXPECT_GT(StartDelay(speaker, 0), 0);
  WaitWhileOpen(speaker);
  EXPECT_FALSE(speaker.DeviceOpen());
}

TEST(NoSoundCard, ADriverThatIsNotThereLeavesTheGameSilent) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  SoundCardSpeaker speaker;
  EXPECT_FALSE(speaker.HasSound());
  speaker.Change(440, 0);
  EXPECT_FALSE(speaker.DeviceOpen());
  EXPECT_EQ(speaker.CloseWhenSilent(0), -1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace trollwick
