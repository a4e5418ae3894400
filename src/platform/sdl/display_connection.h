// The window's connection to the display server, where SDL has one a wait can sleep on.
#pragma once

#include <SDL.h>

namespace trollwick {

class DisplayConnection {
 public:
  // The window's X connection; none under another video driver.
  static DisplayConnection Of(SDL_Window* window);

  bool Known() const { return descriptor_ >= 0; }
  // Whether events have come that SDL has not taken yet: read already (with an answer from
  // the server, say), or waiting to be.
  bool EventsRead() const;
  bool HasEvents() const { return EventsRead() || (Known() && Wait(0)); }
  // Sleeps until the connection has something to read, `also` (a descriptor, or -1) is
  // readable, or timeoutMillis have passed (-1: no limit). Returns whether either is.
  bool Wait(int timeoutMillis, int also = -1) const;

 private:
  void* display_ = nullptr;  // the X library's, which reads ahead of SDL
  int descriptor_ = -1;
};

}  // namespace trollwick
