/*
 * Presses map keys in small made-up worlds and checks what each one costs, says and changes. Most
 * tests build a MapFixture with the angler at (4, 4) of a 7 x 7 world, set boat, motor or scripted
 * draws, then call Key, which runs MapMove and gives back the game seconds spent. The outcome is
 * read from the angler, the map state, the tiles and the message line. Motor starting is reached
 * through the 'm' key, while the current helpers are called directly on a bare MapState. Scripted
 * draws must be set before the key that uses them.
 */
#include "world/map_movement.h"

#include <gtest/gtest.h>

#include "map_fixture.h"

namespace trollwick {
namespace {

using testing::CentreWorld;
using testing::MapFixture;

// Under StepCatalog a tile code is its own price in seconds, so the expected figure names the
// square that was charged. An arrow pays for the square aimed at even when the move is refused,
// and a key without meaning pays for the square stood on. Currents change the price: code 37 costs
// 10 seconds downstream, 20 upstream and its full 37 across. A motor then divides it, so 10
// becomes 5 at speed 2 and code 32 becomes 8 at speed 4.
TEST(MapMove, StepTimeIsThatOfTheSquareAimedAt) {
  struct Case {
    const char* What;
    int Around, Centre;
    bool InBoat;
    int Motor, Key;
    double Seconds;
    bool Moves;
  } cases[] = {
      {"walking onto land", 10, 12, false, 0, kKeyRight, 10, true},
      {"a boat refused at land still pays for the land", 10, 30, true, 0, kKeyRight, 10, false},
      {"a key that means nothing costs the own square", 10, 12, false, 0, 'x', 12, false},
      {"refused on foot at water pays for the water", 30, 10, false, 0, kKeyRight, 30, false},
      {"a blocked square is paid for", 94, 10, false, 0, kKeyUp, 94, false},
      {"a code without terrain data costs nothing", 0, 10, false, 0, kKeyLeft, 0, true},
      {"slow current, with it", 37, 30, true, 0, kKeyDown, 10, true},
      {"slow current, against it", 37, 30, true, 0, kKeyUp, 20, true},
      {"slow current, across it", 37, 30, true, 0, kKeyRight, 37, true},
      {"fast current, with it", 50, 30, true, 0, kKeyRight, 5, true},
      {"fast current, against it", 50, 30, true, 0, kKeyLeft, 30, true},
      {"fast current, across it", 50, 30, true, 0, kKeyDown, 50, true},
      {"the motor divides a current's time", 37, 30, true, 1, kKeyDown, 5, true},
      {"the jet motor divides an open-water step", 32, 30, true, 2, kKeyRight, 8, true},
  };
  for (const Case& c : cases) {
    // The angler stands on the centre tile, so Centre is his own square and Around is the target
    // of each arrow key.
    MapFixture f("", CentreWorld(c.Around, c.Centre));
    f.angler.InBoat = c.InBoat;
    f.angler.Motor = std::uint8_t(c.Motor);
    // Time is kept in minutes as a double and turned back into seconds by Key, so the comparison
    // needs a small tolerance.
    EXPECT_NEAR(f.Key(c.Key), c.Seconds, 1e-9) << c.What;
    EXPECT_EQ(f.angler.X != 4 || f.angler.Y != 4, c.Moves) << c.What;
  }
}

// The direction word is what remains when nothing more specific is said, as with obstacle 78. The
// centre is water code 30 even for the walkers, because the refusals depend on the square aimed
// at. The text must reach both the message line and LastMapMessage.
TEST(MapMove, DirectionWordsAndRefusals) {
  struct Case {
    const char* What;
    int Around;
    bool InBoat;
    int Key;
    const char* Message;
  } cases[] = {
      {"a step names its direction", 10, false, kKeyUp, "North"},
      {"south", 10, false, kKeyDown, "South"},
      {"west", 10, false, kKeyLeft, "West"},
      {"east", 10, false, kKeyRight, "East"},
      {"no walking on water", 40, false, kKeyRight, "You can't walk on water!"},
      {"a boat stays off the land", 24, true, kKeyRight, "You cannot move there!"},
      {"rocks", 64, true, kKeyRight, "You ran up on the rocks!"},
      {"a log", 61, true, kKeyRight, "You ran up on a log!"},
      {"another obstacle leaves the direction word", 78, true, kKeyRight, "East"},
  };
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(c.Around, 30));
    f.angler.InBoat = c.InBoat;
    f.Key(c.Key);
    EXPECT_EQ(f.Message(), c.Message) << c.What;
    EXPECT_EQ(f.map.LastMapMessage.Str(), c.Message) << c.What;
  }
}

