// The whole map of a world as the text screen draws its squares, for reviewing worlds.
#pragma once

#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "world/world_model.h"

namespace trollwick {

// The squares 1..east edge, 1..south edge of the regions.
Square MapExtent(const WorldState& world);
// One row of CP437 glyphs per map row, from y = 1; each square shows TileInfo's glyph of
// TileAt, so a square outside the regions shows the nearest edge as the game does.
std::vector<std::string> MapPreviewRows(const WorldState& world, const Catalog& catalog);

}  // namespace trollwick
