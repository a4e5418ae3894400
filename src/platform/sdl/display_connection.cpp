#include "platform/sdl/display_connection.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <cerrno>

namespace trollwick {

int DisplayConnectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

bool WaitForDisplay(int connection, int timeoutMillis) {
  pollfd display{connection, POLLIN, 0};
  int ready = 0;
  do {
    ready = poll(&display, 1, timeoutMillis);
  } while (ready < 0 && errno == EINTR && timeoutMillis < 0);
  return ready != 0;
}

}  // namespace trollwick
