// How late a tone starts: the time from the call that starts it out of silence to its first
// sample at the sound card, on SDL's dummy card (which takes buffers at a real card's pace),
// when the device was let go in the silence before and when it was still open. Prints
// "closed MS" and "open MS" lines, one a tone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/audio/sound_card_speaker.h"

namespace {

using trollwick::SoundCardSpeaker;

std::int64_t NowMicros() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

void Sleep(std::int64_t micros) { std::this_thread::sleep_for(std::chrono::microseconds(micros)); }

// Plays a tone of 30 ms and returns its start delay in milliseconds, or -1.
double ToneDelay(SoundCardSpeaker& speaker) {
  const std::int64_t before = speaker.StartDelayMicros(), at = NowMicros();
  speaker.Change(880, at);
  speaker.Change(0, at + 30'000);
  for (int i = 0; i < 1000 && speaker.StartDelayMicros() == before; ++i) Sleep(1000);
  return speaker.StartDelayMicros() == before ? -1 : double(speaker.StartDelayMicros()) / 1000;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int tones = argc > 1 ? std::atoi(argv[1]) : 20;
  SoundCardSpeaker speaker;
  if (!speaker.HasSound()) {
    std::fprintf(stderr, "sound_start_delay: the dummy sound card did not open\n");
    return 1;
  }
  for (int i = 0; i < tones; ++i) {
    // Let go in the silence, as at a menu...
    while (speaker.DeviceOpen()) {
      const std::int64_t wakeAt = speaker.CloseWhenSilent(NowMicros());
      Sleep(wakeAt < 0 ? 10'000 : std::max<std::int64_t>(wakeAt - NowMicros(), 0));
    }
    std::printf("closed %.2f\n", ToneDelay(speaker));
    // ...and still open a moment after the last tone, as within a run of effects.
    Sleep(100'000 + i * 1'000);
    std::printf("open %.2f\n", ToneDelay(speaker));
  }
  return 0;
}
