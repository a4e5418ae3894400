#include "platform/audio/sound_card_speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <span>

namespace trollwick {

namespace {

constexpr int kWantedRate = 48000;

// ALSA reports a missing card on standard error, line after line, over the terminal's
// picture; the device that does not open says enough.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SoundCardSpeaker::SoundCardSpeaker() {
  snd_lib_error_set_handler(QuietAlsaError);
  // The frontend answers the terminal's signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // A new run of tones starts one buffer ahead of what the card has taken, so the
  // callback's steps of a whole buffer never make a change late.
  synth_ = std::make_unique<SpeakerSynth>(got.freq, int(got.samples));
  SDL_PauseAudioDevice(device_, 0);
}

SoundCardSpeaker::~SoundCardSpeaker() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCardSpeaker::Change(int hertz, std::int64_t atMicros) {
  if (device_ == 0) return;
  const std::lock_guard lock(changesLock_);
  changes_.push_back({hertz, atMicros});
}

void SoundCardSpeaker::ToggleMute() { muted_ = !muted_; }

void SoundCardSpeaker::Fill(void* speaker, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SoundCardSpeaker*>(speaker);
  {
    const std::lock_guard lock(self->changesLock_);
    self->taken_.swap(self->changes_);
  }
  for (const ToneChange& change : self->taken_) self->synth_->ChangeTone(change.Hertz, change.AtMicros);
  self->taken_.clear();
  self->synth_->SetMuted(self->muted_);
  self->synth_->Render(std::span(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float)));
}

}  // namespace trollwick
