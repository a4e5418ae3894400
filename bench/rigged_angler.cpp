// Puts an angler with a rod, a reel, line and bait into a game directory, for the
// measurements that play a session: bench_rigged_angler DIR [NAME]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "characters/character.h"
#include "characters/character_file.h"

int main(int argc, char** argv) {
  using namespace trollwick;
  if (argc < 2) {
    std::cerr << "usage: bench_rigged_angler DIR [NAME]\n";
    return 2;
  }
  const std::string name = argc > 2 ? argv[2] : "Al";
  Character angler = NewCharacter(name, CharacterFileName(name), "");
  angler.World = 1;
  for (int item : {125, 157, 235}) angler.Inventory[item] = 1;  // a casting rod, a reel, line
  angler.Inventory[181] = 99;                                   // and bait for many sessions
  const CharacterBytes bytes = EncodeCharacter(angler);
  std::ofstream out(std::filesystem::path(argv[1]) / angler.FileName.Str(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return out ? 0 : 1;
}