// Codes 95 and 200 have no text of their own here and fall back to the general refusal.
TEST(MapMove, BlockedSquaresNameWhatBlocksThem) {
  struct Case {
    int Code;
    const char* Message;
  } cases[] = {
      {93, "STAY AWAY FROM THE DAM!"},      {94, "You can`t climb those cliffs!"},
      {97, "You ran into another angler!"}, {101, "There aren`t any fish up in the hills!"},
      {102, "Don`t go in that cave!"},      {95, "You cannot move there!"},
      {200, "You cannot move there!"},
  };
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(c.Code, 10));
    f.Key(kKeyDown);
    EXPECT_EQ(f.Message(), c.Message) << c.Code;
    EXPECT_EQ(f.angler.Y, 4) << c.Code;
  }
  // The messages keep the grave accent (code 96) where an apostrophe would be.
  MapFixture f;
  // Called without a move, so the raw text is tested. Index 7 is the character straight after "You
  // can".
  BlockedMessage(f.pc.shell, 94);
  EXPECT_EQ(f.Message()[7], '`');
}

TEST(MapMove, AnotherAnglerBlocksTheSquare) {
  MapFixture f;
  f.others = {{5, 4}};
  // The square itself is code 10, but an occupied one is charged 97 seconds, the price of the code
  // that gives the same message in the blocked squares above.
  EXPECT_NEAR(f.Key(kKeyRight), 97, 1e-9);
  EXPECT_EQ(f.Message(), "You ran into another angler!");
  EXPECT_EQ(f.angler.X, 4);
  f.Key(kKeyLeft);
  EXPECT_EQ(f.angler.X, 3);
}

// Leaving a boat turns the water tile into a shore tile that remembers it, and entering turns it
// back by adding 7. The trip is not always exact: 30 becomes 26 and returns as 33, while 34 goes
// to 27 and returns as 34.
TEST(MapMove, EnteringAndLeavingBoats) {
  struct Case {
    int Water, Shore;
  } cases[] = {{30, 26}, {31, 26}, {32, 26}, {33, 26}, {34, 27}, {35, 28}};
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(10, c.Water));
    f.angler.InBoat = 1;
    f.Key('E');
    EXPECT_EQ(f.angler.InBoat, 0) << c.Water;
    EXPECT_EQ(f.Tile(4, 4), c.Shore) << c.Water;
    // Leaving the boat succeeds quietly: no water refusal overwrites it.
    EXPECT_EQ(f.Message(), "Exit Boat") << c.Water;
    // The same key in lower case goes the other way, since InBoat decides between leaving and
    // entering.
    f.Key('e');
    EXPECT_EQ(f.angler.InBoat, 1) << c.Water;
    EXPECT_EQ(f.Message(), "Enter Boat") << c.Water;
    EXPECT_EQ(f.Tile(4, 4), c.Shore + 7) << c.Water;
  }
}

