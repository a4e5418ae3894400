#include "shell/sound/sound.h"

#include <algorithm>
#include <memory>
#include <span>

namespace trollwick {

namespace {

// How long one tone of a noise burst sounded on a PC of the game's time.
constexpr int kNoiseToneMicroseconds = 20;

// Without a sound device the effects would only stop the game for their length.
bool Silent(Shell& shell) { return shell.Settings.SoundOn != 1 || !shell.Pc.SpeakerHeard(); }

void Tone(Shell& shell, int hertz, int milliseconds) {
  shell.Pc.Sound(hertz);
  shell.Pc.Delay(milliseconds);
}

void RevStep(Shell& shell, int base) {
  Tone(shell, base, 25);
  Tone(shell, 2 * base, 5);
}

// A burst of noise: each tone random(spread) + 40 Hz, one after another.
void PlayNoise(Shell& shell, std::span<int> tones, int spread) {
  shell.Rng.Randoms(spread, 40, tones);
  shell.Pc.PlayTones(tones, kNoiseToneMicroseconds);
  shell.Pc.NoSound();
}

// Every tone is drawn before it is read, so the buffer is not cleared first where the
// C++ library can leave it so (the browser build's cannot yet).
std::unique_ptr<int[]> NoiseBuffer(std::size_t length) {
#ifdef __cpp_lib_smart_ptr_for_overwrite
  return std::make_unique_for_overwrite<int[]>(length);
#else
  return std::make_unique<int[]>(length);
#endif
}

}  // namespace

void RandomTone(Shell& shell, int base, int spread, int count) {
  if (Silent(shell)) return;
  for (int i = 0; i < count; ++i) Tone(shell, base + shell.Rng.Random(spread), 3);
  shell.Pc.NoSound();
}

void ErrorBeep(Shell& shell) { RandomTone(shell, 640, 64, 128); }

void AlertTone(Shell& shell) { RandomTone(shell, 800, 20, 800); }

void WinnerSignal(Shell& shell) {
  if (Silent(shell)) return;
  for (int i = 0; i < 20; ++i) {
    Tone(shell, 900, 47);
    shell.Pc.NoSound();
    shell.Pc.Delay(47);
  }
}

void RumbleDown(Shell& shell, int count) {
  if (Silent(shell)) return;
  for (int k = count; k >= 1; --k) Tone(shell, 3 * k + 40 + shell.Rng.Random(16), 15);
  shell.Pc.NoSound();
}

void RevUp(Shell& shell, int count) {
  if (Silent(shell)) return;
  for (int i = 1; i <= count; ++i) RevStep(shell, i + 50);
  shell.Pc.NoSound();
}

void RevDown(Shell& shell, int count) {
  if (Silent(shell)) return;
  for (int k = count; k >= 1; --k) RevStep(shell, k + 50);
  shell.Pc.NoSound();
}

void MotorPulse(Shell& shell, int frequency) {
  if (Silent(shell)) return;
  RevStep(shell, frequency);
  shell.Pc.NoSound();
}

void ClickPulse(Shell& shell, int frequency) {
  if (Silent(shell)) return;
  Tone(shell, frequency, 3);
  Tone(shell, 2 * frequency, 1);
  shell.Pc.NoSound();
}

void NoiseBurst(Shell& shell, std::int32_t count, int spread) {
  if (Silent(shell)) return;
  const std::size_t length = std::size_t(std::max(count, 0));
  const auto buffer = NoiseBuffer(length);
  PlayNoise(shell, std::span(buffer.get(), length), spread);
}

void NoiseRoll(Shell& shell, std::uint8_t a) {
  if (Silent(shell)) return;
  // Twenty bursts of one length share one buffer.
  const std::size_t length = std::size_t(a) * 16;
  const auto buffer = NoiseBuffer(length);
  for (int n = 20; n >= 1; --n) PlayNoise(shell, std::span(buffer.get(), length), n * (255 - a));
}

void CrankMotor(Shell& shell) {
  const int times = shell.Rng.Random(5) + 3;
  for (int i = 0; i < times; ++i) {
    const int x = shell.Rng.Random(150) + 20;
    RevUp(shell, x);
    RevDown(shell, x);
    const int pause = shell.Rng.Random(5000);
    if (!Silent(shell)) shell.Pc.Delay(pause);
  }
}

}  // namespace trollwick
