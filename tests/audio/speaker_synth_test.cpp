/*
 * Checks the square wave formula by itself, then the synthesizer that plays it. The wave is
 * measured by its spectrum and at single phases. The synthesizer tests queue tone changes stamped
 * in microseconds, render frames in card-sized pieces, and look at where sound begins and ends.
 * One synthesizer keeps its state between renders, so consecutive buffers are one continuous
 * stream.
 */
#include "platform/audio/speaker_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace trollwick {
namespace {

constexpr int kRate = 48000;
constexpr double kTwoPi = 2 * std::numbers::pi;

// The DFT bin magnitudes of one period of n samples, normalised so a sine of amplitude a
// shows as a.
std::vector<double> SpectrumOfOnePeriod(int n) {
  // Chosen so that n samples make exactly one period: 75 samples give 640 Hz, and each bin is then
  // one harmonic.
  const double hertz = double(kRate) / n;
  std::vector<double> magnitudes;
  for (int bin = 0; bin <= n / 2; ++bin) {
    std::complex<double> sum;
    for (int i = 0; i < n; ++i)
      sum += BandLimitedSquare(kTwoPi * i / n, hertz, kRate) * std::polar(1.0, -kTwoPi * bin * i / n);
    // Bins above 0 share their amplitude with a mirrored bin, hence the doubling; bin 0 has no
    // mirror.
    magnitudes.push_back(std::abs(sum) * (bin == 0 ? 1.0 : 2.0) / n);
  }
  return magnitudes;
}

// An odd number of samples a period puts every alias of an odd harmonic above half the
// sample rate on an even bin, where a square wave has nothing.
TEST(BandLimitedSquare, HasTheOddHarmonicsBelowHalfTheRateAndNothingElse) {
  // With 25 samples the tone is 1920 Hz: harmonic 11 at 21120 Hz is kept, while harmonic 13 at
  // 24960 Hz would fold onto bin 12 and show up there.
  for (int period : {25, 75, 375}) {
    const double hertz = double(kRate) / period;
    const auto spectrum = SpectrumOfOnePeriod(period);
    for (int bin = 0; bin < int(spectrum.size()); ++bin) {
      const bool odd = bin % 2 == 1;
      const double expected = odd && bin * hertz < kRate / 2.0 ? 4 / (std::numbers::pi * bin) : 0.0;
      EXPECT_NEAR(spectrum[std::size_t(bin)], expected, 1e-9) << "period " << period << " bin " << bin;
    }
  }
}

TEST(BandLimitedSquare, IsSilentAtNoFrequencyAndAboveHalfTheRate) {
  for (double hertz : {0.0, -5.0, 24000.0, 30000.0}) EXPECT_EQ(BandLimitedSquare(1.0, hertz, kRate), 0.0) << hertz;
}

TEST(BandLimitedSquare, TheLowestTonesAreStillSquare) {
  for (double hertz : {1.0, 19.0, 40.0}) {
    // A quarter and three quarters of the period are the middles of the two flat halves, farthest
    // from the edges.
    EXPECT_NEAR(BandLimitedSquare(std::numbers::pi / 2, hertz, kRate), 1.0, 0.01) << hertz;
    EXPECT_NEAR(BandLimitedSquare(3 * std::numbers::pi / 2, hertz, kRate), -1.0, 0.01) << hertz;
  }
}

std::vector<float> RenderFrames(SpeakerSynth& synth, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  // In steps of the sound card's buffer, as the callback asks.
  for (int done = 0; done < frames; done += 512)
    synth.Render(std::span(out).subspan(std::size_t(done), std::size_t(std::min(512, frames - done))));
  return out;
}

int FirstSound(const std::vector<float>& out) {
  // A silent buffer gives its size here, and -1 from LastSound.
  const auto it = std::find_if(out.begin(), out.end(), [](float s) { return s != 0; });
  return int(it - out.begin());
}

int LastSound(const std::vector<float>& out) {
  const auto it = std::find_if(out.rbegin(), out.rend(), [](float s) { return s != 0; });
  return int(out.rend() - it) - 1;
}

TEST(SpeakerSynth, ATuneChangeKeepsThePhaseOfTheWave) {
  SpeakerSynth synth(kRate, 0);
  synth.ChangeTone(440, 0);
  synth.ChangeTone(660, 10'000);  // frame 480
  const auto out = RenderFrames(synth, 2000);
  const int fade = SpeakerSynth::kFadeMicroseconds * kRate / 1'000'000;
  double phase = 0;
  for (int i = 0; i < 2000; ++i) {
    const double hertz = i < 480 ? 440 : 660;
    // The opening frames are skipped because the fade-in scales them.
    if (i > fade) {
      ASSERT_NEAR(out[std::size_t(i)], SpeakerSynth::kDefaultVolume * BandLimitedSquare(phase, hertz, kRate), 1e-5)
          << "frame " << i;
    }
    // Carried across frame 480 without a reset, so a synthesizer that restarted its wave at the
    // change would fail.
    phase += kTwoPi * hertz / kRate;
  }
}

TEST(SpeakerSynth, ARunStartsAheadOfTheCardAndKeepsItsLength) {
  SpeakerSynth synth(kRate, 256);
  // Frames already played make the run start in mid-stream; its lead of 256 is counted from the
  // next frame rendered, whatever the time stamp says.
  RenderFrames(synth, 1024);
  synth.ChangeTone(1000, 5'000'000);
  synth.ChangeTone(0, 5'003'000);  // 3 ms: 144 frames
  const auto out = RenderFrames(synth, 1024);
  const int fade = SpeakerSynth::kFadeMicroseconds * kRate / 1'000'000;
  EXPECT_GE(FirstSound(out), 256);
  EXPECT_LE(FirstSound(out), 258);
  EXPECT_GE(LastSound(out), 256 + 144 + fade - 8);
  EXPECT_LE(LastSound(out), 256 + 144 + fade);
  EXPECT_TRUE(synth.Idle());
}

TEST(SpeakerSynth, AChangeThatComesLateMovesTheRestOfTheRunWithIt) {
  SpeakerSynth synth(kRate, 100);
  synth.ChangeTone(500, 0);
  RenderFrames(synth, 2048);  // the game was slow: 3 ms became 40
  // By its stamp this belongs at frame 144, but 2048 are already out. It lands 100 frames into the
  // next buffer, and the stop keeps its distance of 144 frames, ending the tone at 244 plus the
  // fade.
  synth.ChangeTone(800, 3000);
  synth.ChangeTone(0, 6000);  // 144 frames after the late change
  const auto out = RenderFrames(synth, 1024);
  const int fade = SpeakerSynth::kFadeMicroseconds * kRate / 1'000'000;
  EXPECT_GE(LastSound(out), 100 + 144 + fade - 8);
  EXPECT_LE(LastSound(out), 100 + 144 + fade);
}

TEST(SpeakerSynth, StaysWellBelowFullScaleAndFadesInAndOut) {
  SpeakerSynth synth(kRate, 0);
  synth.ChangeTone(150, 0);
  // Falls on frame 4800, leaving 1200 frames for the fade and the silence checked at the end.
  synth.ChangeTone(0, 100'000);
  const auto out = RenderFrames(synth, 6000);
  float peak = 0, largestStep = 0;
  for (std::size_t i = 1; i < out.size(); ++i) {
    peak = std::max(peak, std::abs(out[i]));
    largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
  }
  EXPECT_LT(peak, 0.35f);
  EXPECT_GT(peak, 0.2f);
  // Band-limited edges and faded ends: no jump from silence to a full step.
  EXPECT_LT(std::abs(out[1]), 0.05f);
  EXPECT_EQ(out.back(), 0.0f);
}

TEST(SpeakerSynth, MutingSilencesTheToneAndUnmutingBringsItBack) {
  SpeakerSynth synth(kRate, 0);
  synth.ChangeTone(440, 0);
  RenderFrames(synth, 1000);
  synth.SetMuted(true);
  auto out = RenderFrames(synth, 1000);
  // The tone may fade for a moment, but must be gone within 100 frames; full silence, -1, passes
  // too.
  EXPECT_LT(LastSound(out), 100);
  synth.SetMuted(false);
  out = RenderFrames(synth, 1000);
  // Sound up to the final frame, with no new ChangeTone, shows that muting kept the tone.
  EXPECT_EQ(LastSound(out), 999);
}

}  // namespace
}  // namespace trollwick