// A running motor or the wrong kind of water keeps the angler aboard, and a walker on plain land
// finds no boat to enter. The tile must stay as it was in the last two cases, because a changed
// code would leave a boat on the map that nobody put there.
TEST(MapMove, BoatsAreLeftOnlyWhereTheyMayBe) {
  MapFixture running("", CentreWorld(10, 30));
  running.angler.InBoat = 1;
  running.angler.Motor = 1;
  running.Key('E');
  EXPECT_EQ(running.Message(), "Turn your motor off first!");
  EXPECT_EQ(running.angler.InBoat, 1);

  MapFixture open("", CentreWorld(10, 40));
  open.angler.InBoat = 1;
  open.Key('E');
  EXPECT_EQ(open.Message(), "You can't exit right there");
  EXPECT_EQ(open.Tile(4, 4), 40);

  MapFixture walker("", CentreWorld(10, 12));
  walker.Key('E');
  EXPECT_EQ(walker.angler.InBoat, 0);
  EXPECT_EQ(walker.Tile(4, 4), 12);
}

TEST(MapMove, HoleSquaresAreEnteredOnlyByMovingOntoThem) {
  MapFixture f("", CentreWorld(10, 10));
  // The hole needs both the tile code and an entry in Holes with the same coordinates; CurrentHole
  // then takes the entry's index.
  SetTileAt(f.world, 5, 4, 70);
  f.world.HoleCount = 1;
  f.world.Holes[1].X = 5;
  f.world.Holes[1].Y = 4;
  f.Key(kKeyRight);
  EXPECT_EQ(f.angler.X, 5);
  EXPECT_EQ(f.map.CurrentHole, 1);
  EXPECT_EQ(f.map.LastMoveKey, kKeyRight);
  // The angler still stands on the hole square, yet a key that does not move him clears
  // CurrentHole.
  f.Key('x');
  EXPECT_EQ(f.map.CurrentHole, 0);
}

// A run is reported in CurrentHole as 200 plus its index, so run 1 gives 201 and cannot be
// mistaken for hole 1. Directions are numbered 1 to 4 for north, south, east and west, and a key
// pointing against the flow is refused with the boat left in place.
TEST(MapMove, RapidsStartWhenEnteredDownstreamOrStoodOn) {
  struct Case {
    const char* What;
    int Direction, Key;
    int CurrentHole;
    bool Moves;
  } cases[] = {
      {"into a run flowing east", 3, kKeyRight, 201, true}, {"up a run flowing north", 1, kKeyDown, 0, false},
      {"up a run flowing south", 2, kKeyUp, 0, false},      {"up a run flowing east", 3, kKeyLeft, 0, false},
      {"up a run flowing west", 4, kKeyRight, 0, false},
  };
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(30, 30));
    f.angler.InBoat = 1;
    // Puts the start square one step from (4, 4) on the side the key points to; kKeyRight, for
    // example, gives (5, 4).
    const int x = c.Key == kKeyRight ? 5 : c.Key == kKeyLeft ? 3 : 4;
    const int y = c.Key == kKeyDown ? 5 : c.Key == kKeyUp ? 3 : 4;
    SetTileAt(f.world, x, y, 66);
    f.world.RapidsCount = 1;
    f.world.RapidsList[1].X = std::uint8_t(x);
    f.world.RapidsList[1].Y = std::uint8_t(y);
    f.world.RapidsList[1].Direction = std::uint8_t(c.Direction);
    f.Key(c.Key);
    EXPECT_EQ(f.map.CurrentHole, c.CurrentHole) << c.What;
    EXPECT_EQ(f.angler.X != 4 || f.angler.Y != 4, c.Moves) << c.What;
    if (c.CurrentHole == 0) {
      EXPECT_EQ(f.Message(), "You can't go up rapids!") << c.What;
    }
  }
  // Standing on the start square, any key starts the run.
  MapFixture f("", CentreWorld(30, 67));
  f.angler.InBoat = 1;
  f.world.RapidsCount = 1;
  f.world.RapidsList[1] = {4, 4, 2, {}};
  // Unlike a hole, a run starts without a step: this key is not an arrow, and the angler is
  // already on the start square.
  f.Key('S');
  EXPECT_EQ(f.map.CurrentHole, 201);
  // A start square whose run is missing from the file is only water.
  MapFixture missing("", CentreWorld(30, 67));
  missing.angler.InBoat = 1;
  missing.Key('x');
  EXPECT_EQ(missing.map.CurrentHole, 0);
}

