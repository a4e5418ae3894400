// The fish of the scene are made as the fish of a hole are (species from the hole's odds,
// picture, length, the small picture), but get a screen position and a speed.
#include <cmath>
#include <cstdlib>

#include "pictures/new_fish.h"
#include "pictures/screensaver.h"

namespace trollwick {

namespace {

// The loaded world's own hole where it has one; the start-up defaults before any world.
const HoleRecord& SceneHole(const SceneContext& scene) {
  const int hole = scene.CurrentHole;
  if (hole >= 1 && hole <= scene.World.HoleCount) return scene.World.Holes[hole];
  return scene.Fish.Catalog.DefaultHoles[DefaultHoles::Contains(hole) ? hole : 1];
}

void PlaceOnScreen(SceneContext& scene, const SpeciesRecord& record, FishSlot& fish) {
  Shell& shell = scene.Fish.Shell;
  Platform& pc = shell.Pc;
  const int depths = record.MaxDepth() - record.MinDepth();
  int y = int(std::trunc(pc.MaxY() / 255.0 * shell.Rng.Random(depths))) + 16;
  if (shell.Screen.GraphicsActive == kVga) y = int(std::trunc(y * 1.5));
  fish.ScreenY[1] = fish.ScreenY[2] = std::int16_t(y);
  const int speed = int(std::trunc((2 * shell.Rng.RandomReal() - 1) * record.MaxRiseSpeed()));
  fish.Speed = std::int16_t(std::abs(speed) >= 48 ? 0 : speed);
}

}  // namespace

void CreateSceneFish(SceneContext& scene, int slot) {
  MakeNewFish(scene.Fish, SceneHole(scene), slot, scene.NightFishing != 0);
  PlaceOnScreen(scene, SpeciesOf(scene.Fish.Catalog, scene.Fish.Slots[slot].Species), scene.Fish.Slots[slot]);
}

void CreateSceneFishes(SceneContext& scene, int count) {
  scene.Fish.Pictures.LoadedFishPictures.reset();
  for (int slot = 1; slot <= count; ++slot) CreateSceneFish(scene, slot);
}

}  // namespace trollwick
