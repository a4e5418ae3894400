// data/preferences.yaml: how much each species wants each bait and lure. The hooking
// factor, smallest taker and the steal and swallow chances follow from the species'
// and the tackle's own factors.
#include <algorithm>

#include "data_sources.h"

namespace trollwick::tools {

namespace {

// A percentage rounded down and capped before the cast to a byte: 45 * 75 / 100 gives 33, and 200
// * 200 / 100 = 400 becomes 255 instead of wrapping to 144.
std::uint8_t Scaled(int a, int b, int high) { return std::uint8_t(std::clamp(a * b / 100, 0, high)); }

// Ties each column of the source to the tackle key with the same number, so a reordered bait or
// lure list stops here instead of shifting attractions to another item.
void CheckColumns(const YamlSource& source, const PreferenceInputs& inputs) {
  const YAML::Node columns = source.NeedSequence(source.Root(), "columns", kPrefColumns);
  for (int k = 1; k <= kPrefColumns; ++k) {
    const YAML::Node& column = columns[std::size_t(k - 1)];
    const std::string key = source.Text(column, 20, "a column key");
    const auto it = inputs.Columns.find(k);
    if (it == inputs.Columns.end() || it->second.Key != key)
      source.Fail(column, "column " + std::to_string(k) + " is \"" + key + "\", but the tackle puts \"" +
                              (it == inputs.Columns.end() ? std::string("nothing") : it->second.Key) + "\" there");
  }
}

void FillSpeciesRow(const YamlSource& source, const YAML::Node& row, int species, const PreferenceInputs& inputs,
                    Catalog& catalog) {
  // ReadSpecies and ReadTackle have to fill the inputs first; at() throws std::out_of_range for a
  // missing species.
  const SpeciesFactors& factors = inputs.Species.at(species);
  for (int k = 1; k <= kPrefColumns; ++k) {
    const TackleFactors& tackle = inputs.Columns.at(k);
    PrefRecord& pref = catalog.SpeciesPref[species][k];
    pref.PrefAttraction = std::uint8_t(source.Int(row[std::size_t(k - 1)], 0, 100, "an attraction"));
    pref.PrefByte1 = Scaled(factors.Hooking, tackle.HookQuality, 255);
    pref.PrefByte2 = std::uint8_t(tackle.MinFishLength);
    // Lures have no steal or swallow factors, so only the bait columns, which come first, get this
    // record.
    if (k <= kBaitColumns) {
      SpeciesBaitRecord& bait = catalog.SpeciesBait[species][k];
      bait.SpeciesBaitByte0 = Scaled(factors.BaitThief, tackle.StealEase, 100);
      bait.SpeciesBaitByte1 = Scaled(factors.Swallows, tackle.SwallowEase, 100);
    }
  }
}

}  // namespace

void ReadPreferences(const YamlSource& source, const PreferenceInputs& inputs, CompiledData& data) {
  CheckColumns(source, inputs);
  const YAML::Node rows = source.Need(source.Root(), "attraction");
  if (!rows.IsMap()) source.Fail(rows, "\"attraction\" must map species numbers to rows");
  for (int s = 1; s <= kSpeciesCount; ++s) {
    // rows is const, so asking for a missing species gives an undefined node and adds nothing to
    // the map.
    const YAML::Node row = rows[std::to_string(s)];
    if (!row) source.Fail(rows, "species " + std::to_string(s) + " has no attraction row");
    if (!row.IsSequence() || row.size() != std::size_t(kPrefColumns))
      source.Fail(row, "the row of species " + std::to_string(s) + " must have " + std::to_string(kPrefColumns) +
                           " attractions");
    FillSpeciesRow(source, row, s, inputs, data.Catalog);
  }
  // Each species was found above, so a different size can only come from extra keys.
  if (rows.size() != std::size_t(kSpeciesCount)) source.Fail(rows, "there are rows for unknown species");
}

}  // namespace trollwick::tools
