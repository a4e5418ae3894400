/*
 * Builds new characters and translates between a Character and the fixed 1009-byte image that is
 * stored on disk. EncodeCharacter and DecodeCharacter are mirror images that walk the same table
 * of offsets, so a change to a field's place, width or coding has to be made in both. World, the
 * inventory counts and the hole stock pass through the catalog's byte coding, while the numbers
 * wider than a byte and the name choices are stored plainly. Neither direction touches a file;
 * that is left to the caller.
 */
#include "characters/character.h"

#include <algorithm>
#include <string>

#include "catalog/codec.h"

namespace trollwick {

namespace {

// Offsets of the fields in the file.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kFileNameAt = 25;
// Each offset is the one before plus that field's width: the file name's 25 + 11 gives 36, and the
// 64 two-byte catch counts take 37 to 164. The last field, 512 bytes from 497, ends exactly at the
// file size of 1009.
constexpr std::size_t kWorldAt = 36;
constexpr std::size_t kFishCaughtAt = 37;
constexpr std::size_t kTotalPointsAt = 165;
constexpr std::size_t kHoursFishedAt = 169;
constexpr std::size_t kMoneyAt = 171;
constexpr std::size_t kInventoryAt = 177;
constexpr std::size_t kNameChoiceAt = 433;
constexpr std::size_t kHoleStockAt = 497;

struct KitItem {
  int Item;
  std::uint8_t Count;
};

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

// Text longer than the width is cut and shorter text is filled up with blanks, so no byte of the
// field is left unset.
void PutText(CharacterBytes& bytes, std::size_t at, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = std::uint8_t(i < text.size() ? text[i] : ' ');
}

// The padding is kept: the result has the full width, trailing blanks included.
std::string GetText(const CharacterBytes& bytes, std::size_t at, std::size_t width) {
  return std::string(bytes.begin() + long(at), bytes.begin() + long(at + width));
}

void PutLittleEndian(CharacterBytes& bytes, std::size_t at, std::size_t width, std::uint32_t value) {
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

// Starts at the highest byte and shifts it up as lower ones join: bytes 0x2C, 0x01 give 1, then 1
// * 256 + 44 = 300.
std::uint32_t GetLittleEndian(const CharacterBytes& bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[at + i];
  return value;
}

// A stored world 9-19 names no world the game has; such a character is at City Park Lake.
std::uint8_t KnownWorld(std::uint8_t world) { return world >= 9 && world <= 19 ? 1 : world; }

}  // namespace

// OpenedFile starts equal to fileName, so the first save already has its destination.
Character NewCharacter(std::string_view name, std::string_view fileName, std::string_view path) {
  Character character;
  character.Name = name;
  character.FileName = fileName;
  character.Path = path;
  character.OpenedFile = fileName;
  character.World = 1;
  character.Money = 47.0;
  character.SpeciesNameChoice.Fill(1);
  character.HoleStock.Fill(12);
  for (const KitItem& kit : kStartingKit) character.Inventory[kit.Item] = kit.Count;
  return character;
}

CharacterBytes EncodeCharacter(const Character& character) {
  CharacterBytes bytes{};
  PutText(bytes, kNameAt, kNameLength, character.Name);
  PutText(bytes, kFileNameAt, kFileNameLength, character.FileName);
  bytes[kWorldAt] = EncodeByte(character.World);
  for (int s = 1; s <= 64; ++s)
    PutLittleEndian(bytes, kFishCaughtAt + 2 * std::size_t(s - 1), 2, character.FishCaught[s]);
  // The cast to unsigned keeps the bit pattern, so a negative total survives the trip and comes
  // back through the signed cast in DecodeCharacter.
  PutLittleEndian(bytes, kTotalPointsAt, 4, std::uint32_t(character.TotalPoints));
  PutLittleEndian(bytes, kHoursFishedAt, 2, character.HoursFished);
  const Real48Bytes money = EncodeReal(DoubleToReal48(character.Money));
  std::copy(money.begin(), money.end(), bytes.begin() + kMoneyAt);
  for (int n = 1; n <= 256; ++n) bytes[kInventoryAt + std::size_t(n - 1)] = EncodeByte(character.Inventory[n]);
  for (int s = 1; s <= 64; ++s) bytes[kNameChoiceAt + std::size_t(s - 1)] = character.SpeciesNameChoice[s];
  for (int h = 1; h <= 512; ++h) bytes[kHoleStockAt + std::size_t(h - 1)] = EncodeByte(character.HoleStock[h]);
  return bytes;
}

// Expects a complete image, since nothing here can report failure; LoadCharacter checks the length
// first.
void DecodeCharacter(const CharacterBytes& bytes, Character& character) {
  character.Name = GetText(bytes, kNameAt, kNameLength);
  character.FileName = GetText(bytes, kFileNameAt, kFileNameLength);
  character.World = KnownWorld(DecodeByte(bytes[kWorldAt]));
  for (int s = 1; s <= 64; ++s)
    character.FishCaught[s] = std::uint16_t(GetLittleEndian(bytes, kFishCaughtAt + 2 * std::size_t(s - 1), 2));
  character.TotalPoints = std::int32_t(GetLittleEndian(bytes, kTotalPointsAt, 4));
  character.HoursFished = std::uint16_t(GetLittleEndian(bytes, kHoursFishedAt, 2));
  Real48Bytes money{};
  std::copy_n(bytes.begin() + kMoneyAt, money.size(), money.begin());
  character.Money = Real48ToDouble(DecodeReal(money));
  for (int n = 1; n <= 256; ++n) character.Inventory[n] = DecodeByte(bytes[kInventoryAt + std::size_t(n - 1)]);
  for (int s = 1; s <= 64; ++s) character.SpeciesNameChoice[s] = bytes[kNameChoiceAt + std::size_t(s - 1)];
  for (int h = 1; h <= 512; ++h) character.HoleStock[h] = DecodeByte(bytes[kHoleStockAt + std::size_t(h - 1)]);
}

}  // namespace trollwick
