// A build without a sound library has no sound card: the speaker stays silent.
#include "platform/audio/sound_card_speaker.h"

namespace trollwick {

SoundCardSpeaker::SoundCardSpeaker(std::int64_t closeAfterSilenceMicros)
    : closeAfterSilenceMicros_(closeAfterSilenceMicros) {}
SoundCardSpeaker::~SoundCardSpeaker() = default;
void SoundCardSpeaker::Change(int, std::int64_t) {}
void SoundCardSpeaker::Run(int, std::span<const int>, std::int64_t, std::int64_t) {}
void SoundCardSpeaker::ToggleMute() { muted_ = !muted_; }
std::int64_t SoundCardSpeaker::CloseWhenSilent(std::int64_t) { return -1; }
void SoundCardSpeaker::Fill(void*, std::uint8_t*, int) {}

}  // namespace trollwick
