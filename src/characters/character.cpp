/*
 * Makes new characters and converts a character to and from the bytes of its file. Both directions
 * go through WalkCharacterFile, so a change to the stored fields belongs there and not here.
 * Decoding also corrects the world, while a new character gets its values directly from
 * NewCharacter.
 */
#include "characters/character.h"

#include <algorithm>
#include <string>

#include "characters/character_layout.h"

namespace trollwick {

namespace {

struct KitItem {
  int Item;
  std::uint8_t Count;
};

// Each pair is an item number and how many of it. The item numbers index Inventory directly, so
// they must stay within 1 to 256.
constexpr std::array<KitItem, 15> kStartingKit{{{1, 10},
                                                {3, 10},
                                                {5, 1},
                                                {25, 2},
                                                {27, 2},
                                                {33, 1},
                                                {34, 1},
                                                {37, 2},
                                                {125, 1},
                                                {157, 1},
                                                {181, 10},
                                                {182, 5},
                                                {183, 3},
                                                {184, 2},
                                                {239, 1}}};

// A stored world 9-19 names no world the game has; such a character is at City Park Lake.
std::uint8_t KnownWorld(std::uint8_t world) { return world >= 9 && world <= 19 ? 1 : world; }

}  // namespace

Character NewCharacter(std::string_view name, std::string_view fileName, std::string_view path) {
  Character character;
  character.Name = name;
  character.FileName = fileName;
  character.Path = path;
  // Set beside FileName because CharacterFilePath builds the destination from OpenedFile, and the
  // first save needs it.
  character.OpenedFile = fileName;
  character.World = 1;
  character.Money = 47.0;
  character.SpeciesNameChoice.Fill(1);
  character.HoleStock.Fill(12);
  for (const KitItem& kit : kStartingKit) character.Inventory[kit.Item] = kit.Count;
  return character;
}

CharacterBytes EncodeCharacter(const Character& character) {
  LayoutWriter writer;
  WalkCharacterFile(writer, character);
  CharacterBytes bytes{};
  // Copies exactly 1009 bytes, so the walk must have written at least that many.
  std::copy_n(writer.Bytes().begin(), bytes.size(), bytes.begin());
  return bytes;
}

void DecodeCharacter(const CharacterBytes& bytes, Character& character) {
  LayoutReader reader(bytes);
  WalkCharacterFile(reader, character);
  // Has to follow the walk, which fills World from the file: a stored 12 becomes 1, and the next
  // save writes that 1.
  character.World = KnownWorld(character.World);
}

}  // namespace trollwick
