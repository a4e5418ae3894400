// Reading the readable sources under data/ into the catalog the start-up files are
// written from. Each reader checks the limits of what it reads and throws a
// SourceError naming the source line.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/startup_layouts.h"
#include "yaml_source.h"

namespace trollwick::tools {

// The waters a species lives in, as bits, which the holes of the world sources are
// checked against. Only the tool knows them; the game files have no room for them.
enum WaterBits : int { kFreshWater = 1, kBrackishWater = 2, kSaltWater = 4 };
using SpeciesWaters = std::array<int, kSpeciesCount + 1>;

struct CompiledData {
  trollwick::Catalog Catalog;
  StartupFileLists Lists;
  SpeciesWaters Waters{};
};

// "fresh", "brackish" or "salt" as its bit.
int WaterBit(const YamlSource& source, const YAML::Node& node);

// Terrain names ("weeds") to their tile codes, for the species' habitats.
using TerrainNames = std::map<std::string, int>;

// What the preference tables are worked out from: a species' own hooking, stealing and
// swallowing, and how a bait or lure changes them.
struct SpeciesFactors {
  int Hooking = 100;
  int BaitThief = 0;
  int Swallows = 0;
};
struct TackleFactors {
  std::string Key;
  int HookQuality = 100;
  int MinFishLength = 0;
  int StealEase = 100;
  int SwallowEase = 100;
};

struct PreferenceInputs {
  std::map<int, SpeciesFactors> Species;  // by species number
  std::map<int, TackleFactors> Columns;   // by preference column
};

void ReadTerrain(const YamlSource& source, CompiledData& data, TerrainNames& names);
void ReadSpecies(const YamlSource& source, const TerrainNames& names, CompiledData& data, PreferenceInputs& inputs);
void ReadTackle(const YamlSource& source, CompiledData& data, PreferenceInputs& inputs);
void ReadPreferences(const YamlSource& source, const PreferenceInputs& inputs, CompiledData& data);
void ReadHoles(const YamlSource& source, CompiledData& data);
void ReadFishPictures(const YamlSource& source, CompiledData& data);
void ReadTilePictures(const YamlSource& source, CompiledData& data);
void ReadRigPictures(const YamlSource& source, CompiledData& data);
// The icon's colours, row by row; it is square.
std::vector<std::vector<std::uint8_t>> ReadIconPicture(const YamlSource& source);

// All of the sources in a data directory, with the fixed values start-up sets itself.
CompiledData CompileDataSources(const std::filesystem::path& directory);

}  // namespace trollwick::tools
