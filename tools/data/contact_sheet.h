// The contact sheet of the pictures: every fish picture, map tile and rig picture at
// four times its size under its number, for reviewing the art.
#pragma once

#include "data_sources.h"
#include "platform/pc/display_renderer.h"

namespace trollwick::tools {

inline constexpr int kSheetScale = 4;
inline constexpr int kSheetWidth = 1920;
inline constexpr int kSheetGap = 16;
inline constexpr int kSheetLabelHeight = 20;  // the 8x8 font at twice its size, and a little room
// Transparent pixels show as a dim checkerboard, unlike any of the PC's colours.
inline constexpr Rgb kSheetChecker[2] = {{48, 48, 60}, {64, 64, 78}};

RgbImage ContactSheetImage(const CompiledData& data);

}  // namespace trollwick::tools
