// The numbered one-line messages of fishing, the map and the rapids, shown at column 1 of
// a bottom row and erased by showing the same number again in colour 0.
#pragma once

#include <string_view>

#include "shell/shell.h"

namespace trollwick {

// The text of a message number, or nothing for a number without one.
std::string_view FishingMessageText(int number);
// A number without a text prints whatever MessageLine holds.
void ShowFishingMessage(Shell& shell, int number, int row, int colour);
void FlashMessage(Shell& shell, int number);
void FlashQuietly(Shell& shell);

}  // namespace trollwick
