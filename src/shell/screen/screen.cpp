/*
 * Opens, clears and prints on the screen so that callers can work in text cells whichever display
 * is in use. GraphicsActive decides the path: 0 sends text to the console, anything else turns the
 * cell into pixels and draws MessageLine there. With two pages, printing and clearing touch both,
 * so a page swap shows the same text. Opening or clearing a screen also forgets the coach's line.
 */
#include "shell/screen/screen.h"

#include <cmath>

#include "shell/screen/aid_line.h"
#include "shell/screen/keyboard.h"

namespace trollwick {

void OpenScreen(Shell& shell, int kind) {
  ScreenState& screen = shell.Screen;
  Platform& pc = shell.Pc;
  ForgetAidLine(shell);
  if (screen.DisplayMode == 0) {
    pc.SetTextMode(kind == kPlayScreen ? kTextMode40 : kTextMode80);
    pc.ClearText();
    return;
  }
  screen.HorizontalScale = screen.DisplayMode == kCga ? 1 : 2;
  screen.DrawPage = 0;
  screen.OtherPage = 1;
  screen.TwoPages = false;
  int mode = 0;
  if (screen.DisplayMode == kCga) mode = 1;
  if (screen.DisplayMode == kVga && kind != kPlayScreen) mode = 2;
  // A VGA play screen opens in mode 0 and has two pages; its other screens open in mode 2 and have
  // one.
  screen.TwoPages =
      ((screen.DisplayMode == kVga || screen.DisplayMode == kEga) && mode == 0) || screen.DisplayMode == kHercules;
  const int result = pc.OpenGraphics(screen.DisplayMode, mode);
  // EndAfterFatalError doesn't return, so GraphicsActive never names a mode that failed to open.
  if (result != kGraphicsOk) {
    shell.AbortFlag = result;
    pc.WriteLine("");
    pc.Write("Graphics error, use a different mode from config. menu");
    WaitKey(shell);
    EndAfterFatalError(shell);
  }
  // The VGA play screen runs at 640x200, so it's recorded under the EGA number and not the 640x480
  // one.
  screen.GraphicsActive = kind == kPlayScreen && screen.DisplayMode == kVga ? kEga : screen.DisplayMode;
  pc.ClearDevice();
}

void CloseGraphicsScreen(Shell& shell, int textMode) {
  ForgetAidLine(shell);
  shell.Pc.CloseGraphics();
  shell.Screen.GraphicsActive = 0;
  shell.Pc.SetTextMode(textMode);
}

// Cell (3, 10) starts at pixel (16, 72) on a 320-wide screen. At 640x480 it's (32, 172), from 72 *
// 2.4 cut to a whole number; on Hercules the row gives 115.
CellPixel PixelOfCell(const Shell& shell, int col, int row) {
  const Platform& pc = shell.Pc;
  const int f = pc.MaxX() > 320 ? 2 : 1;
  CellPixel at{(col - 1) * 8 * f, (row - 1) * 8};
  if (pc.MaxY() == 479)
    at.Y = int(std::trunc(at.Y * 2.4));
  else if (shell.Screen.GraphicsActive == kHercules)
    at.Y = int(std::trunc(at.Y * 1.6));
  return at;
}

void PrintAt(Shell& shell, int col, int row, int fg, int bg) {
  // EraseAidLine prints through this function too, but puts MessageLine back, so the text to be
  // printed is still there afterwards.
  if (row == kAidRow) EraseAidLine(shell);  // the game's own text goes before the coach's
  const ScreenState& screen = shell.Screen;
  Platform& pc = shell.Pc;
  if (screen.GraphicsActive == 0) {
    pc.GotoXY(col, row);
    pc.TextColor(fg);
    pc.TextBackground(bg);
    pc.Write(screen.MessageLine);
    return;
  }
  const CellPixel at = PixelOfCell(shell, col, row);
  auto draw = [&] {
    pc.SetColor(fg);
    pc.SetBkColor(bg);
    pc.OutTextXY(at.X, at.Y, screen.MessageLine);
  };
  if (!screen.TwoPages) {
    draw();
    return;
  }
  // DrawPage comes last so that it's left as the active page.
  pc.SetActivePage(screen.OtherPage);
  draw();
  pc.SetActivePage(screen.DrawPage);
  draw();
}

void PrintAt(Shell& shell, int col, int row, int fg, int bg, std::string_view text) {
  shell.Screen.MessageLine = text;
  PrintAt(shell, col, row, fg, bg);
}

// Lines go on rows 22 and down; a third one lands on row 24 and takes the coach's line away.
void PrintLines(Shell& shell, int count, int fg) {
  for (int i = 1; i <= count; ++i) {
    shell.Screen.MessageLine = shell.Screen.TextLines[i];
    PrintAt(shell, 1, 21 + i, fg, 0);
  }
}

void ClearScreen(Shell& shell) {
  const ScreenState& screen = shell.Screen;
  Platform& pc = shell.Pc;
  ForgetAidLine(shell);
  // A graphics display may be chosen while a text menu is showing, so DisplayMode alone can't tell
  // which kind of screen to clear.
  if (screen.DisplayMode == 0 || !pc.GraphicsOpen()) {
    pc.ClearText();
  } else if (!screen.TwoPages) {
    pc.ClearDevice();
  } else {
    pc.SetActivePage(screen.DrawPage);
    pc.ClearDevice();
    pc.SetActivePage(screen.OtherPage);
    pc.ClearDevice();
  }
}

// Hercules forces only the background to black; a monochrome choice sets both colours.
void ApplyMonoColour(Shell& shell) {
  ScreenState& screen = shell.Screen;
  if (screen.DisplayMode == kHercules || screen.MonoColour != 0) screen.TextBg = 0;
  if (screen.MonoColour != 0) screen.TextFg = screen.MonoColour;
}

// Any visible foreground becomes bright white, and attributes above 16 get a light grey
// background, with the top bit kept: 0x0E gives 0x0F, 0x1E gives 0x7F.
std::uint8_t ApplyMonoAttribute(const Shell& shell, std::uint8_t attribute) {
  if (shell.Screen.MonoColour == 0) return attribute;
  int result = attribute;
  if ((attribute & 0x0F) != 0) result = (result & 0xF0) | 0x0F;
  if (attribute > 16) result = (result & 0x8F) | 0x70;
  return std::uint8_t(result);
}

void WriteAt(Shell& shell, int col, int row, std::string_view text) {
  shell.Pc.GotoXY(col, row);
  shell.Pc.Write(text);
}

void SetTextColours(Shell& shell) {
  shell.Pc.TextColor(shell.Screen.TextFg);
  shell.Pc.TextBackground(shell.Screen.TextBg);
}

void EndAfterFatalError(Shell& shell) {
  // The message stays on the screen; the failure shows in the exit status.
  if (shell.Pc.GraphicsOpen()) shell.Pc.CloseGraphics();
  shell.Screen.GraphicsActive = 0;
  shell.Pc.Halt(1);
}

// The fraction of a pound in sixteenths, cut down: 3.75 gives 12 and 2.99 gives 15, so a positive
// weight never shows 16.
int Ounces(double weight) { return int(std::trunc((weight - std::trunc(weight)) * 16)) & 0xFF; }

// The result is cut to a byte, so both limits need to lie within 0 to 255.
int Clamp(int low, int high, int value) {
  if (value > high) return high & 0xFF;
  if (value < low) return low & 0xFF;
  return value & 0xFF;
}

}  // namespace trollwick
