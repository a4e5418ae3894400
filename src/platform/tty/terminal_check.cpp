/*
 * Looks TERM up in the terminfo database, then asks for its cursor-placing string; the first step
 * that fails becomes the returned sentence.
 */
#include "platform/tty/terminal_check.h"

#include <ncurses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace trollwick {

namespace {

constexpr const char* kNeeds =
    "; the game needs a terminal that can place the cursor, of 80 columns and 25 rows "
    "(TERM=xterm-256color, say), or --window or --headless";

}  // namespace

std::optional<std::string> TerminalShortcoming() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return std::string("TERM is not set") + kNeeds;
  const std::string name = term;
  int error = 0;
  // Given an error pointer, setupterm returns on failure; with null it would print a message and
  // exit.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    if (error == -1) return "the terminal database cannot be found, so the terminal '" + name + "' is unknown" + kNeeds;
    return "the terminal '" + name + "' is not known here" + kNeeds;
  }
  const char* placeCursor = tigetstr("cup");
  const bool canPlace = placeCursor != nullptr && placeCursor != reinterpret_cast<char*>(-1);
  // This frees the entry that placeCursor may point into, so canPlace is worked out before it.
  del_curterm(cur_term);
  if (!canPlace) return "the terminal '" + name + "' cannot place the cursor" + kNeeds;
  return std::nullopt;
}

}  // namespace trollwick
