// "1. Go Fishin'": relaxing or tournament mode, the players and their world, the session
// length, night fishing, the second boat, the special regulations, and the session.
#pragma once

#include <string>

#include "sessions/session_driver.h"
#include "world/user_worlds.h"

namespace trollwick {

void GameModeMenu(SessionContext& context);

// The world's name in the relaxing character menu.
std::string WorldDisplayName(const Catalog& catalog, int world, const UserWorldList& userWorlds = {});
// The world a tournament-menu entry stands for (entry k: world k up to 8, k + 11 above).
int TournamentWorld(int entry);
// SmallMotorsOnly of a built-in world; user worlds keep their header's value.
void SetSmallMotorsOnly(const Catalog& catalog, WorldState& world);

}  // namespace trollwick
