// data/holes.yaml: the species mix of the twelve default holes, turned into the rising
// odds a hole's fish are drawn with.
#include <cmath>

#include "data_sources.h"

namespace trollwick::tools {

namespace {

// Stores a running sum scaled to a byte, so a species' chance is the step up from the entry before
// it. Shares of 1 and 3 for species 1 and 2 give 64, then 256 cut to 255.
void FillOdds(const YamlSource& source, const YAML::Node& mix, HoleRecord& hole) {
  if (!mix.IsMap() || mix.size() == 0) source.Fail(mix, "\"mix\" must map species 1-33 to their shares");
  // Species the mix leaves out keep a share of 0 and so repeat the entry before them.
  Table<long, 1, kListedSpecies> shares{};
  long total = 0;
  for (const auto& pair : mix) {
    const int species = int(source.Int(pair.first, 1, kListedSpecies, "a species of the mix"));
    shares[species] = source.Int(pair.second, 0, 1000, "a share");
    total += shares[species];
  }
  // A zero total would divide by zero below.
  if (total == 0) source.Fail(mix, "the shares add up to nothing");
  long running = 0;
  int last = 0;
  for (int s = 1; s <= kListedSpecies; ++s) {
    running += shares[s];
    hole.SpeciesOdds[s] = std::uint8_t(std::min(255L, std::lround(256.0 * double(running) / double(total))));
    if (shares[s] > 0) last = s;
  }
  for (int s = last; s <= kListedSpecies; ++s) hole.SpeciesOdds[s] = 255;
}

}  // namespace

void ReadHoles(const YamlSource& source, CompiledData& data) {
  const YAML::Node holes = source.NeedSequence(source.Root(), "holes", 12);
  for (std::size_t i = 0; i < holes.size(); ++i) {
    const YAML::Node& entry = holes[i];
    // This check lets the position in the list, i + 1, serve as the hole's number.
    if (source.Int(entry, "number", 1, 12) != long(i) + 1) source.Fail(entry, "holes must be listed in order");
    FillOdds(source, source.Need(entry, "mix"), data.Catalog.DefaultHoles[long(i) + 1]);
  }
}

}  // namespace trollwick::tools
