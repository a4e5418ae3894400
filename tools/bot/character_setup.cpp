#include "character_setup.h"

#include "rigged_character.h"

namespace trollwick::bot {

namespace {

// The 7' Big Game Rod (casting), the Big Game Reel and two spools of 50 lb test line.
constexpr std::pair<int, std::uint8_t> kBigGameKit[] = {{132, 1}, {165, 1}, {242, 2}};

}  // namespace

bool IsBaseWorld(int world) { return (world >= 1 && world <= 8) || (world >= 20 && world <= 25); }

bool WriteCharacterAt(const std::filesystem::path& directory, int world, Kit kit) {
  if (!IsBaseWorld(world)) return false;
  Character character = setup::RiggedCharacter("Bot", world);
  if (kit == Kit::BigGame)
    for (const auto& [item, count] : kBigGameKit) character.Inventory[item] = count;
  return setup::WriteCharacterFile(directory, character);
}

}  // namespace trollwick::bot
