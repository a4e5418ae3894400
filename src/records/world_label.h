// The names the records screens give to stored world numbers.
#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"
#include "world/catalog_tackle.h"

namespace trollwick {

struct UserWorldName {
  int Number = 0;
  std::string Description;
};

// The numbers and descriptions of the user-world list "Usrwrlds.tw2"; a missing file is
// an empty list (reported when asked to), a damaged one is reported and empty.
std::vector<UserWorldName> ReadUserWorldNames(Shell& shell, bool reportMissing);

// "City Park Lake", a built-in world's trip ticket name, "*" and a user world's name, or
// "Unknown".
std::string WorldLabel(const TackleCatalog& catalog, const std::vector<UserWorldName>& userWorlds, int world);

}  // namespace trollwick
