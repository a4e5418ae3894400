#include "platform/sdl/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace trollwick {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;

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

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string name(glRenderer);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "software", "swrast"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

DrawingPath ChooseDrawingPath() {
  // The player may have decided already: a renderer by name, or no acceleration at all.
  if (SDL_getenv("SDL_RENDER_DRIVER")) return DrawingPath::Renderer;
  const char* acceleration = SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION");
  const bool noAcceleration = acceleration && std::string_view(acceleration) == "0";
  if (!noAcceleration && HasHardwareOpenGl()) return DrawingPath::Renderer;
  // Should the window have no pixels of its own, SDL's software renderer is next best.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return DrawingPath::WindowSurface;
}

}  // namespace trollwick
