// The whole game's state, one owner per subsystem, created by main for one run.
#pragma once

#include <cstdint>
#include <optional>

#include "catalog/catalog.h"
#include "characters/characters_state.h"
#include "pictures/fish_pictures.h"
#include "platform/platform.h"
#include "sessions/sessions_state.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

struct StartupOptions {
  std::optional<std::uint32_t> Seed;  // replaces the clock's seed, for replayable runs
  PlayAids Aids;                      // what the frontend and the command line chose
};

struct Game {
  Game(Platform& pc, RandomSource& random) : Shell(pc, random) {}

  trollwick::Shell Shell;
  trollwick::Catalog Catalog;
  WorldState World;
  CharactersState Characters;
  SessionsState Sessions;
  trollwick::FishPictures FishPictures;
  trollwick::FishSlots FishSlots;
  int MainMenuChoice = 1;
  int TitleChoice = 1;
};

// Runs the program from start-up to its end; ends by Platform::Halt.
[[noreturn]] void RunTrollwick(Game& game, const StartupOptions& options);

}  // namespace trollwick
