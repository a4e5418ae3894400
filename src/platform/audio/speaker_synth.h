// The PC speaker as the frontends play it: a band-limited square wave that follows the
// speaker's timeline of tones. Pure arithmetic, so it is tested without a sound card.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace trollwick {

// One sample of a square wave of unit amplitude at the given phase (in radians), summed
// from its odd harmonics below half the sample rate (at most 256 of them), so nothing
// folds back as aliasing.
double BandLimitedSquare(double phase, double hertz, double sampleRate);

class SpeakerSynth {
 public:
  // Emulated speakers are harsh in headphones: a quarter of full scale is plenty.
  static constexpr double kDefaultVolume = 0.25;
  // Every start and stop of a tone ramps over this long, so nothing clicks.
  static constexpr int kFadeMicroseconds = 1000;

  // latencyFrames: how far ahead of the frames already rendered a new run of tones starts,
  // so that the first change never arrives late.
  SpeakerSynth(int sampleRate, int latencyFrames, double volume = kDefaultVolume);

  // The speaker sounds hertz (0: silence) from the machine's time atMicros on. Changes
  // keep their spacing, so every tone keeps its length. Returns the frame it starts at.
  std::int64_t ChangeTone(int hertz, std::int64_t atMicros);
  void Render(std::span<float> out);

  void SetMuted(bool muted) { muted_ = muted; }
  void SetVolume(double volume) { volume_ = volume; }
  bool Muted() const { return muted_; }
  // Nothing sounds and nothing is waiting to.
  bool Idle() const { return pending_.empty() && tone_ == 0 && gain_ == 0; }
  std::int64_t RenderedFrames() const { return rendered_; }
  double Phase() const { return phase_; }

 private:
  struct Change {
    int Hertz;
    std::int64_t Frame;
  };
  std::int64_t FrameOfMicros(std::int64_t micros) const;
  void ApplyDueChanges();
  float NextSample();

  int sampleRate_;
  int latencyFrames_;
  double volume_;
  double fadeStep_;
  std::deque<Change> pending_;
  std::int64_t offset_ = 0;  // frames between the machine's clock and the rendered frames
  std::int64_t rendered_ = 0;
  int tone_ = 0;      // what the speaker is set to
  int sounding_ = 0;  // what the oscillator plays (the last tone while it fades out)
  double phase_ = 0;  // kept across changes, so the wave never jumps
  double gain_ = 0;
  bool muted_ = false;
};

}  // namespace trollwick
