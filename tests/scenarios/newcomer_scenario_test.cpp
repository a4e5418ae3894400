// The help a newcomer gets, played through the whole game on the text screen: the
// coach's line on row 24 at the moments it speaks (and the same game without it), for a
// character's first sessions only; the side view in the text retrieve; and the last rig
// offered at the hole menu in one key, from notes the end of the session wrote.
#include <gtest/gtest.h>

#include <fstream>

#include "characters/angler_notes.h"
#include "characters/character.h"
#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::CellColours;
using testing::Has;
using testing::Scenario;
using testing::ScreenLine;
using testing::SnapNumber;

constexpr char kToThePier[] = "{Enter}1{Enter}1{Enter}1{Enter}1{Enter}{Enter}x{Right}{Up}{Up}{Up}{Up}y{Enter}";
// The starter rod, the spincast reel, the 10 lb line (the first line the list can pick)
// and a nightcrawler.
constexpr char kRig[] = "3{Enter}3{Enter}{Enter}5{Enter}{Enter}2{Enter}{Enter}1{Enter}{Enter}7{Enter}";
constexpr char kCast[] = "1{Enter}{Enter}x";

std::string Repeat(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys;
  return all;
}

// A strike every 0.7 s and three turns of the handle, a look after each.
std::string Strikes(int times) { return Repeat("{Wait 700}{Space}{Enter}{Enter}{Enter}{Snap}", times); }
// A strike every 0.7 s and no reeling: a hooked fish fights on and on.
std::string StrikesOnly(int times) { return Repeat("{Wait 700}{Space}{Snap}", times); }

PlayAids EveryAid(CoachSetting coach = CoachSetting::kAlways) { return {coach, true, true}; }

// Al with the starting kit at City Park Lake, on the text screen.
Character PrepareGame(Scenario& game) {
  Character c = routes::RiggedCharacter("Al");
  routes::WriteCharacterFile(game.Directory(), c);
  std::ofstream(game.Directory() / "troll2.cfg", std::ios::binary) << '\0' << '\0' << "\1\1\1";
  return c;
}

// The first snap showing the text, or "" when none does.
std::string FirstSnapWith(const std::string& snaps, const std::string& text) {
  for (int n = 1;; ++n) {
    const std::string snap = SnapNumber(snaps, n);
    if (snap.empty()) return "";
    if (Has(snap, text)) return snap;
  }
}

