/*
 * Takes a fresh character, overrides its world and item counts, and saves the encoded bytes.
 */
#include "rigged_character.h"

#include <fstream>

#include "characters/character_file.h"

namespace trollwick::setup {

Character RiggedCharacter(std::string_view name, int world, std::initializer_list<ItemCount> items) {
  Character character = NewCharacter(name, CharacterFileName(name), "");
  character.World = std::uint8_t(world);
  // If an item is listed twice, the last count wins.
  for (const ItemCount& item : items) character.Inventory[item.Item] = item.Count;
  return character;
}

bool WriteCharacterFile(const std::filesystem::path& directory, const Character& character) {
  const CharacterBytes bytes = EncodeCharacter(character);
  std::ofstream out(directory / character.FileName.Str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Flushing before the test brings out buffered write errors; a failed open also ends up false
  // here.
  return bool(out.flush());
}

}  // namespace trollwick::setup
