// Test setup for the bot angler: a new character, made as the game makes one, already
// standing at a base world a newcomer would otherwise have to travel to.
#pragma once

#include <filesystem>

namespace trollwick::bot {

// The base worlds a character can live at: City Park Lake and 2-8, and 20-25.
bool IsBaseWorld(int world);
// What the new character owns: the starting kit, or that and the store's big-game rod,
// reel and line on top, for the fish no starter line holds.
enum class Kit { Starter, BigGame };

// Writes the new character "Bot" with the kit at the world into the game directory, as
// the file the game would have saved it to; false if it cannot be written.
bool WriteCharacterAt(const std::filesystem::path& directory, int world, Kit kit = Kit::Starter);

}  // namespace trollwick::bot
