/*
 * Works out how far a rig can be cast, how likely it is to tangle, and what it passes over.
 * Lookups turn the rig's item numbers into catalog records, and the mismatch factors compare those
 * records with the line and the weight. The cast limit and tangle chance build on these factors.
 * FlyCast is given a finished limit and walks the cast line foot by foot; LandingCode then reads
 * the cell at a landing point.
 */
#include "fishing/cast.h"

#include <algorithm>
#include <cmath>

namespace trollwick {

namespace {

// Kept for the whole run, because the lookups hand out references to these records.
const RodRecord kNoRod{};
const ReelRecord kNoReel{};

// Points off the map read the nearest edge cell.
int ClampCell(long value) { return int(std::clamp(value, 1L, 10L)); }

// How far the bottom leans to the neighbouring cell along one axis of the cast line.
double AxisDepth(const Table<std::int8_t, 1, 10>& depths, int cell, int q, double step) {
  const double along = q * step;
  // The neighbour's share w is never more than half. Ten feet out at a step of 0.5, along is 5 and
  // f is 0.25, so the cell before gives a quarter of the depth and this cell three quarters.
  double f = std::fabs(along / 20 - double(long(std::trunc(along)) / 20));
  if (step < 0) f = 1 - f;
  const int neighbour = ClampCell(f < 0.5 ? cell - 1 : cell + 1);
  const double w = std::fabs(0.5 - f);
  return depths[cell] * (1 - w) + depths[neighbour] * w;
}

double RangeMismatch(int test, int least, int most) {
  double factor = 1;
  // An unknown line counts as fitting, which also avoids a division by zero below.
  if (test <= 0) return factor;
  if (test < least) factor *= double(least) / test;
  // A most of 0 sets no upper bound. A 30 test on a maximum of 20 gives 1.5.
  if (most > 0 && test > most) factor *= double(test) / most;
  return factor;
}

HolePoint CastStep(HolePoint angler, HolePoint target) {
  HolePoint step{0, 0.5};
  // A cast straight along Y skips the slope, which would divide by zero. From (0, 0) to (30, 40)
  // the step is (0.3, 0.4), again of length 0.5.
  if (target.X != angler.X) {
    const double theta = std::atan((target.Y - angler.Y) / (target.X - angler.X));
    step = {std::fabs(std::cos(theta)) * 0.5, std::fabs(std::sin(theta)) * 0.5};
  }
  if (target.X <= angler.X) step.X = -step.X;
  if (target.Y <= angler.Y) step.Y = -step.Y;
  return step;
}

}  // namespace

const RodRecord& RigRodRecord(const Catalog& catalog, const Rig& rig) {
  const int item = rig.RigRod;
  // Both rod ranges count from entry 1 of the same table.
  const int entry = item >= kFirstSpinningRod ? item - (kFirstSpinningRod - 1) : item - (kFirstCastingRod - 1);
  return RodTable::Contains(entry) && item >= kFirstCastingRod ? catalog.RodTable[entry] : kNoRod;
}

const ReelRecord& RigReelRecord(const Catalog& catalog, const Rig& rig) {
  const int entry = rig.RigReel - (kFirstReelItem - 1);
  return ReelTable::Contains(entry) ? catalog.ReelTable[entry] : kNoReel;
}

// Gives null, not a zero record, for a missing or unknown bait, so callers must test for it.
const BaitLureRecord* RigBaitRecord(const Catalog& catalog, const Rig& rig) {
  const int item = rig.RigBait;
  if (item >= kFirstLureItem) {
    const int entry = item - (kFirstLureItem - 1);
    return LureTable::Contains(entry) ? &catalog.LureTable[entry] : nullptr;
  }
  if (item >= 1 && item <= catalog.TackleCatalog.CategoryCount[1] && BaitTable::Contains(item))
    return &catalog.BaitTable[item];
  return nullptr;
}

int RigLineTest(const Catalog& catalog, const Rig& rig) {
  const int entry = rig.RigLine - (kFirstLineItem - 1);
  return LineTest::Contains(entry) ? catalog.LineTest[entry] : 0;
}

double TackleMismatch(const Catalog& catalog, const Rig& rig) {
  const RodRecord& rod = RigRodRecord(catalog, rig);
  const ReelRecord& reel = RigReelRecord(catalog, rig);
  const int test = RigLineTest(catalog, rig);
  double factor = RangeMismatch(test, rod.MinLineTest, rod.MaxLineTest);
  factor *= RangeMismatch(test, reel.MinLineTest, reel.MaxLineTest);
  // A spinning rod wants a spinning reel; a casting rod a spincast or baitcast one.
  const bool spinningRod = rig.RigRod >= kFirstSpinningRod;
  const bool castingReel = reel.ReelType > 10 && reel.ReelType < 40;
  if (spinningRod ? reel.ReelType != kSpinningReel : !castingReel) factor *= 1.5;
  return factor;
}

double WeightMismatch(const Catalog& catalog, const Rig& rig, double weight) {
  const int test = std::max(RigLineTest(catalog, rig), 1);
  // For one ounce, line tests of 10 to 80 fit; a 5 test and a 160 test both give 2.
  if (test < weight * 10) return weight * 10 / test;
  if (test > weight * 80) return test / (weight * 80);
  return 1;
}

double CastScatter(const Catalog& catalog, const Rig& rig, double x) {
  const RodRecord& rod = RigRodRecord(catalog, rig);
  const ReelRecord& reel = RigReelRecord(catalog, rig);
  return (1 + x * 0.01 * (100 - rod.Accuracy)) * (1 + x * 0.01 * (100 - reel.Accuracy));
}

double CastWeight(const Catalog& catalog, const Rig& rig) {
  const BaitLureRecord* bait = RigBaitRecord(catalog, rig);
  double weight = bait != nullptr ? std::min(bait->SinkWeight, 2.0) : 0;
  // The tiny addition keeps an empty rig above zero, as WeightMismatch can divide by the weight.
  weight += rig.RigWeight + 0.00001;
  if (rig.RigBobber != 0) weight += 0.3;
  if (rig.RigMisc != 0) weight += 0.1;
  return weight;
}

double WeightReach(int reelType, double weight) {
  if (reelType == kSpinningReel) return weight * 500;
  if (reelType == kSpincastReel) return weight * 250;
  return weight * 150;
}

double CastLimit(const Catalog& catalog, const Rig& rig, double sinkWeight) {
  const ReelRecord& reel = RigReelRecord(catalog, rig);
  double limit = RigRodRecord(catalog, rig).CastReach * 10.0;
  limit = std::min(limit, reel.ReelCastReach * 10.0);
  limit = std::min(limit, WeightReach(reel.ReelType, sinkWeight));
  limit = std::min(limit, double(rig.LineOnReel));
  // The shortest of the four reaches counts, then mismatched tackle cuts it: 120 feet at a factor
  // of 1.5 becomes 80.
  return limit / TackleMismatch(catalog, rig);
}

double TangleChance(const Catalog& catalog, const Rig& rig, double sinkWeight) {
  return RigReelRecord(catalog, rig).TangleFactor * TackleMismatch(catalog, rig) *
         WeightMismatch(catalog, rig, sinkWeight) * 0.007;
}

std::string BacklashCry(RandomSource& random) {
  std::string cry;
  const int length = 6 + random.Random(5);
  for (int i = 0; i < length; ++i) cry += char(33 + random.Random(10));
  return cry + " BACKLASH!!!";
}

BacklashCut CutBacklash(RandomSource& random, int lineOnReel) {
  BacklashCut cut;
  // An uncut backlash uses one draw and returns zeros; a cut one takes two more draws.
  if (random.RandomReal() >= 0.5) return cut;
  cut.Cut = true;
  cut.Feet = std::min(6 + random.Random(118), std::max(lineOnReel, 0));
  cut.Delay = 2 + random.Random(4);
  return cut;
}

CastFlight FlyCast(const HoleRecord& hole, HolePoint angler, HolePoint target, double limit, DepthProfile& profile,
                   const std::function<void(double x, double y)>& dot) {
  CastFlight flight;
  // A hole unit is two feet, so the doubled differences give feet.
  flight.Distance = std::min(std::hypot(2 * (angler.X - target.X), 2 * (angler.Y - target.Y)), limit);
  flight.LandingPoint = target;
  flight.Step = CastStep(angler, target);
  const long ax = long(angler.X);
  const long ay = long(angler.Y);
  int previous = -1;
  for (int q = 0; q < kProfileFeet; ++q) {
    const long ox = long(std::trunc(q * flight.Step.X));
    const long oy = long(std::trunc(q * flight.Step.Y));
    const int column = ClampCell((ax + ox) / 10 + 1);
    const int row = ClampCell((ay + oy) / 10 + 1);
    const int code = hole.Cells[column][row];
    // Cover and obstacles act only where the code changes, so a run of like cells counts once.
    // Trees entered within the first 20 feet therefore never stop the cast, however far that run
    // goes.
    if (code != previous && q < flight.Distance) {
      if (kSlowCurrent.Contains(code)) flight.CoverCount += 1;
      if (kFastCurrent.Contains(code)) flight.CoverCount += 2;
      if (code == kTrees && q > 20 && flight.Stop == FlightStop::kNone) {
        flight.Stop = FlightStop::kTree;
        flight.Distance = q;
      } else if (code == kCliffs) {
        flight.Stop = FlightStop::kRock;
        flight.Rock = true;
        flight.Distance = q;
      } else if (code == kHills) {
        flight.Stop = FlightStop::kStopCell;
        flight.Distance = q;
      }
    }
    previous = code;
    // A stopped flight has just had its distance set to q, so this test must follow the checks
    // above.
    if (q == flight.Distance) flight.LandingPoint = {double(ax + ox), double(ay + oy)};
    if (q < flight.Distance && dot) dot(double(ax + ox), double(ay + oy));
    // Charted for every foot, even past the end of the flight. Column and row depths add up: 3 and
    // 5 give 96 inches.
    profile[q] = int(std::trunc(12 * (AxisDepth(hole.ColumnDepth, column, q, flight.Step.X) +
                                      AxisDepth(hole.RowDepth, row, q, flight.Step.Y))));
  }
  flight.FarPoint = {double(ax + long(std::trunc(255 * flight.Step.X))),
                     double(ay + long(std::trunc(255 * flight.Step.Y)))};
  return flight;
}

int LandingCode(const HoleRecord& hole, HolePoint landing) {
  // Uses the same cell numbering as FlyCast: (37.8, 5) lies in column 4, row 1.
  const int column = ClampCell(long(std::trunc(landing.X / 10)) + 1);
  const int row = ClampCell(long(std::trunc(landing.Y / 10)) + 1);
  return hole.Cells[column][row];
}

}  // namespace trollwick