// IncidentState serves two purposes: it counts bumps up to 3, then holds the incident's number
// once one happens. The first three bumps cannot break the ice. After that a draw of 9 breaks it
// and 10 does not, and a bump that holds leaves the count at 3.
TEST(MapMove, ThinIceBumpsThenMayBreak) {
  MapFixture f(" ", CentreWorld(17, 10));
  for (int bump = 1; bump <= 3; ++bump) {
    f.Key(kKeyRight);
    EXPECT_EQ(f.angler.X, 4);
    EXPECT_EQ(f.angler.IncidentState, bump);
    EXPECT_EQ(f.Message(), "East");  // thin ice has no words of its own
  }
  f.pc.random.Integers = {10};  // the ice holds
  f.Key(kKeyRight);
  EXPECT_EQ(f.angler.IncidentState, 3);
  f.pc.random.Integers = {9};
  f.Key(kKeyRight);
  EXPECT_EQ(f.angler.IncidentState, kFirstIncident);
  EXPECT_EQ(f.Message(), "INCIDENT!");
}

// The count must already be 3 before the key is pressed: with 2, even a draw of 0 brings no
// incident. At 3 only the 0 among the draws tried does. Codes 20 and 95 cover refusal by land and
// by a blocked square.
TEST(MapMove, RefusedBoatMovesMayCapsizeAfterThreeBumps) {
  struct Case {
    int Code, IncidentState, Draw;
    bool Incident;
  } cases[] = {
      {20, 3, 0, true}, {20, 3, 1, false}, {20, 2, 0, false}, {95, 3, 0, true}, {95, 3, 5, false},
  };
  for (const Case& c : cases) {
    MapFixture f(" ", CentreWorld(c.Code, 30));
    f.angler.InBoat = 1;
    f.angler.IncidentState = std::uint8_t(c.IncidentState);
    f.pc.random.Integers = {c.Draw, 0};  // the one-in-ten, then the capsize draw
    f.Key(kKeyUp);
    EXPECT_EQ(f.angler.IncidentState == kFirstIncident, c.Incident) << c.Code << " " << c.Draw;
  }
}

TEST(MapMove, ObstaclesCostTheMotorAndMayStallIt) {
  MapFixture f("", CentreWorld(63, 30));
  f.angler.InBoat = 1;
  f.angler.Motor = 2;
  // One draw is used per hit: 0.5 leaves the motor running and 0.1 stops it.
  f.pc.random.Reals = {0.5, 0.1};
  f.Key(kKeyUp);
  // A hit adds 1 although motor 2 is running, unlike starting a motor, which adds the motor's
  // number.
  EXPECT_EQ(f.angler.MotorCost, 1);
  EXPECT_EQ(f.motorStops, 0);
  f.Key(kKeyUp);
  EXPECT_EQ(f.angler.MotorCost, 2);
  EXPECT_EQ(f.motorStops, 1);
  // Both hits also count as bumps, whether or not the motor stopped.
  EXPECT_EQ(f.angler.IncidentState, 2);
}

// The same tile is judged by the key: going up is refused with a message, going down ends in an
// incident at once, with no bumps needed first.
TEST(MapMove, WaterfallsAreGoneOverButNotUp) {
  MapFixture up("", CentreWorld(75, 30));
  up.angler.InBoat = 1;
  up.Key(kKeyUp);
  EXPECT_EQ(up.Message(), "You can't go up a waterfall!");
  EXPECT_EQ(up.angler.Y, 4);

  MapFixture over(" ", CentreWorld(75, 30));
  over.angler.InBoat = 1;
  over.Key(kKeyDown);
  EXPECT_EQ(over.angler.IncidentState, kFirstIncident);
  EXPECT_EQ(over.Message(), "INCIDENT!");
}

