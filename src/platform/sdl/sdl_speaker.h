// The PC speaker through SDL audio: the speaker synth fed from the machine's timeline and
// rendered by the sound card's callback.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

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
  static void Fill(void* speaker, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SpeakerSynth> synth_;
};

}  // namespace trollwick
