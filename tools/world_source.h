// A world's readable source (data/worlds/*.yaml) read into the world model, with every
// limit of the world file and of the map rules checked against the terrain table.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "world/catalog.h"
#include "world/world_model.h"
#include "yaml_source.h"

namespace trollwick::tools {

struct WorldSource {
  WorldState World;
  std::optional<SpeciesMap> Species;  // only when the source gives one
  std::uint8_t CheckByte = 0;
};

// Reads a world source; legend entries of `shared` apply unless the world redefines them.
// Throws SourceError naming the source line of the first fault.
WorldSource ReadWorldSource(const YamlSource& source, const YAML::Node& shared,
                            const Catalog& terrain);

// The square where the takeout notice starts replaying a world's route.
Square RouteStart(int worldNumber);

}  // namespace trollwick::tools
