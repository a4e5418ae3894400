// A player's persistent identity and its 1009-byte .C2 file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr std::size_t kCharacterFileSize = 1009;
inline constexpr std::size_t kNameLength = 25;
inline constexpr std::size_t kFileNameLength = 11;

struct Character {
  BoundedString<kNameLength> Name;
  std::uint8_t World = 1;
  BoundedString<kFileNameLength> FileName;
  Table<std::uint16_t, 1, 64> FishCaught;
  std::int32_t TotalPoints = 0;
  std::uint16_t HoursFished = 0;
  double Money = 0.0;
  Table<std::uint8_t, 1, 256> Inventory;
  Table<std::uint8_t, 1, 64> SpeciesNameChoice;
  Table<std::uint8_t, 1, 512> HoleStock;
  BoundedString<255> Path;  // as the player typed it; not stored in the file
  // The file this character was opened from or created as, the one every save goes to.
  // Not stored: the name in the file is the player's to copy, never a destination.
  BoundedString<255> OpenedFile;

  bool operator==(const Character&) const = default;
};

using CharacterBytes = std::array<std::uint8_t, kCharacterFileSize>;

// A new character's money, stock and starting kit, under the given name.
Character NewCharacter(std::string_view name, std::string_view fileName, std::string_view path);

// The file's bytes: names blank-padded, mapped fields coded, integers low byte first.
CharacterBytes EncodeCharacter(const Character& character);
// Fills every stored field from the file's bytes; Path and OpenedFile are left as they are.
void DecodeCharacter(const CharacterBytes& bytes, Character& character);

}  // namespace trollwick
