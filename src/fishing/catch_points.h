// What a fish is worth under the session's rules: read when a fish is landed and again
// when the session is settled, so both give the same points.
#pragma once

#include <bitset>
#include <cstdint>

#include "catalog/catalog.h"
#include "shell/table.h"

namespace trollwick {

// The session settings a catch is scored and counted by.
struct CatchRules {
  int Mode = 0;                                         // 0 relaxing, 1 tournament
  Table<std::uint8_t, 1, kSpeciesCount> DailyLimit;     // 99: no limit
  Table<std::uint8_t, 1, kSpeciesCount> MinimumLength;  // inches; 0: none
  std::bitset<48> AllowedSpecies;
  int Scoring = 1;  // 1 points, 2 pounds
  int Culling = 1;

  CatchRules() {
    DailyLimit.Fill(99);
    for (int s = 1; s <= kSpeciesCount; ++s) AllowedSpecies.set(std::size_t(s));
  }
};

// The points of one catch under the session's rules (0..65535).
int CatchPoints(const Catalog& catalog, const CatchRules& rules, int species, double weight, double length);

}  // namespace trollwick
