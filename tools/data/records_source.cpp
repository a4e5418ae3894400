/*
 * Compiles the first records from YAML into a Records value, checking the entries as they are
 * stored. One RecordsSource object lives for one compile: the constructor loads the source,
 * Compile runs a reader for each table in turn, and the readers fill the shared records_. Small
 * helpers for angler, world, species and order serve several of the readers. The first failed
 * check ends the compile, so a partly filled result never reaches the caller. Biggest-fish entries
 * also load the sources of the worlds they name.
 */
#include "records_source.h"

#include <map>
#include <string>

#include "records/record_checks.h"
#include "yaml_source.h"

namespace trollwick::tools {

namespace {

constexpr double kMaxWeight = 2000;  // pounds
constexpr double kMaxLength = 200;   // inches
constexpr long kMaxCatchCount = 99;  // a session's tally holds no more

// The range check in World lets 9-19 through and this turns them away: worlds 8 and 20 pass, 12
// fails.
bool IsShippedWorld(long world) { return (world >= 1 && world <= 8) || (world >= 20 && world <= 25); }

class RecordsSource {
 public:
  RecordsSource(const std::filesystem::path& dataDir)
      : dataDir_(dataDir), source_(YamlSource::Load(dataDir / "records" / "records.yaml")) {}

  // Ranks, hours and species that the source leaves out keep the values a new Records starts with.
  Records Compile() {
    const YAML::Node& root = source_.Root();
    ReadTop20(source_.NeedSequence(root, "top20"));
    ReadBiggest(source_.Need(root, "biggest"));
    ReadByHours(source_.Need(root, "most_points"), records_.MostPoints, "points", 65535);
    ReadByHours(source_.Need(root, "most_fish"), records_.MostFish, "count", kMaxCatchCount);
    ReadMostOfSpecies(source_.Need(root, "most_of_species"));
    ReadLineClasses(source_.NeedSequence(root, "line_class", kLineClasses));
    ReadRanked(source_.NeedSequence(root, "most_species"), records_.MostSpecies, "count", kRecordSpecies);
    ReadHallOfShame(source_.Need(root, "hall_of_shame"));
    return records_;
  }

 private:
  AnglerText Angler(const YAML::Node& map) const {
    return AnglerText(source_.Text(source_.Need(map, "angler"), 20, "\"angler\""));
  }

  std::uint8_t World(const YAML::Node& map) const {
    const YAML::Node node = source_.Need(map, "world");
    const long world = source_.Int(node, 1, 25, "\"world\"");
    if (!IsShippedWorld(world)) source_.Fail(node, "world " + std::to_string(world) + " is not a built-in world");
    return std::uint8_t(world);
  }

  // The name a biggest-fish record carries, from the world's own source.
  WorldTextField WorldText(int world) {
    // Each world's source is loaded once, however many records name it.
    auto found = worldTexts_.find(world);
    if (found != worldTexts_.end()) return found->second;
    const YamlSource worldSource = YamlSource::Load(dataDir_ / "worlds" / ("world" + std::to_string(world) + ".yaml"));
    // Only the number and the name are set, for BiggestWorldText to build the field from.
    WorldState state;
    state.WorldNumber = world;
    state.WorldName = worldSource.Text(worldSource.Need(worldSource.Root(), "name"), 25, "\"name\"");
    return worldTexts_[world] = BiggestWorldText(state);
  }

  // Serves both map keys, as in ReadBiggest, and plain values, as in ReadTop20.
  int SpeciesKey(const YAML::Node& key) const {
    const long s = source_.Int(key, 1, kRecordSpecies, "species");
    if (!HasSpeciesRecords(int(s))) source_.Fail(key, "species " + std::to_string(s) + " keeps no records of its own");
    return int(s);
  }

  // Best first: a value may equal the one above it but not beat it.
  void CheckOrder(const YAML::Node& node, double value, double above, bool first) const {
    // Weights of 30.5, 30.5 and 28 pass; 28 followed by 30.5 fails at the second entry. The first
    // entry has nothing above it, so the value passed as above is ignored.
    if (!first && value > above) source_.Fail(node, "out of order: the table runs from the best down");
  }

  template <int N>
  void CheckLength(const YAML::Node& list) const {
    if (!list.IsSequence()) source_.Fail(list, "expected a list");
    // Only the upper bound counts: short and empty lists pass.
    if (list.size() > std::size_t(N)) source_.Fail(list, "at most " + std::to_string(N) + " entries");
  }

  void ReadTop20(const YAML::Node& list) {
    CheckLength<kTop20Ranks>(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const YAML::Node& e = list[i];
      // Ranks count from 1 and i from 0, so table index i is the rank above: i = 3 fills rank 4
      // and is checked against rank 3.
      TopEntry& entry = records_.Top20[long(i) + 1];
      entry.Species = std::uint8_t(SpeciesKey(source_.Need(e, "species")));
      entry.Weight = source_.Real(e, "weight", 0.01, kMaxWeight);
      entry.Length = source_.Real(e, "length", 0.1, kMaxLength);
      entry.Angler = Angler(e);
      entry.World = World(e);
      CheckOrder(e, entry.Weight, i ? records_.Top20[long(i)].Weight : 0, i == 0);
    }
  }

