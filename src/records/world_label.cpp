/*
 * Turns a stored world number into a label by trying the park, the trip tickets and the user
 * worlds in that order.
 */
#include "records/world_label.h"

namespace trollwick {

namespace {

constexpr std::size_t kLabelLength = 25;

}  // namespace

std::string WorldLabel(const TackleCatalog& catalog, const UserWorldList& userWorlds, int world) {
  if (world == 1) return "City Park Lake";
  if (const int ticket = TripItem(world); ticket != 0) return std::string(catalog.Items[ticket].Name);
  if (!IsUserWorld(world)) return "Unknown";
  const int index = UserWorldIndex(userWorlds, world);
  const std::string name = index == 0 ? "Unknown" : std::string(userWorlds.Entries[index].Description);
  // The star takes one of the 25 characters, leaving 24 for the name.
  return ("*" + name).substr(0, kLabelLength);
}

}  // namespace trollwick
