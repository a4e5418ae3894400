// The PC speaker through SDL audio: the speaker synth fed from the machine's timeline and
// rendered by the sound card's callback.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sdl/speaker_synth.h"

namespace trollwick {

class SdlSpeaker {
 public:
  // Frames per audio buffer: short enough for tight timing, long enough not to starve.
  static constexpr int kBufferFrames = 512;

  // Opens the default sound device; without one the game plays silently.
  SdlSpeaker();
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  bool HasSound() const { return device_ != 0; }
  void Change(int hertz, std::int64_t atMicros);
  void ToggleMute();

 private:
  struct ToneChange {
    int Hertz;
    std::int64_t AtMicros;
  };
  static void Fill(void* speaker, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SpeakerSynth> synth_;  // the sound card's thread alone touches it
  // The game hands its changes over here and never waits while a buffer is rendered.
  std::mutex changesLock_;
  std::vector<ToneChange> changes_, taken_;
  std::atomic<bool> muted_ = false;
};

}  // namespace trollwick
