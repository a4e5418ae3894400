// Any bytes as a world file, built-in or a player's own: the loader either refuses the
// file (ending the program with its message) or leaves a world whose every lookup stays
// inside its tables; and what the layout writes of it, it reads back unchanged.
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/shell.h"
#include "world/map_view.h"
#include "world/world_file.h"
#include "world/world_layout.h"

namespace {

using namespace trollwick;
using fuzz::Require;

// Every square near the map and far from it has a tile, and drawing the view works.
void CheckWorld(Shell& shell, const Catalog& catalog, WorldState& world) {
  Require(world.RegionCount >= 1 && world.TileCount <= kMaxTiles);
  for (int y = -3; y <= 260; y += 7)
    for (int x = -3; x <= 260; x += 7) {
      const int index = TileIndex(world, x, y);
      Require(index >= 1 && index <= world.TileCount);
      HoleAt(world, x, y);
      RapidsAt(world, x, y);
      InsideRegions(world, x, y);
    }
  MapViewContext view{shell, catalog, world};
  DrawMapView(view, world.StartSquare.X, world.StartSquare.Y, false);
  for (int h = 1; h <= world.HoleCount; ++h) DrawGridView(view, GridCells(world, 0, h), 5, 5, true);
}

// The layout read from bytes and written back: what it writes it reads back to the same
// bytes, so a world passed through the game's files stays as it is.
std::optional<std::vector<std::uint8_t>> WrittenBack(std::span<const std::uint8_t> bytes, int worldNumber) {
  const auto world = std::make_unique<WorldState>();
  world->WorldNumber = worldNumber;
  WorldFileExtras extras;
  LayoutReader reader(bytes);
  WalkWorldHeader(reader, *world, extras);
  WalkWorldBody(reader, *world, extras);
  if (reader.Failed()) return std::nullopt;
  LayoutWriter writer;
  WalkWorldHeader(writer, *world, extras);
  WalkWorldBody(writer, *world, extras);
  return writer.Bytes();
}

void CheckWrittenBack(std::span<const std::uint8_t> bytes, int worldNumber) {
  const auto once = WrittenBack(bytes, worldNumber);
  if (!once) return;
  Require(WrittenBack(*once, worldNumber) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("world");
  const std::filesystem::path& directory = scratch.Path();
  if (size == 0) return 0;
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(""), snaps);
  PcMachine machine(host, directory);
  GameRandom random;
  Shell shell(machine, random);
  Catalog catalog;
  for (int w = 1; w <= 25; ++w) catalog.WorldCheck[w] = BuiltInWorldCheck(w);
  for (int code = 1; code <= kMaxTileCode; ++code) catalog.TileInfo[code] = {std::uint8_t(code), 7, 10};
  WorldState world;
  world.WorldNumber = 1 + data[0] % 254;
  const std::string name = IsUserWorld(world.WorldNumber) ? "FUZZ.TW2" : WorldFileName(world.WorldNumber);
  machine.WriteFile(name, std::span(data + 1, size - 1));
  CheckWrittenBack(std::span(data + 1, size - 1), world.WorldNumber);
  try {
    if (LoadWorld(shell, catalog, world, "FUZZ.TW2")) CheckWorld(shell, catalog, world);
  } catch (const ProgramEnd&) {
    // a damaged file ends the program with its message: the sound outcome
  }
  return 0;
}
