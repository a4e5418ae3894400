/*
 * Plays key scripts through the tournament options menu and checks what it leaves in the session's
 * settings, how those settings are worded on the screen, and when a pot is accepted. A test
 * normally builds an OptionsHarness with its keys, calls Run, then reads the settings, which the
 * menu changes in place. The wording functions and SetPot are also called directly, with no keys,
 * so that their rules can be tested on chosen values.
 */
#include "sessions/tournament_options.h"

#include <gtest/gtest.h>

#include "session_harness.h"

namespace trollwick {
namespace {

using testing::SessionHarness;

constexpr int kTournament = 1;

// The options menu over species whose suggested limit is s div 10 + 1 and suggested
// minimum length s + 5.
struct OptionsHarness : SessionHarness {
  // The base constructor creates the settings and the player records, so it has to finish before
  // the body can give the players money. The body supplies the species data that the suggested
  // presets are worked out from.
  explicit OptionsHarness(const std::string& keys, int players = 1) : SessionHarness(keys, players, kTournament) {
    SetIdentitySpeciesMap(catalog);
    for (int s = 1; s <= kSpecies; ++s) {
      catalog.SpeciesTable[s].Names[1] = "Fish " + std::to_string(s);
      // The added 1 keeps the suggestion above zero for species below 10: species 5 gets 1,
      // species 25 gets 3.
      catalog.SpeciesTable[s].Traits[trait::kDailyLimit] = std::uint8_t(s / 10 + 1);
      catalog.SpeciesTable[s].Traits[trait::kMinLength] = std::uint8_t(s + 5);
    }
    for (int i = 1; i <= players; ++i) characters.Players[i]->Money = 100;
  }
  SessionSettings& Settings() { return *sessions.Settings; }
  // Hides the base's Run, which plays a whole session; here only the menu runs. A result of false
  // means the keys ran out while the menu was still waiting, so a script must end with a way out,
  // Esc or entry 9.
  bool Run() {
    try {
      TournamentOptions(context);
      return true;
    } catch (const ProgramEnd&) {
      return false;
    }
  }
};

TEST(TournamentOptions, TheOptionsScreenAsItStarts) {
  OptionsHarness h("{Snap}{Esc}");
  ASSERT_TRUE(h.Run());
  const std::string screen = h.snaps.str();
  for (const char* line : {"Tournament Options:", "Winnings: Proportional", "Daily Limits: None",
                           "Minimum Length Limits: None", "Species Allowed: All Species Allowed", "Scoring: Points",
                           "Culling: N/A", "Rigs Allowed: Bait and Lures Allowed", "Winner's extra pot: $0",
                           "Big Fish Pot: $0", "Most Fish Pot: $0", "9. Settings OK, Fish Now!"})
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
}

TEST(TournamentOptions, TheWordsOfEachSetting) {
  SessionSettings settings;
  EXPECT_EQ(CullingText(settings), "N/A");  // no limits: culling means nothing
  // The element at kPresetMarker tells which preset is in force, and the wording follows it: no
  // species' own limit has been changed here, yet the text becomes "Suggested".
  settings.DailyLimit[kPresetMarker] = kSuggested;
  EXPECT_EQ(CullingText(settings), "Yes");
  EXPECT_EQ(DailyLimitsText(settings), "Suggested");
  settings.Culling = 0;
  EXPECT_EQ(CullingText(settings), "No");
  settings.MinimumLength[kPresetMarker] = kCustomLengths;
  EXPECT_EQ(LengthLimitsText(settings), "Custom");
  settings.WinningsMode = 3;
  EXPECT_EQ(WinningsText(settings), "All To Charity!");
  // Everything is cleared first because the name is for exactly these four species.
  settings.AllowedSpecies.reset().set(10).set(24).set(30).set(32);
  EXPECT_EQ(SpeciesAllowedText(settings), "Black Bass");
  // A species above 32 does spoil the black bass set, while a missing one above 32 doesn't spoil
  // "All Species Allowed" below.
  settings.AllowedSpecies.set(40);
  EXPECT_EQ(SpeciesAllowedText(settings), "Custom");
  settings.AllowedSpecies.set();
  settings.AllowedSpecies.reset(40);
  EXPECT_EQ(SpeciesAllowedText(settings), "All Species Allowed");  // only 1-32 make it custom
}

TEST(TournamentOptions, MenusChangeTheSettings) {
  // In the scripts the first number with Enter picks an entry of the options menu, and the next
  // one picks from the submenu that it opens. "2{Enter}2{Enter}{Esc}" is therefore daily limits,
  // suggested, leave.
  struct Case {
    const char* What;
    const char* Keys;
    std::function<void(const SessionSettings&)> Check;
  } cases[] = {
      {"winner takes all", "1{Enter}2{Enter}{Esc}", [](const SessionSettings& s) { EXPECT_EQ(s.WinningsMode, 2); }},
      {"Esc keeps the winnings", "1{Enter}{Esc}{Esc}", [](const SessionSettings& s) { EXPECT_EQ(s.WinningsMode, 1); }},
      {"toggles", "5{Enter}6{Enter}7{Enter}9{Enter}",
       [](const SessionSettings& s) {
         // Entries 5, 6 and 7 have no submenu: one Enter flips each setting away from its starting
         // value, and 9 then leaves the menu.
         EXPECT_EQ(s.Scoring, 2);
         EXPECT_EQ(s.Culling, 0);
         EXPECT_EQ(s.RigsAllowed, 0);
       }},
      {"suggested limits", "2{Enter}2{Enter}{Esc}",
       [](const SessionSettings& s) {
         EXPECT_EQ(s.DailyLimit[kPresetMarker], kSuggested);
         EXPECT_EQ(s.DailyLimit[25], 3);
         // 99 is the value that means no limit, so the suggested preset leaves species 33 without
         // one.
         EXPECT_EQ(s.DailyLimit[33], 99);
       }},
      {"suggested twice opens the editor: custom", "2{Enter}2{Enter}2{Enter}2{Enter}n{Esc}",
       [](const SessionSettings& s) {
         // The editor starts from the suggested limits, and "n" changes none of them. Opening it
         // is enough to turn the marker to custom, while species 25 keeps its 25 / 10 + 1 = 3.
         EXPECT_EQ(DailyLimitsText(s), "Custom");
         EXPECT_EQ(s.DailyLimit[25], 3);
       }},
      {"no limits again", "2{Enter}2{Enter}2{Enter}1{Enter}{Esc}",
       [](const SessionSettings& s) {
         // Going back to no limits must overwrite the species' values as well as the marker, or
         // the suggested 3 would still be there.
         EXPECT_EQ(s.DailyLimit[25], 99);
         EXPECT_EQ(DailyLimitsText(s), "None");
       }},
      {"a daily limit typed; 150 refused", "2{Enter}3{Enter}y5{Enter}7{Enter}y5{Enter}150{Enter}n{Esc}",
       [](const SessionSettings& s) { EXPECT_EQ(s.DailyLimit[5], 7); }},
      {"Esc in the species chooser: only the marker", "2{Enter}3{Enter}y{Esc}{Esc}",
       [](const SessionSettings& s) {
         // The marker changes as soon as the custom entry is chosen, before a species is picked,
         // so backing out leaves "custom" over untouched limits.
         EXPECT_EQ(s.DailyLimit[kPresetMarker], kCustomLimits);
         EXPECT_EQ(s.DailyLimit[5], 99);
       }},
      {"suggested lengths", "3{Enter}2{Enter}{Esc}",
       [](const SessionSettings& s) {
         EXPECT_EQ(s.MinimumLength[7], 12);
         EXPECT_EQ(LengthLimitsText(s), "Suggested");
       }},
      {"a length typed", "3{Enter}3{Enter}y3{Enter}abc{Enter}y4{Enter}15{Enter}n{Esc}",
       [](const SessionSettings& s) {
         EXPECT_EQ(s.MinimumLength[3], 0);  // not a number: 0
         EXPECT_EQ(s.MinimumLength[4], 15);
         EXPECT_EQ(LengthLimitsText(s), "Custom");
       }},
      {"black bass, then all species: 1-32 back, 33-44 as they were", "4{Enter}2{Enter}4{Enter}1{Enter}{Esc}",
       [](const SessionSettings& s) {
         // Neither 1 nor 31 is a black bass, so the first choice cleared both and only the second
         // can have set them again.
         EXPECT_TRUE(s.AllowedSpecies[1]);
         EXPECT_TRUE(s.AllowedSpecies[31]);
         EXPECT_FALSE(s.AllowedSpecies[34]);
       }},
      {"Esc on the species menu counts as all species", "4{Enter}2{Enter}4{Enter}{Esc}{Esc}",
       [](const SessionSettings& s) { EXPECT_EQ(SpeciesAllowedText(s), "All Species Allowed"); }},
      {"a species left out", "4{Enter}3{Enter}y2{Enter}nn{Esc}",
       [](const SessionSettings& s) {
         // The first "n" of the script forbids species 2 and the second ends the editing.
         EXPECT_FALSE(s.AllowedSpecies[2]);
         EXPECT_EQ(SpeciesAllowedText(s), "Custom");
       }},
  };
  // Each case gets a new harness, so no setting carries over to the next. A script that gets stuck
  // ends the whole test and prints the screen where it stopped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    OptionsHarness h(c.Keys);
    ASSERT_TRUE(h.Run()) << h.Screen();
    c.Check(h.Settings());
  }
}

TEST(TournamentOptions, PotsAreEachPlayersShareTimesThePlayers) {
  // Entry 8 asks for the three pots in turn: shares of 10 and 5 from four players make 40 and 20,
  // and the share of -3 leaves the last pot at 0.
  OptionsHarness h("8{Enter}10{Enter}5{Enter}-3{Enter}{Esc}", 4);
  ASSERT_TRUE(h.Run());
  EXPECT_EQ(h.Settings().WinnersPot, 40);
  EXPECT_EQ(h.Settings().BigFishPot, 20);
  EXPECT_EQ(h.Settings().MostFishPot, 0);  // refused
}

// The purse must cover the share plus the full amounts of the other two pots: 5 + 20 = 25 is
// accepted from a purse of 25, but 10 + 20 = 30 is not. The pot's old 6 isn't counted, or the
// first case would fail too. The pot's own size is a separate bound: 16383 * 4 = 65532 fits, 20000
// * 4 = 80000 doesn't, however rich the players are.
TEST(TournamentOptions, APotEveryPlayerCanPay) {
  struct Case {
    const char* What;
    long Each;
    double Money;
    int Players;
    bool Taken;
  } cases[] = {
      {"within the purse", 5, 25, 2, true},
      {"beside the other pots, over the purse", 10, 25, 2, false},
      {"negative", -1, 25, 2, false},
      {"more than the pot holds", 20000, 1e9, 4, false},
      {"the pot's largest amount", 16383, 1e9, 4, true},
  };
  for (const Case& c : cases) {
    OptionsHarness h("", c.Players);
    h.Settings().BigFishPot = 12;  // the other two pots hold 20
    h.Settings().MostFishPot = 8;
    h.Settings().WinnersPot = 6;  // what this entry replaces
    for (int i = 1; i <= c.Players; ++i) h.characters.Players[i]->Money = c.Money;
    h.characters.Players[c.Players]->Money = c.Money;
    EXPECT_EQ(SetPot(h.context, h.Settings().WinnersPot, c.Each), c.Taken) << c.What;
    // A refused entry must leave the old amount in place, so the pot starts at 6 rather than 0 to
    // make that visible.
    EXPECT_EQ(h.Settings().WinnersPot, c.Taken ? c.Each * c.Players : 6) << c.What;
  }
}

}  // namespace
}  // namespace trollwick
