/*
 * Tests how a fishing session's results enter the record tables, first through the ranking helpers
 * alone and then through the full checks on a headless PC. A test fills a Player with catches and
 * totals, a Checks holds the records, line tests and world, and its context lets the check under
 * test change those records and write to the screen. Results are then read from both the tables
 * and the screen text. Questions about anonymity are answered by the key script given to Checks,
 * so a test must supply one key for each shame record it expects to be asked about, in the order
 * asked.
 */
#include "records/record_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/ranked_insertion.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// Fills positions 1 to 8 from lightest to heaviest, while line classes count the other way: 50
// pounds sits at position 8 and is class 1, 2 pounds sits at position 1 and is class 8.
LineTest SoldLineTests() {
  LineTest tests;
  const int pounds[] = {2, 4, 6, 8, 10, 14, 20, 50};
  for (int i = 1; i <= 8; ++i) tests[i] = pounds[i - 1];
  return tests;
}

// Top 20 weights 10, 8, 6, 5.26 and sixteen of 5.25; every other record low enough to
// be beaten, the hall of shame high (or low) enough to be kept.
Records StartingRecords() {
  Records r;
  const double top[] = {10, 8, 6.0, 5.26};
  for (int i = 1; i <= kTop20Ranks; ++i) r.Top20[i].Weight = i <= 4 ? top[i - 1] : 5.25;
  for (int i = 1; i <= kTop20Ranks; ++i) r.Top20[i].Angler = AnglerText("Old " + std::to_string(i));
  // This is a length, not a weight, and a shorter fish beats it. Most tests here land fish longer
  // than 2.0 so that no anonymity question comes up.
  r.HallOfShame.SmallestFish = 2.0;
  // Any session with fewer than 255 fish beats this, even one with no catch, so a session check
  // asks a question unless the test lowers the value to 0 first.
  r.HallOfShame.FewestFish = 255;
  r.HallOfShame.LowestHookRatio = 0.1;
  for (int c = 1; c <= kLineClasses; ++c) r.LineClassRecords[c].Weight = 1.0;
  return r;
}

struct Player {
  Character character;
  PlayerSession session;
  SessionStats stats;
  RecordHolder Holder() const { return {character, session, stats}; }
  // Catches count from 1, because the counter goes up before it is used as the index; the first
  // fish landed is the one checked with number 1. The totals in stats are not touched, so tests of
  // points or species counts set those themselves.
  void Land(int species, double weight, double length, int lineTest) {
    CatchRecord& fish = session.Catches[++session.CatchCount];
    fish.Species = std::uint8_t(species);
    fish.Weight = weight;
    fish.Length = length;
    fish.LineTest = std::uint8_t(lineTest);
  }
};

Player NamedPlayer(const char* name) {
  Player p;
  p.character.Name = name;
  return p;
}

struct Checks {
  // With the default empty script, a question that waits for a key ends the run with ProgramEnd,
  // so a test without keys also proves that nothing was asked.
  explicit Checks(const std::string& keys = "") : pc(keys) {
    world.WorldNumber = 3;
    world.WorldName = "Heron Marsh";
  }
  // The checks change this object's own records through the context, which is why tests look at
  // checks.records afterwards. Set hours and any starting records before calling this.
  RecordCheckContext Context() { return {pc.shell, records, lineTests, world, hours}; }
  // Searches the screen as it stands now, so a message counts as long as it has not been
  // overwritten or scrolled away.
  bool Shows(const std::string& text) { return pc.Screen().find(text) != std::string::npos; }

  TestPc pc;
  Records records = StartingRecords();
  LineTest lineTests = SoldLineTests();
  WorldState world;
  int hours = 2;
};

struct RankCase {
  std::vector<int> Table;  // best first
  int Value;
  // Places count from 1 for the best; 0 means the value earns no place.
  int Rank;
};

class RankedInsertion : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankedInsertion, RanksBelowEqualValuesAndNeverOnATieWithTheLast) {
  Table<int, 1, 5> table;
  // The table starts at index 1 and the vector at 0, hence the shift.
  for (int i = 1; i <= 5; ++i) table[i] = GetParam().Table[std::size_t(i - 1)];
  EXPECT_EQ(RankOf(table, GetParam().Value, [](int v) { return v; }), GetParam().Rank);
}

