// data/terrain.yaml: glyph, colour and step time of every tile code.
#include <algorithm>

#include "data_sources.h"

namespace trollwick::tools {

// Fills the tile table, the set of codes that have terrain and the map from name to code in one
// pass. ReadSpecies takes the names and world legends are tested against the set, so this must run
// before both.
void ReadTerrain(const YamlSource& source, CompiledData& data, TerrainNames& names) {
  Catalog& catalog = data.Catalog;
  catalog.TileCodeSet.reset();
  data.Lists.File06TileCodes.clear();
  for (const YAML::Node& tile : source.NeedSequence(source.Root(), "tiles")) {
    const int code = int(source.Int(tile, "code", 1, kMaxTileCode));
    if (catalog.TileCodeSet.test(std::size_t(code)))
      source.Fail(tile, "tile code " + std::to_string(code) + " is listed twice");
    const std::string name = source.Text(source.Need(tile, "name"), 40, "the terrain name");
    // emplace leaves an existing entry alone and reports false, so a repeated name is caught
    // before it could stand for two codes.
    if (!names.emplace(name, code).second) source.Fail(tile, "the terrain name \"" + name + "\" is used twice");
    TileInfoRecord& info = catalog.TileInfo[code];
    const YAML::Node glyph = source.Need(tile, "glyph");
    info.Glyph = std::uint8_t(source.Int(glyph, 1, 255, "\"glyph\" (a CP437 character code)"));
    info.Colour = std::uint8_t(source.Int(tile, "colour", 0, 255));
    info.StepSeconds = std::uint8_t(source.Int(tile, "step_seconds", 0, 255));
    catalog.TileCodeSet.set(std::size_t(code));
    // Codes in kFile09TileCodes stay out of the file06 list, yet still get their glyph and colour
    // in the catalogue above.
    const bool inFile09 = std::ranges::find(kFile09TileCodes, code) != std::end(kFile09TileCodes);
    if (!inFile09) data.Lists.File06TileCodes.push_back(code);
  }
  for (int code : kFile09TileCodes)
    if (!catalog.TileCodeSet.test(std::size_t(code)))
      source.Fail(source.Root(), "tile code " + std::to_string(code) + " must have terrain");
  // The size is tested before the resize, which would otherwise cut surplus codes without a word.
  // With 66 codes listed, the resize adds three copies of kFile09TileCodes[0].
  std::vector<int>& file06 = data.Lists.File06TileCodes;
  if (file06.size() > std::size_t(kFile06TileCodes))
    source.Fail(source.Root(), "at most " + std::to_string(kFile06TileCodes + 4) + " tile codes fit the files, not " +
                                   std::to_string(file06.size() + 4));
  // file06 always lists 69 codes; the spare entries repeat one that file09 replaces.
  file06.resize(std::size_t(kFile06TileCodes), kFile09TileCodes[0]);
}

}  // namespace trollwick::tools
