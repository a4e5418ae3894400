// A small species and hole for the fish of a hole, and a random source that both follows
// a script and keeps the order of the draws asked of it.
#pragma once

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "fishing/fish_in_hole.h"
#include "support/test_pc.h"
#include "world/map_session.h"

namespace trollwick::testing {

// Every draw takes the next scripted value (an integer draw its whole part); each draw is
// logged as "r" or "random(n)".
class RecordingRandom final : public RandomSource {
 public:
  std::deque<double> Values;
  std::vector<std::string> Log;
  void Seed(std::uint32_t) override {}
  int Random(int n) override {
    Log.push_back("random(" + std::to_string(n) + ")");
    return n <= 0 ? 0 : int(Next()) % n;
  }
  double RandomReal() override {
    Log.push_back("r");
    return Next();
  }

 private:
  double Next() {
    if (Values.empty()) return 0;
    const double value = Values.front();
    Values.pop_front();
    return value;
  }
};

inline constexpr int kPike = 5;

// Species 5 lives in river water (group 36) first, weeds (group 60) second, code 17 third;
// 24-120 inches deep. The hole is open water (25) with river cells at (3, 2), too
// shallow, and (7, 4), 96 inches deep, a weed cell (2, 9) and land at (1, 1).
struct FishFixture {
  FishFixture() : pc(), shell(pc.machine, random) {
    SpeciesRecord& pike = catalog.SpeciesTable[kPike];
    pike.SizeBounds[1] = 10;
    pike.SizeBounds[2] = 12;
    pike.SizeBounds[3] = 20;
    pike.SizeBounds[4] = 30;
    pike.Traits[trait::kWeightDivisor] = 10;
    pike.Traits[trait::kMaxRiseSpeed] = 6;
    pike.Traits[trait::kRiseAcceleration] = 4;
    pike.Traits[trait::kMinDepth] = 24;
    pike.Traits[trait::kMaxDepth] = 120;
    pike.Traits[trait::kLeapChance] = 0;  // never leaps by itself
    pike.Traits[trait::kFirstHabitat] = 36;
    pike.Traits[trait::kFirstHabitat + 1] = 60;
    pike.Traits[trait::kFirstHabitat + 2] = 17;
    pike.Traits[trait::kFirstHabitat + 3] = 99;
    catalog.SpeciesMap.Fill(kPike);
    catalog.SpeciesMap[2] = kSnagSpecies;
    hole.SpeciesOdds.Fill(255);
    for (int c = 1; c <= 10; ++c)
      for (int r = 1; r <= 10; ++r) hole.Cells[c][r] = 25;
    hole.Cells[3][2] = 40;
    hole.Cells[7][4] = 47;
    hole.Cells[2][9] = 61;
    hole.Cells[1][1] = 10;
    for (int i = 1; i <= 10; ++i) hole.ColumnDepth[i] = hole.RowDepth[i] = 3;
    hole.ColumnDepth[3] = 1;
    hole.RowDepth[2] = 0;
    hole.ColumnDepth[7] = 5;
    hole.ColumnDepth[2] = 0;
    hole.RowDepth[9] = 0;
  }
  HoleFish Fish() { return HoleFish{{shell, catalog, pictures, slots}, hole, false}; }

  TestPc pc;
  RecordingRandom random;
  Shell shell;
  Catalog catalog;
  HoleRecord hole;
  FishPictures pictures;
  FishSlots slots;
};

// Map services for fishing that never reaches the map: no other anglers, nothing to redraw.
class NoHooks final : public MapHooks {
 public:
  AnglerRef Angler(int) override { std::abort(); }
  bool OtherAnglerAt(int, int, int) override { return false; }
  void StopMotor(int) override {}
  void StatusLines(int, bool) override {}
  void UpdateTimeLeft(int) override {}
};

}  // namespace trollwick::testing
