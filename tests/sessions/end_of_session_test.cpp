/*
 * Checks how a finished fishing session turns into points, fees, money, a transcript and a saved
 * character. One SessionStats per player carries the results between steps: ApplyDailyLimits
 * counts the fish and zeroes the weight of those over the limit, ScoreCatches adds the points,
 * ChargeFees cuts them and books them on the character, and PayWinnings turns them into dollars.
 * The early tests call these steps one at a time with hand-set stats. The last ones run EndSession
 * whole on scripted keys and read the character file back, since the player is released by then.
 */
#include "sessions/end_of_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "session_harness.h"

namespace trollwick {
namespace {

using testing::SessionHarness;

constexpr int kRelaxing = 0;
constexpr int kTournament = 1;
constexpr int kLargemouth = 10;

// Two species worth 20 and 10 points a pound, named as the summary shows them.
void AddSpecies(Catalog& catalog) {
  catalog.SpeciesTable[kLargemouth].Names[1] = "Largemouth Bass";
  catalog.SpeciesTable[kLargemouth].Traits[trait::kPointsPerPound] = 20;
  // The black variant gets no entry of its own: it is shown under this name and scored from this
  // rate with a tenth added.
  catalog.SpeciesTable[kBlackBass].Names[1] = "Spotted Bass";
  catalog.SpeciesTable[kBlackBass].Traits[trait::kPointsPerPound] = 10;
}

// A weight of 0 stands for a culled fish, which scores nothing; the default length of 12 just
// meets the minimum length used below.
CatchRecord Fish(int species, double weight, double length = 12) {
  CatchRecord fish;
  fish.Species = std::uint8_t(species);
  fish.Weight = weight;
  fish.Length = length;
  return fish;
}

// The count is raised before the store, so the first fish goes in slot 1 and CatchCount is the
// index of the last one.
void Land(PlayerSession& session, const CatchRecord& fish) { session.Catches[++session.CatchCount] = fish; }

// Scoring 1 multiplies the weight by the species' rate: 2.5 pounds at 20 gives 50, and 3 pounds of
// the variant give 3 x 10 plus a tenth, 33. Scoring 2 ignores the species: 3.25 pounds give 162
// for both, which fits 50 a pound, 162.5, without the half. A species number outside the table
// must give 0 points.
TEST(CatchPoints, UnderTheSessionsRules) {
  Catalog catalog;
  AddSpecies(catalog);
  struct Case {
    const char* What;
    int Mode, Scoring, Species;
    double Weight, Length;
    bool Allowed;
    int MinimumLength, Points;
  } cases[] = {
      {"points a pound", kRelaxing, 1, kLargemouth, 2.5, 12, true, 0, 50},
      {"the black variant a tenth more", kRelaxing, 1, kBlackBassVariant, 3, 12, true, 0, 33},
      {"pounds scoring", kTournament, 2, kLargemouth, 3.25, 12, true, 0, 162},
      {"pounds scoring, black variant alike", kTournament, 2, kBlackBassVariant, 3.25, 12, true, 0, 162},
      {"a species not allowed", kTournament, 1, kLargemouth, 2, 12, false, 0, 0},
      {"under the minimum length", kTournament, 1, kLargemouth, 2, 11.9, true, 12, 0},
      {"relaxing ignores the rules", kRelaxing, 1, kLargemouth, 2, 11.9, false, 12, 40},
      {"a culled fish", kTournament, 1, kLargemouth, 0, 12, true, 0, 0},
      {"a species out of range", kRelaxing, 1, 45, 2, 12, true, 0, 0},
  };
  for (const Case& c : cases) {
    SessionSettings settings;
    settings.Mode = c.Mode;
    settings.Scoring = c.Scoring;
    // Only the largemouth's rules are set, so the variant's tournament row relies on default
    // settings that allow that species with no minimum above 12.
    settings.AllowedSpecies[kLargemouth] = c.Allowed;
    settings.MinimumLength[kLargemouth] = std::uint8_t(c.MinimumLength);
    EXPECT_EQ(CatchPoints(catalog, settings, c.Species, c.Weight, c.Length), c.Points) << c.What;
  }
}

// A fish over the limit stays in its slot with weight 0, so later catches keep their numbers. With
// a limit of 2 and weights 3.0, 1.5 and 2.0, culling zeroes the 1.5, while without culling the
// third fish is the one that counts for nothing, whatever it weighs.
TEST(DailyLimits, OverTheLimitWeighsNothingOrTheLightestIsCulled) {
  struct Case {
    const char* What;
    int Limit, Culling;
    std::vector<int> Species;
    std::vector<double> Weights, After;
  } cases[] = {
      {"culling takes the lightest", 2, 1, {10, 10, 10}, {3.0, 1.5, 2.0}, {3.0, 0, 2.0}},
      {"without culling the fish over the limit", 2, 0, {10, 10, 10}, {3.0, 1.5, 2.0}, {3.0, 1.5, 0}},
      {"of equals the later goes", 1, 1, {10, 10}, {2.0, 2.0}, {2.0, 0}},
      {"the black variant counts with species 30", 1, 1, {30, 32}, {1.0, 2.0}, {0, 2.0}},
      {"other species keep their own count", 1, 1, {10, 30}, {1.0, 2.0}, {1.0, 2.0}},
      {"no limit", 99, 1, {10, 10, 10}, {3.0, 1.5, 2.0}, {3.0, 1.5, 2.0}},
      {"a limit of none kept", 0, 0, {10}, {3.0}, {0}},
  };
  for (const Case& c : cases) {
    SessionSettings settings;
    // The same limit goes to each species, so with a limit of 1 a fish of species 10 and one of
    // species 30 are both kept.
    settings.DailyLimit.Fill(std::uint8_t(c.Limit));
    settings.Culling = c.Culling;
    PlayerSession session;
    for (std::size_t i = 0; i < c.Species.size(); ++i) Land(session, Fish(c.Species[i], c.Weights[i]));
    SessionStats stats;
    ApplyDailyLimits(settings, session, stats);
    // After is indexed from 0 and Catches from 1, hence the shift by one.
    for (std::size_t i = 0; i < c.After.size(); ++i)
      EXPECT_EQ(session.Catches[long(i) + 1].Weight, c.After[i]) << c.What << ", catch " << i + 1;
    // Fish that were zeroed are still counted as caught. The variant, 32, is counted under 30, so
    // its own counter must stay at 0.
    EXPECT_EQ(stats.CountBySpecies[30] + stats.CountBySpecies[10], int(c.Species.size())) << c.What;
    EXPECT_EQ(stats.CountBySpecies[32], 0) << c.What;
  }
}

TEST(ScoreCatches, PointsAndTheBiggestFish) {
  SessionHarness h("", 1, kRelaxing);
  AddSpecies(h.catalog);
  Land(h.Session(1), Fish(kLargemouth, 2.5));
  Land(h.Session(1), Fish(kBlackBassVariant, 3.0));
  SessionStats stats;
  // The limits have to come first: they fill the counts by species and set the weights that the
  // scoring then reads.
  ApplyDailyLimits(*h.sessions.Settings, h.Session(1), stats);
  ScoreCatches(h.catalog, *h.sessions.Settings, h.Session(1), stats);
  // 2.5 x 20 = 50 for the largemouth and 3.0 x 10 x 1.1 = 33 for the variant, which is also the
  // heavier fish.
  EXPECT_EQ(stats.SessionPoints, 50 + 33);
  EXPECT_EQ(stats.BiggestWeight, 3.0);
  EXPECT_EQ(stats.SpeciesCaught, 2);
}

// Line goes back in spools of 100 feet, and the odd feet are a chance in a hundred: with 250 feet
// there are two full spools, a draw of 50 earns a third and a draw of 51 does not. A lure, item
// 30, returns to the inventory, while a bait, item 3, is used up and adds one to ItemsLost.
TEST(ReturnRig, TheTackleGoesBackAndTheBaitIsLost) {
  struct Case {
    const char* What;
    int Bait, LineOnReel, Draw, LineBefore, Spools, ItemsLost;
  } cases[] = {
      {"a lure and 250 feet, the odd 50 kept", 30, 250, 50, 0, 3, 0},
      {"the odd 50 lost", 30, 250, 51, 0, 2, 0},
      {"a bait on the hook", 3, 100, 1, 0, 1, 1},
      {"a full spool count stays full", 0, 1000, 99, 250, 255, 0},
  };
  for (const Case& c : cases) {
    SessionHarness h("", 1, kRelaxing, 30, true);
    // The single draw that decides the fate of the odd feet.
    h.scripted.Integers = {c.Draw};
    Character& character = *h.characters.Players[1];
    Rig& rig = h.Session(1).Rig;
    // By position, the third value is the line, item 236, the fifth the bait and the eighth the
    // feet on the reel. The items at 125, 157, 184 and 186 must each come back once.
    rig = {125, 157, 236, 184, std::uint8_t(c.Bait), 186, 0.5, std::uint16_t(c.LineOnReel), 50, 10};
    character.Inventory[236] = std::uint8_t(c.LineBefore);
    ReturnRig(h.shell, character, h.Session(1));
    for (int item : {125, 157, 184, 186}) EXPECT_EQ(character.Inventory[item], 1) << c.What << " " << item;
    // In the last row 1000 feet would make ten spools on top of 250; the inventory count is a
    // byte, so it has to stop at 255 instead of wrapping round to 4.
    EXPECT_EQ(character.Inventory[236], c.Spools) << c.What;
    EXPECT_EQ(character.Inventory[30], c.Bait == 30 ? 1 : 0) << c.What;
    EXPECT_EQ(character.Inventory[3], 0) << c.What;
    EXPECT_EQ(h.Session(1).ItemsLost, c.ItemsLost) << c.What;
  }
}

// Being late costs points, not money: 500 points, shown as $5.00, for each minute, so ten minutes
// take 5000 of the 6000. At 14 minutes the 7000 due exceeds the points, which stop at 0 and do not
// go negative. At 15.5 minutes the player is disqualified and keeps none. Motor costs and the
// takeout fee come out of the character's money.
TEST(ChargeFees, LateFeesMotorsAndTheTakeout) {
  struct Case {
    const char* What;
    int Mode;
    double TimeLeft;
    int X, MotorCost;
    int Points;
    double Money;
    const char* Shown;
  } cases[] = {
      {"on time", kTournament, 3, 20, 0, 6000, 100, ""},
      {"ten minutes late", kTournament, -10, 20, 0, 1000, 100, "Late fee of $  50.00"},
      {"a fee above the points", kTournament, -14, 20, 0, 0, 100, "Late fee of $  70.00"},
      {"too late", kTournament, -15.5, 20, 0, 0, 100, "AnnDisqualified for being too late!!!"},
      {"a relaxing player is never late", kRelaxing, -1, 20, 0, 6000, 100, ""},
      {"motor costs", kTournament, 3, 20, 7, 6000, 93, "Motor use/repair cost: $7"},
      {"not back at the takeout", kRelaxing, 3, 25, 0, 6000, 95, "Did not return to takeout fee: $5"},
      {"four squares is back", kRelaxing, 3, 24, 0, 6000, 100, ""},
      {"a tournament has no takeout fee", kTournament, 3, 25, 0, 6000, 100, ""},
  };
  for (const Case& c : cases) {
    SessionHarness h("", 1, c.Mode);
    // The route is present in every row, so in the tournament row it is the mode that spares the
    // player the takeout fee.
    h.world.HasTakeoutRoute = true;
    PlayerSession& session = h.Session(1);
    session.TimeLeft = c.TimeLeft;
    // X is measured against a takeout point at 20, 20: 24 is four squares off and free, 25 is five
    // and costs $5.
    session.X = std::int16_t(c.X);
    session.Y = 20;
    session.MotorCost = std::uint16_t(c.MotorCost);
    Character& character = *h.characters.Players[1];
    character.Money = 100;
    character.TotalPoints = 5;
    SessionStats stats;
    stats.SessionPoints = 6000;
    stats.CountBySpecies[kLargemouth] = 2;
    character.FishCaught[kLargemouth] = 1;
    ChargeFees(h.context, 1, stats);
    EXPECT_EQ(stats.SessionPoints, c.Points) << c.What;
    // The points are added to the career total after the late fee is taken, so a late player's
    // total grows only by what is left.
    EXPECT_EQ(character.TotalPoints, 5 + c.Points) << c.What;
    EXPECT_EQ(character.Money, c.Money) << c.What;
    // The two fish of this session join the one already on the character, even for a disqualified
    // player.
    EXPECT_EQ(character.FishCaught[kLargemouth], 3) << c.What;
    EXPECT_NE(h.Screen().find(c.Shown), std::string::npos) << c.What << "\n" << h.Screen();
  }
}

// A point is worth a cent. Proportional play pays each player for their own points, 500 and 1500
// giving $5 and $15; winner takes all pays the sum, $20, to the one with the most. Charity pays
// nobody.
TEST(PayWinnings, ProportionalWinnerTakesAllAndCharity) {
  struct Case {
    const char* What;
    int Mode, Winnings;
    std::vector<int> Points;
    std::vector<double> Money;
    const char* Shown;
  } cases[] = {
      {"relaxing: the points in cents", kRelaxing, 2, {1234}, {112.34}, "earned you $  12.34"},
      {"proportional", kTournament, 1, {500, 1500}, {105, 115}, "The winner of the tournament is: Bob"},
      {"winner takes all", kTournament, 2, {500, 1500}, {100, 120}, "Bob wins all: $  20.00"},
      {"a tie goes to the lower number", kTournament, 2, {700, 700}, {114, 100}, "Ann wins all: $  14.00"},
      {"charity", kTournament, 3, {500, 1500}, {100, 100}, "The winnings go to a charity"},
  };
  for (const Case& c : cases) {
    const int players = int(c.Points.size());
    SessionHarness h("", players, c.Mode);
    h.sessions.Settings->WinningsMode = c.Winnings;
    Table<SessionStats, 1, kMaxPlayers> stats;
    for (int i = 1; i <= players; ++i) {
      h.characters.Players[i]->Money = 100;
      stats[i].SessionPoints = c.Points[std::size_t(i - 1)];
    }
    PayWinnings(h.context, stats);
    // Amounts such as 112.34 have no exact binary form, so the money is compared with a small
    // tolerance.
    for (int i = 1; i <= players; ++i)
      EXPECT_NEAR(h.characters.Players[i]->Money, c.Money[std::size_t(i - 1)], 1e-9) << c.What << " " << i;
    EXPECT_NE(h.Screen().find(c.Shown), std::string::npos) << c.What << "\n" << h.Screen();
  }
}

// Charity puts back two fish for each one landed, in drawn holes numbered one above the draw. The
// stats are left empty here, so the restocking must go by the session's catches.
TEST(PayWinnings, CharityRestocksHolesAndAFullHoleStaysFull) {
  SessionHarness h("", 2, kTournament, 30, true);
  h.sessions.Settings->WinningsMode = 3;
  h.scripted.Integers = {0, 0, 146, 4};  // holes 1, 1, 147 and 5 of player 1; none for player 2
  h.characters.Players[1]->HoleStock[1] = 254;
  h.characters.Players[1]->HoleStock[147] = 3;
  Land(h.Session(1), Fish(kLargemouth, 1));
  Land(h.Session(1), Fish(kLargemouth, 1));
  Table<SessionStats, 1, kMaxPlayers> stats;
  PayWinnings(h.context, stats);
  // The hole is drawn twice from 254: the first adds one and the second finds it full at 255.
  EXPECT_EQ(h.characters.Players[1]->HoleStock[1], 255);
  EXPECT_EQ(h.characters.Players[1]->HoleStock[147], 4);
  EXPECT_EQ(h.characters.Players[1]->HoleStock[5], 1);
  // Four draws for two fish also shows that player 2, who landed nothing, draws no hole.
  EXPECT_EQ(h.scripted.Draws, 4);
}

// Each pot has its own measure and is paid on top of the winnings, so three players can each take
// one.
TEST(PayWinnings, PotsGoToTheWinnerTheBiggestFishAndTheMostFish) {
  SessionHarness h("", 3, kTournament);
  SessionSettings& settings = *h.sessions.Settings;
  settings.WinnersPot = 30;
  settings.BigFishPot = 15;
  settings.MostFishPot = 9;
  Table<SessionStats, 1, kMaxPlayers> stats;
  stats[1].SessionPoints = 100;  // the winner; no pay from the points below a dollar counted here
  stats[2].BiggestWeight = 4.5;
  stats[3].BiggestWeight = 4.5;  // equal: the earlier player keeps the pot
  // The Most Fish pot looks at the catches in the session, whereas the Big Fish pot takes the
  // weight from the stats; this one-pound fish therefore does not disturb the tie at 4.5.
  Land(h.Session(3), Fish(kLargemouth, 1));
  for (int i = 1; i <= 3; ++i) h.characters.Players[i]->Money = 0;
  PayWinnings(h.context, stats);
  // 100 points pay $1, and the $30 pot is added to it.
  EXPECT_EQ(h.characters.Players[1]->Money, 1 + 30);
  EXPECT_EQ(h.characters.Players[2]->Money, 15);
  EXPECT_EQ(h.characters.Players[3]->Money, 9);
  const std::string screen = h.Screen();
  EXPECT_NE(screen.find("Ann won the winner's pot of $30"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Bob won the Big Fish pot of $15"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Cy won the Most Fish pot of $9"), std::string::npos) << screen;
}

TEST(Winner, MostPointsAndTheLowerNumberOfEquals) {
  Table<SessionStats, 1, kMaxPlayers> stats;
  stats[1].SessionPoints = 5;
  stats[2].SessionPoints = 9;
  stats[3].SessionPoints = 9;
  EXPECT_EQ(SessionWinner(stats, 3), 2);
  // The second argument is the number of players: with 1, the higher points in slots 2 and 3 must
  // be ignored.
  EXPECT_EQ(SessionWinner(stats, 1), 1);
}

// The name keeps everything up to the last dot and replaces the rest with the low digits of the
// hours fished, without leading zeros, so 1012 hours give 12. Padding after the extension goes
// with it, and a name with no dot leaves just the number.
TEST(Transcript, TheFileName) {
  struct Case {
    const char* FileName;
    int Hours;
    const char* Name;
  } cases[] = {{"BOB.C2", 1012, "BOB.12"}, {"ANN.C2     ", 7, "ANN.7"}, {"A.B.C2", 3, "A.B.3"}, {"NODOT", 3, "3"}};
  for (const Case& c : cases) {
    Character character;
    character.OpenedFile = c.FileName;
    character.HoursFished = std::uint16_t(c.Hours);
    EXPECT_EQ(TranscriptFileName(character), c.Name) << c.FileName;
  }
}

TEST(Transcript, TheSummaryAsTheFileHoldsIt) {
  SessionHarness h("", 1, kRelaxing);
  AddSpecies(h.catalog);
  h.world.Holes[1].Name = "Pier";
  h.world.Holes[2].Name = "A Very Long Hole Name";
  h.catalog.TackleCatalog.Items[30].Name = "Rubber Worm";
  h.catalog.TackleCatalog.Items[3].Name = "Nightcrawlers Dozen";
  PlayerSession& session = h.Session(1);
  // The second value is the minutes left in the session: with an hour to fish, 50 left shows as
  // minute 10 and 0 left as minute 60. The weight of 2.5 pounds shows as 2 pounds 8 ounces.
  Land(session, {kLargemouth, 50, 14.5, 2.5, 30, 1, 8});
  Land(session, {kBlackBassVariant, 0, 12.0, 1.0, 3, 2, 12});
  session.IncidentState = 2;
  session.BaitLost = 1;
  session.LineLostFeet = 30;
  session.FishGotAway = 3;
  session.HookSetTries = 3;
  session.HookSetsMade = 2;
  SessionStats stats;
  ApplyDailyLimits(*h.sessions.Settings, session, stats);
  ScoreCatches(h.catalog, *h.sessions.Settings, session, stats);
  // The text is compared whole, so column widths matter: hole names are cut at 18 characters and
  // baits at 16. Lines end in CR LF except the last, and the species counts follow the names
  // without a space.
  const std::string expected =
      "Angler: Ann\r\n"
      "World: Test Water\r\n"
      "Hours Fished: 1\r\n"
      "Time Species         Len\"  Lbs-Oz   Pts LT Hole               Bait/Lure\r\n"
      " 10 Largemouth Bass   14.5   2- 8    50  8 Pier               Rubber Worm\r\n"
      " 60 Spotted Bass      12.0   1- 0    11 12 A Very Long Hole N Nightcrawlers Do\r\n"
      "You caught: 2 fish of 2 species!\r\n"
      "Total Points: 61\r\n"
      "Numbers of Fish Caught:\r\n"
      "Largemouth Bass1\r\n"
      "Spotted Bass1\r\n"
      "Incidents: 2\r\n"
      "Bait Lost: 1\r\n"
      "Items Lost: 0\r\n"
      "Line Lost: 30 Feet\r\n"
      "3 fish got away!\r\n"
      "Hook setting %: 2/3 =  66.7%";
  EXPECT_EQ(TranscriptText(h.context, 1, stats), expected);
}

TEST(EndSession, TheTranscriptIsWrittenOrItsFailureSaid) {
  struct Case {
    const char* What;
    const char* Path;
    const char* Shown;
  } cases[] = {
      {"in the game directory", "", "Filename is: Ann.1"},
      {"in a directory of the player's", "logs/", "Filename is: Ann.1"},
      {"in a directory that is not there", "nowhere/", "The transcript could not be written to nowhere/Ann.1"},
  };
  // A typed directory brings one more key press than the plain name does. The snapshot is taken at
  // the transcript message because later pages replace it on the screen.
  for (const Case& c : cases) {
    // No records files here: each is reported; then the summary's pages, the transcript,
    // the floppy notice, the pay and the way back.
    const std::string keys =
        std::string("xx") + "xxx" + "y" + c.Path + "{Enter}" + (*c.Path ? "x" : "") + "{Snap}x" + "x" + "x";
    SessionHarness h(keys, 1, kRelaxing);
    // Only logs is created, so writing into nowhere has to fail, and the session must still end
    // and save the character.
    std::filesystem::create_directory(h.directory.Path() / "logs");
    h.characters.Players[1]->Money = 10;
    EndSession(h.context);
    EXPECT_NE(h.snaps.str().find(c.Shown), std::string::npos) << c.What << "\n" << h.snaps.str();
    const bool written = std::string_view(c.Shown).starts_with("Filename");
    EXPECT_EQ(std::filesystem::exists(h.directory.Path() / c.Path / "Ann.1"), written) << c.What;
    EXPECT_FALSE(h.characters.Players[1].has_value()) << c.What;  // saved and released
    std::ifstream saved(h.directory.Path() / "Ann.C2", std::ios::binary);
    CharacterBytes bytes{};
    saved.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    Character character;
    DecodeCharacter(bytes, character);
    // The hour is already counted when the transcript is named, which is why the file is Ann.1.
    EXPECT_EQ(character.HoursFished, 1) << c.What;
    EXPECT_EQ(character.Money, 10) << c.What;
  }
}

// The character file after a session: read back from the harness's directory.
Character SavedCharacter(const std::filesystem::path& file) {
  std::ifstream saved(file, std::ios::binary);
  // The buffer starts as zeros, so a missing or short file decodes from zeros and not from
  // leftover memory.
  CharacterBytes bytes{};
  saved.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  Character character;
  DecodeCharacter(bytes, character);
  return character;
}

TEST(EndSession, ALandedFishPaysTheFeesAndCountsOnTheFile) {
  // Records reported missing, three pages of summary, no transcript, the floppy notice,
  // the pay and the way back.
  SessionHarness h("xxxxxnxx", 1, kRelaxing);
  AddSpecies(h.catalog);
  h.world.HasTakeoutRoute = true;
  Character& character = *h.characters.Players[1];
  character.Money = 10;
  character.HoleStock[1] = 31;
  character.HoleStock[2] = 32;
  PlayerSession& session = h.Session(1);
  session.X = 30;  // ten squares from the takeout point
  session.Y = 20;
  session.MotorCost = 3;
  // The rig is handed back before the character is saved, so this rod must turn up in the saved
  // inventory.
  session.Rig.RigRod = 125;
  Land(session, Fish(kLargemouth, 2.5));  // 50 points
  EndSession(h.context);
  // EndSession empties Players[1], so the character reference above is dead from here on and the
  // results are read from the file.
  const Character saved = SavedCharacter(h.directory.Path() / "Ann.C2");
  // $10 less 3 for the motor and 5 for missing the takeout, plus 50 points at a cent each, leaves
  // $2.50.
  EXPECT_NEAR(saved.Money, 10 - 3 - 5 + 0.50, 1e-9);
  EXPECT_EQ(saved.TotalPoints, 50);
  EXPECT_EQ(saved.FishCaught[kLargemouth], 1);
  EXPECT_EQ(saved.HoursFished, 1);
  EXPECT_EQ(saved.HoleStock[1], 32);  // the stock grows back up to 32
  EXPECT_EQ(saved.HoleStock[2], 32);
  EXPECT_EQ(saved.Inventory[125], 1);
  const std::string shown = h.snaps.str() + h.Screen();
  EXPECT_NE(shown.find("Press any key to return to main menu..."), std::string::npos) << shown;
}

TEST(EndSession, TheRecordsAreCheckedAndSaved) {
  const std::filesystem::path shipped(TROLLWICK_GAME_DIR);
  // An assertion, so that the test stops here with a clear message instead of failing in the copy
  // below.
  ASSERT_TRUE(std::filesystem::exists(shipped / "records.tw2")) << "the records are not built";
  // Any hall-of-shame question answered by name, then Enter; the rest as above.
  SessionHarness h("nnnnnnnn{Snap}{Enter}xxxnxx", 1, kRelaxing);
  // The session writes to copies in its own directory, leaving the shipped records as they were
  // for the next run.
  for (const char* name : {"records.tw2", "records2.tw2"})
    std::filesystem::copy_file(shipped / name, h.directory.Path() / name);
  AddSpecies(h.catalog);
  Land(h.Session(1), {kLargemouth, 10, 30.0, 25.0, 30, 1, 12});  // no local angler's bass is this big
  EndSession(h.context);
  const std::string shown = h.snaps.str() + h.Screen();
  EXPECT_NE(shown.find("broke a Biggest Of Species Record, rank: 1 !"), std::string::npos) << shown;
  std::ifstream before(shipped / "records.tw2", std::ios::binary),
      after(h.directory.Path() / "records.tw2", std::ios::binary);
  const std::string was((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
  const std::string is((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
  // A new record must change the contents but not the length of the file.
  EXPECT_NE(was, is);
  EXPECT_EQ(was.size(), is.size());
}

}  // namespace
}  // namespace trollwick
