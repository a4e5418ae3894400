// All data sources together, read in the order their names depend on.
#include "data_sources.h"

namespace trollwick::tools {

CompiledData CompileDataSources(const std::filesystem::path& directory) {
  CompiledData data;
  Catalog& catalog = data.Catalog;
  SetStartupDefaults(catalog);
  TerrainNames names;
  PreferenceInputs inputs;
  ReadTerrain(YamlSource::Load(directory / "terrain.yaml"), data, names);
  ReadSpecies(YamlSource::Load(directory / "species.yaml"), names, data, inputs);
  ReadTackle(YamlSource::Load(directory / "tackle.yaml"), data, inputs);
  ReadPreferences(YamlSource::Load(directory / "preferences.yaml"), inputs, data);
  ReadHoles(YamlSource::Load(directory / "holes.yaml"), data);
  ReadFishPictures(YamlSource::Load(directory / "pictures" / "fish.yaml"), data);
  ReadTilePictures(YamlSource::Load(directory / "pictures" / "tiles.yaml"), data);
  ReadRigPictures(YamlSource::Load(directory / "pictures" / "rigs.yaml"), data);
  // The game fixes this lure's weight itself; the file carries the same value.
  catalog.LureTable[9].SinkWeight = 0.5071;
  for (int w = 1; w <= 20; ++w) catalog.WorldCheck[w] = BuiltInWorldCheck(w);
  return data;
}

}  // namespace trollwick::tools