// Neither kind of ground stops the step. Horsenettle has its own message, while code 16 takes an
// item when the draw is low enough: 0.07 loses one and 0.08 does not.
TEST(MapMove, HorsenettleAndLooseGroundCostItems) {
  MapFixture nettle("", CentreWorld(3, 10));
  nettle.Key(kKeyRight);
  EXPECT_EQ(nettle.Message(), "Egad! Horsenettle!");
  EXPECT_EQ(nettle.angler.X, 5);

  struct Case {
    double Chance;
    bool Lost;
  } cases[] = {{0.07, true}, {0.08, false}};
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(16, 10));
    // Item 5 is put in the catalog set, given a price and owned, so that the scripted draw of 5
    // lands on something that can be lost.
    f.catalog.TackleCatalog.CatalogItemSet.set(5);
    f.catalog.TackleCatalog.Items[5].Price = 1;
    f.angler.Inventory[5] = 1;
    f.pc.random.Reals = {c.Chance, 0.5};
    f.pc.random.Integers = {5};
    f.Key(kKeyRight);
    EXPECT_EQ(f.angler.Inventory[5] == 0, c.Lost) << c.Chance;
    if (c.Lost) {
      EXPECT_EQ(f.Message(), "You lose a Item 5");
    }
    EXPECT_EQ(f.angler.BaitLost, c.Lost ? 1 : 0);
  }
}

// The finder gives the angler's own square, and only when the inventory holds at least one.
TEST(MapMove, SpaceReadsTheCoordinateFinder) {
  MapFixture without;
  without.Key(' ');
  EXPECT_EQ(without.Message(), "You have no coordinate finder!");
  MapFixture with;
  with.angler.Inventory[kCoordinateFinder] = 1;
  with.Key(' ');
  EXPECT_EQ(with.Message(), "x: 4  y: 4");
}

// The fixture starts with sound off, so the first press turns it on. Both cases of the letter
// work.
TEST(MapMove, STogglesSound) {
  MapFixture f;
  f.Key('s');
  EXPECT_EQ(f.pc.shell.Settings.SoundOn, 1);
  EXPECT_EQ(f.Message(), "Toggle Sound ");
  f.Key('S');
  EXPECT_EQ(f.pc.shell.Settings.SoundOn, 0);
}

// The jet question comes first whenever there is a choice, even if the other item is the big boat,
// so choosing the big boat takes "n" and then "y". A single item, or a world limited to small
// motors, asks nothing.
TEST(StartMotor, TheQuestionsFollowTheInventory) {
  constexpr Message kJet = Message::kAskJetMotor;
  constexpr Message kBigBoat = Message::kAskBigBoat;
  struct Case {
    const char* What;
    std::vector<int> Items;
    int SmallMotorsOnly;
    const char* Keys;
    int Motor;
    std::vector<Message> Questions;
  } cases[] = {
      {"the motor alone", {kMotorItem}, 0, "", 1, {}},
      {"the jet motor alone", {kJetMotorItem}, 0, "", 2, {}},
      {"the big boat alone", {kBigBoatItem}, 0, "", 3, {}},
      {"motor and jet motor, yes", {kMotorItem, kJetMotorItem}, 0, "y", 2, {kJet}},
      {"motor and jet motor, no", {kMotorItem, kJetMotorItem}, 0, "n", 1, {kJet}},
      {"motor and big boat, no then yes", {kMotorItem, kBigBoatItem}, 0, "ny", 3, {kJet, kBigBoat}},
      {"motor and big boat, no twice", {kMotorItem, kBigBoatItem}, 0, "nn", 1, {kJet, kBigBoat}},
      {"all three, yes to the jet", {kMotorItem, kJetMotorItem, kBigBoatItem}, 0, "y", 2, {kJet}},
      {"small motors only takes the motor", {kMotorItem, kJetMotorItem, kBigBoatItem}, 1, "", 1, {}},
  };
  for (const Case& c : cases) {
    std::string keys;  // a snap at every answer shows the question it answers
    // Puts a snap before each answer: "ny" becomes "{Snap}n{Snap}y", so snap 1 holds the first
    // question and snap 2 the second.
    for (const char* k = c.Keys; *k != 0; ++k) keys += std::string("{Snap}") + *k;
    MapFixture f(keys, CentreWorld(30, 30));
    f.world.SmallMotorsOnly = c.SmallMotorsOnly;
    f.angler.InBoat = 1;
    for (int item : c.Items) f.angler.Inventory[item] = 1;
    f.Key('m');
    EXPECT_EQ(f.angler.Motor, c.Motor) << c.What;
    // Starting adds the motor's own number to the cost: 1, 2 or 3.
    EXPECT_EQ(f.angler.MotorCost, c.Motor) << c.What;
    std::vector<Message> questions;
    for (int n = 1; n <= int(c.Questions.size()); ++n) {
      const std::string row = testing::ScreenRow(f.Snap(n), 22);
      // A row that matches neither question adds nothing, so a missing or misplaced question shows
      // up as a shorter list.
      for (Message question : {kJet, kBigBoat})
        if (row == FishingMessageText(question)) questions.push_back(question);
    }
    EXPECT_EQ(questions, c.Questions) << c.What;
    EXPECT_NE(f.pc.Row(10).find("Motor On"), std::string::npos) << c.What;
  }
}

