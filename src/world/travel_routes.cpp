/*
 * Turns travel menu entries into world numbers, ticket items and names by plain arithmetic on the
 * catalog. TripTicket relies on TravelTrips for its upper bound: entry 1 is the lake, so with 5
 * trips only entries 2 to 6 can have a ticket.
 */
#include "world/travel_routes.h"

#include <algorithm>

#include "world/world_model.h"

namespace trollwick {

namespace {

constexpr int kMenuLines = 80;      // TextLines: City Park Lake, the trips, the user worlds
constexpr int kLastTripName = 255;  // the item table ends there
constexpr int kFirstFarEntry = 9;   // entries from 9 stand for worlds from 20
constexpr int kFarWorldShift = 11;

}  // namespace

int TravelTrips(const Catalog& catalog) {
  const int count = catalog.TackleCatalog.CategoryCount[kTripCategory];
  return std::clamp(count, 0, std::min(kMenuLines - 2, kLastTripName - (kFirstTripTicket - 1)));
}

int TravelEntryWorld(int entry) { return entry < kFirstFarEntry ? entry : entry + kFarWorldShift; }

// Undoes TravelEntryWorld for the worlds that have an entry: world 20 gives 20 - 11 = 9 and world
// 25 gives 14, so a change of the shift must hold for both.
int CurrentTravelEntry(int world) {
  if (world >= 1 && world < kFirstFarEntry) return world;
  if (world >= 20 && world <= 25) return world - kFarWorldShift;
  if (IsUserWorld(world)) return world;
  return 0;
}

int TripTicket(const Catalog& catalog, int entry) {
  if (entry < 2 || entry > TravelTrips(catalog) + 1) return 0;
  const int item = catalog.TackleCatalog.CategoryFirst[kTripCategory] + entry - 2;
  return item >= 1 && item <= 256 ? item : 0;
}

std::string_view TripName(const Catalog& catalog, int entry) {
  return catalog.TackleCatalog.Items[std::clamp(kFirstTripTicket - 2 + entry, 0, kLastTripName)].Name;
}

bool IsBaseWorld(const Catalog& catalog, int world) {
  return world >= 0 && world <= 255 && catalog.BaseWorlds[std::size_t(world)];
}

}  // namespace trollwick