// A value goes below all its equals: 5 against 9, 7, 5, 5, 1 passes both fives and takes rank 5,
// ahead of the 1. When the last entry is itself the equal, no place is left and the rank is 0,
// which also keeps a 0 out of an empty table.
INSTANTIATE_TEST_SUITE_P(Cases, RankedInsertion,
                         ::testing::Values(RankCase{{9, 7, 5, 3, 1}, 10, 1},  // above the best
                                           RankCase{{9, 7, 5, 3, 1}, 9, 2},   // equal to the best
                                           RankCase{{9, 7, 5, 3, 1}, 6, 3}, RankCase{{9, 7, 5, 5, 1}, 5, 5},
                                           RankCase{{9, 7, 5, 3, 1}, 1, 0},  // a tie with the last
                                           RankCase{{9, 7, 5, 3, 1}, 0, 0}, RankCase{{0, 0, 0, 0, 0}, 1, 1},
                                           RankCase{{0, 0, 0, 0, 0}, 0, 0}));

// The table starts as 9, 8, 7, 6, 5. Putting 42 at rank 2 shifts 8, 7 and 6 down one place each
// and pushes the 5 out.
TEST(InsertAtRank, MovesTheLowerEntriesDownAndDropsTheLast) {
  Table<int, 1, 5> table;
  for (int i = 1; i <= 5; ++i) table[i] = 10 - i;
  InsertAtRank(table, 2, 42);
  const int expected[] = {9, 42, 8, 7, 6};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(table[i], expected[i - 1]) << i;
}

TEST(CatchRecords, AFishEqualToTheTwentiethStaysOutAndOneHeavierRanksBelowItsEquals) {
  Checks checks;
  Player ann = NamedPlayer("Angler Ann");
  // Ties with the twentieth weight of 5.25, so it misses the Top 20, yet it still enters the empty
  // table for species 10.
  ann.Land(10, 5.25, 18, 8);
  ann.Land(10, 5.26, 18.5, 8);
  auto context = checks.Context();
  CheckCatchRecords(context, ann.Holder(), 1);
  EXPECT_EQ(checks.records.Top20[20].Angler, "Old 20");
  CheckCatchRecords(context, ann.Holder(), 2);
  // Rank 4 already holds 5.26, so the equal newcomer lands at 5. Old 5 moves to 6 and Old 20 drops
  // off the end.
  const TopEntry& entry = checks.records.Top20[5];
  EXPECT_EQ(entry.Species, 10);
  EXPECT_EQ(entry.Weight, 5.26);
  EXPECT_EQ(entry.Length, 18.5);
  // Angler names are stored padded with blanks to 20 characters, so comparisons must include the
  // padding.
  EXPECT_EQ(entry.Angler, "Angler Ann          ");
  EXPECT_EQ(entry.World, 3);
  EXPECT_EQ(checks.records.Top20[6].Angler, "Old 5");  // moved down one place
  EXPECT_EQ(checks.records.Top20[20].Angler, "Old 19");
  EXPECT_TRUE(checks.Shows("Angler Ann                broke a Top 20 Record, rank: 5 !")) << checks.pc.Screen();
  EXPECT_TRUE(checks.Shows("Angler Ann                broke a Biggest Of Species Record, rank: 1 !"));
  EXPECT_EQ(checks.records.BiggestOfSpecies[10][1].WorldText, "Heron Marsh              ");
  // The first fish was best of its species until the heavier second one pushed it down to rank 2.
  EXPECT_EQ(checks.records.BiggestOfSpecies[10][2].Weight, 5.25);
}

TEST(CatchRecords, TheBlackVariantIsRecordedAsSpecies30) {
  Checks checks;
  Player ann = NamedPlayer("Angler Ann");
  // Landed as species 32, and heavy enough at 12.0 to lead the Top 20; the 50 pound line puts it
  // in class 1 as well. Each table must show 30, and the row for 32 must stay empty.
  ann.Land(32, 12.0, 24, 50);
  auto context = checks.Context();
  CheckCatchRecords(context, ann.Holder(), 1);
  EXPECT_EQ(checks.records.Top20[1].Species, 30);
  EXPECT_EQ(checks.records.BiggestOfSpecies[30][1].Weight, 12.0);
  EXPECT_EQ(checks.records.BiggestOfSpecies[32][1].Weight, 0.0);
  EXPECT_EQ(checks.records.LineClassRecords[1].Species, 30);
}

