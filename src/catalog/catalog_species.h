// The species table and the per-species tables of bait and lure preference.
#pragma once

#include <cstdint>

#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kSpeciesCount = 44;
inline constexpr int kListedSpecies = 33;  // species of the species lists and the holes
inline constexpr int kPrefColumns = 34;    // baits, then lures
inline constexpr int kBaitColumns = 11;

using SpeciesName = BoundedString<20>;

struct SpeciesRecord {
  Table<SpeciesName, 1, 3> Names;
  // Traits keep the numbers of their position after the names; the named ones have
  // accessors below.
  Table<std::uint8_t, 63, 86> Traits;
  // Smallest, smallest common, largest common and largest length, in inches.
  Table<std::uint8_t, 1, 4> SizeBounds;

  int WeightDivisor() const { return Traits[63]; }
  int PointsPerPound() const { return Traits[64]; }
  int MaxRiseSpeed() const { return Traits[65]; }
  int RiseAcceleration() const { return Traits[66]; }
  int MinDepth() const { return Traits[67]; }  // inches
  int MaxDepth() const { return Traits[68]; }  // inches, 255 = no limit
  int LeapChance() const { return Traits[71]; }
  bool operator==(const SpeciesRecord&) const = default;
};

using SpeciesTable = Table<SpeciesRecord, 1, kSpeciesCount>;
// Species shown in list slot i.
using SpeciesMap = Table<std::uint8_t, 1, kListedSpecies>;

struct PrefRecord {
  std::uint8_t PrefAttraction = 0;  // percent
  std::uint8_t PrefByte1 = 0;       // the hooking factor
  std::uint8_t PrefByte2 = 0;       // smallest length (inches) of a fish that takes it
  bool operator==(const PrefRecord&) const = default;
};

struct SpeciesBaitRecord {
  std::uint8_t SpeciesBaitByte0 = 0;  // percent chance a nibbling fish steals the bait
  std::uint8_t SpeciesBaitByte1 = 0;  // percent chance it swallows the hook
  bool operator==(const SpeciesBaitRecord&) const = default;
};

// SpeciesPref[s][k]: column k is bait k, or lure l at CategoryCount[1] + l.
using SpeciesPref = Table<Table<PrefRecord, 1, kPrefColumns>, 1, kSpeciesCount>;
using SpeciesBait = Table<Table<SpeciesBaitRecord, 1, kBaitColumns>, 1, kSpeciesCount>;

}  // namespace trollwick
