// The fish of the scene are made as the fish of a hole are (species from the hole's odds,
// picture, length, the small picture), but get a screen position and a speed.
#include <cmath>
#include <cstdlib>

#include "world/screensaver.h"

namespace trollwick {

namespace {

constexpr int kSnag = 32;
constexpr int kTurtle = 33;
constexpr int kBlackVariant = 32;
constexpr int kSmallShiner = 33;

const SpeciesRecord& SpeciesOf(const Catalog& catalog, int species) {
  static const SpeciesRecord kNone{};
  return SpeciesTable::Contains(species) ? catalog.SpeciesTable[species] : kNone;
}

// The loaded world's own hole where it has one; the start-up defaults before any world.
const HoleRecord& SceneHole(const SceneContext& scene) {
  const int hole = scene.CurrentHole;
  if (hole >= 1 && hole <= scene.World.HoleCount) return scene.World.Holes[hole];
  return scene.Fish.Catalog.DefaultHoles[DefaultHoles::Contains(hole) ? hole : 1];
}

int ChooseSpecies(SceneContext& scene) {
  const int v = int(std::trunc(scene.Fish.Shell.Rng.RandomReal() * 256));
  const HoleRecord& hole = SceneHole(scene);
  int slot = kListedSpecies;
  for (int i = 1; i <= kListedSpecies; ++i) {
    if (hole.SpeciesOdds[i] > v || hole.SpeciesOdds[i] == 255) {
      slot = i;
      break;
    }
  }
  return scene.Fish.Catalog.SpeciesMap[slot];
}

int ChoosePicture(Shell& shell, int species) {
  if (species >= 1 && species <= kTurtle) {
    if (species == 30 && shell.Rng.RandomReal() < 0.1) return kBlackVariant;
    return species;
  }
  if (species >= 34 && species <= 43) return species + 31;
  return kSmallShiner;
}

void ChooseLengthAndWeight(Shell& shell, const SpeciesRecord& record, FishSlot& fish) {
  if (fish.Species == kSnag || fish.Species == kTurtle) {
    fish.Length = 2;
    fish.Weight = 1;
    return;
  }
  const auto& bounds = record.SizeBounds;
  RandomSource& rng = shell.Rng;
  if (rng.RandomReal() < 0.9)
    fish.Length = bounds[2] + rng.RandomReal() * (bounds[3] - bounds[2]);
  else if (rng.RandomReal() < 0.98)
    fish.Length = bounds[1] + rng.RandomReal() * (bounds[4] - bounds[1]);
  else
    fish.Length = bounds[1] + rng.RandomReal() * (bounds[4] + 1 - bounds[1]);
  const int divisor = record.WeightDivisor() > 0 ? record.WeightDivisor() : 1;  // no file may divide by 0
  fish.Weight = std::pow(fish.Length, 3) / (divisor * 50.0) * (0.9 + 0.2 * rng.RandomReal());
}

// Small fish, and every fish of the narrow displays, use the small version of a picture.
void UseSmallPicture(int mode, const SpeciesRecord& record, FishSlot& fish) {
  const auto& bounds = record.SizeBounds;
  const bool narrow = mode == kCga || mode == kEga;
  if (!(narrow || std::trunc(fish.Length) < bounds[2] + 1) || !(fish.Length < bounds[3] + 0.4)) return;
  if (fish.Species == kSnag || fish.Species == kTurtle)
    fish.Picture = kSmallShiner;
  else
    fish.Picture += fish.Picture < 64 ? 32 : 10;
}

void PlaceOnScreen(SceneContext& scene, const SpeciesRecord& record, FishSlot& fish) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  const std::int16_t x = std::int16_t(std::trunc(pc.MaxX() * (2 * shell.Rng.RandomReal() - 1)));
  fish.ScreenX[1] = fish.ScreenX[2] = x;
  const int depths = record.MaxDepth() - record.MinDepth();
  int y = int(std::trunc(pc.MaxY() / 255.0 * shell.Rng.Random(depths))) + 16;
  if (shell.Screen.GraphicsActive == kVga) y = int(std::trunc(y * 1.5));
  fish.ScreenY[1] = fish.ScreenY[2] = std::int16_t(y);
  const int speed = int(std::trunc((2 * shell.Rng.RandomReal() - 1) * record.MaxRiseSpeed()));
  fish.Speed = std::int16_t(std::abs(speed) >= 48 ? 0 : speed);
}

}  // namespace

void CreateSceneFish(SceneContext& scene, int slot) {
  Shell& shell = scene.Fish.Shell;
  FishSlot& fish = scene.Fish.Slots[slot];
  fish = FishSlot{};
  fish.Species = ChooseSpecies(scene);
  const SpeciesRecord& record = SpeciesOf(scene.Fish.Catalog, fish.Species);
  fish.Picture = ChoosePicture(shell, fish.Species);
  ChooseLengthAndWeight(shell, record, fish);
  UseSmallPicture(shell.Screen.GraphicsActive, record, fish);
  // Two-page screens make the images at once, out of sight on the hidden page.
  if (shell.Screen.TwoPages && scene.NightFishing == 0) MakeFishImages(scene.Fish, slot, 10, 10);
  PlaceOnScreen(scene, record, fish);
}

void CreateSceneFishes(SceneContext& scene, int count) {
  scene.Fish.Pictures.LoadedFishPictures.reset();
  for (int slot = 1; slot <= count; ++slot) CreateSceneFish(scene, slot);
}

}  // namespace trollwick
