// trolldata build-worlds: every built-in world of data/worlds into worldN.tw2;
// trolldata world: one world source (a player's own world) into its file, or --preview
// to print its whole map as the text screen shows it.
#include <cstdio>
#include <iostream>
#include <map>

#include "data_sources.h"
#include "output_file.h"
#include "platform/pc/cp437.h"
#include "tool_options.h"
#include "world/map_preview.h"
#include "world/world_file.h"
#include "world_source.h"

namespace trollwick::tools {

namespace {

namespace fs = std::filesystem;

// The terrain and the species a world's map and holes are checked against.
CompiledData ReadTerrainAndSpecies(const fs::path& dataDirectory) {
  // Terrain comes first because ReadSpecies takes the names it collects. unused is there only
  // because ReadSpecies needs the argument; its content is dropped here.
  CompiledData data;
  TerrainNames names;
  PreferenceInputs unused;
  ReadTerrain(YamlSource::Load(dataDirectory / "terrain.yaml"), data, names);
  ReadSpecies(YamlSource::Load(dataDirectory / "species.yaml"), names, data, unused);
  return data;
}

// The shared legend always comes from the data directory, while file may lie anywhere, as a
// player's world does.
WorldSource CompileSource(const fs::path& dataDirectory, const fs::path& file, const CompiledData& data) {
  const YamlSource shared = YamlSource::Load(dataDirectory / "worlds" / "legend.yaml");
  return ReadWorldSource(YamlSource::Load(file), shared, data.Catalog, data.Waters);
}

// A failed write comes back as text and is thrown as a SourceError, so that the commands report it
// and return 1 just as for a faulty source.
void WriteWorld(const WorldSource& compiled, const fs::path& path) {
  if (const auto failure = WriteOutputFile(path, WriteWorldFile(compiled.World, compiled.CheckByte, compiled.Species)))
    throw SourceError(*failure);
}

// The PC's colour order is not the terminal's.
std::string AnsiColour(int attribute) {
  // The table swaps the red and blue bits, and bit 3 of the attribute picks the bright range from
  // 90. Attribute 30 has foreground 14 and background 1, which gives 90 + 3 and 40 + 4, so
  // "93;44". Bit 7 is ignored.
  constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int fg = attribute & 15, bg = (attribute >> 4) & 7;
  return "\x1b[" + std::to_string((fg & 8 ? 90 : 30) + kAnsi[fg & 7]) + ";" + std::to_string(40 + kAnsi[bg]) + "m";
}

void PrintPreview(const WorldSource& compiled, const Catalog& terrain, bool colour) {
  const WorldState& world = compiled.World;
  std::printf("World %d: %s  (store: %s)\n", world.WorldNumber, world.WorldName.Str().c_str(),
              world.StoreName.Str().c_str());
  std::printf("start (%d, %d)  takeout (%d, %d)  second boat (%d, %d)  %d tiles, %d holes, %d rapids, route %d\n",
              world.StartSquare.X, world.StartSquare.Y, world.TakeoutPoint.X, world.TakeoutPoint.Y,
              world.SecondBoatSquare.X, world.SecondBoatSquare.Y, world.TileCount, world.HoleCount, world.RapidsCount,
              world.RouteLength);
  const std::vector<std::string> rows = MapPreviewRows(world, terrain);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    std::string line;
    // Each character is converted on its own, since a colour sequence may stand before it. Rows
    // and columns count from 0 here and map squares from 1, hence the + 1 for TileAt.
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (colour) line += AnsiColour(terrain.TileInfo[TileAt(world, int(x) + 1, int(y) + 1)].Colour);
      line += Cp437ToUtf8(rows[y].substr(x, 1));
    }
    std::printf("%s%s\n", line.c_str(), colour ? "\x1b[0m" : "");
  }
  for (int h = 1; h <= world.HoleCount; ++h)
    std::printf("hole %d at (%d, %d): %s, %d ft\n", h, world.Holes[h].X, world.Holes[h].Y,
                world.Holes[h].Name.Str().c_str(), world.Holes[h].DeepestDepth);
}

// Hole stock entries 1..220 belong to the built-in worlds; no two may share one.
void CheckStockRanges(const std::map<int, WorldSource>& worlds) {
  std::map<int, int> owner;
  for (const auto& [number, compiled] : worlds) {
    const WorldState& world = compiled.World;
    for (int h = 1; h <= world.HoleCount; ++h) {
      // Holes count from 1, so a base of 10 with three holes takes entries 11 to 13, and a base of
      // 220 leaves room for none.
      const int entry = world.HoleStockBase + h;
      if (entry > kUserStockOffset)
        throw SourceError("world " + std::to_string(number) + ": hole stock reaches past entry 220");
      // emplace keeps the first owner, so when it refuses, owner[entry] still names the other
      // world for the message.
      if (!owner.emplace(entry, number).second)
        throw SourceError("worlds " + std::to_string(owner[entry]) + " and " + std::to_string(number) +
                          " share hole stock entry " + std::to_string(entry));
    }
  }
}

}  // namespace

// Compiles and checks every world before it writes the first, so a fault in a source leaves the
// output directory untouched.
int BuildWorlds(const ToolOptions& options) {
  try {
    const fs::path data = options.Get("source", "data");
    const fs::path out = options.Get("out", ".");
    const CompiledData sources = ReadTerrainAndSpecies(data);
    std::map<int, WorldSource> worlds;
    for (const auto& entry : fs::directory_iterator(data / "worlds")) {
      const std::string name = entry.path().filename().string();
      // This passes over the other files in the directory, such as legend.yaml, which
      // CompileSource reads as the shared legend.
      if (!name.starts_with("world") || entry.path().extension() != ".yaml") continue;
      WorldSource compiled = CompileSource(data, entry.path(), sources);
      const int number = compiled.World.WorldNumber;
      if (IsUserWorld(number)) throw SourceError(name + ": built-in worlds are numbered 1-25");
      // With the number fixed by the file name, two files cannot hold the same world, so the
      // emplace below never drops one.
      if (name != "world" + std::to_string(number) + ".yaml")
        throw SourceError(name + ": holds world " + std::to_string(number));
      worlds.emplace(number, std::move(compiled));
    }
    CheckStockRanges(worlds);
    for (const auto& [number, compiled] : worlds) WriteWorld(compiled, out / WorldFileName(number));
    return 0;
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
}

// The preview and the file are independent: either, both or neither may be asked for. With
// neither, the source is still read and checked in full, and the verdict goes to stderr.
int CompileWorld(const ToolOptions& options) {
  try {
    const fs::path data = options.Get("source", "data");
    const std::string file = options.Get("world");
    if (file.empty()) throw SourceError("name the world source with --world FILE.yaml");
    const CompiledData sources = ReadTerrainAndSpecies(data);
    const WorldSource compiled = CompileSource(data, file, sources);
    const std::string preview = options.Get("preview");
    if (!preview.empty()) PrintPreview(compiled, sources.Catalog, preview == "colour");
    const std::string out = options.Get("out");
    if (!out.empty()) WriteWorld(compiled, out);
    if (preview.empty() && out.empty()) std::fprintf(stderr, "trolldata: %s is sound\n", file.c_str());
    return 0;
  } catch (const SourceError& e) {
    std::fprintf(stderr, "trolldata: %s\n", e.what());
    return 1;
  }
}

}  // namespace trollwick::tools
