// The shell's state: the screen globals, the settings, the cancel flag, the data-file
// channel, and the machine and the random source that every operation goes through.
#pragma once

#include "platform/platform.h"
#include "shell/bounded_string.h"
#include "shell/data_file.h"
#include "shell/play_aids.h"
#include "shell/random.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kAborted = 69;  // AbortFlag after a cancelled chooser or a failed file

using TextLine = BoundedString<47>;

struct ScreenState {
  int DisplayMode = 0;     // 0 text, 1 CGA, 3 EGA/VGA 640x200, 7 Hercules, 9 VGA 640x480
  int GraphicsActive = 0;  // the mode whose graphics screen is open, 0 on a text screen
  bool TwoPages = false;
  int DrawPage = 0;
  int OtherPage = 1;
  int HorizontalScale = 2;
  BoundedString<80> MessageLine;
  Table<TextLine, 1, 80> TextLines;
  int TextFg = 7;
  int TextBg = 0;
  int MonoColour = 0;  // 0 full colour, 7 "B&W", 15 "B&W Hi-Intens"
  int StartTextMode = 3;
};

struct GameSettings {
  int SoundOn = 1;
  int ShowRodAfterCast = 1;
  int FishAlarmOn = 1;
  int SpeedUp = 4;
};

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