struct LineClassCase {
  int PoundTest;
  int Class;
};

class LineClasses : public ::testing::TestWithParam<LineClassCase> {};

// A line above 20 pounds counts as class 1 even when its exact strength was not sold, as 21 shows.
// A lighter strength missing from the list, such as 3, gives 0 for no class.
TEST_P(LineClasses, FollowTheLineTests) {
  EXPECT_EQ(LineClassOf(SoldLineTests(), GetParam().PoundTest), GetParam().Class);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineClasses,
                         ::testing::Values(LineClassCase{50, 1}, LineClassCase{21, 1}, LineClassCase{20, 2},
                                           LineClassCase{14, 3}, LineClassCase{8, 5}, LineClassCase{2, 8},
                                           LineClassCase{3, 0}, LineClassCase{0, 0}));

TEST(CatchRecords, AFishOnTheFiftyPoundLineSetsClassOneAndSaysFifty) {
  Checks checks;
  Player ann = NamedPlayer("Angler Ann");
  ann.Land(12, 3.5, 20, 50);
  ann.Land(12, 0.5, 9, 3);  // a line test the store never sold sets no class record
  auto context = checks.Context();
  CheckCatchRecords(context, ann.Holder(), 1);
  CheckCatchRecords(context, ann.Holder(), 2);
  EXPECT_EQ(checks.records.LineClassRecords[1].Weight, 3.5);
  // The message names the line's strength in pounds, not the class number 1 under which the record
  // is stored.
  EXPECT_TRUE(checks.Shows("Angler Ann                broke the IFGA record for 50 class line!"));
  for (int c = 2; c <= kLineClasses; ++c) EXPECT_EQ(checks.records.LineClassRecords[c].Weight, 1.0);
}

struct AnonymityCase {
  const char* Key;
  const char* Stored;
};

class SmallestFish : public ::testing::TestWithParam<AnonymityCase> {};

// The length of 1.25 beats the starting 2.0 and triggers the question. The answer decides what is
// stored: the fixed anonymous text, or the name cut to 20 characters. The finished script shows
// that the key was really consumed.
TEST_P(SmallestFish, AsksWhetherToStayAnonymous) {
  Checks checks(GetParam().Key);
  Player ann = NamedPlayer("Angler Ann Who Fishes A Lot");
  ann.Land(1, 0.01, 1.25, 4);
  auto context = checks.Context();
  CheckCatchRecords(context, ann.Holder(), 1);
  EXPECT_EQ(checks.records.HallOfShame.SmallestFish, 1.25);
  EXPECT_EQ(checks.records.HallOfShame.ShameAnglers[1], GetParam().Stored);
  EXPECT_TRUE(checks.Shows("You set a \"Record you won't brag about!\""));
  EXPECT_TRUE(checks.Shows("Do you wish to remain anonymous (Y/N):"));
  EXPECT_TRUE(checks.pc.host.ScriptFinished());
}

INSTANTIATE_TEST_SUITE_P(Answers, SmallestFish,
                         ::testing::Values(AnonymityCase{"y", "Anonymous!          "},
                                           AnonymityCase{"N", "Angler Ann Who Fishe"}));

// World 77 gets the star and world 30 does not. The text is 25 characters wide either way: a name
// of 25 loses its last letter to a closing blank, while the star takes the first place and the
// name follows it.
TEST(CatchRecords, AUserWorldsTextIsMarkedWithAStar) {
  WorldState world;
  world.WorldNumber = 77;
  world.WorldName = "Millpond Hollow";
  EXPECT_EQ(BiggestWorldText(world), "*Millpond Hollow         ");
  world.WorldNumber = 30;
  world.WorldName = "A Name Of Twenty-Five Chr";
  EXPECT_EQ(BiggestWorldText(world), "A Name Of Twenty-Five Ch ");
}

