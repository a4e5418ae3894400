/*
 * Finds the X11 connection behind an SDL window and sleeps on its descriptor with poll; under
 * other video drivers the descriptor stays -1, which poll ignores.
 */
#include "platform/sdl/display_connection.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>

namespace trollwick {

DisplayConnection DisplayConnection::Of(SDL_Window* window) {
  DisplayConnection connection;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in the struct.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    connection.display_ = info.info.x11.display;
    connection.descriptor_ = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return connection;
}

bool DisplayConnection::EventsRead() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  // Events Xlib has already queued no longer make the descriptor readable, so poll alone would
  // sleep past them.
  return display_ && QLength(static_cast<Display*>(display_)) > 0;
#else
  return false;
#endif
}

bool DisplayConnection::Wait(int timeoutMillis, int also) const {
  pollfd readable[] = {{descriptor_, POLLIN, 0}, {also, POLLIN, 0}};
  int ready = 0;
  do {
    ready = poll(readable, also >= 0 ? 2 : 1, timeoutMillis);
  } while (ready < 0 && errno == EINTR && timeoutMillis < 0);
  return ready != 0;
}

}  // namespace trollwick
