// The PC speaker through the sound card: the speaker synth fed from the machine's timeline
// and rendered by the sound card's callback. Both frontends play it; SDL's audio opens
// without a window.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/speaker_synth.h"

namespace trollwick {

class SoundCardSpeaker {
 public:
  // Frames per audio buffer: short enough for tight timing, long enough not to starve.
  static constexpr int kBufferFrames = 512;

  // Opens the default sound device; without one the game plays silently, and the sound
  // libraries' complaints about the missing card stay off the terminal.
  SoundCardSpeaker();
  ~SoundCardSpeaker();
  SoundCardSpeaker(const SoundCardSpeaker&) = delete;
  SoundCardSpeaker& operator=(const SoundCardSpeaker&) = delete;

  bool HasSound() const { return device_ != 0; }
  void Change(int hertz, std::int64_t atMicros);
  void ToggleMute();

 private:
  struct ToneChange {
    int Hertz;
    std::int64_t AtMicros;
  };
  static void Fill(void* speaker, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  std::unique_ptr<SpeakerSynth> synth_;  // the sound card's thread alone touches it
  // The game hands its changes over here and never waits while a buffer is rendered.
  std::mutex changesLock_;
  std::vector<ToneChange> changes_, taken_;
  std::atomic<bool> muted_ = false;
};

}  // namespace trollwick
