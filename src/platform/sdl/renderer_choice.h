// How the window is drawn. Many machines that run the game have no GPU; there OpenGL runs
// on a software rasteriser at ten times the CPU cost of drawing the picture ourselves, so
// the window's own pixels are used unless a real GPU answers.
#pragma once

#include <string_view>

namespace trollwick {

enum class DrawingPath { Renderer, WindowSurface };

// Whether an OpenGL renderer name is that of a software rasteriser.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Decides before the window is made, and sets SDL's hints to match. A renderer the player
// names in SDL_RENDER_DRIVER is used as named; SDL_FRAMEBUFFER_ACCELERATION=0 means no GPU.
DrawingPath ChooseDrawingPath();

}  // namespace trollwick
