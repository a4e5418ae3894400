// The all-time records of the best and worst fishing, as the two records files hold
// them: "records.tw2" (everything for species 1-31) and "records2.tw2" (the per-species
// records of species 34-44). Species 32 and 33 have no per-species records.
#pragma once

#include <cstdint>

#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kTop20Ranks = 20;
inline constexpr int kBiggestRanks = 5;
inline constexpr int kSessionRanks = 10;
inline constexpr int kMostSpeciesRanks = 5;
inline constexpr int kLineClasses = 8;
inline constexpr int kShameSlots = 8;
inline constexpr int kMaxSessionHours = 4;
inline constexpr int kRecordSpecies = 44;
inline constexpr int kLastFirstFileSpecies = 31;    // the first file's species are 1-31
inline constexpr int kFirstSecondFileSpecies = 34;  // the second file's are 34-44

// Texts keep the blanks they were stored with.
using AnglerText = BoundedString<20>;
using WorldTextField = BoundedString<25>;

struct TopEntry {
  std::uint8_t Species = 0;  // 0: no fish recorded
  double Weight = 0.0;       // pounds
  double Length = 0.0;       // inches
  AnglerText Angler;
  std::uint8_t World = 0;
  bool operator==(const TopEntry&) const = default;
};

struct BiggestEntry {
  double Weight = 0.0;
  double Length = 0.0;
  AnglerText Angler;
  WorldTextField WorldText;  // the world's name as it was when the record was set
  bool operator==(const BiggestEntry&) const = default;
};

struct PointsEntry {
  std::uint16_t Points = 0;
  AnglerText Angler;
  std::uint8_t World = 0;
  bool operator==(const PointsEntry&) const = default;
};

struct CountEntry {
  std::uint8_t Count = 0;
  AnglerText Angler;
  std::uint8_t World = 0;
  bool operator==(const CountEntry&) const = default;
};

struct LineClassEntry {
  double Weight = 0.0;
  std::uint8_t Species = 0;
  AnglerText Angler;
  std::uint8_t World = 0;
  bool operator==(const LineClassEntry&) const = default;
};

// Shame slots: 1 smallest fish, 2 fewest fish, 3 most incidents, 4 most got away,
// 5 lowest hook ratio, 6 most items lost, 7 most bait lost, 8 most line lost.
struct HallOfShameRecord {
  double SmallestFish = 0.0;  // inches
  std::uint8_t FewestFish = 0;
  std::uint8_t MostIncidents = 0;
  std::uint8_t MostGotAway = 0;
  double LowestHookRatio = 0.0;  // hook sets / attempts, 0-1
  std::uint8_t MostItemsLost = 0;
  std::uint8_t MostBaitLost = 0;
  std::uint16_t MostLineLost = 0;  // feet
  Table<AnglerText, 1, kShameSlots> ShameAnglers;
  bool operator==(const HallOfShameRecord&) const = default;
};

struct Records {
  Table<TopEntry, 1, kTop20Ranks> Top20;
  Table<Table<BiggestEntry, 1, kBiggestRanks>, 1, kRecordSpecies> BiggestOfSpecies;
  Table<Table<PointsEntry, 1, kSessionRanks>, 1, kMaxSessionHours> MostPoints;
  Table<Table<CountEntry, 1, kSessionRanks>, 1, kMaxSessionHours> MostFish;
  Table<CountEntry, 1, kRecordSpecies> MostOfSpecies;
  // Class 1: lines over 20 lb; classes 2-8: LineTest[7] down to LineTest[1].
  Table<LineClassEntry, 1, kLineClasses> LineClassRecords;
  Table<CountEntry, 1, kMostSpeciesRanks> MostSpecies;
  HallOfShameRecord HallOfShame;
  bool operator==(const Records&) const = default;
};

// Species that have per-species records: 1-31 and 34-44.
constexpr bool HasSpeciesRecords(int species) {
  return (species >= 1 && species <= kLastFirstFileSpecies) ||
         (species >= kFirstSecondFileSpecies && species <= kRecordSpecies);
}

}  // namespace trollwick
