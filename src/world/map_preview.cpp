/*
 * Lists a whole world as text rows, one glyph per square, over the rectangle from (1, 1) to the
 * farthest region edges that MapExtent finds.
 */
#include "world/map_preview.h"

#include <algorithm>

namespace trollwick {

Square MapExtent(const WorldState& world) {
  Square extent;
  for (int r = 1; r <= world.RegionCount; ++r) {
    extent.X = std::max(extent.X, world.Regions[r].X + world.Regions[r].Width);
    extent.Y = std::max(extent.Y, world.Regions[r].Y + world.Regions[r].Height);
  }
  return extent;
}

std::vector<std::string> MapPreviewRows(const WorldState& world, const Catalog& catalog) {
  const Square extent = MapExtent(world);
  std::vector<std::string> rows;
  for (int y = 1; y <= extent.Y; ++y) {
    std::string row;
    for (int x = 1; x <= extent.X; ++x) {
      const int code = TileAt(world, x, y);
      // A blank stands in for codes without terrain, which keeps all rows equally long.
      row += code >= 1 && code <= kMaxTileCode ? char(catalog.TileInfo[code].Glyph) : ' ';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace trollwick
