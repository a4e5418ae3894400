// "4. Move To Another World": moving a character between worlds with trip tickets, and
// from City Park Lake to a user-created world for the price its file states.
#pragma once

#include "catalog/catalog.h"
#include "characters/character.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

// The travel menu for a character at WorldNumber. On return WorldNumber is the world to
// play; a ticket or the price has been paid and, for a base world, the character's World
// names the new world. The caller saves the character.
void MoveWorld(Shell& shell, Catalog& catalog, WorldState& world, Character& character);

}  // namespace trollwick
