// The rig images, kept apart from their drawing so that the world state can hold them.
#pragma once

#include "platform/platform.h"
#include "shell/table.h"

namespace trollwick {

using RigImageTable = Table<GraphicsImage, 1, 37>;

// One 18 x 18 image per rig picture, made once per run on the first graphics session
// and kept to its end.
struct RigImages {
  bool Made = false;
  RigImageTable RigImage;
};

}  // namespace trollwick
