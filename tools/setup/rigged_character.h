// Set-up for the tests, the benchmarks and the bot angler: a new character made as the game
// makes one, already standing at its world with what it should own, written into a game
// directory as the game would have saved it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "characters/character.h"

namespace trollwick::setup {

struct ItemCount {
  int Item = 0;
  std::uint8_t Count = 1;
};

// The starting kit, with the items given on top (a count replaces the kit's own).
Character RiggedCharacter(std::string_view name, int world = 1, std::initializer_list<ItemCount> items = {});

// The character's file in the directory, under the name it was created with; false if it
// cannot be written.
bool WriteCharacterFile(const std::filesystem::path& directory, const Character& character);

}  // namespace trollwick::setup
