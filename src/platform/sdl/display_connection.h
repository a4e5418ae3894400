// The window's connection to the display server, where SDL has one a wait can sleep on.
#pragma once

#include <SDL.h>

namespace trollwick {

// The file descriptor of the window's X connection, or -1 under another video driver.
int DisplayConnectionOf(SDL_Window* window);

// Sleeps until the connection has something to read or timeoutMillis have passed (-1:
// no limit). Returns whether there is something to read.
bool WaitForDisplay(int connection, int timeoutMillis);

}  // namespace trollwick
