// The game run as a player would run it: its own process on the live key protocol, fed
// lines of keys on standard input and read back through the snaps on standard output.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "screen.h"

namespace trollwick::bot {

class GameProcess {
 public:
  // Starts `trollwick --headless --keys - --seed SEED --dir DIRECTORY` and the options after.
  GameProcess(const std::string& binary, const std::string& directory, std::uint32_t seed,
              const std::vector<std::string>& options = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Types the keys and returns the screen as the game next waits for a key; nothing once
  // the game has ended.
  std::optional<Screen> Type(const std::string& keys);
  // Ends the game's input and waits for it; its exit status.
  int Finish();

 private:
  std::optional<Screen> ReadSnap();

  pid_t pid_ = -1;
  std::FILE* toGame_ = nullptr;
  std::FILE* fromGame_ = nullptr;
};

}  // namespace trollwick::bot
