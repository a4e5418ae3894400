// The instructions viewer, the two key-help screens and the speed-up chooser.
#pragma once

#include <functional>

#include "shell/shell.h"

namespace trollwick {

inline constexpr char kInstructionsFile[] = "troll2.doc";
inline constexpr int kInstructionsLines = 469;
inline constexpr int kInstructionsBufferLines = 512;

void InstructionsViewer(Shell& shell);
// The map's keys. The line that says where to fish names the hole's sign as the map shows
// it, a yellow H on the text screen and its picture on graphics screens, which
// `drawHoleSign` draws at the text cell it is given.
void MapKeyHelp(Shell& shell, const std::function<void(int col, int row)>& drawHoleSign);
void FishingKeyHelp(Shell& shell);
void ChooseSpeedUp(Shell& shell);
// The first line shown after a key, from the top line shown before it.
int ScrollInstructions(int top, int key, int lineCount);

}  // namespace trollwick
