// The names the records screens give to stored world numbers.
#pragma once

#include <string>

#include "catalog/catalog_tackle.h"
#include "world/user_worlds.h"

namespace trollwick {

// "City Park Lake", a built-in world's trip ticket name, "*" and a user world's name, or
// "Unknown".
std::string WorldLabel(const TackleCatalog& catalog, const UserWorldList& userWorlds, int world);

}  // namespace trollwick
