// Any bytes as a character file, chosen from the character list as a player would: a
// file shorter or longer than a character is refused and left as it was; any other loads,
// shows its statistics and inventory, and saves back to the file it came from as the same
// character. While the character is in play its file is held by a lock file beside it;
// once the player is released, the character file stands alone.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "characters/character_file.h"
#include "characters/character_menu.h"
#include "characters/inventory.h"
#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "shell/shell.h"

namespace {

using namespace trollwick;
using fuzz::Require;

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> FilesIn(const std::filesystem::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("character");
  const std::filesystem::path& directory = scratch.Path();
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove_all(entry.path());
  const std::filesystem::path file = directory / "FUZZ.C2";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  std::ostringstream snaps;
  // The first entry of the list; then keys enough for every screen to be left.
  HeadlessHost host(ParseKeyScript("{Enter}" + std::string(40, 'x') + "{Esc}{Esc}{Esc}"), snaps);
  PcMachine machine(host, directory);
  GameRandom random;
  Shell shell(machine, random);
  shell.Settings.SoundOn = 0;
  Catalog catalog;
  SetStartupDefaults(catalog);
  CharactersState characters;
  try {
    SelectCharacter(shell, characters, 1);
    if (size != kCharacterFileSize) {
      Require(shell.AbortFlag == kAborted && !characters.Players[1]);
      Require(FileBytes(file) == std::vector<std::uint8_t>(data, data + size));
      Require(FilesIn(directory) == std::set<std::string>{"FUZZ.C2"});
      return 0;
    }
    Require(shell.AbortFlag != kAborted && characters.Players[1]);
    const Character& character = *characters.Players[1];
    ShowCharacterStatistics(shell, catalog, character);
    ShowInventory(shell, catalog, character);
    SaveCharacter(shell, character);
  } catch (const ProgramEnd&) {
    return 0;  // the keys ran out
  }
  Require(FilesIn(directory) == std::set<std::string>{"FUZZ.C2", ".~fuzz.c2.lock"});
  Require(FileBytes(file).size() == kCharacterFileSize);
  Require(shell.Data.Open(machine, "FUZZ.C2", kCharacterFileSize));
  Character again;
  again.OpenedFile = "FUZZ.C2";
  Require(LoadCharacter(shell, again));
  Require(EncodeCharacter(again) == EncodeCharacter(*characters.Players[1]));
  ReleasePlayer(characters, 1);
  Require(FilesIn(directory) == std::set<std::string>{"FUZZ.C2"});
  return 0;
}
