/*
 * Names, loads and saves character files. Loading gathers all the bytes before decoding any, so a
 * short file cannot leave a character half filled. Saving encodes the character, writes it to
 * CharacterFilePath and tells the player about a failure itself, since it returns nothing to the
 * caller.
 */
#include "characters/character_file.h"

#include <cstring>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

constexpr std::size_t kFileNameStem = 8;

bool IsFileNameCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
  // strchr also finds the closing zero of its string, so '\0' has to be ruled out first.
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

}  // namespace

// "Bass.Man 2" is cut to "Bass.Man" and gives "Bass_Man.C2", which at 11 characters just fills
// kFileNameLength.
std::string CharacterFileName(std::string_view name) {
  std::string stem(name.substr(0, kFileNameStem));
  for (char& c : stem)
    if (!IsFileNameCharacter(c)) c = '_';
  return stem + ".C2";
}

std::string CharacterFilePath(const Character& character) { return character.Path.Str() + character.OpenedFile.Str(); }

bool LoadCharacter(Shell& shell, Character& character) {
  CharacterBytes bytes{};
  bool whole = true;
  for (std::uint8_t& byte : bytes) {
    // The end is tested before each read, and once whole is false it stays false.
    whole = whole && !shell.Data.AtEnd();
    byte = shell.Data.ReadByte();
  }
  CloseDataFile(shell);
  if (whole) DecodeCharacter(bytes, character);
  return whole;
}

void SaveCharacter(Shell& shell, const Character& character) {
  Platform& pc = shell.Pc;
  // A typed path is taken to mean another disk, so the player gets time to change disks before and
  // after the write.
  const bool otherDrive = !character.Path.empty();
  if (otherDrive) {
    ClearScreen(shell);
    pc.WriteLine("");
    pc.WriteLine("Saving " + CharacterFilePath(character));
    pc.WriteLine("Press any key when drive is ready...");
    WaitKey(shell);
  }
  const CharacterBytes bytes = EncodeCharacter(character);
  if (!pc.WriteFile(CharacterFilePath(character), bytes)) {
    if (pc.WhereX() != 1) pc.WriteLine("");  // under the menu the save was chosen from, not after it
    pc.WriteLine("I/O Error!  Returning to main...");
    ErrorBeep(shell);
    WaitKey(shell);
    return;
  }
  if (otherDrive) {
    pc.WriteLine("Press any key when game disk is ready...");
    WaitKey(shell);
  }
}

}  // namespace trollwick
