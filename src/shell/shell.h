// What every operation of the game goes through: the machine, the random source, the
// screen's state (screen/), the settings (settings/), the cancel flag and the data-file
// channel.
#pragma once

#include "platform/platform.h"
#include "shell/data_file.h"
#include "shell/random.h"
#include "shell/screen/screen_state.h"
#include "shell/settings/play_aids.h"
#include "shell/settings/settings.h"

namespace trollwick {

inline constexpr int kAborted = 69;  // AbortFlag after a cancelled chooser or a failed file

struct Shell {
  Shell(Platform& pc, RandomSource& random) : Pc(pc), Rng(random) {}

  Platform& Pc;
  RandomSource& Rng;
  ScreenState Screen;
  GameSettings Settings;
  int AbortFlag = 0;
  DataFile Data;
  PlayAids Aids;  // help beside the game's own screens, each behind its setting
  AidLine Aid;    // the coach's line on row 24
};

}  // namespace trollwick
