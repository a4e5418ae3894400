// Files one game keeps against the other games that share its files (a window and a
// terminal on one player's directory): beside each kept file a lock file ".~name.lock",
// locked with flock while the file is kept and removed when it is let go.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace trollwick {

class FileHolds {
 public:
  // The hold on a lock file; nullopt when another game has it and `wait` is not set. A
  // lock file that cannot be made (a read-only directory) holds nothing and is granted:
  // nothing can be saved there either. This game may hold a file more than once.
  std::optional<FileHold> Hold(const std::filesystem::path& lockFile, bool wait);

 private:
  struct Held {
    int Fd = -1;  // -1: granted without a lock
    int Count = 0;
  };
  // Shared with the holds handed out, which may outlive this owner.
  std::shared_ptr<std::map<std::string, Held>> held_ = std::make_shared<std::map<std::string, Held>>();
};

// Removes a lock file that no game holds, as a game that was killed leaves it.
void RemoveUnheldLockFile(const std::filesystem::path& lockFile);

}  // namespace trollwick
