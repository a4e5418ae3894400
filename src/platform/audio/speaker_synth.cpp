#include "platform/audio/speaker_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trollwick {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The speaker's lowest tones would need thousands of harmonics; above this one they add
// nothing anybody hears and would cost the sound card its time.
constexpr int kHighestHarmonic = 511;

}  // namespace

double BandLimitedSquare(double phase, double hertz, double sampleRate) {
  if (hertz <= 0) return 0;
  // sin(k x) for the odd k by rotation: two multiplications a harmonic, no sin calls.
  const double sin1 = std::sin(phase), cos1 = std::cos(phase);
  const double sin2 = 2 * sin1 * cos1, cos2 = cos1 * cos1 - sin1 * sin1;
  double sinK = sin1, cosK = cos1, sum = 0;
  const double limit = sampleRate / 2;
  for (int k = 1; k * hertz < limit && k <= kHighestHarmonic; k += 2) {
    sum += sinK / k;
    const double next = sinK * cos2 + cosK * sin2;
    cosK = cosK * cos2 - sinK * sin2;
    sinK = next;
  }
  return sum * 4 / std::numbers::pi;
}

SpeakerSynth::SpeakerSynth(int sampleRate, int latencyFrames, double volume)
    : sampleRate_(sampleRate),
      latencyFrames_(latencyFrames),
      volume_(volume),
      fadeStep_(1e6 / (double(kFadeMicroseconds) * sampleRate)) {}

std::int64_t SpeakerSynth::FrameOfMicros(std::int64_t micros) const {
  return micros * sampleRate_ / 1'000'000 + offset_;
}

std::int64_t SpeakerSynth::ChangeTone(int hertz, std::int64_t atMicros) {
  std::int64_t frame = FrameOfMicros(atMicros);
  // A run of tones after a pause starts just ahead of the sound card; one that has fallen
  // behind it is moved on as a whole, so the spacing of its changes stays.
  if (Idle() || frame < rendered_) {
    offset_ += rendered_ + latencyFrames_ - frame;
    frame = rendered_ + latencyFrames_;
  }
  if (!pending_.empty()) frame = std::max(frame, pending_.back().Frame);
  pending_.push_back({hertz, frame});
  return frame;
}

void SpeakerSynth::ApplyDueChanges() {
  while (!pending_.empty() && pending_.front().Frame <= rendered_) {
    tone_ = pending_.front().Hertz;
    pending_.pop_front();
    if (tone_ > 0) {
      if (gain_ == 0) phase_ = 0;  // a tone out of silence starts at a zero crossing
      sounding_ = tone_;
    }
  }
}

float SpeakerSynth::NextSample() {
  ApplyDueChanges();
  const double target = tone_ > 0 && !muted_ ? 1.0 : 0.0;
  gain_ = gain_ < target ? std::min(target, gain_ + fadeStep_) : std::max(target, gain_ - fadeStep_);
  ++rendered_;
  if (gain_ == 0) return 0;
  const float sample = float(gain_ * volume_ * BandLimitedSquare(phase_, sounding_, sampleRate_));
  phase_ = std::fmod(phase_ + kTwoPi * sounding_ / sampleRate_, kTwoPi);
  return sample;
}

void SpeakerSynth::Render(std::span<float> out) {
  if (Idle()) {
    std::fill(out.begin(), out.end(), 0.0f);
    rendered_ += std::int64_t(out.size());
    return;
  }
  for (float& sample : out) sample = NextSample();
}

}  // namespace trollwick
