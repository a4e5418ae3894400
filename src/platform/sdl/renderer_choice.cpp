#include "platform/sdl/renderer_choice.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <string>
#include <system_error>

namespace trollwick {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;
// How long the probe may take before the game gives up on the GPU.
constexpr int kProbeMillis = 3000;

// Asks OpenGL, in a hidden window of its own, who draws.
bool HasHardwareOpenGl() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    hardware = name && !IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

// The probe in a child process, before the game's own video starts: whatever OpenGL loads
// ends with the child, which answers with one byte.
bool ProbeHardwareOpenGlApart() {
  std::array<int, 2> answer{};
  if (pipe2(answer.data(), O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    const char hardware = SDL_Init(SDL_INIT_VIDEO) == 0 && HasHardwareOpenGl() ? 'y' : 'n';
    _exit(write(answer[1], &hardware, 1) == 1 ? 0 : 1);
  }
  close(answer[1]);
  char hardware = 'n';
  // A driver that hangs must not keep the window from opening.
  pollfd said{answer[0], POLLIN, 0};
  if (child > 0 && (poll(&said, 1, kProbeMillis) != 1 || read(answer[0], &hardware, 1) != 1)) hardware = 'n';
  close(answer[0]);
  if (child < 0) return false;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return hardware == 'y';
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string name(glRenderer);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "software", "swrast"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool HasGpuRenderNode(const std::filesystem::path& drm) {
  namespace fs = std::filesystem;
  // vgem and vkms share memory and show pictures without drawing anything.
  constexpr std::array<std::string_view, 2> kVirtual{"vgem", "vkms"};
  std::error_code error;
  for (const fs::directory_entry& node : fs::directory_iterator(drm, error)) {
    if (!node.path().filename().string().starts_with("renderD")) continue;
    const std::string driver = fs::read_symlink(node.path() / "device" / "driver", error).filename().string();
    if (std::find(kVirtual.begin(), kVirtual.end(), driver) == kVirtual.end()) return true;
  }
  return false;
}

DrawingPath ChooseDrawingPath() {
  // The player may have decided already: a renderer by name, or no acceleration at all.
  if (SDL_getenv("SDL_RENDER_DRIVER")) return DrawingPath::Renderer;
  const char* acceleration = SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION");
  const bool noAcceleration = acceleration && std::string_view(acceleration) == "0";
  if (!noAcceleration && HasGpuRenderNode("/sys/class/drm") && ProbeHardwareOpenGlApart()) return DrawingPath::Renderer;
  // Should the window have no pixels of its own, SDL's software renderer is next best.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return DrawingPath::WindowSurface;
}

}  // namespace trollwick
