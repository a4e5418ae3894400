#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/presenter.h"

namespace trollwick {

namespace {

bool attachRefused = false;

int NoteAttachRefused(Display*, XErrorEvent*) {
  attachRefused = true;
  return 0;
}

// Shared memory is the server's own only on this machine.
bool IsLocal(Display* display) {
  const char* name = XDisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

bool IsArgb(const Visual& visual) {
  return visual.red_mask == 0x00FF0000 && visual.green_mask == 0x0000FF00 && visual.blue_mask == 0x000000FF;
}

}  // namespace

// The window on the X server and the image it shares with it.
struct SharedImagePresenter::XWindow {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;

  XWindow() = default;
  XWindow(const XWindow&) = delete;
  XWindow& operator=(const XWindow&) = delete;
  ~XWindow() {
    FreeImage();
    if (gc) XFreeGC(display, gc);
  }

  bool MakeImage(int width, int height);
  void FreeImage();
  void Put(int x, int y, int width, int height) {
    XShmPutImage(display, window, gc, image, x, y, x, y, unsigned(width), unsigned(height), False);
  }
};

bool SharedImagePresenter::XWindow::MakeImage(int width, int height) {
  FreeImage();
  image =
      XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &segment, unsigned(width), unsigned(height));
  if (!image) return false;
  if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
    XDestroyImage(image);
    image = nullptr;
    return false;
  }
  segment.shmid = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(height), IPC_CREAT | 0600);
  segment.shmaddr =
      segment.shmid < 0 ? reinterpret_cast<char*>(-1) : static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  bool attached = segment.shmaddr != reinterpret_cast<char*>(-1);
  if (attached) {
    image->data = segment.shmaddr;
    segment.readOnly = False;
    // The server may refuse to attach (a display elsewhere that calls itself local); the
    // refusal comes as an error, which would otherwise end the program.
    XSync(display, False);
    attachRefused = false;
    auto* const previous = XSetErrorHandler(NoteAttachRefused);
    attached = XShmAttach(display, &segment) && XSync(display, False) && !attachRefused;
    XSetErrorHandler(previous);
  }
  // (the memory goes once both sides let go of it)
  if (segment.shmid >= 0) shmctl(segment.shmid, IPC_RMID, nullptr);
  if (attached) return true;
  if (segment.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment.shmaddr);
  image->data = nullptr;
  XDestroyImage(image);
  image = nullptr;
  return false;
}

void SharedImagePresenter::XWindow::FreeImage() {
  if (!image) return;
  XShmDetach(display, &segment);
  XSync(display, False);  // the server lets go before the memory goes
  shmdt(segment.shmaddr);
  image->data = nullptr;
  XDestroyImage(image);
  image = nullptr;
}

std::unique_ptr<SharedImagePresenter> SharedImagePresenter::Create(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto x = std::make_unique<XWindow>();
  x->display = info.info.x11.display;
  x->window = info.info.x11.window;
  XWindowAttributes attributes{};
  if (!IsLocal(x->display) || !XShmQueryExtension(x->display) ||
      !XGetWindowAttributes(x->display, x->window, &attributes))
    return nullptr;
  if (!attributes.visual || !IsArgb(*attributes.visual) || attributes.depth < 24) return nullptr;
  x->visual = attributes.visual;
  x->depth = attributes.depth;
  x->gc = XCreateGC(x->display, x->window, 0, nullptr);
  // A first image shows that the server takes it.
  if (!x->gc || !x->MakeImage(std::max(attributes.width, 1), std::max(attributes.height, 1))) return nullptr;
  return std::unique_ptr<SharedImagePresenter>(new SharedImagePresenter(window, std::move(x)));
}

SharedImagePresenter::SharedImagePresenter(SDL_Window* window, std::unique_ptr<XWindow> x)
    : window_(window), x_(std::move(x)) {}

SharedImagePresenter::~SharedImagePresenter() = default;

void SharedImagePresenter::Present(const FrameConverter& frame, const FrameConverter::Rows& changed, bool all) {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  if (frame.Width() == 0 || width <= 0 || height <= 0) return;
  if (x_->image->width != width || x_->image->height != height || frame.Width() != frameWidth_ ||
      frame.Height() != frameHeight_) {
    // (a failure shows nothing until a later picture makes one)
    if ((x_->image->width != width || x_->image->height != height) && !x_->MakeImage(width, height)) return;
    frameWidth_ = frame.Width();
    frameHeight_ = frame.Height();
    fit_ = FitPicture(frameWidth_, frameHeight_, width, height, rule_);
    scaler_.Configure(frameWidth_, frameHeight_, fit_);
    all = true;
  }
  auto* const pixels = reinterpret_cast<std::uint32_t*>(x_->image->data);
  const int pitch = x_->image->bytes_per_line / 4;
  std::uint32_t* const origin = pixels + std::ptrdiff_t(fit_.Y) * pitch + fit_.X;
  if (all) {
    std::fill(pixels, pixels + std::ptrdiff_t(pitch) * height, 0xFF000000u);
    scaler_.Scale(frame.Pixels().data(), {0, scaler_.OutputHeight() - 1}, origin, pitch);
    x_->Put(0, 0, width, height);
  } else {
    changed.ForEachRectangle([&](int first, int last, int left, int right) {
      const SharpScaler::Span rows = scaler_.OutputRowsOf(first, last);
      const SharpScaler::Span columns = scaler_.OutputColumnsOf(left, right);
      if (rows.Last < rows.First || columns.Last < columns.First) return;
      scaler_.ScaleChanged(frame.Pixels().data(), changed, first, last, origin, pitch);
      x_->Put(fit_.X + columns.First, fit_.Y + rows.First, columns.Last - columns.First + 1,
              rows.Last - rows.First + 1);
    });
  }
  // The pictures go now, and no answer is waited for. A picture the server has not taken
  // yet when the next is drawn shows some of the next one's pixels: the next picture
  // brings the rest.
  XFlush(x_->display);
  // Sending may read events that came meanwhile; they join the queue SDL takes them from.
  XEventsQueued(x_->display, QueuedAfterReading);
}

}  // namespace trollwick
