// A world's readable source (data/worlds/*.yaml) read into the world model, with every
// limit of the world file and of the map rules checked against the terrain table.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "catalog/catalog.h"
#include "data_sources.h"
#include "world/world_model.h"
#include "yaml_source.h"

namespace trollwick::tools {

struct WorldSource {
  WorldState World;
  std::optional<SpeciesMap> Species;  // only when the source gives one
  std::uint8_t CheckByte = 0;
};

// Reads a world source; the legend of `shared` (data/worlds/legend.yaml) applies unless
// the world redefines a character. The catalog gives the terrain and the species, whose
// waters and depths every hole's fish must suit. Throws SourceError naming the source
// line of a fault.
WorldSource ReadWorldSource(const YamlSource& source, const YamlSource& shared, const Catalog& catalog,
                            const SpeciesWaters& waters);

// The square where the takeout notice starts replaying a world's route.
Square RouteStart(int worldNumber);

}  // namespace trollwick::tools
