// The fish scene of the main menu: fish of one hole after another swim across a screen
// of water, paced by the clock, until a key is pressed.
#pragma once

#include "pictures/fish_pictures.h"
#include "world/world_model.h"

namespace trollwick {

inline constexpr int kSceneFish = 20;

struct SceneContext {
  FishPictureContext Fish;
  const WorldState& World;  // its holes, once a world is loaded; the default holes before
  int& CurrentHole;         // the hole whose fish are shown; the next one every minute
  int& NightFishing;
};

// Opens the scene screen and runs the scene; returns when a key is pressed, with the key
// read and the graphics screen still open.
void Screensaver(SceneContext& scene);

// A new fish of the current hole for the scene: species, picture and size as in a hole,
// then a place on the screen and a speed instead of a place in the hole.
void CreateSceneFish(SceneContext& scene, int slot);
// Empties the set of loaded pictures and gives slots 1..count new fish.
void CreateSceneFishes(SceneContext& scene, int count);

}  // namespace trollwick
