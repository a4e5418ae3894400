#include "angler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "character_setup.h"
#include "characters/character.h"
#include "game_process.h"
#include "screen.h"
#include "support/test_pc.h"

namespace trollwick::bot {
namespace {

// A screen of 25 rows with the given rows filled in (row number, text from column 1).
Screen ScreenOf(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> lines(kScreenRows);
  for (const auto& [row, text] : rows) lines[std::size_t(row - 1)] = text;
  return Screen(lines);
}

// The retrieve screen of the text display: the gauges on the right, the bite at the bottom.
Screen RetrieveScreen(const std::string& lineOut, const std::string& drag, const std::string& force,
                      const std::string& message, bool bite,
                      const std::vector<std::pair<int, std::string>>& below = {}) {
  const std::string pad(32, ' ');
  std::vector<std::pair<int, std::string>> rows{{1, "Player: Bot                      F1 Help"},
                                                {2, pad + "Line(Ft)"},
                                                {3, pad + " Out Dep"},
                                                {4, pad + lineOut},
                                                {5, pad + " Drag:"},
                                                {6, pad + "Set  Eff"},
                                                {7, pad + drag},
                                                {9, pad + "Force On"},
                                                {10, pad + "Line, Lb"},
                                                {11, pad + force},
                                                {13, pad + "  Time"},
                                                {14, pad + "  Left:"},
                                                {15, pad + "  100"},
                                                {22, message},
                                                {25, bite ? "  BITE" : ""}};
  rows.insert(rows.end(), below.begin(), below.end());
  return ScreenOf(rows);
}

TEST(Screen, ReadsTextNumbersAndCells) {
  const Screen s = ScreenOf({{3, "     ≈≈☻≈"}, {13, "Hole: Fishing Pier                Left:"}, {14, "  115"}});
  EXPECT_EQ(s.At(8, 3), U'☻');
  EXPECT_EQ(s.Text(6, 3, 3), "≈≈☻");
  EXPECT_EQ(s.NumberAfter("Left:"), 115);  // on the row below
  EXPECT_EQ(s.RowOf("Fishing Pier"), 13);
  EXPECT_FALSE(s.Has("Bass"));
  EXPECT_EQ(s.At(1, 30), U' ');
}

// What the angler does in a retrieve turn, by what the gauges and the bite show.
TEST(Angler, FishesByTheGaugesAndTheBite) {
  struct Case {
    const char* What;
    Style Fishing;
    bool Hooked;
    std::string Force, Drag, Message;
    bool Bite;
    std::string Keys;
  } cases[] = {
      {"waits on a bobber", Style::Bait, false, "0.0", " 75  100", "", false, "{Wait 1}"},
      {"reels a lure", Style::Lures, false, "0.0", " 75  100", "", false, "{Enter}"},
      {"sets the hook on a bite", Style::Bait, false, "0.0", " 75  100", "", true, "{Space}"},
      {"eases the drag near the breaking point", Style::Bait, true, "9.1", " 75  100", "", false, "{Down}"},
      {"works a fish that pulls hard with the reel", Style::Bait, true, "7.5", " 75  100", "", false, "{Enter}"},
      {"reels a fish that pulls lightly", Style::Bait, true, "4.5", " 75  100", "", false, "{Enter}"},
      {"tightens a drag set low", Style::Bait, true, "1.0", " 50   80", "", false, "{Up}"},
      {"answers a lost fish", Style::Bait, true, "0.0", " 75  100", "OOOOOOOOOOOOOOOOOOOHHHH!!! HE GOT OFF!!!", false,
       "x"},
  };
  for (const Case& c : cases) {
    Angler angler({2, 1, c.Fishing, false, false}, 1);
    if (c.Hooked) angler.Respond(RetrieveScreen("  40   3", c.Drag, "0.0", "You set the hook! He's on!", false));
    const std::string keys = angler.Respond(RetrieveScreen("  40   3", c.Drag, c.Force, c.Message, c.Bite));
    EXPECT_EQ(keys, c.Keys) << c.What;
  }
}

// The map view: ten rows of sixteen squares from column 6, row 3, the player on the
// square (8, 5); grass wherever a row is not given.
Screen MapScreen(const std::vector<std::pair<int, std::string>>& view) {
  std::vector<std::pair<int, std::string>> rows{{1, "Player: Bot                      F1 Help"},
                                                {13, std::string(34, ' ') + "Left:"},
                                                {14, std::string(34, ' ') + "120"},
                                                {24, "        World: City Park Lake"}};
  for (int r = 1; r <= 10; ++r) rows.push_back({r + 2, "     " + std::string(16, '"')});
  for (const auto& [r, squares] : view) rows[std::size_t(r) + 3].second = "     " + squares;
  return ScreenOf(rows);
}

const Screen kAtAHole = ScreenOf(
    {{20, "You are at the following hole:"}, {21, "Fishing Pier"}, {22, "Do you want to fish here now (Y/N):"}});

// Where the angler goes on the map, by what it has seen: the screens in turn, and the
// keys it answers the last with.
TEST(Angler, MovesOnTheMapToAHoleItHasNotFished) {
  struct Case {
    const char* What;
    std::vector<Screen> Screens;
    std::string Keys;
  } cases[] = {
      {"walks to a hole over land", {MapScreen({{5, R"("""""""☻"H""""""")"}})}, "{Right}"},
      {"goes round water on foot", {MapScreen({{4, R"("""""""""H"""""")"}, {5, R"("""""""☻≈≈"""""")"}})}, "{Up}"},
      {"takes the rowboat to a hole out in the water",
       {MapScreen({{3, "≈≈≈≈≈≈≈≈≈≈H≈≈≈≈≈"}, {4, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"}, {5, R"(""""""▬☻"""""""")"}})},
       "{Left}"},
      {"boards the boat it stepped onto",
       {MapScreen({{3, "≈≈≈≈≈≈≈≈≈≈H≈≈≈≈≈"}, {4, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"}, {5, R"(""""""▬☻"""""""")"}}),
        MapScreen({{3, "≈≈≈≈≈≈≈≈≈≈≈H≈≈≈≈"}, {4, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"}, {5, R"("""""""☻"""""""")"}})},
       "E"},
      {"rows to the hole", {MapScreen({{5, "≈≈≈≈≈≈≈▲≈≈H≈≈≈≈≈"}})}, "{Right}"},
      {"in a boat, keeps off the dock and the brush",
       {MapScreen({{4, "≈≈≈≈≈≈≈=H≈≈≈≈≈≈≈"}, {5, "≈≈≈≈≈≈#▲≈≈≈≈≈≈≈≈"}})},
       "{Right}"},
      {"looks further on when no hole is in view, over land",
       {MapScreen({{1, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"},
                   {2, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"},
                   {3, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"},
                   {4, "≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈≈"},
                   {5, R"("""""""☻"""""""")"}})},
       "{Down}"},
      {"fishes a hole it comes to", {MapScreen({{5, R"("""""""☻H""""""")"}}), kAtAHole}, "y"},
      {"passes a hole fished already", {MapScreen({{5, R"("""""""☻H""""""")"}}), kAtAHole, kAtAHole}, "n"},
      {"leaves a fished hole for another",
       {MapScreen({{5, R"("""""""☻H""""H"")"}}), kAtAHole, MapScreen({{5, R"("""""""☻""""H""")"}})},
       "{Right}"},
  };
  for (const Case& c : cases) {
    Angler angler({2, 1, Style::Bait, false, false}, 1);
    std::string keys;
    for (const Screen& screen : c.Screens) keys = angler.Respond(screen);
    EXPECT_EQ(keys, c.Keys) << c.What;
  }
}

TEST(Angler, TalliesWhatItSawOfACatch) {
  Angler angler({2, 1, Style::Bait, false, false}, 1);
  angler.Respond(ScreenOf({{10, "Press any key to begin the fishing session..."}}));
  angler.Respond(ScreenOf({{23, "Your cast went 65 feet!"}}));
  angler.Respond(RetrieveScreen("  40   3", " 75  100", "0.0", "", true));
  angler.Respond(RetrieveScreen("  40   3", " 75  100", "2.0", "You set the hook! He's on!", false));
  EXPECT_EQ(angler.Respond(ScreenOf({{1, "You catch a TROPHY Bluegill"},
                                     {2, "Length:  10.5 inches!"},
                                     {3, "Weight:   1 pound,  3 ounces!"},
                                     {4, "Point value: 71"}})),
            "x");
  const SessionTally& t = angler.Sessions().back();
  EXPECT_EQ(t.Casts, 1);
  EXPECT_EQ(t.Bites, 1);
  EXPECT_EQ(t.Hooked, 1);
  ASSERT_EQ(t.Catches.size(), 1u);
  EXPECT_EQ(t.Catches[0].Species, "Bluegill");
  EXPECT_DOUBLE_EQ(t.Catches[0].Pounds, 1 + 3.0 / 16);
  EXPECT_EQ(t.Catches[0].Points, 71);
  EXPECT_EQ(t.FirstFishCast, 1);
}

// What each fish or rig lost is put down to, from the retrieve screens of one cast.
TEST(Angler, TalliesWhatWasLost) {
  using Rows = std::vector<std::pair<int, std::string>>;
  struct Case {
    const char* What;
    std::vector<std::pair<std::string, Rows>> Screens;  // the message on row 22, the rows below
    std::map<std::string, int> Lost;
    std::map<std::string, int> BrokeOff;
    int Explained;  // losses the coach gave its reason for
  } cases[] = {
      {"a fish breaks the line in the fight and the rig goes with it",
       {{"HE BROKE THE LINE!", {{23, "Want to know what he was (Y/N):"}, {24, "Too much pull: lower the drag (Left)"}}},
        {"He was a ...", {{23, "Largemouth Bass"}, {24, "He was about 17 inches long!"}}},
        {"", {{24, "You lost the entire rig!"}}}},
       {{"line broke", 1}},
       {{"Largemouth Bass", 1}},
       1},
      {"a snag breaks the line and takes the rig",
       {{"", {{23, "The line broke!"}}}, {"", {{24, "You lost the entire rig!"}}}},
       {{"line broke", 1}, {"snag, rig lost", 1}},
       {},
       0},
      {"a fish gets off", {{"OOOOOOOOOOOOOOOOOOOHHHH!!! HE GOT OFF!!!", {}}}, {{"got off", 1}}, {}, 0},
  };
  for (const Case& c : cases) {
    Angler angler({2, 1, Style::Bait, false, false}, 1);
    angler.Respond(ScreenOf({{10, "Press any key to begin the fishing session..."}}));
    angler.Respond(ScreenOf({{23, "Your cast went 65 feet!"}}));
    angler.Respond(RetrieveScreen("  40   3", " 75  100", "2.0", "You set the hook! He's on!", false));
    for (const auto& [message, below] : c.Screens)
      EXPECT_FALSE(angler.Respond(RetrieveScreen("  40   3", " 75  100", "0.0", message, false, below)).empty())
          << c.What;
    EXPECT_EQ(angler.Sessions().back().Lost, c.Lost) << c.What;
    EXPECT_EQ(angler.Sessions().back().BrokeOff, c.BrokeOff) << c.What;
    EXPECT_EQ(angler.Sessions().back().LostExplained, c.Explained) << c.What;
  }
}

// The rig menu, the rig above it: the starter rod, reel and line, the bait and, on row 9,
// a float or a weight.
Screen RigMenuScreen(const std::string& bait, const std::string& floatOrWeight = "") {
  return ScreenOf({{3, "Casting Rod: 5 1/2' Starter Rod"},
                   {4, "Reel: Spincast Reel"},
                   {5, "Line: 100 Ft 10 Lb Test Line"},
                   {6, "Bait/Lure: " + bait},
                   {9, floatOrWeight},
                   {13, "1. Change Bait/Lure"},
                   {16, "4. Add/Remove Misc Item"},
                   {19, "7. Back To Previous Menu"}});
}

// The hole menu, the rig above it.
Screen HoleMenuScreen(const std::string& bait, const std::string& floatOrWeight) {
  return ScreenOf({{3, "Bait/Lure: " + bait},
                   {4, "Line: 100 Ft 10 Lb Test Line"},
                   {5, floatOrWeight},
                   {13, "1. Cast/Recast"},
                   {18, "6. Exit Hole"}});
}

TEST(Angler, ChoosesMenuItemsByWhatItOwns) {
  Angler angler({2, 1, Style::Bait, false, false}, 1);
  EXPECT_EQ(angler.Respond(RigMenuScreen("None selected")), "1{Enter}");
  // The bait menu in two columns: the angler's favourite live bait, by its place.
  EXPECT_EQ(angler.Respond(ScreenOf({{3, std::string("Not Available") + std::string(27, ' ') + "Spinnerbait"},
                                     {4, std::string("Small Minnows") + std::string(27, ' ') + "Buzzbait"}})),
            "2{Enter}");
  // With the last bobber lost it fishes without one rather than ask for it again.
  const Screen noBobber = RigMenuScreen("Small Minnows");
  EXPECT_EQ(angler.Respond(noBobber), "4{Enter}");
  EXPECT_EQ(angler.Respond(ScreenOf({{16, "4. Add/Remove Misc Item                1. Add"},
                                     {18, "                                       3. Cancel"}})),
            "1{Enter}");
  EXPECT_EQ(angler.Respond(ScreenOf({{3, "1/8 Oz Split Shot"}, {4, "1/2 Oz Sinker"}, {5, "Not Available"}})), "{Esc}");
  EXPECT_EQ(angler.Respond(noBobber), "7{Enter}");
}

// A cast refused for too little line: the message is answered, a new spool goes on the
// reel, and when that is refused too the angler leaves the hole, out of line.
TEST(Angler, RespoolsWhenTheLineIsTooShortToCast) {
  Angler angler({2, 1, Style::Bait, false, false}, 1);
  const Screen hole = HoleMenuScreen("Nightcrawlers", "Plastic Bobber at 24 inches");
  const Screen refused =
      ScreenOf({{13, "1. Cast/Recast"}, {18, "6. Exit Hole"}, {22, std::string(39, ' ') + "Use more line!"}});
  EXPECT_EQ(angler.Respond(hole), "1{Enter}");
  EXPECT_EQ(angler.Respond(refused), "x");
  EXPECT_EQ(angler.Respond(hole), "3{Enter}");
  EXPECT_EQ(angler.Respond(RigMenuScreen("Nightcrawlers", "Plastic Bobber at 24 inches")), "2{Enter}");
  EXPECT_EQ(angler.Respond(ScreenOf({{3, "Not Available"}, {4, "10 Lb Test Line"}})), "2{Enter}");
  EXPECT_EQ(angler.Respond(hole), "1{Enter}");
  EXPECT_EQ(angler.Respond(refused), "x");
  EXPECT_EQ(angler.Respond(hole), "6{Enter}");
}

// The store style: every bait on the shelves bought before the first session, each in
// turn, then fished in turn, the one cast least first and never the one just fished,
// under a bobber and on the bottom in turn.
TEST(Angler, BuysAndFishesEveryBaitOfTheStore) {
  AnglerPlan plan{2, 1, Style::Store, false, false};
  plan.CharacterReady = true;
  Angler angler(plan, 1);
  const Screen mainMenu = ScreenOf({{13, "1. Go Fishin'"}, {15, "3. Visit Store"}});
  const Screen counter = ScreenOf({{5, "             Welcome to Keys Outfitters"}, {8, "1. Bait"}});
  const Screen shelves = ScreenOf({{1, "1. Bait"},
                                   {5, "Item Name                    Price"},
                                   {6, "Nightcrawlers                $   0.15"},
                                   {7, "Not Available"},
                                   {8, "Small Minnows                $   0.12"},
                                   {9, "Nothing"}});
  EXPECT_EQ(angler.Respond(mainMenu), "3{Enter}");
  std::string bought;
  for (int visit = 0; visit < 3; ++visit) {
    EXPECT_EQ(angler.Respond(counter), "1{Enter}");
    bought += angler.Respond(shelves);
  }
  EXPECT_EQ(bought, "1{Enter}3{Enter}{Esc}");
  EXPECT_EQ(angler.Respond(ScreenOf({{23, "Quantity (0-255):"}})), "10{Enter}");
  // Then hooks, for the snags of the bottom.
  EXPECT_EQ(angler.Respond(counter), "4{Enter}");
  EXPECT_EQ(angler.Respond(ScreenOf({{1, "4. Miscellaneous"},
                                     {5, "Item Name                    Price"},
                                     {6, "Hooks                        $   0.10"},
                                     {7, "Nothing"}})),
            "1{Enter}");
  EXPECT_EQ(angler.Respond(ScreenOf({{23, "Quantity (0-255):"}})), "10{Enter}");

  const Screen baitMenu = ScreenOf({{3, std::string("Nightcrawlers") + std::string(27, ' ') + "Spinnerbait"},
                                    {4, std::string("Live Shrimp") + std::string(29, ' ') + "Buzzbait"},
                                    {5, "Leeches"}});
  // The hole menu shows the rig too: under a bobber, or on the bottom with a sinker.
  const std::string bobber = "Plastic Bobber at 24 inches", sinker = "Weight (OZ): 0.500";

  const Screen miscQuestion = ScreenOf({{9, bobber},
                                        {16, "4. Add/Remove Misc Item                1. Add"},
                                        {17, "5. Select/Change Reel                  2. Remove"},
                                        {18, "6. Change Bobber Depth                 3. Cancel"},
                                        {19, "7. Back To Previous Menu"}});
  // At a new hole the bait on the rig is changed for the one cast least that is not it,
  // and the rig goes to the bottom: the bobber comes off.
  EXPECT_EQ(angler.Respond(HoleMenuScreen("Nightcrawlers", bobber)), "3{Enter}");
  EXPECT_EQ(angler.Respond(RigMenuScreen("Nightcrawlers", bobber)), "1{Enter}");
  EXPECT_EQ(angler.Respond(baitMenu), "2{Enter}") << "Live Shrimp, of the baits in the left column";
  EXPECT_EQ(angler.Respond(RigMenuScreen("Nightcrawlers", bobber)), "4{Enter}");
  EXPECT_EQ(angler.Respond(miscQuestion), "2{Enter}") << "the misc menu's Remove";
  EXPECT_EQ(angler.Respond(ScreenOf({{3, "1/8 Oz Split Shot"}, {4, "1/2 Oz Sinker"}, {5, "Plastic Bobber"}})),
            "3{Enter}");
  // A cast with Live Shrimp and three with Leeches; at the fourth cast the bait is changed
  // again, for Nightcrawlers, the one cast least.
  for (const char* bait : {"Live Shrimp", "Leeches", "Leeches", "Leeches"}) {
    EXPECT_EQ(angler.Respond(HoleMenuScreen(bait, sinker)), "1{Enter}") << bait;
    angler.Respond(ScreenOf({{3, "     ≈≈☻≈"}}));  // the cast's target
    angler.Respond(ScreenOf({{23, "Your cast went 65 feet!"}}));
  }
  EXPECT_EQ(angler.Respond(HoleMenuScreen("Leeches", sinker)), "3{Enter}");
  EXPECT_EQ(angler.Respond(RigMenuScreen("Nightcrawlers", sinker)), "1{Enter}");
  EXPECT_EQ(angler.Respond(baitMenu), "1{Enter}");
}

// A whole short session against the real game: it gets through to the end and back.
// Plays one session of the plan in a copy of the game directory; every screen seen goes
// to the screens, the angler's tallies are returned.
std::vector<SessionTally> PlayOneSession(const std::filesystem::path& directory, AnglerPlan plan,
                                         std::vector<Screen>& screens) {
  Angler angler(plan, 3);
  GameProcess game(TROLLWICK_BINARY, directory.string(), 3);
  EXPECT_TRUE(game.Started());
  std::optional<Screen> screen = game.Type("");
  for (int answers = 0; screen && !angler.Done() && answers < 100000; ++answers) {
    screens.push_back(*screen);
    screen = game.Type(angler.Respond(*screen));
  }
  EXPECT_TRUE(angler.Done()) << "the angler left the game from the main menu";
  EXPECT_EQ(game.Finish(), 0);
  return angler.Sessions();
}

TEST(Angler, PlaysAWholeSession) {
  testing::TempDirectory directory;
  std::filesystem::copy(TROLLWICK_GAME_DIR, directory.Path(), std::filesystem::copy_options::recursive);
  std::vector<Screen> screens;
  const std::vector<SessionTally> sessions =
      PlayOneSession(directory.Path(), {1, 1, Style::Bait, false, false}, screens);
  ASSERT_EQ(sessions.size(), 1u);
  const SessionTally& t = sessions.back();
  EXPECT_GT(t.Casts, 5);
  EXPECT_LE(t.Landed, t.Hooked);
  EXPECT_LE(t.Hooked, t.Casts);
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "Bot.C2")) << "the character was made and saved";
}

TEST(CharacterSetup, WritesOnlyBaseWorlds) {
  testing::TempDirectory directory;
  for (int world : {0, 9, 19, 26, 255}) {
    EXPECT_FALSE(IsBaseWorld(world)) << world;
    EXPECT_FALSE(WriteCharacterAt(directory.Path(), world)) << world;
  }
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "Bot.C2"));
  for (int world : {1, 8, 20, 25}) EXPECT_TRUE(IsBaseWorld(world)) << world;
}

// The big-game kit is the starting kit with the big-game rod, reel and line on top.
TEST(CharacterSetup, TheBigGameKitAddsHeavyTackleToTheStartingKit) {
  testing::TempDirectory directory;
  auto written = [&](Kit kit) {
    EXPECT_TRUE(WriteCharacterAt(directory.Path(), 25, kit));
    std::ifstream in(directory.Path() / "Bot.C2", std::ios::binary);
    CharacterBytes bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    EXPECT_EQ(in.gcount(), std::streamsize(bytes.size()));
    Character character;
    DecodeCharacter(bytes, character);
    return character;
  };
  const Character starter = written(Kit::Starter);
  const Character bigGame = written(Kit::BigGame);
  EXPECT_EQ(bigGame.World, 25);
  for (int item : {132, 165, 242}) {
    EXPECT_EQ(starter.Inventory[item], 0) << item;
    EXPECT_GT(bigGame.Inventory[item], 0) << item;
  }
  for (int item : {1, 125, 157, 239}) EXPECT_EQ(bigGame.Inventory[item], starter.Inventory[item]) << item;
}

// A character written at another world is fished there, not at City Park Lake: a pond
// reached on foot, and a river whose current carries the boat.
TEST(CharacterSetup, TheAnglerFishesTheWorldItsCharacterStandsAt) {
  struct Case {
    int World;
    const char* Name;
  } cases[] = {{2, "World: Willow Creek Ponds"}, {6, "World: Otter River Float"}};
  for (const Case& c : cases) {
    testing::TempDirectory directory;
    std::filesystem::copy(TROLLWICK_GAME_DIR, directory.Path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(WriteCharacterAt(directory.Path(), c.World));
    AnglerPlan plan{1, 1, Style::Bait, false, false};
    plan.CharacterReady = true;
    std::vector<Screen> screens;
    const std::vector<SessionTally> sessions = PlayOneSession(directory.Path(), plan, screens);
    ASSERT_EQ(sessions.size(), 1u) << c.Name;
    EXPECT_GT(sessions.back().Casts, 5) << c.Name;
    bool there = false, atCityPark = false;
    for (const Screen& s : screens) {
      there = there || s.Has(c.Name);
      atCityPark = atCityPark || s.Has("World: City Park Lake");
      EXPECT_FALSE(s.Has("Name Of New Character")) << "no second character is made";
    }
    EXPECT_TRUE(there) << c.Name;
    EXPECT_FALSE(atCityPark) << c.Name;
  }
}

}  // namespace
}  // namespace trollwick::bot