TEST(SessionRecords, TotalsGoIntoTheTablesOfTheSessionLength) {
  Checks checks("nnn");  // fewest fish, most got away, most line lost
  // Three hours selects table 3 for fish and points; the two hour table checked below must stay at
  // 0.
  checks.hours = 3;
  Player bob = NamedPlayer("Bob");
  bob.session.CatchCount = 7;
  // Stored as 65535, the largest unsigned 16-bit value, instead of wrapping round to 4464.
  bob.stats.SessionPoints = 70000;  // more than the file can hold
  bob.stats.SpeciesCaught = 2;
  bob.stats.CountBySpecies[9] = 5;
  bob.stats.CountBySpecies[33] = 9;  // the turtle keeps no record
  bob.session.FishGotAway = 3;
  bob.session.LineLostFeet = 500;
  auto context = checks.Context();
  CheckSessionRecords(context, bob.Holder());
  EXPECT_EQ(checks.records.MostFish[3][1].Count, 7);
  EXPECT_EQ(checks.records.MostFish[2][1].Count, 0);
  EXPECT_EQ(checks.records.MostPoints[3][1].Points, 65535);
  EXPECT_EQ(checks.records.MostSpecies[1].Count, 2);
  EXPECT_EQ(checks.records.MostOfSpecies[9].Count, 5);
  EXPECT_EQ(checks.records.MostOfSpecies[33].Count, 0);
  EXPECT_EQ(checks.records.HallOfShame.MostGotAway, 3);
  EXPECT_EQ(checks.records.HallOfShame.MostLineLost, 500);
  EXPECT_EQ(checks.records.HallOfShame.ShameAnglers[4], "Bob                 ");
  EXPECT_EQ(checks.records.HallOfShame.FewestFish, 7);  // below 255
  for (const char* line : {" broke a Most Fish Record!", " broke a Most Points Record!",
                           " broke a Most Species Record!", " broke a Most Of A Species Record!"})
    EXPECT_TRUE(checks.Shows("Bob                      " + std::string(line))) << line;
}

// Zero fish is below 255 and so earns the one question answered by the script. With no hook set
// tried there is no ratio to compare, and the old 0.1 stays.
TEST(SessionRecords, NoCatchStillSetsFewestFishAndNoHookSetLeavesTheRatio) {
  Checks checks("y");
  Player bob = NamedPlayer("Bob");
  auto context = checks.Context();
  CheckSessionRecords(context, bob.Holder());
  EXPECT_EQ(checks.records.HallOfShame.FewestFish, 0);
  EXPECT_EQ(checks.records.HallOfShame.ShameAnglers[2], "Anonymous!          ");
  EXPECT_EQ(checks.records.HallOfShame.LowestHookRatio, 0.1);
  EXPECT_EQ(checks.records.MostFish[2][1].Count, 0);  // 0 does not beat 0
  EXPECT_FALSE(checks.Shows("Most Fish Record"));
  EXPECT_TRUE(checks.pc.host.ScriptFinished());
}

TEST(SessionRecords, AMissedHookSetRatioIsAShameRecord) {
  Checks checks("n");
  Player bob = NamedPlayer("Bob");
  bob.session.CatchCount = 1;
  // One fish cannot go below 0, so no question is asked about fewest fish and the single key
  // answers the one about the ratio, 1 / 20 = 0.05 against 0.1.
  checks.records.HallOfShame.FewestFish = 0;
  bob.session.HookSetTries = 20;
  bob.session.HookSetsMade = 1;
  auto context = checks.Context();
  CheckSessionRecords(context, bob.Holder());
  EXPECT_DOUBLE_EQ(checks.records.HallOfShame.LowestHookRatio, 0.05);
  EXPECT_EQ(checks.records.HallOfShame.ShameAnglers[5], "Bob                 ");
}