TEST(NewcomerScenario, TheCoachSaysWhatTheScreenHidesAtEachMoment) {
  struct Case {
    const char* what;
    std::uint32_t seed;
    std::string keys;
    const char* game;   // what the game itself shows at the moment
    const char* coach;  // row 24
  } cases[] = {
      {"line too short", 1,
       std::string(kToThePier) + "3{Enter}3{Enter}{Enter}5{Enter}{Enter}1{Enter}{Enter}7{Enter}1{Enter}{Snap}",
       "Use more line!", "Too little line on the reel - 3. Modify Rig, 2. Add/Change Line"},
      {"a cast on the 40-column screen", 1, std::string(kToThePier) + kRig + "1{Enter}{Enter}{Snap}", "Your cast went",
       "Press any key to start fishing"},
      {"a bite", 2, std::string(kToThePier) + kRig + kCast + Repeat("{Wait 500}{Snap}", 60), "BITE",
       "Space now to set the hook"},
      {"a fish on", 1, std::string(kToThePier) + kRig + kCast + Strikes(60), "Force On",
       "Hold Enter to reel; Space for more pressure"},
      {"a stolen bait", 4, std::string(kToThePier) + kRig + kCast + Strikes(10), "Nightcrawlers",
       "Your bait is gone - Esc and rig a new one"},
      {"the end of a cast without bait", 19, std::string(kToThePier) + kRig + kCast + Strikes(10), "He stole the bait!",
       "Rig a new bait: 3. Modify Rig, then 1. Change Bait/Lure"},
      {"a fish got off", 4, std::string(kToThePier) + kRig + kCast + StrikesOnly(75), "HE GOT OFF!!!",
       "He threw the hook - the longer a fight, the likelier: reel and press Space"},
      {"the line broke", 9, std::string(kToThePier) + kRig + kCast + StrikesOnly(75), "HE BROKE THE LINE!",
       "The pull passed the line's strength - lower the drag (Left) and ease off"},
      {"bait costing more than it earns", 1,
       std::string(kToThePier) + "3{Enter}1{Enter}{Enter}" + Repeat("1{Enter}y{Enter}", 7) + "7{Enter}{Snap}",
       "Hole: Fishing Pier", "Bait has cost more than your fish have earned today - lures are not used up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario game;
    if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
    PrepareGame(game);
    game.Aids = EveryAid();
    const auto result = game.Run(c.keys, {}, c.seed);
    const std::string snap = FirstSnapWith(result.Snaps, c.coach);
    ASSERT_FALSE(snap.empty()) << result.Snaps.substr(result.Snaps.size() > 3000 ? result.Snaps.size() - 3000 : 0);
    EXPECT_TRUE(Has(snap, c.game)) << snap;
    EXPECT_EQ(ScreenLine(snap, 24), c.coach) << snap;
  }
}

// A hole fished out: the game's word for it, and the coach's way on.
TEST(NewcomerScenario, AFishedOutHoleIsSaidToBeSo) {
  Scenario game;
  if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
  Character al = PrepareGame(game);
  al.HoleStock.Fill(0);
  routes::WriteCharacterFile(game.Directory(), al);
  game.Aids = EveryAid();
  const auto result = game.Run(std::string(kToThePier) + kRig + kCast + "{Snap}{Wait 500}x{Wait 3000}{Snap}", {}, 2);
  const std::string told = SnapNumber(result.Snaps, 1);
  EXPECT_TRUE(Has(told, "Action seems to have terminated!")) << told;
  EXPECT_EQ(ScreenLine(told, 24), "This hole is fished out - 6. Exit Hole and try another");
  EXPECT_EQ(ScreenLine(SnapNumber(result.Snaps, 2), 24), "This hole is fished out - 6. Exit Hole and try another");
}

// The coach takes no key and draws no number: the game with it and without it shows the
// same screens, but for row 24.
TEST(NewcomerScenario, WithoutTheCoachTheSameGameIsPlayed) {
  const std::string keys = std::string(kToThePier) + kRig + kCast + Strikes(40);
  std::string screens[2];
  for (const CoachSetting coach : {CoachSetting::kAlways, CoachSetting::kOff}) {
    Scenario game;
    if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
    PrepareGame(game);
    game.Aids = EveryAid(coach);
    std::string& all = screens[coach == CoachSetting::kOff];
    const std::string snaps = game.Run(keys, {}, 57).Snaps;
    for (int n = 1; !SnapNumber(snaps, n).empty(); ++n)
      for (int row = 1; row <= 25; ++row)
        if (row != 24) all += ScreenLine(SnapNumber(snaps, n), row) + "\n";
  }
  EXPECT_FALSE(screens[0].empty());
  EXPECT_EQ(screens[0], screens[1]);
}

// The coach speaks to a character for its first five sessions: counted in the notes, or
// by its hours fished where the notes do not know it yet.
TEST(NewcomerScenario, TheCoachSpeaksToNewCharactersOnly) {
  struct Case {
    const char* what;
    int notedSessions;  // -1: not in the notes
    int hoursFished;
    bool speaks;
  } cases[] = {
      {"a new character", -1, 0, true},
      {"four sessions played", 4, 40, true},
      {"five sessions played", 5, 5, false},
      {"unknown, fished 12 hours", -1, 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario game;
    if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
    Character al = PrepareGame(game);
    al.HoursFished = std::uint16_t(c.hoursFished);
    routes::WriteCharacterFile(game.Directory(), al);
    if (c.notedSessions >= 0)
      std::ofstream(game.Directory() / kAnglerNotesFile)
          << c.notedSessions << " 0 0 0 0 0 0 0 0 " << AnglerKey(al) << "\n";
    game.Aids = EveryAid(CoachSetting::kNewCharacters);
    const auto result = game.Run(std::string(kToThePier) + kRig + kCast + Repeat("{Wait 500}{Snap}", 60), {}, 2);
    const std::string bite = FirstSnapWith(result.Snaps, "BITE");
    ASSERT_TRUE(Has(bite, "BITE")) << bite;
    EXPECT_EQ(ScreenLine(bite, 24), c.speaks ? "Space now to set the hook" : "") << bite;
  }
}

// The text retrieve's left half: a surface line, water in the hole's colour, the bed, the
// rig and the fish, where the game alone leaves it blank.
TEST(NewcomerScenario, TheTextRetrieveShowsTheWater) {
  for (const bool sideView : {true, false}) {
    SCOPED_TRACE(sideView);
    Scenario game;
    if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
    PrepareGame(game);
    game.Aids = EveryAid();
    game.Aids.TextSideView = sideView;
    const auto result = game.Run(std::string(kToThePier) + kRig + kCast + Repeat("{Wait 500}{Snap}{SnapColors}", 60));
    int n = 1;
    while (!SnapNumber(result.Snaps, n).empty() && !Has(SnapNumber(result.Snaps, n), "BITE")) n += 2;
    const std::string text = SnapNumber(result.Snaps, n);
    const std::string colours = SnapNumber(result.Snaps, n + 1);
    ASSERT_TRUE(Has(text, "BITE")) << text;
    std::string left;
    for (int row = 2; row <= 21; ++row) left += ScreenLine(text, row).substr(0, 32) + "\n";
    if (!sideView) {
      EXPECT_EQ(left.find_first_not_of(" \n"), std::string::npos) << text;
      continue;
    }
    EXPECT_TRUE(Has(ScreenLine(text, 9), "______________")) << text;  // the surface
    EXPECT_EQ(CellColours(colours, 20, 10), "01") << colours;         // water, blue, under it
    EXPECT_TRUE(Has(left, "J")) << text;                              // the rig
    EXPECT_TRUE(Has(left, "\u2591")) << text;                         // the bed
    EXPECT_TRUE(Has(left, "<") || Has(left, ">")) << text;            // fish
    EXPECT_TRUE(Has(text, "F1 Help") && Has(text, "Force On") && Has(text, "Fishing Pier")) << text;
  }
}

// A session rigged by the menus ends and leaves the rig in the notes; at the next, the
// hole menu's rig entry offers it, and one key puts it on.
TEST(NewcomerScenario, TheLastRigIsOfferedAtTheHoleMenu) {
  Scenario game;
  if (!fs::exists(game.Directory() / "world1.tw2")) GTEST_SKIP() << "City Park Lake is not built";
  PrepareGame(game);
  game.Aids = EveryAid();
  const std::string firstSession =
      std::string(kToThePier) + kRig + "1{Enter}{Esc}6{Enter}{Wait 1000}Dy{Wait 40000}" + "n{Enter}xxxnxx";
  const auto result = game.Run(firstSession + kToThePier + "3{Enter}{Snap}y{Snap}");
  std::ifstream notes(game.Directory() / kAnglerNotesFile);
  const std::string noted((std::istreambuf_iterator<char>(notes)), {});
  EXPECT_TRUE(Has(noted, "1 125 157 239 1 0 0 0 0 AL.C2\n")) << noted;
  const std::string offer = SnapNumber(result.Snaps, 1);
  EXPECT_EQ(ScreenLine(offer, 22) + " " + ScreenLine(offer, 23),
            "Rig as last time: 5 1/2' Starter Rod, Spincast Reel, 10 Lb line, Nightcrawlers (Y/N)")
      << offer;
  const std::string rigged = SnapNumber(result.Snaps, 2);
  EXPECT_TRUE(Has(rigged, "Casting Rod: 5 1/2' Starter Rod")) << rigged;
  EXPECT_TRUE(Has(rigged, "Line: 100 Ft 10 Lb Test Line")) << rigged;
  EXPECT_TRUE(Has(rigged, "Bait/Lure: Nightcrawlers")) << rigged;
  EXPECT_EQ(ScreenLine(rigged, 22), "");
}

}  // namespace
}  // namespace trollwick
