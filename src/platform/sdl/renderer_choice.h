// Which of SDL's renderers draws the window. Many machines that run the game have no GPU;
// there OpenGL runs on a software rasteriser at ten times the CPU cost of SDL's own
// software renderer, so that one is chosen unless a real GPU answers.
#pragma once

#include <string_view>

namespace trollwick {

// Whether an OpenGL renderer name is that of a software rasteriser.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Sets SDL's renderer hints before the window is made; a renderer the player chose
// through SDL_RENDER_DRIVER is left alone.
void ChooseRenderer();

}  // namespace trollwick
