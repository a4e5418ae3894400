// The least a window on this X server costs for pictures like the fish scene's: a bare X
// client, with no game, no conversion and no scaling, that every 90 ms writes as many
// pixels as the scene's changed rectangles fill at the window's size into an image it
// shares with the server, and sends them without waiting, as the game's window does. It
// runs until it is ended; bench/fish_scene.sh measures it beside the game.
// Usage: bench_window_floor WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/picture_fit.h"

namespace {

// What the scene changes in a picture, in the PC's pixels: a dozen fish of 40 by 25, as
// many as its rectangles hold on average (8,000 to 18,000).
constexpr int kFish = 12, kFishWidth = 40, kFishHeight = 25, kFrameMillis = 90;

struct Shared {
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
};

bool MakeImage(Display* display, int width, int height, Shared& shared) {
  const int screen = DefaultScreen(display);
  shared.image = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                                 ZPixmap, nullptr, &shared.segment, unsigned(width), unsigned(height));
  if (!shared.image || shared.image->bits_per_pixel != 32) return false;
  shared.segment.shmid =
      shmget(IPC_PRIVATE, std::size_t(shared.image->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
  if (shared.segment.shmid < 0) return false;
  shared.segment.shmaddr = static_cast<char*>(shmat(shared.segment.shmid, nullptr, 0));
  shmctl(shared.segment.shmid, IPC_RMID, nullptr);
  if (shared.segment.shmaddr == reinterpret_cast<char*>(-1)) return false;
  shared.image->data = shared.segment.shmaddr;
  shared.segment.readOnly = False;
  return XShmAttach(display, &shared.segment) && XSync(display, False);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_window_floor WIDTH HEIGHT\n");
    return 2;
  }
  const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display || width <= 0 || height <= 0 || !XShmQueryExtension(display)) {
    std::fprintf(stderr, "bench_window_floor: needs a local X display with shared memory and a size\n");
    return 1;
  }
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, unsigned(width), unsigned(height), 0, 0, 0);
  XStoreName(display, window, "window floor");
  XMapWindow(display, window);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  Shared shared;
  if (!MakeImage(display, width, height, shared)) {
    std::fprintf(stderr, "bench_window_floor: the server takes no shared image\n");
    return 1;
  }
  const trollwick::PictureFit fit = trollwick::FitPicture(640, 480, width, height);
  const int fishWidth = kFishWidth * fit.Width / 640, fishHeight = kFishHeight * fit.Height / 480;
  auto* const pixels = reinterpret_cast<std::uint32_t*>(shared.image->data);
  const int pitch = shared.image->bytes_per_line / 4;
  for (std::uint32_t frame = 0;; ++frame) {
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, kFrameMillis);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
    }
    // Each fish two pixels on, as the scene's swim.
    for (int fish = 0; fish < kFish; ++fish) {
      const int x = fit.X + int((std::uint32_t(fish) * 197 + frame * 2) % std::uint32_t(fit.Width - fishWidth));
      const int y = fit.Y + (fish * 53) % (fit.Height - fishHeight);
      for (int row = y; row < y + fishHeight; ++row)
        for (int column = x; column < x + fishWidth; ++column)
          pixels[row * pitch + column] = 0xFF000000u | (std::uint32_t(column) * frame + std::uint32_t(row));
      XShmPutImage(display, window, gc, shared.image, x, y, x, y, unsigned(fishWidth), unsigned(fishHeight), False);
    }
    XFlush(display);
  }
}
