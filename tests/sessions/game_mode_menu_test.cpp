/*
 * Drives the game mode menu with scripted keys, from choosing a mode to the start of fishing.
 * MenuHarness writes the world and character files that the menu will find, so they have to be
 * added before Run. When the menu goes on into a session the keys run out there and ProgramEnd is
 * thrown, so a false result from Run means that fishing began. The tests then look at the screens
 * shown and at the players, settings and world left behind.
 */
#include "sessions/game_mode_menu.h"

#include <gtest/gtest.h>

#include "characters/character_file.h"
#include "characters/tackle_fixture.h"
#include "rigged_character.h"
#include "support/test_pc.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

// Row n (from 1) of the first snapshot in a snap log.
std::string SnapRow(const std::string& snaps, int n) {
  std::istringstream lines(snaps);
  std::string line;
  // The line ahead of row 1 is read and dropped, so the loop below can count rows from 1.
  std::getline(lines, line);
  for (int i = 1; i <= n && std::getline(lines, line); ++i) {
  }
  return line;
}

// The game-mode menu over a hand-made catalog, worlds and character files.
struct MenuHarness {
  explicit MenuHarness(const std::string& keys) : pc(keys), catalog(testing::TackleCatalogFixture()) {
    pc.shell.Settings.SoundOn = 0;
    // All codes share one plain entry, so the choice of tile in a test world makes no difference.
    for (int code = 1; code <= kMaxTileCode; ++code) catalog.TileInfo[code] = {'.', 7, 10};
  }
  void AddWorld(int number, std::initializer_list<int> items = {}) {
    WorldState w = testing::StoreWorldFixture(number);
    // The fixture's items are cleared first, so that a world sells just what the test names.
    w.WorldItemSet.reset();
    for (int item : items) w.WorldItemSet.set(std::size_t(item));
    w.RegionCount = 1;
    w.Regions[1] = {0, 0, 30, 30, 1};
    // The tiles fill a 30 by 30 square, slots 1 to 900, and the count is one past the last slot.
    w.TileCount = 901;
    for (int i = 1; i <= 900; ++i) w.TileArray[i] = 1;
    // The two points differ on purpose of position: a player put at 10 came from the start square,
    // one at 12 from the takeout point.
    w.StartSquare = {10, 10};
    w.TakeoutPoint = {12, 12};
    // The check value comes from the same catalog that the menu is given, so the two agree on the
    // file.
    const auto bytes = WriteWorldFile(w, catalog.WorldCheck[number], std::nullopt);
    pc.machine.WriteFile(WorldFileName(number), bytes);
  }
  void AddCharacter(const std::string& name, int world, std::initializer_list<int> items = {}) {
    Character c = setup::RiggedCharacter(name, world);
    for (int item : items) c.Inventory[item] = 1;
    setup::WriteCharacterFile(pc.directory.Path(), c);
  }
  // True when the menu returned, false when the keys ran out (inside a session).
  bool Run() {
    try {
      GameModeMenu(context);
      return true;
    } catch (const ProgramEnd&) {
      return false;
    }
  }
  std::string Snaps() const { return pc.snaps.str(); }
  // Looks at the snapshots and the final screen together, so a text counts whether or not a later
  // page has replaced it.
  bool Shown(const std::string& text) { return (Snaps() + pc.Screen()).find(text) != std::string::npos; }

  testing::TestPc pc;
  Catalog catalog;
  WorldState world;
  CharactersState characters;
  SessionsState sessions;
  // Built from the members above, so it has to stay below them: members are set up in the order
  // they are declared.
  SessionContext context{pc.shell, catalog, world, characters, sessions};
};

// Three ways out: Esc at once, the third entry, and Esc after choosing to fish. None may leave a
// loaded player or settings for the next visit to the menu.
TEST(GameModeMenu, CancelLeavesNothingBehind) {
  for (const char* keys : {"{Esc}", "3{Enter}", "1{Enter}{Esc}"}) {
    MenuHarness h(keys);
    h.AddCharacter("Ann", 1);
    EXPECT_TRUE(h.Run()) << keys;
    EXPECT_FALSE(h.characters.Players[1].has_value()) << keys;
    EXPECT_FALSE(h.sessions.Settings.has_value()) << keys;
  }
}