// World 8 is tested at rows 16 and 199, the first and last forbidden ones; rows 15 and 200 are
// allowed below. Those rows lie outside the 7 x 7 world, which does not matter to a rule on the
// angler's Y.
TEST(StartMotor, RefusalsSayWhy) {
  struct Case {
    const char* What;
    bool InBoat;
    int Item, World, Y, SmallMotorsOnly;
    const char* Message;
  } cases[] = {
      {"on foot", false, kMotorItem, 1, 4, 0, "You can't start a motor outside a boat!"},
      {"no motor", true, 0, 1, 4, 0, "You don't have a motor!"},
      {"jet boat on a small-motor world", true, kJetMotorItem, 1, 4, 1, "No jet boats; 10 HP limit"},
      {"world 8 south of row 15", true, kMotorItem, 8, 16, 0, "Motors are illegal here!"},
      {"world 8 north of row 200", true, kMotorItem, 8, 199, 0, "Motors are illegal here!"},
  };
  for (const Case& c : cases) {
    // The walker gets land under him and the others water, so each square suits the way the angler
    // travels.
    MapFixture f("", CentreWorld(30, c.InBoat ? 30 : 12));
    f.angler.InBoat = c.InBoat;
    if (c.Item != 0) f.angler.Inventory[c.Item] = 1;
    f.world.WorldNumber = c.World;
    f.world.SmallMotorsOnly = c.SmallMotorsOnly;
    f.angler.Y = std::int16_t(c.Y);
    f.Key('m');
    EXPECT_EQ(f.Message(), c.Message) << c.What;
    EXPECT_EQ(f.angler.Motor, 0) << c.What;
  }
  // World 8 allows the motor on its biggest lakes, rows up to 15 and from 200.
  for (int y : {15, 200}) {
    MapFixture f("", CentreWorld(30, 30));
    f.world.WorldNumber = 8;
    f.angler.InBoat = 1;
    f.angler.Inventory[kMotorItem] = 1;
    f.angler.Y = std::int16_t(y);
    f.Key('m');
    EXPECT_EQ(f.angler.Motor, 1) << y;
  }
}

