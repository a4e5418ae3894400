// Printing at text cells alike on text and graphics screens, and the monochrome rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/shell.h"

namespace trollwick {

inline constexpr int kPlayScreen = 1;
inline constexpr int kSceneScreen = 2;

void OpenScreen(Shell& shell, int kind);
// Closes an open graphics screen and returns to the given text mode.
void CloseGraphicsScreen(Shell& shell, int textMode);
// The pixel where text cell (col, row) starts on the graphics screen open now.
struct CellPixel {
  int X = 0;
  int Y = 0;
};
CellPixel PixelOfCell(const Shell& shell, int col, int row);
void PrintAt(Shell& shell, int col, int row, int fg, int bg);
void PrintAt(Shell& shell, int col, int row, int fg, int bg, std::string_view text);  // MessageLine := text
void PrintLines(Shell& shell, int count, int fg);
void ClearScreen(Shell& shell);
void ApplyMonoColour(Shell& shell);
std::uint8_t ApplyMonoAttribute(const Shell& shell, std::uint8_t attribute);
// Writes straight to the text screen at a cell, in the console's current colours; for the
// menus and reports that are only ever shown in text mode.
void WriteAt(Shell& shell, int col, int row, std::string_view text);
// Sets the console colours to TextFg on TextBg.
void SetTextColours(Shell& shell);
// Ends the program after a condition it cannot go on from.
[[noreturn]] void EndAfterFatalError(Shell& shell);
int Ounces(double weight);
int Clamp(int low, int high, int value);

}  // namespace trollwick
