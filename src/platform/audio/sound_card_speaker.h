// The PC speaker through the sound card: the speaker synth fed from the machine's timeline
// and rendered by the sound card's callback. Both frontends play it; SDL's audio opens
// without a window.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/speaker_synth.h"

namespace trollwick {

class SoundCardSpeaker {
 public:
  // Frames per audio buffer: short enough for tight timing, long enough not to starve.
  static constexpr int kBufferFrames = 512;
  // An open sound device wakes its thread for every buffer, silence or not, so the device
  // is let go once the speaker has been silent this long, and opened again by the next tone.
  static constexpr std::int64_t kCloseAfterSilenceMicros = 1'000'000;

  // Opens the default sound device; without one the game plays silently, and the sound
  // libraries' complaints about the missing card stay off the terminal.
  explicit SoundCardSpeaker(std::int64_t closeAfterSilenceMicros = kCloseAfterSilenceMicros);
  ~SoundCardSpeaker();
  SoundCardSpeaker(const SoundCardSpeaker&) = delete;
  SoundCardSpeaker& operator=(const SoundCardSpeaker&) = delete;

  bool HasSound() const { return hasSound_; }
  bool DeviceOpen() const { return device_ != 0; }
  void Change(int hertz, std::int64_t atMicros);
  // The speaker, sounding fromHertz, plays each tone of a run in turn for microsEach.
  void Run(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach);
  void ToggleMute();
  // Lets the device go once the speaker has been silent long enough (nowMicros on the
  // machine's clock, as the changes are). Returns when to look again, or -1.
  std::int64_t CloseWhenSilent(std::int64_t nowMicros);
  // How long after the call that started the latest tone out of silence its first sample
  // was due at the sound card (0 before any).
  std::int64_t StartDelayMicros() const { return startDelayMicros_; }
  void SetMuted(bool muted) { muted_ = muted; }
  bool Muted() const { return muted_; }
  // 0-100 of the synth's full loudness.
  void SetVolume(int percent) { volume_ = std::clamp(percent, 0, 100); }
  int Volume() const { return volume_; }
  // What the volume keys step by.
  static constexpr int kVolumeStep = 10;
  // The volume and the mute state, as the bottom row shows them for a moment.
  std::string LevelNote() const {
    return "Volume " + std::to_string(volume_) + "%" + (muted_ ? " - muted (Ctrl+U)" : "") +
           (!hasSound_ ? " - no sound device" : "");
  }

 private:
  struct ToneChange {
    int Hertz;
    std::int64_t AtMicros;
    std::int64_t CalledAtNanos;  // a tone out of silence: when the game asked for it; else 0
  };
  static void Fill(void* speaker, std::uint8_t* stream, int bytes);
  bool OpenDevice();
  void CloseDevice();
  void FinishClosing();
  void Hand(std::span<const ToneChange> changes);

  std::int64_t closeAfterSilenceMicros_;
  bool hasSound_ = false;
  std::uint32_t device_ = 0;
  int sampleRate_ = 0;
  int lastHertz_ = 0;
  std::int64_t lastChangeMicros_ = 0;
  std::thread closer_;                   // a closing device waits out its last buffer; the game need not
  std::unique_ptr<SpeakerSynth> synth_;  // the sound card's thread alone touches it while open
  // The game hands its changes over here and never waits while a buffer is rendered.
  std::mutex changesLock_;
  std::vector<ToneChange> changes_, taken_;
  std::atomic<bool> muted_ = false;
  std::atomic<bool> rendering_ = false;  // the card's last buffer held sound or changes to come
  std::atomic<std::int64_t> startDelayMicros_ = 0;
  std::atomic<int> volume_ = 100;
};

// The earlier of two wake-up times, either of which may be -1 (none).
inline std::int64_t EarlierWakeUp(std::int64_t a, std::int64_t b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return a < b ? a : b;
}

}  // namespace trollwick