TEST(StartMotor, TheMotorCranksAndCostsTime) {
  // The motor always cranks; the others only on a draw below 0.3.
  // A crank costs the next draw times five minutes; the step onto code 30 costs 30
  // seconds over the motor's speed (2 for the motor, 4 for the jet motor).
  struct Case {
    int Item;
    double Draw;
    double Seconds;
  } cases[] = {{kMotorItem, 0.9, 0.9 * 5 * 60 + 30.0 / 2},
               {kJetMotorItem, 0.29, 0.5 * 5 * 60 + 30.0 / 4},
               {kJetMotorItem, 0.3, 30.0 / 4}};
  for (const Case& c : cases) {
    MapFixture f("", CentreWorld(30, 30));
    f.angler.InBoat = 1;
    f.angler.Inventory[c.Item] = 1;
    // The plain motor makes no chance draw, so 0.9 is already its cranking time: 270 seconds plus
    // 15 for the step. For the jet motor the first draw decides and 0.5 is the time: 0.29 gives
    // 150 + 7.5 seconds, while 0.3 leaves only the 7.5.
    f.pc.random.Reals = {c.Draw, 0.5};
    EXPECT_NEAR(f.Key('m'), c.Seconds, 1e-9) << c.Item << " " << c.Draw;
  }
}

// Results are 1 with the flow, 2 against it and 0 across. Directions count from 0 here but from 1
// in RapidsList, in the same order. East comes before west while the left key comes before the
// right, which is why the last two rows look swapped.
TEST(FlowRelation, WithAgainstAndAcross) {
  const int keys[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
  // Rows: directions north, south, east, west; columns: the four keys.
  const int expected[4][4] = {{1, 2, 0, 0}, {2, 1, 0, 0}, {0, 0, 2, 1}, {0, 0, 1, 2}};
  for (int d = 0; d < 4; ++d)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(FlowRelation(keys[k], d), expected[d][k]) << d << " " << k;
  EXPECT_EQ(FlowRelation('x', 0), 0);
}

// Drift starts at 8 and this current adds 2 a second; a push comes once it passes 16 and takes 16
// off. After 4 seconds it is exactly 16 and nothing happens, after 5 it is 18, so the push leaves
// 2 and the next needs 8 more seconds.
TEST(ApplyCurrent, ASlowCurrentPushesAfterFiveSecondsThenEveryEight) {
  MapState map;
  std::vector<int> pushes;
  for (int second = 1; second <= 30; ++second) {
    ApplyCurrent(map, 42);  // slow, flowing east
    // Asking for the key also pays the drift down, so it must be called once per second, after the
    // current is applied.
    if (ForcedCurrentKey(map) == kKeyRight) pushes.push_back(second);
  }
  EXPECT_EQ(pushes, (std::vector<int>{5, 13, 21, 29}));
}

// From the starting 8, the slow codes tried shift one axis by 2 and the fast ones by 4. Codes 30
// and 60 lie outside the currents and shift nothing.
TEST(ApplyCurrent, PushesByKindAndDirection) {
  struct Case {
    int Code, DriftX, DriftY;
  } cases[] = {{36, 8, 6},  {41, 8, 10}, {46, 10, 8}, {39, 6, 8}, {52, 8, 4},
               {53, 8, 12}, {58, 12, 8}, {59, 4, 8},  {30, 8, 8}, {60, 8, 8}};
  for (const Case& c : cases) {
    MapState map;
    ApplyCurrent(map, c.Code);
    EXPECT_EQ(map.DriftX, c.DriftX) << c.Code;
    EXPECT_EQ(map.DriftY, c.DriftY) << c.Code;
  }
  // A horizontal push replaces a vertical one, and both drifts are paid.
  MapState both;
  // Both axes are due, since 17 is above 16 and -1 is below 0, but only one key can be returned.
  // 17 - 16 leaves 1 and -1 + 16 leaves 15.
  both.DriftX = 17;
  both.DriftY = -1;
  EXPECT_EQ(ForcedCurrentKey(both), kKeyRight);
  EXPECT_EQ(both.DriftX, 1);
  EXPECT_EQ(both.DriftY, 15);
}

}  // namespace
}  // namespace trollwick
