// Help the game gives a newcomer beside its own screens, each behind a setting: the
// coach's line, the side view of a retrieve on text screens, and quick rigging. None of
// them changes a text, a draw, a chance or a key of the game; switched off, the game is
// exactly what it always was.
#pragma once

#include <string_view>

#include "shell/bounded_string.h"

namespace trollwick {

enum class CoachSetting {
  kOff,
  kNewCharacters,  // for a character's first sessions
  kAlways,
};

inline constexpr int kCoachedSessions = 5;

struct PlayAids {
  CoachSetting Coach = CoachSetting::kOff;
  bool TextSideView = false;  // water, rig and fish in the blank half of the text retrieve
  bool QuickRigging = false;  // item lists start on what can be picked; the last rig in one key
};

// All on where a player sits at the screen (the terminal, the window); all off in
// headless runs, so that key scripts play the game as it always was.
PlayAids DefaultPlayAids(bool playerAtScreen);
// "off", "new" or "on"; false for anything else.
bool ParseCoachSetting(std::string_view text, CoachSetting& setting);
// "on" or "off"; false for anything else.
bool ParseOnOff(std::string_view text, bool& value);

// The coach speaks to the player now playing when the setting says so for a character
// that has played this many sessions.
bool CoachSpeaksTo(const PlayAids& aids, int sessionsPlayed);

// The coach's one line on row 24, where the screens it speaks on leave the row blank.
inline constexpr int kAidRow = 24;
struct AidLine {
  bool Speaking = false;  // the coach speaks to the player now at a hole
  bool Shown = false;
  int Colour = 0;
  BoundedString<80> Text;
};

}  // namespace trollwick
