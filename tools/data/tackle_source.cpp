// data/tackle.yaml: the catalog's items by category, with the behaviour tables of
// baits, lures, rods, reels and motors.
#include "catalog/codec.h"
#include "data_sources.h"

namespace trollwick::tools {

namespace {

// The nine categories in catalog order, with the item numbers the game relies on.
struct CategoryRule {
  const char* Key;
  // Number of the first item; the others follow it without a gap.
  int First;
  int Count;
};
// A category's number is its place here plus one, and ReadBehaviour switches on those numbers, so
// a row moved here needs its case changed there.
constexpr CategoryRule kCategoryRules[kCategories] = {{"baits", 1, 11},
                                                      {"lines", kFirstLineItem, 8},
                                                      {"lures", kFirstLureItem, 23},
                                                      {"misc", kHookItem, 9},
                                                      {"motors", kMotorItem, 3},
                                                      {"rods", kFirstCastingRod, 8},
                                                      {"reels", kFirstReelItem, 9},
                                                      {"trips", kFirstTripTicket, 13},
                                                      {"visual_aids", kSunglasses, 3}};

// The cast keeps only the low eight bits, so callers must keep low and high within 0-255.
std::uint8_t Byte(const YamlSource& source, const YAML::Node& entry, const char* key, int low = 0, int high = 255) {
  return std::uint8_t(source.Int(entry, key, low, high));
}

// Shared by baits and lures, whose tables hold the same record type.
void ReadBaitLure(const YamlSource& source, const YAML::Node& entry, BaitLureRecord& r) {
  // Held as the files hold it, so what the game reads back is the same value.
  r.SinkWeight = Real48ToDouble(DoubleToReal48(source.Real(entry, "sink_weight", 0.0, 16.0)));
  r.SinkKind = Byte(source, entry, "sink_kind");
  if (r.SinkKind != 0 && r.SinkKind != 100 && r.SinkKind != 130 && r.SinkKind != 200 && r.SinkKind != 255)
    source.Fail(source.Need(entry, "sink_kind"), "\"sink_kind\" must be 0, 100, 130, 200 or 255");
  r.SnagFactor = Byte(source, entry, "snag");
  r.BaitByte8 = Byte(source, entry, "byte8");
  r.StealFactor = Byte(source, entry, "steal");
  r.Attraction = Byte(source, entry, "night_attraction");
}

// These values go to the preference step, not into the catalog. Lures leave StealEase and
// SwallowEase untouched, since FillSpeciesRow reads them for bait columns only.
void ReadFactors(const YamlSource& source, const YAML::Node& entry, bool bait, TackleFactors& f) {
  // Has to match the key listed for this column in the preferences, which CheckColumns compares.
  f.Key = source.Text(source.Need(entry, "key"), 20, "a key");
  f.HookQuality = int(source.Int(entry, "hook_quality", 0, 255));
  f.MinFishLength = int(source.Int(entry, "min_fish_length", 0, 255));
  if (bait) {
    f.StealEase = int(source.Int(entry, "steal_ease", 0, 255));
    f.SwallowEase = int(source.Int(entry, "swallow_ease", 0, 255));
  }
}

void ReadRod(const YamlSource& source, const YAML::Node& entry, RodRecord& r) {
  r.Length = Byte(source, entry, "length", 24, 255);
  r.BiteShow = Byte(source, entry, "bite_show");
  r.ButtLength = Byte(source, entry, "butt_length");
  r.Stiffness = Byte(source, entry, "stiffness");
  r.RodByte4 = Byte(source, entry, "byte4");
  r.MinLineTest = Byte(source, entry, "min_line", 1, 255);
  // MinLineTest is the lower limit here, so it has to be read first: a min_line of 8 allows a
  // max_line of 8-255.
  r.MaxLineTest = Byte(source, entry, "max_line", r.MinLineTest, 255);
  r.Accuracy = Byte(source, entry, "accuracy", 0, 100);
  r.CastReach = Byte(source, entry, "cast_reach", 1, 255);
  r.HookSetPower = Byte(source, entry, "hook_set", 1, 255);
}

void ReadReel(const YamlSource& source, const YAML::Node& entry, ReelRecord& r) {
  const std::string type = source.Text(source.Need(entry, "type"), 20, "a reel type");
  // An unknown type ends in Fail, so past this chain ReelType is one of the three constants.
  if (type == "spinning")
    r.ReelType = kSpinningReel;
  else if (type == "spincast")
    r.ReelType = kSpincastReel;
  else if (type == "baitcast")
    r.ReelType = kBaitcastReel;
  else
    source.Fail(source.Need(entry, "type"), "a reel is spinning, spincast or baitcast");
  r.CapacityFactor = Byte(source, entry, "capacity", 1, 255);
  r.FailChance = Byte(source, entry, "fail_chance", 0, 100);
  r.TangleFactor = Byte(source, entry, "tangle");
  r.MinLineTest = Byte(source, entry, "min_line", 1, 255);
  // As with rods, the line range may shrink to a single value but not turn round.
  r.MaxLineTest = Byte(source, entry, "max_line", r.MinLineTest, 255);
  r.Accuracy = Byte(source, entry, "accuracy", 0, 100);
  r.RetrieveRate = Byte(source, entry, "retrieve_rate", 1, 255);
  r.ReelCastReach = Byte(source, entry, "cast_reach", 1, 255);
}

void ReadMotor(const YamlSource& source, const YAML::Node& entry, MotorRecord& m) {
  m.MotorSpeed = Byte(source, entry, "speed", 1, 255);
  m.MotorByte1 = Byte(source, entry, "trouble");
}

// The behaviour record of item n of category c, when it has one.
void ReadBehaviour(const YamlSource& source, const YAML::Node& entry, int category, int index, CompiledData& data,
                   PreferenceInputs& inputs) {
  Catalog& catalog = data.Catalog;
  // index counts from 1 within the category, as the behaviour tables do, unlike the item number,
  // which runs through the whole catalog.
  switch (category) {
    case 1:
      ReadBaitLure(source, entry, catalog.BaitTable[index]);
      ReadFactors(source, entry, true, inputs.Columns[index]);
      break;
    case 3:
      ReadBaitLure(source, entry, catalog.LureTable[index]);
      // Lures follow the baits in the preference columns: with 11 baits, lure 1 takes column 12
      // and lure 23 column 34.
      ReadFactors(source, entry, false, inputs.Columns[kCategoryRules[0].Count + index]);
      break;
    case 5: ReadMotor(source, entry, catalog.MotorTable[index]); break;
    case 6: ReadRod(source, entry, catalog.RodTable[index]); break;
    case 7: ReadReel(source, entry, catalog.ReelTable[index]); break;
    // Lines, misc, trips and visual aids have only a name and a price.
    default: break;
  }
}

void ReadCategory(const YamlSource& source, int category, CompiledData& data, PreferenceInputs& inputs) {
  const CategoryRule& rule = kCategoryRules[category - 1];
  const YAML::Node items = source.NeedSequence(source.Root(), rule.Key, std::size_t(rule.Count));
  TackleCatalog& tackle = data.Catalog.TackleCatalog;
  tackle.CategoryFirst[category] = rule.First;
  tackle.CategoryCount[category] = rule.Count;
  for (int i = 0; i < rule.Count; ++i) {
    const YAML::Node& entry = items[std::size_t(i)];
    const int item = int(source.Int(entry, "item", 0, 255));
    // For the baits, with First 1 and Count 11, the third entry (i = 2) must be item 3. A gap or a
    // swap fails, because only the first number and the count are stored for a category.
    if (item != rule.First + i)
      source.Fail(entry, std::string("the ") + rule.Key + " are items " + std::to_string(rule.First) + "-" +
                             std::to_string(rule.First + rule.Count - 1) + " in order; expected " +
                             std::to_string(rule.First + i));
    // Within a category the order check already rules out repeats, so this catches two categories
    // whose ranges overlap.
    if (tackle.CatalogItemSet.test(std::size_t(item)))
      source.Fail(entry, "item " + std::to_string(item) + " is listed twice");
    tackle.Items[item].Name = source.Text(source.Need(entry, "name"), 25, "an item name");
    // The upper limit fits the 32-bit Price field.
    tackle.Items[item].Price = std::int32_t(source.Int(entry, "price", 1, 99'999'999));
    tackle.CatalogItemSet.set(std::size_t(item));
    ReadBehaviour(source, entry, category, i + 1, data, inputs);
  }
}

}  // namespace

// Fills the item catalog and leaves the keys and factors in inputs for ReadPreferences, which must
// run later.
void ReadTackle(const YamlSource& source, CompiledData& data, PreferenceInputs& inputs) {
  // Cleared first, because the set doubles as the list of items already seen; bits left from
  // before would be reported as listed twice.
  data.Catalog.TackleCatalog.CatalogItemSet.reset();
  for (int c = 1; c <= kCategories; ++c) ReadCategory(source, c, data, inputs);
}

}  // namespace trollwick::tools
