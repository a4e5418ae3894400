// The coach's line on row 24. Anything the game itself prints on row 24 takes the line
// away first, and clearing the screen forgets it, so it never stands over the game's text.
#pragma once

#include <string_view>

#include "shell/shell.h"

namespace trollwick {

// Shows the line in place of the one shown (nothing while the coach is not speaking).
// The short form is for screens 40 characters wide.
void ShowAidLine(Shell& shell, std::string_view text, std::string_view shortText = {});
// Takes the line away, printing it again in black as the game erases its own messages.
void EraseAidLine(Shell& shell);
// The screen was cleared: the line is gone with it.
void ForgetAidLine(Shell& shell);
// Characters a line on row 24 may hold on the screen now.
int AidLineWidth(const Shell& shell);

}  // namespace trollwick