TEST(GameModeMenu, RelaxingFishesAtTheCharactersWorld) {
  // Esc on the session length keeps two hours; the night is asked for and paid with item 187.
  MenuHarness h("1{Enter}1{Enter}{Snap}1{Enter}{Esc}{Snap}y{Snap}x");
  h.AddWorld(3, {187});
  h.AddCharacter("Ann", 3, {187});
  EXPECT_FALSE(h.Run());  // the keys end inside the session
  EXPECT_TRUE(h.Shown("1. Fish at Trip 198"));
  EXPECT_TRUE(h.Shown("Fish at night? (Y/N)"));
  EXPECT_TRUE(h.Shown("SPECIAL REGULATIONS:"));
  EXPECT_TRUE(h.Shown("No jet boats."));  // world 3 is for small motors only
  EXPECT_EQ(h.sessions.SessionHours, 2);
  EXPECT_EQ(h.sessions.NightFishing, 1);
  // One night costs one item 187, so the single one Ann carried is gone.
  EXPECT_EQ(h.characters.Players[1]->Inventory[187], 0);
  EXPECT_EQ(h.world.SmallMotorsOnly, 1);
  // Relaxing play begins at the start square, 10, not at the takeout point.
  EXPECT_EQ(h.characters.PlayerSessions[1]->X, 10);
}

// Each row meets one of the two conditions and misses the other, so neither alone may bring up the
// question.
TEST(GameModeMenu, TheNightIsOfferedOnlyWithTheItemAndWhereItIsSold) {
  struct Case {
    bool Sold, Owned;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    MenuHarness h("1{Enter}1{Enter}1{Enter}1{Enter}{Snap}x");
    h.AddWorld(1, c.Sold ? std::initializer_list<int>{187} : std::initializer_list<int>{});
    if (c.Owned)
      h.AddCharacter("Ann", 1, {187});
    else
      h.AddCharacter("Ann", 1);
    h.Run();
    EXPECT_FALSE(h.Shown("Fish at night?")) << c.Sold;
    EXPECT_EQ(h.sessions.NightFishing, 0);
    EXPECT_EQ(h.sessions.SessionHours, 1);
  }
}

TEST(GameModeMenu, AnUnknownUserWorldOffersTheWayHome) {
  // The y accepts the trip home, and the menu then has to come round again with the new world
  // before the last keys leave it.
  MenuHarness h("1{Enter}1{Enter}{Snap}y{Snap}1{Enter}");
  h.AddCharacter("Ann", 40);
  EXPECT_TRUE(h.Run());
  EXPECT_TRUE(h.Shown("You are at an unknown user-created world.  Cannot fish there now."));
  EXPECT_TRUE(h.Shown("Want to return to City Park Lake? (Y/N):"));
  EXPECT_TRUE(h.Shown("1. Fish at City Park Lake"));
  EXPECT_EQ(h.world.WorldNumber, 1);
  EXPECT_FALSE(h.sessions.Settings.has_value());  // fishing waits for the menu to come again
}

// Bob decides the outcome, as one player without a way to world 21 closes it to both. Entries
// start on row 9, which puts entry 10 on row 18.
TEST(GameModeMenu, TournamentWorldsNeedTheWorldOrItsTicket) {
  // Player 1 at world 21 needs nothing there; player 2 at world 5 needs ticket 205.
  for (bool ticket : {false, true}) {
    MenuHarness h("2{Enter}y{Enter}1{Enter}2{Enter}{Snap}{Esc}");
    h.AddCharacter("Ann", 21);
    if (ticket)
      h.AddCharacter("Bob", 5, {205});
    else
      h.AddCharacter("Bob", 5);
    EXPECT_TRUE(h.Run());
    const std::string row = SnapRow(h.Snaps(), 18);  // entry 10: world 21
    EXPECT_EQ(row.find(ticket ? "Trip 205" : "Not Available"), 9u) << row;
    EXPECT_EQ(SnapRow(h.Snaps(), 9).find("No Tournaments at City Park Lake"), 9u);
  }
}

// Whatever stops the setup, both the characters already loaded and the settings must be dropped
// again.
TEST(GameModeMenu, TournamentSetUpFailures) {
  struct Case {
    const char* What;
    const char* Keys;
    const char* Message;
  } cases[] = {
      {"City Park Lake has no tournaments", "2{Enter}y1{Enter}{Snap}x1{Enter}{Snap}1{Enter}", "No Tournaments"},
      {"one character twice", "2{Enter}y{Enter}1{Enter}1{Enter}{Snap}", "You can't use the same character twice!"},
      {"not ready", "2{Enter}{Snap}n", "Are you ready (Y/N):"},
  };
  for (const Case& c : cases) {
    MenuHarness h(c.Keys);
    h.AddCharacter("Ann", 1);
    h.AddCharacter("Bob", 1);
    EXPECT_TRUE(h.Run()) << c.What;
    EXPECT_TRUE(h.Shown(c.Message)) << c.What << h.Snaps();
    EXPECT_FALSE(h.characters.Players[1].has_value()) << c.What;
    EXPECT_FALSE(h.sessions.Settings.has_value()) << c.What;
  }
}

