// The travel menu's entries and the worlds they lead to: City Park Lake, one entry per
// trip ticket of the catalog, and the user-created worlds after them.
#pragma once

#include <string_view>

#include "catalog/catalog.h"

namespace trollwick {

inline constexpr int kCityParkLake = 1;

// The trips the menu shows: the catalog's trip category, held to what the menu and the
// item table can hold.
int TravelTrips(const Catalog& catalog);
// The world of a built-in entry: 1-8 as they are, 9 and above stand for 20 and above.
int TravelEntryWorld(int entry);
// The entry of the world a character is at: 1-8 and 20-25 have one, other built-in worlds
// none (0); a user world's entry is its own number, beyond every entry.
int CurrentTravelEntry(int world);
// The ticket item of a trip entry (2 and above), 0 for one that has none.
int TripTicket(const Catalog& catalog, int entry);
// The name the menu gives a trip entry: the ticket of trip entry - 1, 197 for entry 2.
std::string_view TripName(const Catalog& catalog, int entry);
// A built-in world in the base set keeps the character there; the others are fished once.
bool IsBaseWorld(const Catalog& catalog, int world);

}  // namespace trollwick
