/*
 * Supplies the starting values of the newcomer's aids, turns setting words into values and decides
 * whether the coach speaks to a character.
 */
#include "shell/settings/play_aids.h"

namespace trollwick {

PlayAids DefaultPlayAids(bool playerAtScreen) {
  if (!playerAtScreen) return {};
  return {CoachSetting::kNewCharacters, true, true};
}

// Matches whole lower-case words only; on false the setting keeps its old value.
bool ParseCoachSetting(std::string_view text, CoachSetting& setting) {
  if (text == "off")
    setting = CoachSetting::kOff;
  else if (text == "new")
    setting = CoachSetting::kNewCharacters;
  else if (text == "on")
    setting = CoachSetting::kAlways;
  else
    return false;
  return true;
}

bool ParseOnOff(std::string_view text, bool& value) {
  if (text != "on" && text != "off") return false;
  value = text == "on";
  return true;
}

bool CoachSpeaksTo(const PlayAids& aids, int sessionsPlayed) {
  if (aids.Coach == CoachSetting::kAlways) return true;
  // With the limit at 5, characters with 0 to 4 sessions are coached.
  return aids.Coach == CoachSetting::kNewCharacters && sessionsPlayed < kCoachedSessions;
}

}  // namespace trollwick
