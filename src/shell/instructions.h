// The instructions viewer, the two key-help screens and the speed-up chooser.
#pragma once

#include "shell/shell.h"

namespace trollwick {

inline constexpr char kInstructionsFile[] = "troll2.doc";
inline constexpr int kInstructionsLines = 469;
inline constexpr int kInstructionsBufferLines = 512;

void InstructionsViewer(Shell& shell);
void MapKeyHelp(Shell& shell);
void FishingKeyHelp(Shell& shell);
void ChooseSpeedUp(Shell& shell);
// The first line shown after a key, from the top line shown before it.
int ScrollInstructions(int top, int key, int lineCount);

}  // namespace trollwick
