// What the map needs from the catalog: the terrain of every tile code, the check bytes
// of the built-in worlds and the species stock of the default holes.
#pragma once

#include <bitset>
#include <cstdint>

#include "catalog/hole_record.h"
#include "catalog/terrain.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kMaxTileCode = 127;

struct TileInfoRecord {
  std::uint8_t Glyph = ' ';      // shown in text mode
  std::uint8_t Colour = 7;       // text attribute
  std::uint8_t StepSeconds = 0;  // what one step onto it costs
  bool operator==(const TileInfoRecord&) const = default;
};

using TileInfo = Table<TileInfoRecord, 1, kMaxTileCode>;
using TileCodeSet = std::bitset<kMaxTileCode + 1>;  // codes with a TileInfo entry

using WorldCheck = Table<std::uint8_t, 1, 25>;  // check byte of built-in worlds 1..25

// Only the SpeciesOdds of these are filled at start-up; loading a world replaces them.
using DefaultHoles = Table<HoleRecord, 1, 12>;

}  // namespace trollwick
