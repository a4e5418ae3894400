/*
 * Checks where MoveWorld lets a character go and what the trip costs: a ticket, money or nothing.
 * TravelHarness puts world files and a user-world list on the test machine, and a key script then
 * picks from the menu. Two numbers are followed: the world to play and the character's own world,
 * which differ after a trip to a fish-only-once world. Messages are looked up in the snap log and
 * on the last screen.
 */
#include "characters/travel.h"

#include <gtest/gtest.h>

#include <sstream>

#include "characters/tackle_fixture.h"
#include "support/test_pc.h"
#include "world/user_worlds.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

// The user world's number. The message about its missing file is built from this number, although
// the list calls the file MILLPOND.TW2.
constexpr int kMillpond = 77;

// Row n (from 1) of the first snapshot in a snap log.
std::string SnapRow(const std::string& snaps, int n) {
  std::istringstream lines(snaps);
  std::string line;
  // Skips the line ahead of the first screen row, so that n counts rows from 1.
  std::getline(lines, line);
  for (int i = 1; i <= n && std::getline(lines, line); ++i) {
  }
  // The padding keeps a later substr at column 14 from throwing when the row is short or empty.
  return line + std::string(80, ' ');
}

// The travel menu over the fixture catalog (trips 197-209), built-in world files that stock
// the tickets named, and one user world at a price.
struct TravelHarness {
  explicit TravelHarness(const std::string& keys) : pc(keys), catalog(testing::TackleCatalogFixture()) {
    pc.shell.Settings.SoundOn = 0;
    character = NewCharacter("Ann", "Ann.C2", "");
  }
  // Empties the fixture's full stock first, so the store sells only the tickets named.
  void AddWorld(int number, std::initializer_list<int> stock) {
    WorldState w = testing::StoreWorldFixture(number);
    w.WorldItemSet.reset();
    for (int item : stock) w.WorldItemSet.set(std::size_t(item));
    pc.machine.WriteFile(WorldFileName(number), WriteWorldFile(w, catalog.WorldCheck[number], std::nullopt));
  }
  // The list entry is written even when fileThere is false, which gives a world that the menu
  // offers but that cannot be loaded.
  void AddUserWorld(double price, int fishOnlyOnce = 0, bool fileThere = true) {
    WorldState w;
    w.WorldNumber = kMillpond;
    w.WorldName = "Millpond Hollow";
    w.WorldCreator = "The Crew";
    w.TravelPrice = price;
    w.FishOnlyOnce = fishOnlyOnce;
    w.StoreName = "Bait Box";
    if (fileThere) pc.machine.WriteFile("MILLPOND.TW2", WriteWorldFile(w, 0, std::nullopt));
    UserWorldList list;
    list.Count = 1;
    list.Entries[1].Number = kMillpond;
    list.Entries[1].Description = "Millpond Hollow";
    list.Entries[1].FileName = "MILLPOND.TW2";
    const std::string text = FormatUserWorldList(list);
    pc.machine.WriteFile(kUserWorldListFile, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // Sets only the world being played. A test that starts away from world 1 sets the character's
  // own world itself if it matters.
  void Move(int from) {
    world.WorldNumber = from;
    MoveWorld(pc.shell, catalog, world, character);
  }
  bool Shown(const std::string& text) { return (pc.snaps.str() + pc.Screen()).find(text) != std::string::npos; }

  testing::TestPc pc;
  Catalog catalog;
  WorldState world;
  Character character;
};

// A ticket works only if it is owned and the store at the current world sells it. Ticket 204 works
// from world 1 with an empty stock, because that store always sells it. World 1 itself can be
// reached without a ticket.
TEST(MoveWorld, TicketsLeadWhereTheStoreSellsThem) {
  struct Case {
    const char* What;
    int From;
    std::initializer_list<int> Stock;  // of the world the character is at
    int Ticket;                        // owned, 0 for none
    const char* Keys;
    int WorldNumber, World;  // afterwards: the world to play and the character's own
    bool TicketUsed;
  } cases[] = {
      {"a ticket to a fish-only-once world", 1, {197}, 197, "2{Enter}", 2, 1, true},
      {"a ticket to a base world", 1, {199}, 199, "4{Enter}", 4, 4, true},
      {"a far world: entry 9 is world 20", 4, {204}, 204, "9{Enter}", 20, 20, true},
      {"ticket 204 is honoured at City Park Lake alone", 1, {}, 204, "9{Enter}", 20, 20, true},
      {"no ticket", 1, {197}, 0, "2{Enter}", 1, 1, false},
      {"a ticket the store does not sell", 4, {}, 197, "2{Enter}", 4, 4, false},
      {"City Park Lake needs no ticket", 4, {}, 0, "1{Enter}", 1, 1, false},
      {"staying", 4, {197}, 197, "{Enter}", 4, 4, false},
      {"Esc", 1, {197}, 197, "2{Esc}", 1, 1, false},
  };
  for (const Case& c : cases) {
    TravelHarness h(c.Keys);
    h.AddWorld(c.From, c.Stock);
    h.character.World = std::uint8_t(c.From);
    // Starting from two shows that a trip uses exactly one ticket.
    if (c.Ticket != 0) h.character.Inventory[c.Ticket] = 2;
    h.Move(c.From);
    EXPECT_EQ(h.world.WorldNumber, c.WorldNumber) << c.What;
    EXPECT_EQ(h.character.World, c.World) << c.What;
    if (c.Ticket != 0) {
      EXPECT_EQ(h.character.Inventory[c.Ticket], c.TicketUsed ? 1 : 2) << c.What;
    }
  }
}

// Without the world file the store's stock is unknown, so ticket 197 gives no route. After the
// message the menu still opens, and picking entry 2 leaves both world and ticket as they were.
TEST(MoveWorld, NoTicketLeadsFromAWorldWhoseFileIsMissing) {
  TravelHarness h("{Snap}{Space}2{Enter}");
  h.character.World = 4;
  h.character.Inventory[197] = 1;
  h.Move(4);
  EXPECT_TRUE(h.Shown("File WORLD4.TW2 not found"));
  EXPECT_TRUE(h.Shown("Move to which world:"));
  EXPECT_EQ(h.world.WorldNumber, 4);
  EXPECT_EQ(h.character.Inventory[197], 1);
}

// Routes carry the names of their tickets, so world 4 appears as "Stay at Trip 199". Owning ticket
// 198 is not enough, since world 4 does not sell it.
TEST(MoveWorld, TheMenuNamesTheRoutes) {
  TravelHarness h("{Snap}{Esc}");
  h.AddWorld(4, {197});
  h.AddUserWorld(25);
  h.character.Inventory[197] = 1;  // the ticket to world 2
  h.character.Inventory[198] = 1;  // owned, but world 4 does not sell it
  h.Move(4);
  const std::string snap = h.pc.snaps.str();
  for (const char* text : {"Move to which world:", "City Park Lake", "Trip 197", "Stay at Trip 199"})
    EXPECT_NE(snap.find(text), std::string::npos) << text;
  EXPECT_EQ(SnapRow(snap, 13).substr(14, 13), "Not Available");  // entry 3, the ticket 198
  EXPECT_EQ(SnapRow(snap, 25).substr(14, 13), "Not Available");  // user worlds: not from world 4
}

// The price is taken only after a yes: 47 - 25 leaves 22. Having exactly the price is enough here,
// unlike in the store. A negative price is refused, so a move can never add money. A
// fish-only-once world is played while the character's own world stays 1.
TEST(MoveWorld, UserWorldsFromCityParkLakeForTheirPrice) {
  struct Case {
    const char* What;
    double Price;
    int FishOnlyOnce;
    bool FileThere;
    const char* Keys;  // after the user-world entry F
    int WorldNumber, World;
    double Money;
    const char* Message;
  } cases[] = {
      {"a base world paid for", 25, 0, true, "1{Enter}y", kMillpond, kMillpond, 22, "Base World"},
      {"fished once", 25, 1, true, "1{Enter}y", kMillpond, 1, 22, "Fish Only Once"},
      {"declined", 25, 0, true, "1{Enter}n", 1, 1, 47, "Want to move there? (Y/N):"},
      {"not enough money", 50, 0, true, "1{Enter}{Space}", 1, 1, 47, "You need at least $  50.00 to move there!"},
      {"exactly the price", 47, 0, true, "1{Enter}y", kMillpond, kMillpond, 0,
       "Price to move to that world is $  47.00"},
      {"a price that is no amount", -5, 0, true, "1{Enter}{Space}", 1, 1, 47, "gives no valid price!"},
      {"the world's file is missing", 25, 0, false, "1{Enter}{Space}", 1, 1, 47, "File WORLD77.TW2 not found"},
      {"the user-world menu left", 25, 0, true, "{Esc}", 1, 1, 47, "Which user world:"},
  };
  for (const Case& c : cases) {
    TravelHarness h(std::string("F{Enter}") + c.Keys + "{Snap}");
    h.AddWorld(1, {});
    h.AddUserWorld(c.Price, c.FishOnlyOnce, c.FileThere);
    h.Move(1);
    EXPECT_EQ(h.world.WorldNumber, c.WorldNumber) << c.What;
    EXPECT_EQ(h.character.World, c.World) << c.What;
    EXPECT_DOUBLE_EQ(h.character.Money, c.Money) << c.What;
    EXPECT_TRUE(h.Shown(c.Message)) << c.What;
  }
}

// From a user world only entry 1 leads anywhere, and it uses no ticket. Enter alone stays, and
// entry 2 does nothing although ticket 197 is owned.
TEST(MoveWorld, FromAUserWorldOnlyCityParkLakeLeads) {
  for (const char* keys : {"{Snap}{Enter}", "2{Enter}", "1{Enter}"}) {
    TravelHarness h(keys);
    h.AddUserWorld(25);
    h.character.World = kMillpond;
    h.character.Inventory[197] = 1;  // no ticket leads out of a user world
    h.Move(kMillpond);
    // Compares the text; comparing the two char pointers directly would compare addresses.
    const bool home = std::string_view(keys) == "1{Enter}";
    EXPECT_EQ(h.world.WorldNumber, home ? 1 : kMillpond) << keys;
    EXPECT_EQ(h.character.World, home ? 1 : kMillpond) << keys;
    EXPECT_EQ(h.character.Inventory[197], 1) << keys;
  }
  TravelHarness h("{Snap}{Esc}");
  h.AddUserWorld(25);
  h.Move(kMillpond);
  EXPECT_TRUE(h.Shown("Stay at current user-created world"));
  EXPECT_FALSE(h.Shown("not found"));  // a user world's store sells no tickets: its file is not needed
}

}  // namespace
}  // namespace trollwick
