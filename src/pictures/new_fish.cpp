/*
 * Rolls one fish into a slot, each step building on the last. The hole's odds pick the species,
 * the species gives the picture and the size record, and the length drawn from that record decides
 * whether the small picture replaces the large one. Images are made only after that, because they
 * are drawn from the slot's final picture.
 */
#include "pictures/new_fish.h"

#include <cmath>

namespace trollwick {

namespace {

constexpr int kBlackBassPicture = 32;
constexpr int kSmallShiner = 33;

int ChooseSpecies(FishPictureContext& fish, const HoleRecord& hole) {
  const int v = int(std::trunc(fish.Shell.Rng.RandomReal() * 256));
  // The odds are running thresholds and the first entry above v wins: with 100 then 255, v = 99
  // gives entry 1 and v = 100 entry 2. An entry of 255 also catches v = 255, which the
  // greater-than test alone would miss.
  int slot = kListedSpecies;
  for (int i = 1; i <= kListedSpecies; ++i) {
    if (hole.SpeciesOdds[i] > v || hole.SpeciesOdds[i] == 255) {
      slot = i;
      break;
    }
  }
  return fish.Catalog.SpeciesMap[slot];
}

int ChoosePicture(Shell& shell, int species) {
  if (species >= 1 && species <= kTurtleSpecies) {
    if (species == kBlackBass && shell.Rng.RandomReal() < 0.1) return kBlackBassPicture;
    return species;
  }
  if (species >= 34 && species <= 43) return species + 31;
  return kSmallShiner;
}

void ChooseLengthAndWeight(Shell& shell, const SpeciesRecord& record, FishSlot& fish) {
  if (fish.Species == kSnagSpecies || fish.Species == kTurtleSpecies) {
    fish.Length = 2;
    fish.Weight = 1;
    return;
  }
  const auto& bounds = record.SizeBounds;
  RandomSource& rng = shell.Rng;
  // Nine fish in ten fall between bounds 2 and 3; about one in 500 is drawn from a range reaching
  // an inch past bound 4.
  if (rng.RandomReal() < 0.9)
    fish.Length = bounds[2] + rng.RandomReal() * (bounds[3] - bounds[2]);
  else if (rng.RandomReal() < 0.98)
    fish.Length = bounds[1] + rng.RandomReal() * (bounds[4] - bounds[1]);
  else
    fish.Length = bounds[1] + rng.RandomReal() * (bounds[4] + 1 - bounds[1]);
  const int divisor = record.WeightDivisor() > 0 ? record.WeightDivisor() : 1;  // no file may divide by 0
  // At 20 inches and divisor 50 this is 8000 / 2500 = 3.2 pounds, varied by up to a tenth either
  // way.
  fish.Weight = std::pow(fish.Length, 3) / (divisor * 50.0) * (0.9 + 0.2 * rng.RandomReal());
}

// Small fish, and every fish of the narrow displays, use the small version of a picture.
void UseSmallPicture(int mode, const SpeciesRecord& record, FishSlot& fish) {
  const auto& bounds = record.SizeBounds;
  const bool narrow = mode == kCga || mode == kEga;
  if (!(narrow || std::trunc(fish.Length) < bounds[2] + 1) || !(fish.Length < bounds[3] + 0.4)) return;
  if (fish.Species == kSnagSpecies || fish.Species == kTurtleSpecies)
    fish.Picture = kSmallShiner;
  else
    fish.Picture += fish.Picture < 64 ? 32 : 10;
}

}  // namespace

const SpeciesRecord& SpeciesOf(const Catalog& catalog, int species) {
  static const SpeciesRecord kNone{};
  return SpeciesTable::Contains(species) ? catalog.SpeciesTable[species] : kNone;
}

void MakeNewFish(FishPictureContext& context, const HoleRecord& hole, int slot, bool nightFishing) {
  Shell& shell = context.Shell;
  FishSlot& fish = context.Slots[slot];
  fish = FishSlot{};
  fish.Species = ChooseSpecies(context, hole);
  const SpeciesRecord& record = SpeciesOf(context.Catalog, fish.Species);
  fish.Picture = ChoosePicture(shell, fish.Species);
  ChooseLengthAndWeight(shell, record, fish);
  UseSmallPicture(shell.Screen.DisplayMode, record, fish);
  // Two-page screens make the images at once, out of sight on the hidden page.
  if (shell.Screen.TwoPages && !nightFishing) MakeFishImages(context, slot, 10, 10);
  // Spans a screen width either side of column 0, so about half the fish start off the left edge.
  const std::int16_t x = std::int16_t(std::trunc(shell.Pc.MaxX() * (2 * shell.Rng.RandomReal() - 1)));
  fish.ScreenX[1] = fish.ScreenX[2] = x;
}

}  // namespace trollwick
