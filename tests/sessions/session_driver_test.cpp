#include "sessions/session_driver.h"

#include <gtest/gtest.h>

#include "session_harness.h"
#include "world/map_session.h"

namespace trollwick {
namespace {

using testing::SessionHarness;

constexpr int kRelaxing = 0;
constexpr int kTournament = 1;

TEST(TurnSlot, QuarterMinutesOfTheRoundsWindow) {
  struct Case {
    int Hours, Round;
    double TimeLeft;
    int Slot;
  } cases[] = {
      {1, 1, 60, 0},     // the window opens
      {1, 1, 59.75, 1},  // a quarter minute later
      {1, 1, 45.2, 60},  // slot 60 lasts half a minute
      {1, 1, 44.8, 60},  {1, 1, 44.74, 61},
      {1, 1, 43.76, 64}, {1, 1, 43.75, 65},  // past the track: a first turn lasts 16 min 15 s
      {1, 2, 43.75, 5},                      // later turns start at slot 5
      {1, 2, 28.75, 65},                     // and last 15 minutes
      {4, 3, 200, 40},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnSlot(c.Hours, c.Round, c.TimeLeft), c.Slot) << c.TimeLeft;
}

TEST(RecordTrack, FillsTheSlotsUpToTheOneGiven) {
  SessionHarness h("", 2, kTournament);
  h.sessions.TurnIndex = 1;
  h.sessions.CurrentSlot = 1;
  h.Session(1).X = 3;
  h.Session(1).Y = 4;
  h.Session(1).InBoat = 1;
  RecordTrack(h.context, 5, 1, 1);
  const Track& track = h.sessions.Tracks[1];
  EXPECT_EQ(track.X[5], 3);
  EXPECT_EQ(track.Y[2], 4);
  EXPECT_TRUE(track.InBoat[2] && track.InBoat[5]);
  EXPECT_EQ(h.sessions.CurrentSlot, 5);
  h.Session(1).X = 9;
  RecordTrack(h.context, 5, 1, 1);  // not above the current slot: nothing
  EXPECT_EQ(track.X[5], 3);
  h.Session(1).InBoat = 0;
  h.sessions.Map.CurrentHole = 7;
  RecordTrack(h.context, kRecordTurnEnd, 1, 1);
  EXPECT_TRUE(h.sessions.TurnOver);
  EXPECT_EQ(h.sessions.Map.CurrentHole, 0);
  EXPECT_EQ(h.sessions.CurrentSlot, kTrackSlots);
  EXPECT_EQ(track.X[64], 9);
  EXPECT_TRUE(track.InBoat[5]);  // slots in the boat stay so
  EXPECT_FALSE(track.InBoat[6]);
  // The last turn position keeps no track.
  SessionHarness last("", 2, kTournament);
  last.Session(2).X = 5;
  RecordTrack(last.context, 10, 2, 2);
  EXPECT_EQ(last.sessions.CurrentSlot, 10);
  EXPECT_EQ(last.sessions.Tracks[1].X[10], 0);
}

TEST(NewRoundOrder, DrawsUntilEachPlayerHasOnePlace) {
  SessionHarness h("", 4, kTournament, 30, true);
  h.sessions.TurnOrder.Fill(kNoPlayer);
  h.scripted.Integers = {2, 2, 0, 0, 1};  // 3; 3 again, 1; 1 again, 2; the fourth is what is left
  NewRoundOrder(h.context);
  EXPECT_EQ(h.sessions.TurnOrder[1], 3);
  EXPECT_EQ(h.sessions.TurnOrder[2], 1);
  EXPECT_EQ(h.sessions.TurnOrder[3], 2);
  EXPECT_EQ(h.sessions.TurnOrder[4], 4);
  for (int players : {2, 3}) {
    SessionHarness g("", players, kTournament);
    g.sessions.TurnOrder.Fill(kNoPlayer);
    g.Session(1).InBoat = 1;
    g.Session(1).X = 12;
    for (int round = 1; round <= 20; ++round) {
      NewRoundOrder(g.context);
      std::vector<int> order;
      for (int k = 1; k <= players; ++k) order.push_back(g.sessions.TurnOrder[k]);
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order.front(), 1);
      EXPECT_EQ(order.back(), players);
      EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
      EXPECT_EQ(g.sessions.TurnOrder[4], kNoPlayer);
      const int first = g.sessions.TurnOrder[1];
      EXPECT_EQ(g.sessions.Tracks[1].X[1], g.Session(first).X);
      EXPECT_EQ(g.sessions.Tracks[1].InBoat[1], first == 1);
    }
  }
}

TEST(AllOut, OnlyWhenEveryPlayerHasLeft) {
  SessionHarness h("", 3, kTournament);
  h.Session(1).Status = kOut;
  h.Session(3).Status = kOut;
  EXPECT_FALSE(AllOut(h.context));
  h.Session(2).Status = kOut;
  EXPECT_TRUE(AllOut(h.context));
}

TEST(OtherAnglerVisible, TheMapViewByDayTheNextSquaresAtNight) {
  struct Case {
    bool Night;
    int X, Y;
    bool Visible;
  } cases[] = {
      {false, 3, 10, true},           {false, 2, 10, false},
      {false, 18, 10, true},          {false, 19, 10, false},
      {false, 10, 6, true},           {false, 10, 5, false},
      {false, 10, 15, true},          {false, 10, 16, false},
      {true, 11, 11, true},           {true, 9, 9, true},
      {true, 12, 10, false},          {true, 10, 8, false},
      {false, -10000, -10000, false}, {true, -10000, -10000, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OtherAnglerVisible(c.Night, {10, 10}, {c.X, c.Y}), c.Visible) << c.Night << " " << c.X << "," << c.Y;
}

TEST(ShowOtherAngler, BoatOrWalkerAsTheTrackRemembers) {
  SessionHarness h("", 3, kTournament);
  h.sessions.TurnOrder[1] = 2;
  h.sessions.TurnOrder[2] = 1;
  h.sessions.TurnOrder[3] = 3;
  for (int s = 1; s <= 10; ++s) h.sessions.Tracks[1].InBoat.set(std::size_t(s));
  auto cell = [&](int col, int row) { return testing::ScreenLineOf(h.Screen(), row)[std::size_t(col - 1)]; };
  ShowOtherAngler(h.context, 3, 4, 2, 5, 1);
  EXPECT_EQ(cell(8, 6), 'B');
  ShowOtherAngler(h.context, 3, 4, 2, 20, 1);
  EXPECT_EQ(cell(8, 6), 'W');
  h.Session(3).InBoat = 1;
  ShowOtherAngler(h.context, 4, 4, 3, 1, 1);  // slot 1: where the player is now
  EXPECT_EQ(cell(9, 6), 'B');
  ShowOtherAngler(h.context, 8, 5, 3, 1, 1);  // the player's own cell is left alone
  EXPECT_NE(cell(13, 7), 'B');
}

TEST(RunSession, TurnsOfSixteenAndAQuarterMinutesThenFifteen) {
  // Each wait outlasts its turn; the turn notice holds the rest of it. The turns end on
  // the slot past the track, which rounding of the clock's real may put one tick late.
  SessionHarness h("x{Wait 1000000}{Space}{Wait 1000000}{Space}{Wait 950000}{Space}", 2, kTournament);
  EXPECT_FALSE(h.Run());
  EXPECT_EQ(h.sessions.Round, 2);
  EXPECT_EQ(h.sessions.TurnIndex, 2);
  const int now = h.sessions.TurnOrder[2];
  const int before = h.sessions.TurnOrder[1];
  constexpr double kTick = 1.0 / 60;
  EXPECT_NEAR(h.Session(before).TimeLeft, 60 - 16.25 - 15, 1.5 * kTick);
  // The player now up has had the tick after the notice and the idle second's tick.
  EXPECT_NEAR(h.Session(now).TimeLeft, 60 - 16.25 - 2 * kTick, 1.5 * kTick);
}

TEST(RunSession, AnHourOfTwoPlayersHasFiveRoundsAtMost) {
  std::string keys = "x";
  for (int turn = 1; turn <= 12; ++turn) keys += "{Wait 1000000}{Space}";
  SessionHarness h(keys, 2, kTournament);
  EXPECT_TRUE(h.Run());
  EXPECT_EQ(h.sessions.Round, 5);
  EXPECT_TRUE(AllOut(h.context));
  EXPECT_LT(h.Session(1).TimeLeft, -15);
}

TEST(RunSession, ATournamentEndsOnlyNearTheTakeoutPoint) {
  struct Case {
    int Steps;
    bool Asked;
  } cases[] = {{4, true}, {5, false}};
  for (const Case& c : cases) {
    std::string keys;
    for (int i = 0; i < c.Steps; ++i) keys += "{Right}";
    keys += "D{Snap}y";
    SessionHarness h(keys, 1, kTournament);
    const bool ended = h.Run();
    EXPECT_EQ(ended, c.Asked) << c.Steps;
    const std::string snaps = h.snaps.str();
    EXPECT_EQ(snaps.find("Want to end your session now? (Y/N):") != std::string::npos, c.Asked);
    EXPECT_EQ(snaps.find("Move to the weigh-in area to end session!") != std::string::npos, !c.Asked);
    if (c.Asked) {
      EXPECT_EQ(h.Session(1).Status, kOut);
      EXPECT_EQ(h.Session(1).X, -10000);
    }
  }
}

// On the 40-column text map the weigh-in reminder is a character wider than a row: it is
// shown whole, ending on row 24, and the world line below it is left alone.
TEST(RunSession, TheWeighInReminderWrapsOntoRow24NotTheWorldLine) {
  SessionHarness h("{Right}{Right}{Right}{Right}{Right}D{Snap}x", 1, kTournament);
  h.shell.Pc.SetTextMode(kTextMode40);
  h.Run();
  const std::string snaps = h.snaps.str();
  const std::string screen = snaps.substr(snaps.find('\n') + 1);
  EXPECT_EQ(testing::ScreenLineOf(screen, 23).substr(0, 40) + testing::ScreenLineOf(screen, 24).substr(0, 1),
            "Move to the weigh-in area to end session!")
      << screen;
  EXPECT_NE(testing::ScreenLineOf(screen, 25)[0], '!') << screen;
}

TEST(RunSession, APlayerWhoEndedIsSkippedInLaterRounds) {
  // The first player ends at once at the takeout point; the other plays its turn out, and
  // the next round goes to the other again.
  SessionHarness h("xDy{Space}{Wait 1000000}{Snap}{Space}", 2, kTournament);
  EXPECT_FALSE(h.Run());
  const int out = h.Session(1).Status == kOut ? 1 : 2;
  const int other = 3 - out;
  EXPECT_EQ(h.Session(out).X, -10000);
  EXPECT_NE(h.Session(other).Status, kOut);
  EXPECT_EQ(h.sessions.Round, 2);
  EXPECT_EQ(h.sessions.TurnOrder[h.sessions.TurnIndex], other);
  const std::string name = h.characters.Players[other]->Name.Str();
  EXPECT_NE(h.snaps.str().find("Next player is " + name), std::string::npos) << h.snaps.str();
  // The track of the player who ended holds the square off the map for the whole round.
  const int position = TurnPositionOf(h.sessions, out);
  if (position == 1) {
    EXPECT_EQ(h.sessions.Tracks[1].X[64], -10000);
  }
}

TEST(RunSession, RelaxingEndsOnRequestOrWhenTimeRunsOut) {
  SessionHarness asked("{Right}Dn{Right}Dy", 1, kRelaxing, 10);
  EXPECT_TRUE(asked.Run());
  EXPECT_EQ(asked.Session(1).X, 12);  // "n" went on fishing
  SessionHarness late("{Wait 3700000}", 1, kRelaxing, 10);
  EXPECT_TRUE(late.Run());
  EXPECT_LT(late.Session(1).TimeLeft, 0);
  EXPECT_GT(late.Session(1).TimeLeft, -0.05);
}

TEST(RunSession, TheCurrentPushesAfterFiveSecondsThenEveryEight) {
  struct Case {
    int Milliseconds, Pushes;
  } cases[] = {{3500, 0}, {5500 - 1000, 1}, {11500, 1}, {13500 - 1000, 2}};
  for (const Case& c : cases) {
    // Slow water flowing east everywhere; the script's end adds one idle second.
    SessionHarness h("{Wait " + std::to_string(c.Milliseconds) + "}", 1, kTournament, 42);
    h.Run();
    EXPECT_EQ(h.Session(1).X - 20, c.Pushes) << c.Milliseconds;
  }
}

TEST(RunSession, MotorTroubleStopsTheMotor) {
  // A chance of 255 in 2560 on every redraw stops the motor within a game minute.
  struct Case {
    int Trouble, Motor;
  } cases[] = {{0, 1}, {255, 0}};
  for (const Case& c : cases) {
    SessionHarness h("m{Wait 60000}", 1, kTournament);
    h.catalog.MotorTable[1].MotorByte1 = std::uint8_t(c.Trouble);
    h.characters.Players[1]->Inventory[121] = 1;
    h.Run();
    EXPECT_EQ(h.Session(1).MotorCost, 1) << c.Trouble;
    EXPECT_EQ(h.Session(1).Motor, c.Motor) << c.Trouble;
  }
}

TEST(RunSession, AHoleAsksWhetherToFish) {
  SessionHarness h("{Right}{Snap}n", 1, kRelaxing, 10);
  SetTileAt(h.world, 11, 10, 69);
  h.world.HoleCount = 1;
  h.world.Holes[1].X = 11;
  h.world.Holes[1].Y = 10;
  h.world.Holes[1].Name = "Deep Pool";
  h.Run();
  const std::string snaps = h.snaps.str();
  EXPECT_NE(snaps.find("You are at the following hole:"), std::string::npos);
  EXPECT_NE(snaps.find("Deep Pool"), std::string::npos);
  EXPECT_NE(snaps.find("Do you want to fish here now (Y/N):"), std::string::npos);
  EXPECT_EQ(h.sessions.Map.CurrentHole, 0);
  EXPECT_EQ(h.Session(1).X, 11);
}

TEST(RunSession, SetUpPlacesPlayersAndTheRentedBoat) {
  SessionHarness h("{Snap}x", 3, kTournament);
  h.world.WorldNumber = 21;
  h.world.SecondBoatSquare = {5, 6};
  SetTileAt(h.world, 5, 6, 34);
  h.sessions.SecondBoat = 1;
  h.Run();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(h.Session(i).Y, 20);
  std::vector<int> xs = {h.Session(1).X, h.Session(2).X, h.Session(3).X};
  EXPECT_EQ(xs, (std::vector<int>{20, 21, 22}));
  EXPECT_EQ(TileAt(h.world, 5, 6), 27);
  EXPECT_EQ(h.world.TakeoutPoint, (Square{7, 169}));
  EXPECT_NE(h.snaps.str().find("Youre up first, Ann"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
