// The world file: reading its header and body into the world model, and writing one
// (the world compiler's side), both by walking its one layout (world/world_layout.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

// The most a world file holds, every table of the model full: the header of a user world
// with its note, the species map, squares, 255 regions, the tiles, 255 holes of 184 bytes,
// 255 rapids of 103 and the longest route. A longer file is no world of ours.
inline constexpr std::size_t kMaxWorldFileBytes =
    144 + 33 + 6 + (1 + 255 * 6) + kMaxTiles + (1 + 255 * 184) + (1 + 255 * 103) + (2 + kMaxRouteKeys);

// "world7.tw2": built-in worlds carry their number without leading zeros.
std::string WorldFileName(int worldNumber);

// Opens the world file and reads the header. A user world is read from userFile (its
// name in the user-world list). A missing file reports itself and sets AbortFlag to 69;
// a damaged one ends the program. False when the header was not read.
bool LoadWorldHeader(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile = {});
// The header, then the body (species map, squares, regions, tiles, holes, rapids, route).
bool LoadWorld(Shell& shell, Catalog& catalog, WorldState& world, std::string_view userFile = {});

// The file bytes of a world. checkByte goes into the check-byte position; speciesMap,
// for worlds from 20 up, is written out when given and replaced by the marker when not.
std::vector<std::uint8_t> WriteWorldFile(const WorldState& world, std::uint8_t checkByte,
                                         const std::optional<SpeciesMap>& speciesMap);

// Shared layout pieces.
std::array<std::uint8_t, 32> PackItemSet(const std::bitset<256>& items);
std::array<std::uint8_t, 6> StoredSquares(const WorldState& world);
void SquaresFromStored(WorldState& world, const std::array<std::uint8_t, 6>& bytes);
bool HasSpeciesMapBytes(int worldNumber);
// What places a region outside the tiles the file holds, or those outside the TileArray.
std::string WorldRegionFault(const WorldState& world);
// T: one byte more than the regions need.
long TilesNeeded(const WorldState& world);
// What breaks the world model's limits, or empty when the world keeps to them.
std::string WorldLimitFault(const WorldState& world);

}  // namespace trollwick
