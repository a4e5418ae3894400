/*
 * Plays fishing sessions from start to finish and checks what they show and what they leave on
 * disk. The first two tests type a key script into a whole game through Scenario, then compare
 * numbered snapshots and, for the lone session, the character and transcript files. The others
 * load the built worlds into memory and drive the session code directly: one walks the takeout
 * routes key by key, and two feed seeded random keys to RunSession. World files come from
 * TROLLWICK_GAME_DIR and are copied to a directory of the test's own, so play never writes to the
 * build's files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "catalog/catalog.h"
#include "catalog/startup_data.h"
#include "characters/character.h"
#include "characters/character_file.h"
#include "scenarios/scenario.h"
#include "sessions/session_driver.h"
#include "shell/screen/screen.h"
#include "support/routes.h"
#include "world/hazards.h"
#include "world/map_fixture.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;
using testing::Scenario;
using testing::SnapNumber;

// A character file in the game directory, at a world, with extra items.
void WriteCharacter(const fs::path& directory, const std::string& name, int world, std::vector<int> items) {
  Character c = routes::RiggedCharacter(name, world);
  // Item numbers index Inventory directly, and an item listed twice still counts as one.
  for (int item : items) c.Inventory[item] = 1;
  routes::WriteCharacterFile(directory, c);
}

const std::string kToTheMap = routes::ToTheMap();

// Snapshots are numbered by the order of {Snap} and {SnapColors} in the script, so one added in
// the middle shifts the number in each check after it.
TEST(SessionScenario, ARelaxingAfternoonAtCityParkLake) {
  Scenario game;
  // Stops here with a plain reason when the world is not built; otherwise the script would go on
  // and fail at snapshot after snapshot.
  ASSERT_TRUE(fs::exists(game.Directory() / "world1.tw2")) << "City Park Lake is not built";
  WriteCharacter(game.Directory(), "Al", 1, {121});
  const std::string keys = kToTheMap + routes::kUpThePier + "{Snap}n" +              // 1: the pier's hole
                           "{Down}{Down}{Left}{Left}{Left}{Left}{Left}{Left}{Up}" +  // to the rowboat
                           "E{Snap}{Right}m{SnapColors}m{SnapColors}" +              // 2, 3, 4
                           "D{Snap}y{Wait 40000}" +     // 5; the tones of the end lose what is typed while they sound
                           "n{Enter}{Snap}xx{Snap}x" +  // the hall of shame, by name; 6, 7: the summary
                           "y{Enter}{Snap}xx{Snap}x{Snap}{Esc}";  // 8: a transcript; 9: paid; 10: main menu
  const auto result = game.Run(keys);
  EXPECT_EQ(result.Status, 0);
  const std::string& snaps = result.Snaps;
  const std::string hole = SnapNumber(snaps, 1);
  EXPECT_TRUE(Has(hole, "You are at the following hole:")) << hole;
  EXPECT_TRUE(Has(hole, "Fishing Pier")) << hole;
  EXPECT_TRUE(Has(hole, "Do you want to fish here now (Y/N):"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 2), "Enter Boat")) << SnapNumber(snaps, 2);
  // Both checks read the same cell, once after each press of m. It goes from 7 on 0 to 0 on 0,
  // which shows that the key switches the motor both ways.
  EXPECT_EQ(testing::CellColours(SnapNumber(snaps, 3), 33, 10), "70");  // "Motor On" in white on black
  EXPECT_EQ(testing::CellColours(SnapNumber(snaps, 4), 33, 10), "00");  // and off again
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "Are you sure you want to end now? (Y/N):"));
  const std::string summary = SnapNumber(snaps, 6);
  EXPECT_TRUE(Has(summary, "Angler: Al")) << summary;
  EXPECT_TRUE(Has(summary, "You got skunked! What a shame!"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 7), "0 fish got away!")) << SnapNumber(snaps, 7);
  EXPECT_TRUE(Has(SnapNumber(snaps, 8), "Filename is: Al.2")) << SnapNumber(snaps, 8);
  EXPECT_TRUE(Has(SnapNumber(snaps, 9), "Your fishing prowess or lack thereof has earned you $   0.00"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 10), "1. Go Fishin'")) << SnapNumber(snaps, 10);
  // On disk: two hours more fished, and no fees, since nothing was landed.
  std::ifstream file(game.Directory() / CharacterFileName("Al"), std::ios::binary);
  // Zero-filled first, so a missing or short file leaves zeros in the rest instead of stray
  // memory.
  CharacterBytes bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  Character saved;
  DecodeCharacter(bytes, saved);
  // A newly made character supplies the expected money, so the starting amount is not repeated
  // here.
  const Character fresh = NewCharacter("Al", CharacterFileName("Al"), "");
  EXPECT_EQ(saved.HoursFished, 2);
  EXPECT_EQ(saved.Money, fresh.Money);
  EXPECT_EQ(saved.TotalPoints, 0);
  // Opened as binary so that the \r\n line ends checked below arrive unchanged on any platform.
  std::ifstream transcript(game.Directory() / "Al.2", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(transcript)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text.starts_with("Angler: Al")) << text;
  EXPECT_TRUE(Has(text, "\r\nHours Fished: 2\r\nYou got skunked! What a shame!\r\n")) << text;
}

// Two characters at world 2 play one hour in turns. No key ends the first turn: the long wait
// after snapshot 2 lets it run out. The checks on whose turn it is stop before the name, so they
// hold whichever player begins; only the winner is checked by name.
TEST(SessionScenario, ATwoPlayerTournamentChangesTurns) {
  Scenario game;
  ASSERT_TRUE(fs::exists(game.Directory() / "world2.tw2")) << "world 2 is not built";
  WriteCharacter(game.Directory(), "Ann", 2, {});
  WriteCharacter(game.Directory(), "Bob", 2, {});
  const std::string keys = std::string("{Enter}1{Enter}2{Enter}y{Enter}1{Enter}2{Enter}") +  // two players
                           "{Snap}{Enter}{Esc}1{Enter}x" +         // 1: the worlds; world 2, its options, one hour
                           "{Snap}x{Wait 1000000}{Snap}{Space}" +  // 2: who is first; 3: the turn is up
                           "Dy{Snap}{Space}Dy{Wait 40000}" +       // 4: next; both end
                           "n{Enter}xxxnxxxnx{Snap}x{Snap}{Esc}";  // summaries; 5: the winner; 6: main menu
  const auto result = game.Run(keys);
  EXPECT_EQ(result.Status, 0);
  const std::string& snaps = result.Snaps;
  EXPECT_TRUE(Has(SnapNumber(snaps, 1), "Tournament at which world:")) << SnapNumber(snaps, 1);
  EXPECT_TRUE(Has(SnapNumber(snaps, 1), "No Tournaments at City Park Lake"));
  EXPECT_TRUE(Has(SnapNumber(snaps, 2), "Youre up first, ")) << SnapNumber(snaps, 2);
  const std::string turn = SnapNumber(snaps, 3);
  EXPECT_TRUE(Has(turn, "Your turn for this round is up!")) << turn;
  EXPECT_TRUE(Has(turn, "Next player is "));
  EXPECT_TRUE(Has(SnapNumber(snaps, 4), "Next player is ")) << SnapNumber(snaps, 4);
  EXPECT_TRUE(Has(SnapNumber(snaps, 5), "The winner of the tournament is: Ann")) << SnapNumber(snaps, 5);
  EXPECT_TRUE(Has(SnapNumber(snaps, 6), "1. Go Fishin'")) << SnapNumber(snaps, 6);
}

// The game's catalog, read from the build's game directory.
struct RealData {
  testing::MapFixture Fixture;
  explicit RealData(const std::string& keys = "") : Fixture(keys) {
    Shell& shell = Fixture.pc.shell;
    // Copied before the load below, which reads these files. A plain fs::copy throws if the target
    // exists, so the fixture's directory must not already hold a file of the same name.
    for (const auto& entry : fs::directory_iterator(TROLLWICK_GAME_DIR))
      fs::copy(entry.path(), Fixture.pc.directory.Path() / entry.path().filename());
    // Clears whatever the fixture put in the catalog. The defaults go in before the files are
    // read, so that anything the load writes stands.
    Fixture.catalog = Catalog{};
    SetStartupDefaults(Fixture.catalog);
    LoadStartupData(shell, Fixture.catalog);
  }
};

// Tries the numbers 1 to 30 and keeps those with a world file in the build's directory. The result
// is in ascending order, may have gaps, and is empty if no file is there.
std::vector<int> ShippedWorlds() {
  std::vector<int> worlds;
  for (int w = 1; w <= 30; ++w)
    if (fs::exists(fs::path(TROLLWICK_GAME_DIR) / WorldFileName(w))) worlds.push_back(w);
  return worlds;
}

// Regions are counted from 1, and X and Y are offsets: the first column inside is X + 1 and the
// last is X + Width. With X 80 and Width 80 a region covers columns 81 to 160, so column 80
// belongs to a neighbour and no column is claimed by two adjoining regions.
bool OnTheMap(const WorldState& world, int x, int y) {
  for (int r = 1; r <= world.RegionCount; ++r) {
    const Region& region = world.Regions[r];
    if (x > region.X && x <= region.X + region.Width && y > region.Y && y <= region.Y + region.Height) return true;
  }
  return false;
}

// Follows the stored route of each world that has one and stops at the first key that leads
// outside all regions.
TEST(SessionScenario, EveryTakeoutRouteStaysOnTheMap) {
  for (int w : ShippedWorlds()) {
    RealData data("x");
    testing::MapFixture& f = data.Fixture;
    f.world.WorldNumber = w;
    ASSERT_TRUE(LoadWorld(f.pc.shell, f.catalog, f.world)) << w;
    if (!f.world.HasTakeoutRoute) continue;
    // As the notice walks it: on foot, from the fixed point of the float trips.
    int x = w == 6 ? 181 : 7;
    int y = w == 6 ? 3 : 169;
    EXPECT_TRUE(OnTheMap(f.world, x, y)) << "world " << w << " starts off the map";
    // World 6 has its own start and a shorter walk; the keys after its 260th are not followed.
    const int keys = w == 6 ? 260 : kMaxRouteKeys;
    for (int i = 1; i <= keys; ++i) {
      // Moves x and y in place, so each key starts from where the one before ended. The route is
      // read from index 1.
      MapMove(f.context, f.world.TakeoutRoute[i], 1, x, y);
      ASSERT_TRUE(OnTheMap(f.world, x, y)) << "world " << w << " leaves the map at key " << i;
    }
    // Read again so that the notice starts from the world as it is on file, whatever the walk
    // changed in it.
    LoadWorld(f.pc.shell, f.catalog, f.world);
    TakeoutNotice(f.context);  // the notice itself, with its key
  }
}

// Random keys, with a second or so between them, for a whole session on every world.
std::string MonkeyKeys(std::uint32_t seed, int count) {
  // The arrows are listed twice, which gives them 8 of the 22 places, so the player moves about
  // rather than mostly answering prompts.
  static const char* kKeys[] = {"{Up}", "{Down}",  "{Left}", "{Right}", "{Up}", "{Down}", "{Left}", "{Right}",
                                "E",    "e",       "m",      "s",       " ",    "y",      "n",      "x",
                                "{F1}", "{Enter}", "{Esc}",  "{Space}", "Y",    "N"};
  // The standard fixes the sequence of mt19937 but not that of its distributions. Taking
  // remainders keeps the keys for a seed the same with any library.
  std::mt19937 random(seed);
  std::string keys;
  for (int i = 0; i < count; ++i) {
    // Waits run from 200 to 2199 milliseconds, about 1200 on average, so 3000 keys span roughly
    // 3600 seconds, the one hour that Monkeys plays.
    keys += "{Wait " + std::to_string(200 + random() % 2000) + "}";
    keys += kKeys[random() % std::size(kKeys)];
  }
  return keys;
}

// One hour of random keys on a world, alone or with another player, on a text or EGA screen.
void Monkeys(int w, int players, int displayMode) {
  std::ostringstream snaps;
  // The seed depends on the arguments alone: world 3 in text mode gives 31 for one player and 32
  // for two. A failing run can therefore be repeated exactly.
  HeadlessHost host(ParseKeyScript(MonkeyKeys(std::uint32_t(w * 10 + players + displayMode), 3000)), snaps);
  testing::TempDirectory directory;
  for (const auto& entry : fs::directory_iterator(TROLLWICK_GAME_DIR))
    fs::copy(entry.path(), directory.Path() / entry.path().filename());
  PcMachine machine(host, directory.Path());
  GameRandom random;
  random.Seed(std::uint32_t(w));
  Shell shell(machine, random);
  shell.Screen.DisplayMode = displayMode;
  auto catalog = std::make_unique<Catalog>();
  SetStartupDefaults(*catalog);
  LoadStartupData(shell, *catalog);
  auto world = std::make_unique<WorldState>();
  world->WorldNumber = w;
  // A failed assertion returns from this function only, so the calling test still goes on to the
  // next world.
  ASSERT_TRUE(LoadWorld(shell, *catalog, *world)) << w;
  CharactersState characters;
  SessionsState sessions;
  // Settings is empty until emplaced, and the lines below write through it.
  sessions.Settings.emplace();
  sessions.Settings->Players = players;
  sessions.Settings->Mode = players > 1 ? 1 : 0;
  sessions.SessionHours = 1;
  for (int i = 1; i <= players; ++i) {
    // Players are counted from 1. Both use the same file name, which matters if a change here
    // makes the session save them.
    characters.Players[i] = NewCharacter("Monkey " + std::to_string(i), "MONKEY.C2", "");
    for (int item : {121, 122, 123, 189}) characters.Players[i]->Inventory[item] = 1;
    characters.PlayerSessions[i].emplace();
  }
  SessionContext context{shell, *catalog, *world, characters, sessions};
  OpenScreen(shell, kPlayScreen);
  // Text mode needs no tile images. In graphics they are prepared after the screen is opened and
  // before the session draws its map.
  if (displayMode != 0) {
    MapViewContext view{shell, *catalog, *world, false};
    PrepareTileImages(view);
  }
  try {
    RunSession(context);
  } catch (const ProgramEnd&) {
    // the keys ran out first
  }
  // Reached both when the session ended by itself and when the keys ran out in the middle of it.
  EXPECT_LE(characters.PlayerSessions[1]->TimeLeft, 60) << "world " << w;
}

// Runs each world alone and with two players. Any exception other than ProgramEnd leaves Monkeys
// and fails the test.
TEST(SessionScenario, MonkeysOnEveryWorldCrashNothing) {
  for (int w : ShippedWorlds()) {
    Monkeys(w, 1, 0);
    Monkeys(w, 2, 0);
  }
}

TEST(SessionScenario, MonkeysOnTheGraphicsScreen) {
  const std::vector<int> worlds = ShippedWorlds();
  // Takes every seventh world of the list and alternates the number of players: index 0 plays
  // alone, 7 with two, 14 alone again.
  for (std::size_t k = 0; k < worlds.size(); k += 7) Monkeys(worlds[k], 1 + int(k % 2), kEga);
}

}  // namespace
}  // namespace trollwick