  void ReadBiggest(const YAML::Node& map) {
    if (!map.IsMap()) source_.Fail(map, "\"biggest\" must map species to their records");
    for (const auto& item : map) {
      const int s = SpeciesKey(item.first);
      const YAML::Node& list = item.second;
      CheckLength<kBiggestRanks>(list);
      for (std::size_t i = 0; i < list.size(); ++i) {
        const YAML::Node& e = list[i];
        BiggestEntry& entry = records_.BiggestOfSpecies[s][long(i) + 1];
        entry.Weight = source_.Real(e, "weight", 0.01, kMaxWeight);
        entry.Length = source_.Real(e, "length", 0.1, kMaxLength);
        entry.Angler = Angler(e);
        // The record takes the world's text rather than its number, so the world named here must
        // have a source that loads.
        entry.WorldText = WorldText(World(e));
        CheckOrder(e, entry.Weight, i ? records_.BiggestOfSpecies[s][long(i)].Weight : 0, i == 0);
      }
    }
  }

  // Ten-best tables of counts or points, read the same way.
  template <typename Entry, int N>
  void ReadRanked(const YAML::Node& list, Table<Entry, 1, N>& table, const std::string& key, long high) {
    CheckLength<N>(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const YAML::Node& e = list[i];
      Entry& entry = table[long(i) + 1];
      // high must fit the field the value is cast to below: 65535 for the 16-bit Points, at most
      // 255 for the 8-bit Count.
      const long value = source_.Int(e, key, 0, high);
      // The entry type picks the field at compile time: Points if it has one, else Count.
      if constexpr (requires { entry.Points; })
        entry.Points = std::uint16_t(value);
      else
        entry.Count = std::uint8_t(value);
      entry.Angler = Angler(e);
      entry.World = World(e);
      CheckOrder(e, double(value), i ? double(Value(table[long(i)])) : 0, i == 0);
    }
  }

  template <typename Entry>
  static long Value(const Entry& entry) {
    if constexpr (requires { entry.Points; })
      return entry.Points;
    else
      return entry.Count;
  }

  template <typename Entry>
  void ReadByHours(const YAML::Node& map, Table<Table<Entry, 1, kSessionRanks>, 1, kMaxSessionHours>& tables,
                   const std::string& key, long high) {
    if (!map.IsMap()) source_.Fail(map, "expected session hours 1-4, each with its list");
    for (const auto& item : map) {
      // Hours may come in any order, since the key and not the position picks the table.
      const long h = source_.Int(item.first, 1, kMaxSessionHours, "session hours");
      ReadRanked(item.second, tables[h], key, high);
    }
  }

  void ReadMostOfSpecies(const YAML::Node& map) {
    if (!map.IsMap()) source_.Fail(map, "\"most_of_species\" must map species to their records");
    for (const auto& item : map) {
      // One entry for each species, so there is no order to check.
      CountEntry& entry = records_.MostOfSpecies[SpeciesKey(item.first)];
      entry.Count = std::uint8_t(source_.Int(item.second, "count", 0, kMaxCatchCount));
      entry.Angler = Angler(item.second);
      entry.World = World(item.second);
    }
  }

  void ReadLineClasses(const YAML::Node& list) {
    // Must hold kLineClasses strings in table order, as class c is compared with kLines[c - 1]:
    // the third entry has to say "14".
    static const char* const kLines[] = {"over 20", "20", "14", "10", "8", "6", "4", "2"};
    for (int c = 1; c <= kLineClasses; ++c) {
      const YAML::Node& e = list[std::size_t(c - 1)];
      const YAML::Node line = source_.Need(e, "line");
      if (!line.IsScalar() || line.Scalar() != kLines[c - 1])
        source_.Fail(line, std::string("class ") + std::to_string(c) + " is the line \"" + kLines[c - 1] + "\"");
      LineClassEntry& entry = records_.LineClassRecords[c];
      entry.Weight = source_.Real(e, "weight", 0.01, kMaxWeight);
      entry.Species = std::uint8_t(SpeciesKey(source_.Need(e, "species")));
      entry.Angler = Angler(e);
      entry.World = World(e);
    }
  }

  void ReadHallOfShame(const YAML::Node& map) {
    HallOfShameRecord& shame = records_.HallOfShame;
    // Stores the angler and hands back the same node, so each line below takes name and value from
    // one entry; n is the slot in ShameAnglers.
    auto slot = [&](int n, const char* key) {
      const YAML::Node e = source_.Need(map, key);
      shame.ShameAnglers[n] = Angler(e);
      return e;
    };
    shame.SmallestFish = source_.Real(slot(1, "smallest_fish"), "inches", 0.1, kMaxLength);
    // The other counts here accept 0; this one begins at 1.
    shame.FewestFish = std::uint8_t(source_.Int(slot(2, "fewest_fish"), "count", 1, kMaxCatchCount));
    shame.MostIncidents = std::uint8_t(source_.Int(slot(3, "most_incidents"), "count", 0, 255));
    shame.MostGotAway = std::uint8_t(source_.Int(slot(4, "most_got_away"), "count", 0, 255));
    shame.LowestHookRatio = source_.Real(slot(5, "lowest_hook_ratio"), "ratio", 0.01, 1);
    shame.MostItemsLost = std::uint8_t(source_.Int(slot(6, "most_items_lost"), "count", 0, 255));
    shame.MostBaitLost = std::uint8_t(source_.Int(slot(7, "most_bait_lost"), "count", 0, 255));
    shame.MostLineLost = std::uint16_t(source_.Int(slot(8, "most_line_lost"), "feet", 0, 65535));
  }

  std::filesystem::path dataDir_;
  YamlSource source_;
  Records records_;
  std::map<int, WorldTextField> worldTexts_;
};

}  // namespace

// The temporary object, with its loaded source and world texts, is gone once the records are
// returned.
Records CompileRecordsSource(const std::filesystem::path& dataDir) { return RecordsSource(dataDir).Compile(); }

}  // namespace trollwick::tools
