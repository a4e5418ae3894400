// Points of a catch: the species' points a pound, or in a tournament by the pound, and
// nothing for a species not allowed or a fish under its minimum length.
#include "fishing/catch_points.h"

#include <algorithm>
#include <cmath>

namespace trollwick {

namespace {

constexpr int kMaxPoints = 65535;
constexpr int kPoundsPoints = 50;

}  // namespace

int CatchPoints(const Catalog& catalog, const CatchRules& rules, int species, double weight, double length) {
  const int s = ScoredSpecies(species);
  if (s < 1 || s > kSpeciesCount || !(weight > 0)) return 0;
  double points = std::trunc(catalog.SpeciesTable[s].PointsPerPound() * weight);
  if (species == kBlackBassVariant) points = std::trunc(points * 1.1);
  if (rules.Mode == 1) {
    if (rules.Scoring == 2) points = std::trunc(kPoundsPoints * weight);
    if (!rules.AllowedSpecies[std::size_t(s)]) points = 0;
    if (rules.MinimumLength[s] > length) points = 0;
  }
  return int(std::min<double>(points, kMaxPoints));
}

}  // namespace trollwick
