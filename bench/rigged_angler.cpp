// Puts an angler with a rod, a reel, line and bait into a game directory, for the
// measurements that play a session: bench_rigged_angler DIR [NAME [WORLD]]
#include <iostream>
#include <string>

#include "rigged_character.h"

int main(int argc, char** argv) {
  using namespace trollwick;
  if (argc < 2) {
    std::cerr << "usage: bench_rigged_angler DIR [NAME [WORLD]]\n";
    return 2;
  }
  const std::string name = argc > 2 ? argv[2] : "Al";
  const int world = argc > 3 ? std::stoi(argv[3]) : 1;
  // A casting rod, a reel, line, and bait for many sessions.
  const Character angler = setup::RiggedCharacter(name, world, {{125, 1}, {157, 1}, {235, 1}, {181, 99}});
  return setup::WriteCharacterFile(argv[1], angler) ? 0 : 1;
}
