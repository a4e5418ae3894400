// A small catalog and world for the tackle screens, built in the test.
#pragma once

#include <string>

#include "catalog/catalog.h"
#include "characters/character.h"
#include "world/world_model.h"

namespace trollwick::testing {

struct CategoryPlan {
  int First;
  int Count;
  const char* Name;
  int PriceCents;
};

// Bait 1-8, line 235-242, lures 25-27, misc 181-189, motors 121-123, rods 125-132,
// reels 157-165, trips 197-209, visual aids 229-231; item n is named "<kind> n".
inline Catalog TackleCatalogFixture() {
  Catalog catalog;
  SetStartupDefaults(catalog);
  const CategoryPlan plans[kCategories] = {{1, 8, "Bait", 100},    {235, 8, "Line", 250},   {25, 3, "Lure", 300},
                                           {181, 9, "Misc", 50},   {121, 3, "Motor", 9000}, {125, 8, "Rod", 1000},
                                           {157, 9, "Reel", 1500}, {197, 13, "Trip", 2000}, {229, 3, "Aid", 4000}};
  for (int c = 1; c <= kCategories; ++c) {
    const CategoryPlan& plan = plans[c - 1];
    catalog.TackleCatalog.CategoryFirst[c] = plan.First;
    catalog.TackleCatalog.CategoryCount[c] = plan.Count;
    for (int n = plan.First; n < plan.First + plan.Count; ++n) {
      catalog.TackleCatalog.CatalogItemSet.set(std::size_t(n));
      catalog.TackleCatalog.Items[n].Name = std::string(plan.Name) + " " + std::to_string(n);
      catalog.TackleCatalog.Items[n].Price = plan.PriceCents;
    }
  }
  catalog.TackleCatalog.Items[8].Price = 500;  // the ferocious bait
  for (int r = 1; r <= 8; ++r) catalog.RodTable[r] = {std::uint8_t(60 + r * 6), 0, 0, 0, 0, 4, 12, 0, 0, 0};
  for (int r = 1; r <= 9; ++r) catalog.ReelTable[r] = {kSpinningReel, std::uint8_t(40), 0, 0, 4, 10, 0, 0, 0};
  for (int s = 1; s <= kSpeciesCount; ++s)
    for (int n = 1; n <= 3; ++n)
      catalog.SpeciesTable[s].Names[n] = "Fish " + std::to_string(s) + (n == 1 ? "" : n == 2 ? " b" : " c");
  return catalog;
}

// A world whose store stocks every item of the catalog but the ones named.
inline WorldState StoreWorldFixture(int number, std::initializer_list<int> notStocked = {}) {
  WorldState world;
  world.WorldNumber = number;
  world.WorldName = "Test Lake";
  world.StoreName = "Test Tackle Shop";
  world.WorldItemSet = TackleCatalogFixture().TackleCatalog.CatalogItemSet;
  for (const int item : notStocked) world.WorldItemSet.reset(std::size_t(item));
  return world;
}

}  // namespace trollwick::testing
