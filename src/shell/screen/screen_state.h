// The screen's state that every screen shares: the display mode and pages, the message
// line that PrintAt prints, the text lines of menus and message blocks, the text colours.
#pragma once

#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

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

}  // namespace trollwick
