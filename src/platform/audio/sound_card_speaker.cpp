#include "platform/audio/sound_card_speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <string>
#include <string_view>

namespace trollwick {

namespace {

constexpr int kWantedRate = 48000;
// How soon to look again when the card has not yet played out the last tone.
constexpr std::int64_t kRecheckMicros = 100'000;

// ALSA reports a missing card on standard error, line after line, over the terminal's
// picture; the device that does not open says enough.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool AlsaDeviceOpens() {
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) return false;
  snd_pcm_close(pcm);
  return true;
}

// SDL's ALSA backend starts a thread that looks for new cards in steps of 100 ms, and
// stopping the backend waits for its step to end: with no card to play on, that stalled
// one start in several. SDL takes the first backend that starts, and ALSA's always does,
// so where ALSA's device does not open only the backends SDL would have tried before it
// (sound servers) are left to try, and none at all when there are none. A driver the
// player names in SDL_AUDIODRIVER is used as named.
bool ChooseAudioDrivers() {
  if (SDL_getenv("SDL_AUDIODRIVER") || AlsaDeviceOpens()) return true;
  std::string before;
  for (int i = 0; i < SDL_GetNumAudioDrivers() && std::string_view(SDL_GetAudioDriver(i)) != "alsa"; ++i)
    before += (before.empty() ? "" : ",") + std::string(SDL_GetAudioDriver(i));
  if (before.empty()) return false;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, before.c_str());
  return true;
}

}  // namespace

SoundCardSpeaker::SoundCardSpeaker(std::int64_t closeAfterSilenceMicros)
    : closeAfterSilenceMicros_(closeAfterSilenceMicros) {
  snd_lib_error_set_handler(QuietAlsaError);
  // The frontend answers the terminal's signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!ChooseAudioDrivers() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  hasSound_ = OpenDevice();
  if (!hasSound_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundCardSpeaker::~SoundCardSpeaker() {
  if (!hasSound_) return;
  FinishClosing();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundCardSpeaker::OpenDevice() {
  FinishClosing();
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  sampleRate_ = got.freq;
  // A new run of tones starts one buffer ahead of what the card has taken, so the
  // callback's steps of a whole buffer never make a change late.
  synth_ = std::make_unique<SpeakerSynth>(got.freq, int(got.samples));
  {
    const std::lock_guard lock(changesLock_);
    changes_.clear();
  }
  rendering_ = false;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SoundCardSpeaker::CloseDevice() {
  FinishClosing();
  closer_ = std::thread([device = device_] { SDL_CloseAudioDevice(device); });
  device_ = 0;
}

void SoundCardSpeaker::FinishClosing() {
  if (closer_.joinable()) closer_.join();
}

void SoundCardSpeaker::Hand(std::span<const ToneChange> changes) {
  const std::lock_guard lock(changesLock_);
  changes_.insert(changes_.end(), changes.begin(), changes.end());
}

void SoundCardSpeaker::Change(int hertz, std::int64_t atMicros) {
  if (!hasSound_) return;
  const bool start = lastHertz_ == 0 && hertz != 0;
  lastHertz_ = hertz;
  lastChangeMicros_ = atMicros;
  if (device_ == 0 && (hertz == 0 || !OpenDevice())) return;
  const ToneChange change{hertz, atMicros, start ? SteadyNanos() : 0};
  Hand(std::span(&change, 1));
}

void SoundCardSpeaker::Run(int fromHertz, std::span<const int> hertz, std::int64_t atMicros, std::int64_t microsEach) {
  if (!hasSound_ || hertz.empty()) return;
  const std::int64_t calledAt = SteadyNanos();
  std::vector<ToneChange> changes;
  changes.reserve(hertz.size());
  for (const int tone : hertz) {
    if (tone != fromHertz) {
      changes.push_back({tone, atMicros, lastHertz_ == 0 && tone != 0 ? calledAt : 0});
      lastHertz_ = fromHertz = tone;
      lastChangeMicros_ = atMicros;
    }
    atMicros += microsEach;
  }
  if (changes.empty() || (device_ == 0 && !OpenDevice())) return;
  Hand(changes);
}

void SoundCardSpeaker::ToggleMute() { muted_ = !muted_; }

std::int64_t SoundCardSpeaker::CloseWhenSilent(std::int64_t nowMicros) {
  if (device_ == 0 || lastHertz_ != 0) return -1;
  const std::int64_t due = lastChangeMicros_ + closeAfterSilenceMicros_;
  if (nowMicros < due) return due;
  if (rendering_) return nowMicros + kRecheckMicros;
  CloseDevice();
  return -1;
}

void SoundCardSpeaker::Fill(void* speaker, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SoundCardSpeaker*>(speaker);
  const std::int64_t bufferAt = SteadyNanos();
  {
    const std::lock_guard lock(self->changesLock_);
    self->taken_.swap(self->changes_);
  }
  SpeakerSynth& synth = *self->synth_;
  const std::int64_t firstFrame = synth.RenderedFrames();
  for (const ToneChange& change : self->taken_) {
    const std::int64_t frame = synth.ChangeTone(change.Hertz, change.AtMicros);
    if (change.CalledAtNanos != 0)
      self->startDelayMicros_ =
          (bufferAt - change.CalledAtNanos) / 1000 + (frame - firstFrame) * 1'000'000 / self->sampleRate_;
  }
  self->taken_.clear();
  synth.SetMuted(self->muted_);
  synth.SetVolume(SpeakerSynth::kDefaultVolume * self->volume_ / 100);
  synth.Render(std::span(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)));
  self->rendering_ = !synth.Idle();
}

}  // namespace trollwick
