// Every catalog table the game consults, filled once at start-up from the data files
// and from the fixed values start-up sets beside them.
#pragma once

#include <bitset>

#include "catalog/catalog_map.h"
#include "catalog/catalog_pictures.h"
#include "catalog/catalog_species.h"
#include "catalog/catalog_tackle.h"

namespace trollwick {

struct Catalog {
  trollwick::SpeciesTable SpeciesTable;
  trollwick::SpeciesMap SpeciesMap;
  trollwick::TackleCatalog TackleCatalog;
  trollwick::BaitTable BaitTable;
  trollwick::LureTable LureTable;
  trollwick::SpeciesPref SpeciesPref;
  trollwick::SpeciesBait SpeciesBait;
  trollwick::RodTable RodTable;
  trollwick::ReelTable ReelTable;
  trollwick::LineTest LineTest;
  trollwick::MotorTable MotorTable;
  trollwick::TileInfo TileInfo;
  trollwick::TileCodeSet TileCodeSet;
  trollwick::WorldCheck WorldCheck;
  trollwick::DefaultHoles DefaultHoles;
  trollwick::PictureBuffer PictureBuffer;
  trollwick::PictureDir PictureDir;
  trollwick::TilePictures TilePictures;
  trollwick::Picture18 Picture18;
  std::bitset<kSpeciesCount + 1> UnusualSpecies;  // rare species, by number
  std::bitset<256> BaseWorlds;                    // by world number
  std::bitset<256> SmallMotorWorlds;              // built-in worlds for small motors only
};

// The fixed values start-up sets before any data file is read.
void SetStartupDefaults(Catalog& catalog);
void SetIdentitySpeciesMap(Catalog& catalog);
// The fixed values set after the files are read: WorldCheck[20..25] and Picture18[1..34].
void SetLoadedDefaults(Catalog& catalog);
// The check byte that the file of built-in world n (1..25) carries; file06 holds it for
// worlds 1..20, start-up sets 20..25.
std::uint8_t BuiltInWorldCheck(int world);

}  // namespace trollwick
