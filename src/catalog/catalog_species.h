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

// Species numbers with fixed roles.
inline constexpr int kMinnow = 1;  // a landed one may be kept as bait
inline constexpr int kBlackBass = 30;
inline constexpr int kBlackBassVariant = 32;  // a black bass's other picture: scored and counted as 30
inline constexpr int kSnagSpecies = 32;       // what a snag hooks; lies on the bottom
inline constexpr int kTurtleSpecies = 33;

// The species a catch is scored and counted as: the black variant stands with species 30.
constexpr int ScoredSpecies(int species) { return species == kBlackBassVariant ? kBlackBass : species; }

using SpeciesName = BoundedString<20>;

// Where each trait sits in a species' Traits, numbered by its position after the names as
// the data files store them. Outside the catalog the traits are read by the accessors of
// SpeciesRecord; these positions are for code that fills them (the data tool, tests).
namespace trait {
inline constexpr int kWeightDivisor = 63;  // weight in pounds = length cubed / (divisor x 50)
inline constexpr int kPointsPerPound = 64;
inline constexpr int kMaxRiseSpeed = 65;
inline constexpr int kRiseAcceleration = 66;
inline constexpr int kMinDepth = 67;      // inches
inline constexpr int kMaxDepth = 68;      // inches, 255 = no limit
inline constexpr int kCanThrowHook = 69;  // against a draw below 104, once a fish is hooked
inline constexpr int kThrowsHook = 70;    // against draws each turn of the fight
inline constexpr int kLeapChance = 71;
inline constexpr int kHoldTime = 72;       // how long a nibbling fish holds the bait
inline constexpr int kTug = 73;            // how hard its bite tugs at the line
inline constexpr int kNightActivity = 74;  // percent of its daytime keenness, at night
inline constexpr int kBreakOff = 75;       // how often it breaks the line at the hook set
inline constexpr int kLeastStamina = 76;
inline constexpr int kMostStamina = 77;
inline constexpr int kDailyLimit = 78;    // the suggested daily limit of tournaments
inline constexpr int kMinLength = 79;     // the suggested minimum length, inches
inline constexpr int kFirstHabitat = 80;  // the four habitat codes, 80..83
inline constexpr int kHabitats = 4;
inline constexpr int kFirstUnused = 84;  // 84..86 are kept in the files, not used by the game
}  // namespace trait

struct SpeciesRecord {
  Table<SpeciesName, 1, 3> Names;
  Table<std::uint8_t, trait::kWeightDivisor, 86> Traits;
  // Smallest, smallest common, largest common and largest length, in inches.
  Table<std::uint8_t, 1, 4> SizeBounds;

  int WeightDivisor() const { return Traits[trait::kWeightDivisor]; }
  int PointsPerPound() const { return Traits[trait::kPointsPerPound]; }
  int MaxRiseSpeed() const { return Traits[trait::kMaxRiseSpeed]; }
  int RiseAcceleration() const { return Traits[trait::kRiseAcceleration]; }
  int MinDepth() const { return Traits[trait::kMinDepth]; }
  int MaxDepth() const { return Traits[trait::kMaxDepth]; }
  int CanThrowHook() const { return Traits[trait::kCanThrowHook]; }
  int ThrowsHook() const { return Traits[trait::kThrowsHook]; }
  int LeapChance() const { return Traits[trait::kLeapChance]; }
  int HoldTime() const { return Traits[trait::kHoldTime]; }
  int Tug() const { return Traits[trait::kTug]; }
  int NightActivity() const { return Traits[trait::kNightActivity]; }
  int BreakOff() const { return Traits[trait::kBreakOff]; }
  int LeastStamina() const { return Traits[trait::kLeastStamina]; }
  int MostStamina() const { return Traits[trait::kMostStamina]; }
  int SuggestedDailyLimit() const { return Traits[trait::kDailyLimit]; }
  int SuggestedMinLength() const { return Traits[trait::kMinLength]; }
  // Habitat class k (1..4): the tile code of the cells the species likes k-th best.
  int HabitatCode(int k) const { return Traits[trait::kFirstHabitat - 1 + k]; }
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
