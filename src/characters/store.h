// The store of the world a character is at: the store front and the buying screens.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "catalog/catalog.h"
#include "characters/character.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

// What the buying screens offer for one visit.
struct StoreShelves {
  std::bitset<256> StoreStock;
  std::uint8_t SpecialBaitStock = 0;  // ferocious bait on sale; 0 leaves it out of stock
};

// The world's stock set, with the two items City Park Lake always sells.
std::bitset<256> StoreStock(const WorldState& world);
// How much ferocious bait turns up this visit: the draws of r below p before the first
// one at or above it, p being 0.4 at world 5 and 0.2 elsewhere.
std::uint8_t SpecialBaitStock(RandomSource& random, int worldNumber);
StoreShelves OpenShelves(RandomSource& random, const WorldState& world);

// The most of an item the character can buy: room in the count, whole items the money
// pays for and, for the ferocious bait, what is on sale.
int MostBuyable(const Character& character, const StoreShelves& shelves, int item, std::int32_t priceCents);
// A typed quantity: a whole number (leading blanks allowed) held to 0-255, anything else 0.
int TypedQuantity(std::string_view line);

// The store front of the loaded world's number; reads the world's header first and saves
// the character on leaving. A user world is read from userWorldFile.
void VisitStore(Shell& shell, Catalog& catalog, WorldState& world, Character& character,
                std::string_view userWorldFile = {});
void BuyTackle(Shell& shell, const Catalog& catalog, const WorldState& world, Character& character);

}  // namespace trollwick
