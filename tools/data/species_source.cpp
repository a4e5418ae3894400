// data/species.yaml: the 44 species, their names, sizes and traits.
#include <cstdio>
#include <utility>

#include "data_sources.h"

namespace trollwick::tools {

namespace {

// Species 32 (the bottom snag) and 33 (the turtle) carry names and the unused traits only.
bool HasTraits(int species) { return species != 32 && species != 33; }

// The YAML list counts from 0 and record.Names from 1.
void ReadNames(const YamlSource& source, const YAML::Node& entry, SpeciesRecord& record) {
  const YAML::Node names = source.NeedSequence(entry, "names", 3);
  for (int n = 1; n <= 3; ++n) record.Names[n] = source.Text(names[std::size_t(n - 1)], 20, "a species name");
}

// Fills two neighbouring traits, so firstTrait must be the lower bound, with its upper bound in
// the next slot. Equal values pass, as 10 and 10; 10 and 9 fail.
void ReadPair(const YamlSource& source, const YAML::Node& entry, const std::string& key, int low, int high,
              SpeciesRecord& record, int firstTrait) {
  const YAML::Node pair = source.NeedSequence(entry, key, 2);
  const long first = source.Int(pair[0], low, high, key);
  const long second = source.Int(pair[1], low, high, key);
  if (first > second) source.Fail(pair, key + " must not fall");
  record.Traits[firstTrait] = std::uint8_t(first);
  record.Traits[firstTrait + 1] = std::uint8_t(second);
}

void ReadSizes(const YamlSource& source, const YAML::Node& entry, SpeciesRecord& record) {
  const YAML::Node sizes = source.NeedSequence(entry, "sizes", 4);
  for (int b = 1; b <= 4; ++b) {
    record.SizeBounds[b] = std::uint8_t(source.Int(sizes[std::size_t(b - 1)], 1, 255, "a length"));
    // Equal neighbours pass: 5, 8, 8, 12 is accepted, while 5, 8, 7, 12 fails at the third length.
    // CheckRecord relies on this order when it takes the fourth as the largest.
    if (b > 1 && record.SizeBounds[b] < record.SizeBounds[b - 1]) source.Fail(sizes, "the four lengths must not fall");
  }
}

void ReadHabitat(const YamlSource& source, const YAML::Node& entry, const TerrainNames& names, SpeciesRecord& record) {
  const YAML::Node habitat = source.NeedSequence(entry, "habitat", 4);
  for (int k = 0; k < 4; ++k) {
    const std::string name = source.Text(habitat[std::size_t(k)], 40, "a habitat");
    // Habitats are given by terrain name, so the terrain names have to be collected before the
    // species are read.
    const auto it = names.find(name);
    if (it == names.end()) source.Fail(habitat[std::size_t(k)], "no terrain is named \"" + name + "\"");
    // Fish are placed by cell groups: within a group only its first code can be a habitat.
    if (HabitatGroup(it->second) != it->second)
      source.Fail(habitat[std::size_t(k)], "\"" + name + "\" counts as tile code " +
                                               std::to_string(HabitatGroup(it->second)) + " when fish are placed");
    // The listed order is kept in four neighbouring traits; the same terrain may be named more
    // than once.
    record.Traits[trait::kFirstHabitat + k] = std::uint8_t(it->second);
  }
}

void ReadTraits(const YamlSource& source, const YAML::Node& entry, const TerrainNames& names, SpeciesRecord& record) {
  // Stores one key in one trait. The cast keeps a single byte, so high must stay at 255 or below.
  auto field = [&](int number, const char* key, int low, int high) {
    record.Traits[number] = std::uint8_t(source.Int(entry, key, low, high));
  };
  ReadSizes(source, entry, record);
  // At least 1, because HeaviestPounds divides by it.
  field(trait::kWeightDivisor, "weight_divisor", 1, 255);
  field(trait::kPointsPerPound, "points_per_pound", 0, 255);
  field(trait::kMaxRiseSpeed, "rise_speed", 1, 47);
  field(trait::kRiseAcceleration, "rise_acceleration", 1, 47);
  ReadPair(source, entry, "depth", 0, 255, record, trait::kMinDepth);
  field(trait::kCanThrowHook, "can_throw_hook", 0, 104);
  field(trait::kThrowsHook, "throws_hook", 0, 255);
  field(trait::kLeapChance, "leap_chance", 0, 255);
  field(trait::kHoldTime, "hold_time", 1, 255);
  field(trait::kTug, "tug", 0, 255);
  field(trait::kNightActivity, "night_activity", 0, 255);
  field(trait::kBreakOff, "break_off", 0, 255);
  ReadPair(source, entry, "stamina", 0, 255, record, trait::kLeastStamina);
  field(trait::kDailyLimit, "daily_limit", 0, 99);
  field(trait::kMinLength, "min_length", 0, 255);
  ReadHabitat(source, entry, names, record);
}

// The heaviest fish the game can make: 2 % of the fish drawn from the full range reach
// one inch past the largest length, and every weight is varied by up to 10 %.
double HeaviestPounds(int largestLength, int divisor) {
  // With a largest length of 19 and a divisor of 10: 20 * 20 * 20 / 500 = 16, times 1.1 is 17.6
  // pounds.
  const double length = largestLength + 1;
  return length * length * length / (divisor * 50.0) * 1.1;
}

std::string Pounds(double pounds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", pounds);
  return text;
}

// No fish outweighs its kind's all-tackle record by more than the 10 % of the spread,
// not even the giant one world grows it to.
void CheckRecord(const YamlSource& source, const YAML::Node& entry, const SpeciesRecord& record) {
  // The record is optional; without it no weight limit is checked.
  if (!entry["record"]) return;
  // A record of 15 allows 16.5 pounds, so the 17.6 of a 19 inch fish with divisor 10 fails; a
  // record of 20 allows 22 and passes.
  const double limit = 1.1 * source.Real(entry, "record", 0.01, 1000);
  // Needs ReadTraits to have run: the divisor and the size bounds come from the filled record.
  const int divisor = record.WeightDivisor();
  for (const char* key : {"sizes", "giant_length"}) {
    if (!entry[key]) continue;
    // "sizes" is a list whose last length is already in the record, while "giant_length" is a
    // single number read here.
    const int length = key == std::string("sizes") ? record.SizeBounds[4] : int(source.Int(entry, key, 1, 254));
    const double heaviest = HeaviestPounds(length, divisor);
    if (heaviest > limit)
      source.Fail(entry[key], "a " + std::to_string(length) + " in fish weighs up to " + Pounds(heaviest) +
                                  " lb with weight_divisor " + std::to_string(divisor) +
                                  ", more than 1.1 x its record");
  }
}

int ReadWaters(const YamlSource& source, const YAML::Node& entry) {
  int waters = 0;
  // The waters are joined with OR, so their order does not matter and naming one twice changes
  // nothing.
  for (const YAML::Node& water : source.NeedSequence(entry, "waters")) waters |= WaterBit(source, water);
  if (waters == 0) source.Fail(entry, "\"waters\" names at least one of fresh, brackish and salt");
  return waters;
}

}  // namespace

int WaterBit(const YamlSource& source, const YAML::Node& node) {
  const std::string name = source.Text(node, 8, "a water");
  if (name == "fresh") return kFreshWater;
  if (name == "brackish") return kBrackishWater;
  if (name == "salt") return kSaltWater;
  // No return follows, so this relies on Fail not returning.
  source.Fail(node, "a water is fresh, brackish or salt, not \"" + name + "\"");
}

// Fills the catalog's species table and also the species factors that ReadPreferences looks up, so
// it has to run before that.
void ReadSpecies(const YamlSource& source, const TerrainNames& names, CompiledData& data, PreferenceInputs& inputs) {
  const YAML::Node list = source.NeedSequence(source.Root(), "species", kSpeciesCount);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const YAML::Node& entry = list[i];
    const int number = int(source.Int(entry, "number", 1, kSpeciesCount));
    // The number indexes the tables below, and with the order fixed no species is filled twice.
    if (number != int(i) + 1) source.Fail(entry, "species must be listed in order; expected " + std::to_string(i + 1));
    SpeciesRecord& record = data.Catalog.SpeciesTable[number];
    ReadNames(source, entry, record);
    const YAML::Node unused = source.NeedSequence(entry, "unused_traits", 3);
    for (int t = 0; t < 3; ++t)
      record.Traits[trait::kFirstUnused + t] = std::uint8_t(source.Int(unused[std::size_t(t)], 0, 255, "a trait"));
    // Species 32 and 33 skip both steps: CheckRecord works on the sizes and divisor that
    // ReadTraits fills.
    if (HasTraits(number)) {
      ReadTraits(source, entry, names, record);
      CheckRecord(source, entry, record);
    }
    data.Waters[std::size_t(number)] = ReadWaters(source, entry);
    // Read for the species without traits too, because ReadPreferences fills a row for every
    // species.
    SpeciesFactors& factors = inputs.Species[number];
    factors.Hooking = int(source.Int(entry, "hooking", 0, 255));
    factors.BaitThief = int(source.Int(entry, "bait_thief", 0, 100));
    factors.Swallows = int(source.Int(entry, "swallows", 0, 100));
  }
}

}  // namespace trollwick::tools
