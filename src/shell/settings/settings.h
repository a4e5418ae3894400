// The player's settings: the sound, the rod shown after a cast, the fish alarm and the
// speed-up factor (the first three are kept in "troll2.cfg" with the display).
#pragma once

namespace trollwick {

struct GameSettings {
  int SoundOn = 1;
  int ShowRodAfterCast = 1;
  int FishAlarmOn = 1;
  int SpeedUp = 4;
};

}  // namespace trollwick
