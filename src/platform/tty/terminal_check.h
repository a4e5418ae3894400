// Whether the terminal named by TERM can show the game at all, asked before curses starts
// (which would end the program with its own bare message).
#pragma once

#include <optional>
#include <string>

namespace trollwick {

// What the terminal lacks, as a sentence for the player; nothing when it will do.
std::optional<std::string> TerminalShortcoming();

}  // namespace trollwick