TEST(PlayerRecords, TwoPlayersAreRankedInPlayerOrderAndCatchesBeforeTotals) {
  Checks checks;
  Player ann = NamedPlayer("Ann");
  Player bob = NamedPlayer("Bob");
  ann.Land(10, 11.0, 25, 8);
  ann.Land(10, 12.0, 26, 8);
  bob.Land(10, 12.0, 26, 8);
  ann.stats.SessionPoints = bob.stats.SessionPoints = 500;
  // Keeps both players from being asked about fewest fish, since the script holds no keys.
  checks.records.HallOfShame.FewestFish = 0;
  auto context = checks.Context();
  CheckPlayerRecords(context, ann.Holder());
  CheckPlayerRecords(context, bob.Holder());
  EXPECT_EQ(checks.records.MostPoints[2][1].Angler, "Ann                 ");
  EXPECT_EQ(checks.records.MostPoints[2][2].Angler, "Bob                 ");
  const auto& biggest = checks.records.BiggestOfSpecies[10];
  // Ann's 12.0 first displaced her own 11.0, then Bob's equal 12.0 went in between them, giving
  // 12.0, 12.0, 11.0.
  EXPECT_EQ(biggest[1].Angler, "Ann                 ");  // equal weights: the later one ranks below
  EXPECT_EQ(biggest[2].Angler, "Bob                 ");
  EXPECT_EQ(biggest[3].Weight, 11.0);
  const std::string screen = checks.pc.Screen();
  // A text that is not found gives the largest possible position, which would satisfy the order
  // checks below by itself. Making sure of Bob's line first means Ann's two lines must be present
  // as well.
  ASSERT_NE(screen.find("Bob                       broke a Top 20 Record, rank: 2 !"), std::string::npos) << screen;
  EXPECT_LT(screen.find("Ann                       broke a Top 20 Record, rank: 1 !"),
            screen.find("Ann                       broke a Most Fish Record!"));
  EXPECT_LT(screen.find("Ann                       broke a Most Fish Record!"),
            screen.find("Bob                       broke a Top 20 Record, rank: 2 !"));
}

// The records are checked again on the files as another game has since left them: the
// other game's records stay, this session's go in beside them, nothing more is said or
// asked, the answer given keeps its name, and a shame record only this pass sets is anonymous.
TEST(PlayerRecords, CheckedAgainOnRecordsAnotherGameChanged) {
  Checks checks("n");
  Player ann = NamedPlayer("Ann");
  ann.Land(10, 7.0, 20, 8);
  ann.session.FishGotAway = 3;
  // Ann's 3 fish lost do not beat 5, so the first pass asks about fewest fish alone and the one
  // key is enough. No answer about fish that got away is then on hand for the second pass.
  checks.records.HallOfShame.MostGotAway = 5;
  AnonymityAnswers answers;
  // Built by hand because both passes must share the same answers object: this pass fills it and
  // the next one reads it.
  RecordCheckContext first{checks.pc.shell, checks.records, checks.lineTests, checks.world, checks.hours, &answers};
  CheckPlayerRecords(first, {ann.character, ann.session, ann.stats, 1});
  const std::string said = checks.pc.Screen();
  ASSERT_EQ(checks.records.Top20[3].Angler, "Ann                 ");

  Records now = StartingRecords();
  InsertAtRank(now.Top20, 2, TopEntry{10, 9.0, 22, AnglerText("Other               "), 3});
  // Now 3 beats 1, so this record falls for the first time in the second pass.
  now.HallOfShame.MostGotAway = 1;
  // The final true makes the pass silent: it neither writes nor waits for a key, and takes names
  // from the stored answers.
  RecordCheckContext again{checks.pc.shell, now, checks.lineTests, checks.world, checks.hours, &answers, true};
  CheckPlayerRecords(again, {ann.character, ann.session, ann.stats, 1});
  EXPECT_EQ(checks.pc.Screen(), said);
  EXPECT_TRUE(checks.pc.host.ScriptFinished());
  EXPECT_EQ(now.Top20[2].Angler, "Other               ");
  // The weights are now 10, 9, 8 and then Ann's 7.0, so she ranks fourth here after third in the
  // first pass.
  EXPECT_EQ(now.Top20[4].Angler, "Ann                 ");
  EXPECT_EQ(now.HallOfShame.FewestFish, 1);
  EXPECT_EQ(now.HallOfShame.ShameAnglers[2], "Ann                 ");
  EXPECT_EQ(now.HallOfShame.MostGotAway, 3);
  EXPECT_EQ(now.HallOfShame.ShameAnglers[4], "Anonymous!          ");
}

}  // namespace
}  // namespace trollwick
