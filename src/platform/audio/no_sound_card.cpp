// A build without a sound library has no sound card: the speaker stays silent.
#include "platform/audio/sound_card_speaker.h"

namespace trollwick {

SoundCardSpeaker::SoundCardSpeaker() = default;
SoundCardSpeaker::~SoundCardSpeaker() = default;
void SoundCardSpeaker::Change(int, std::int64_t) {}
void SoundCardSpeaker::ToggleMute() { muted_ = !muted_; }
void SoundCardSpeaker::Fill(void*, std::uint8_t*, int) {}

}  // namespace trollwick
