#include <gtest/gtest.h>

#include "world/travel_routes.h"

namespace trollwick {
namespace {

TEST(TravelRoutes, EntriesAndTheWorldsTheyLeadTo) {
  struct Case {
    int Entry, World;
  } cases[] = {{1, 1}, {2, 2}, {8, 8}, {9, 20}, {14, 25}};
  for (const Case& c : cases) {
    EXPECT_EQ(TravelEntryWorld(c.Entry), c.World) << c.Entry;
    EXPECT_EQ(CurrentTravelEntry(c.World), c.Entry) << c.World;
  }
  EXPECT_EQ(CurrentTravelEntry(12), 0);   // a built-in world without an entry
  EXPECT_EQ(CurrentTravelEntry(77), 77);  // a user world: beyond every entry
}

TEST(TravelRoutes, TicketsFollowTheTripCategory) {
  Catalog catalog;
  SetStartupDefaults(catalog);
  catalog.TackleCatalog.CategoryFirst[kTripCategory] = 197;
  catalog.TackleCatalog.CategoryCount[kTripCategory] = 13;
  catalog.TackleCatalog.Items[197].Name = "Trip To Two";
  EXPECT_EQ(TravelTrips(catalog), 13);
  EXPECT_EQ(TripTicket(catalog, 1), 0);  // City Park Lake needs none
  EXPECT_EQ(TripTicket(catalog, 2), 197);
  EXPECT_EQ(TripTicket(catalog, 14), 209);
  EXPECT_EQ(TripTicket(catalog, 15), 0);  // the user-world entry
  EXPECT_EQ(TripName(catalog, 2), "Trip To Two");
  // A trip count the menu and the item numbers cannot hold is held to what they can.
  catalog.TackleCatalog.CategoryCount[kTripCategory] = 200;
  EXPECT_EQ(TravelTrips(catalog), 59);
  EXPECT_EQ(TripTicket(catalog, 60), 255);
  catalog.TackleCatalog.CategoryFirst[kTripCategory] = 250;
  EXPECT_EQ(TripTicket(catalog, 60), 0);
}

TEST(TravelRoutes, BaseWorlds) {
  Catalog catalog;
  SetStartupDefaults(catalog);
  for (int w : {1, 4, 5, 7, 20, 22, 23, 25}) EXPECT_TRUE(IsBaseWorld(catalog, w)) << w;
  for (int w : {2, 3, 6, 8, 21, 24, 300, -1}) EXPECT_FALSE(IsBaseWorld(catalog, w)) << w;
}

}  // namespace
}  // namespace trollwick
