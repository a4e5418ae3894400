// How the window is drawn. Many machines that run the game have no GPU; there OpenGL runs
// on a software rasteriser at ten times the CPU cost of drawing the picture ourselves, and
// loading it at all leaves its threads and caches in the process, so the window's own
// pixels are used unless a real GPU answers.
#pragma once

#include <filesystem>
#include <string_view>

namespace trollwick {

enum class DrawingPath { Renderer, WindowSurface };

// Whether an OpenGL renderer name is that of a software rasteriser.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether the kernel shows a GPU that could draw: a render node (drm: the kernel's DRM
// devices, /sys/class/drm) of a driver other than the virtual ones that only share memory.
bool HasGpuRenderNode(const std::filesystem::path& drm);

// Decides before SDL's video starts, and sets SDL's hints to match. Where the kernel shows
// a GPU, OpenGL is asked in a process of its own who draws, so a software rasteriser is
// never loaded into the game's. A renderer the player names in SDL_RENDER_DRIVER is used
// as named; SDL_FRAMEBUFFER_ACCELERATION=0 means no GPU.
DrawingPath ChooseDrawingPath();

}  // namespace trollwick