// A copy a friend made keeps the name stored inside, but it is a file, and a character,
// of its own: the two can fish together.
TEST(GameModeMenu, ACopiedCharacterIsNotTheSameCharacter) {
  MenuHarness h("2{Enter}y{Enter}1{Enter}2{Enter}{Snap}");
  h.AddCharacter("Ann", 1);
  // The copy is byte for byte, so the name inside is still Ann.C2, padded to 11 characters; only
  // the path it was opened from tells the two apart.
  h.pc.machine.WriteFile("Ann2.C2", *h.pc.machine.ReadFile("Ann.C2", testing::kWholeFile));
  h.Run();
  EXPECT_FALSE(h.Shown("You can't use the same character twice!")) << h.Snaps();
  ASSERT_TRUE(h.characters.Players[2].has_value());
  EXPECT_EQ(CharacterFilePath(*h.characters.Players[2]), "Ann2.C2");
  EXPECT_EQ(h.characters.Players[2]->FileName, "Ann.C2     ");
}

TEST(GameModeMenu, ATournamentUsesTheTicketsOfThoseAway) {
  // A single player still plays the whole tournament path.
  MenuHarness h("2{Enter}y1{Enter}{Snap}x1{Enter}{Enter}{Esc}1{Enter}{Snap}x");  // Esc: the options as they are
  h.AddWorld(2);
  h.AddCharacter("Ann", 1, {197});
  EXPECT_FALSE(h.Run());
  EXPECT_TRUE(h.Shown("Gee, I wonder who the winner will be!"));
  EXPECT_TRUE(h.Shown("Remember to return to the weigh-in before time expires."));
  EXPECT_EQ(h.world.WorldNumber, 2);
  // Ann is at world 1 and the tournament at world 2, so her ticket, item 197, is used up.
  EXPECT_EQ(h.characters.Players[1]->Inventory[197], 0);
  EXPECT_EQ(h.characters.Players[1]->World, 1);      // the character's own world stays
  EXPECT_EQ(h.characters.PlayerSessions[1]->X, 12);  // placed at the takeout point
  EXPECT_EQ(h.characters.PlayerSessions[1]->InBoat, 1);
}

// Tickets run in one series over two groups of worlds: 2 to 8 take 197 to 203 and 20 to 25 take
// 204 to 209. A world without a ticket gives 0.
TEST(GameModeMenu, WorldNamesTicketsAndMotorRules) {
  const Catalog catalog = testing::TackleCatalogFixture();
  struct Case {
    int World, Trip;
    const char* Name;
  } cases[] = {{1, 0, "City Park Lake"}, {2, 197, "Trip 197"}, {8, 203, "Trip 203"}, {20, 204, "Trip 204"},
               {25, 209, "Trip 209"},    {9, 0, "World 9"},    {40, 0, "Not Avail"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TripItem(c.World), c.Trip) << c.World;
    EXPECT_EQ(WorldDisplayName(catalog, c.World), c.Name) << c.World;
  }
  EXPECT_EQ(TournamentWorld(8), 8);
  // Entries 1 to 8 are the worlds of the same number; from 9 on the entry skips ahead by 11, so 9
  // is world 20 and 14 is world 25.
  EXPECT_EQ(TournamentWorld(9), 20);
  EXPECT_EQ(TournamentWorld(14), 25);
  WorldState world;
  for (int w : {2, 3, 6, 8, 10, 12, 14, 16, 18, 21, 24}) {
    world.WorldNumber = w;
    SetSmallMotorsOnly(catalog, world);
    EXPECT_EQ(world.SmallMotorsOnly, 1) << w;
  }
  // The flag is still 1 from the loop, so this shows that the rule is also cleared and not just
  // set.
  world.WorldNumber = 1;
  SetSmallMotorsOnly(catalog, world);
  EXPECT_EQ(world.SmallMotorsOnly, 0);
  world.WorldNumber = 40;  // a user world keeps its header's rule
  world.SmallMotorsOnly = 1;
  SetSmallMotorsOnly(catalog, world);
  EXPECT_EQ(world.SmallMotorsOnly, 1);
}

}  // namespace
}  // namespace trollwick
