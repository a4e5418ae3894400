#include "characters/character_file.h"

#include <cstring>

#include "shell/keyboard.h"
#include "shell/screen.h"
#include "shell/sound.h"

namespace trollwick {

namespace {

constexpr std::size_t kFileNameStem = 8;

bool IsFileNameCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
  return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

}  // namespace

std::string CharacterFileName(std::string_view name) {
  std::string stem(name.substr(0, kFileNameStem));
  for (char& c : stem)
    if (!IsFileNameCharacter(c)) c = '_';
  return stem + ".C2";
}

bool IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName.front() == '.') return false;
  for (const char c : fileName)
    if (c != '.' && !IsFileNameCharacter(c)) return false;
  return true;
}

std::string CharacterFilePath(const Character& character) {
  return character.Path.Str() + WithoutTrailingBlanks(character.FileName);
}

void LoadCharacter(Shell& shell, Character& character) {
  CharacterBytes bytes{};
  for (std::uint8_t& byte : bytes) byte = shell.Data.ReadByte();
  CloseDataFile(shell);
  const std::string openedAs = character.FileName.Str();
  DecodeCharacter(bytes, character);
  if (!IsPlainFileName(WithoutTrailingBlanks(character.FileName))) character.FileName = openedAs;
}

void SaveCharacter(Shell& shell, const Character& character) {
  Platform& pc = shell.Pc;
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
