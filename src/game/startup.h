// The steps of start-up, the title screen and the main menu.
#pragma once

#include <string>

#include "game/game.h"

namespace trollwick {

// The text shown above "presents..." on the main menu, as the program stores it.
std::string MainMenuBanner();
void ReadSettingsAtStart(Game& game);
void SeedRandomFromClock(Game& game, const StartupOptions& options);
// Returns false when the player chose to leave.
bool RunTitleScreen(Game& game);
void RunMainMenu(Game& game);
// The fish scene on a graphics display, until a key; then back to the text screen of the
// menus.
void ShowScreensaver(Game& game);

}  // namespace trollwick
