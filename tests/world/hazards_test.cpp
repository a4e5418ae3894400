/*
 * Puts an angler through losing tackle, capsizing, incidents, rapids runs, steps inside a hole and
 * the takeout notice. Each case builds a new MapFixture, whose script supplies the keys and whose
 * random source hands out the queued Integers and Reals in order. The order of the queue must thus
 * match the order in which the called function draws. The tests then compare the angler's fields,
 * the map state and the text shown; {Snap} in a script keeps a screen that later output would
 * replace.
 */
#include "world/hazards.h"

#include <gtest/gtest.h>

#include "map_fixture.h"
#include "world/map_movement.h"

namespace trollwick {
namespace {

using testing::CentreWorld;
using testing::MapFixture;

// An owned item is lost when the real draw is at most factor / price. At 100 cents and factor 10
// the chance is 0.1, so a draw of 0.1 loses it and 0.11 does not; at 5 cents the chance is 2,
// above any draw.
TEST(LoseRandomItem, ChanceIsFactorOverPrice) {
  struct Case {
    const char* What;
    int Item;
    std::int32_t Price;
    int Factor;
    double Draw;
    int Owned;
    bool Lost;
  } cases[] = {
      {"a dollar item at a tenth", 130, 100, 10, 0.1, 1, true},
      {"a dollar item just above", 130, 100, 10, 0.11, 1, false},
      {"a five-cent item always goes in an incident", 130, 5, 10, 0.99, 1, true},
      {"a free item is a data error, and is lost", 130, 0, 2, 0.99, 1, true},
      {"an item not owned", 130, 1, 10, 0.0, 0, false},
  };
  for (const Case& c : cases) {
    MapFixture f;
    // With the set emptied first, the draws 7 and 200 are sure to miss the catalog and force a
    // redraw.
    f.catalog.TackleCatalog.CatalogItemSet.reset();
    f.catalog.TackleCatalog.CatalogItemSet.set(std::size_t(c.Item));
    f.catalog.TackleCatalog.Items[c.Item].Price = c.Price;
    f.angler.Inventory[c.Item] = std::uint8_t(c.Owned);
    f.pc.random.Integers = {7, 200, c.Item};  // drawn again until the item is in the catalog
    f.pc.random.Reals = {c.Draw};
    const int lost = LoseRandomItem(f.pc.shell, f.catalog, f.Angler(1), c.Factor);
    EXPECT_EQ(lost, c.Lost ? c.Item : 0) << c.What;
    EXPECT_EQ(f.angler.Inventory[c.Item], c.Lost ? 0 : c.Owned) << c.What;
    // Three integers and one real. The count is the same for an item not owned or free of charge,
    // so the real draw is made in those cases too.
    EXPECT_EQ(f.pc.random.Draws, 4) << c.What;
  }
}

TEST(LoseRandomItem, TalliesBaitLineAndOtherItems) {
  // The cases stand on both sides of each border: 24 is still bait, 25 to 234 count as other
  // items, and from 235 on a loss is tallied as 100 feet of line.
  struct Case {
    int Item;
    int BaitLost, ItemsLost, LineLostFeet;
  } cases[] = {{3, 1, 0, 0}, {24, 1, 0, 0}, {25, 0, 1, 0}, {234, 0, 1, 0}, {235, 0, 0, 100}, {255, 0, 0, 100}};
  for (const Case& c : cases) {
    MapFixture f;
    f.catalog.TackleCatalog.CatalogItemSet.set(std::size_t(c.Item));
    // Factor 2 over price 1 makes the loss certain, so no real draw needs to be queued.
    f.catalog.TackleCatalog.Items[c.Item].Price = 1;
    f.angler.Inventory[c.Item] = 2;
    f.pc.random.Integers = {c.Item};
    EXPECT_EQ(LoseRandomItem(f.pc.shell, f.catalog, f.Angler(1), 2), c.Item);
    EXPECT_EQ(f.angler.BaitLost, c.BaitLost) << c.Item;
    EXPECT_EQ(f.angler.ItemsLost, c.ItemsLost) << c.Item;
    EXPECT_EQ(f.angler.LineLostFeet, c.LineLostFeet) << c.Item;
    EXPECT_EQ(f.angler.Inventory[c.Item], 1) << c.Item;
  }
  // With nothing in the catalog no draw could ever be accepted; the call must return 0 instead of
  // drawing on without end.
  MapFixture empty;
  empty.catalog.TackleCatalog.CatalogItemSet.reset();
  EXPECT_EQ(LoseRandomItem(empty.pc.shell, empty.catalog, empty.Angler(1), 10), 0);
}

// The draw runs over 0-46 and the values 0-9 capsize the boat, so the cases take both ends of each
// range.
TEST(Capsize, HappensTenTimesInFortySeven) {
  struct Case {
    int Draw;
    bool Incident;
  } cases[] = {{0, true}, {9, true}, {10, false}, {46, false}};
  for (const Case& c : cases) {
    MapFixture f(" ");
    f.angler.InBoat = 1;
    f.pc.random.Integers = {c.Draw};
    Capsize(f.context, 1);
    EXPECT_EQ(f.angler.IncidentState, c.Incident ? kFirstIncident : 0) << c.Draw;
  }
}

// IncidentState holds two counts in one field. Small values are bumps, as the 3 in the capsize
// test below; an incident lifts any of them to 101 and adds one to a value already there.
TEST(Incident, CountsIncidentsAboveOneHundred) {
  struct Case {
    int Before, After;
  } cases[] = {{0, 101}, {3, 101}, {101, 102}, {105, 106}};
  for (const Case& c : cases) {
    MapFixture f(" ");
    f.angler.IncidentState = std::uint8_t(c.Before);
    Incident(f.context, 1);
    EXPECT_EQ(f.angler.IncidentState, c.After) << c.Before;
    EXPECT_EQ(f.Message(), "INCIDENT!");
    EXPECT_EQ(f.pc.shell.Screen.TextBg, 0);
  }
}

TEST(Incident, StopsTheMotorWithoutWordsAndCostsRepairsAndTime) {
  MapFixture f("{Snap} ");
  f.angler.Motor = 2;
  f.angler.MotorCost = 10;
  f.pc.random.Integers = {4};  // repairs of 2 + 4; the delay draw then is 0: 2 minutes
  Incident(f.context, 1);
  EXPECT_EQ(f.angler.Motor, 0);
  EXPECT_EQ(f.angler.MotorCost, 16);
  // The motor is off and its cost settled, yet the fixture counted no ordinary motor stop, which
  // is what would bring the words.
  EXPECT_EQ(f.motorStops, 0);
  EXPECT_DOUBLE_EQ(f.angler.TimeLeft, 58);
  EXPECT_NE(f.snaps().find("The incident causes a delay of 2 minutes"), std::string::npos);
}

TEST(Incident, DelayIsTwoToSevenMinutes) {
  for (int draw : {0, 5}) {
    MapFixture f(" ");
    // The zeros use up the item draws so that the queued value reaches the delay: a draw of 5
    // costs 5 + 2 = 7 of the 60 minutes and leaves 53.
    f.pc.random.Integers.assign(100, 0);  // the hundred item draws come first
    f.pc.random.Integers.push_back(draw);
    Incident(f.context, 1);
    EXPECT_DOUBLE_EQ(f.angler.TimeLeft, 60 - (draw + 2)) << draw;
  }
}

TEST(Incident, EmptiesTheHoleThePlayerIsAt) {
  struct Case {
    int Status, CurrentHole;
    bool Emptied;
  } cases[] = {{1, 3, true}, {0, 3, false}, {128, 0, false}, {128, 203, false}};
  // The stock index is HoleStockBase plus the hole number, here 10 + 3 = 13. The other cases lack
  // the status or the hole number that ties the player to a hole.
  for (const Case& c : cases) {
    MapFixture f(" ");
    f.angler.Status = std::uint8_t(c.Status);
    f.world.HoleStockBase = 10;
    f.map.CurrentHole = c.CurrentHole;
    f.angler.HoleStock.Fill(5);
    Incident(f.context, 1);
    EXPECT_EQ(f.angler.HoleStock[13], c.Emptied ? 0 : 5) << c.Status << " " << c.CurrentHole;
    // The whole stock is counted as well, so that emptying a neighbouring hole would also fail.
    EXPECT_EQ(std::count(f.angler.HoleStock.begin(), f.angler.HoleStock.end(), 0), c.Emptied ? 1 : 0);
  }
}

TEST(Incident, ListsTheLostItemsOnAFreshScreenAfterNineteen) {
  struct Case {
    int Items;
    // Items fill rows 5 to 23, which is 19 rows for items 30 to 48. The twentieth, item 49, starts
    // again on row 1.
    int Row1Item;  // the item on row 1 when the list ran over, else 0
  } cases[] = {{19, 0}, {20, 49}, {25, 49}};
  for (const Case& c : cases) {
    MapFixture f("{Snap} ");
    f.catalog.TackleCatalog.CatalogItemSet.reset();
    // Once the queued items are used up the draws give 0. With item 0 in the catalog those draws
    // are accepted; otherwise each would be drawn again forever.
    f.catalog.TackleCatalog.CatalogItemSet.set(0);
    for (int i = 0; i < c.Items; ++i) {
      const int item = 30 + i;
      f.catalog.TackleCatalog.CatalogItemSet.set(std::size_t(item));
      f.catalog.TackleCatalog.Items[item].Price = 5;
      f.angler.Inventory[item] = 1;
      f.pc.random.Integers.push_back(item);
    }
    Incident(f.context, 1);
    EXPECT_EQ(f.angler.ItemsLost, c.Items);
    const std::string snap = f.snaps();
    const std::string row1 = testing::ScreenRow(snap, 1);
    if (c.Row1Item == 0) {
      EXPECT_EQ(row1.find("An incident has occurred!!!"), 0u) << c.Items;
      EXPECT_EQ(testing::ScreenRow(snap, 5).find("Item 30"), 0u);
      EXPECT_EQ(testing::ScreenRow(snap, 23).find("Item 48"), 0u);
    } else {
      EXPECT_EQ(row1.find("Item " + std::to_string(c.Row1Item)), 0u) << c.Items;
      EXPECT_EQ(testing::ScreenRow(snap, 3).find("You lose"), std::string::npos) << c.Items;
    }
  }
}

// A rapids run of plain water west of the angler's square, flowing as given.
MapFixture& RapidsRun(MapFixture& f, int direction) {
  f.angler.InBoat = 1;
  f.world.RapidsCount = 1;
  RapidsRecord& run = f.world.RapidsList[1];
  run = {4, 4, std::uint8_t(direction), {}};
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) run.Cells[c][r] = 25;
  return f;
}

// LastKey decides the side of entry, but the message depends only on the side of leaving: through
// when it is the downstream one, chicken for the other three. Entering from the south of a run
// flowing south and stepping back south therefore counts as through.
TEST(RunRapids, EntersFromTheSideComeFromAndLeavesByAnySide) {
  constexpr Message kThrough = Message::kThroughTheRapids;
  constexpr Message kChicken = Message::kChicken;
  struct Case {
    const char* What;
    int Direction, LastKey;
    std::string Keys;
    int Dx, Dy;
    Message Shown;
  } cases[] = {
      {"down a run flowing south", 2, kKeyDown, std::string(10, 'v'), 0, 1, kThrough},
      {"up the map on a run flowing north", 1, kKeyUp, std::string(10, '^'), 0, -1, kThrough},
      {"east on a run flowing east", 3, kKeyRight, std::string(10, '>'), 1, 0, kThrough},
      {"west on a run flowing west", 4, kKeyLeft, std::string(10, '<'), -1, 0, kThrough},
      {"back out the way in", 2, kKeyDown, "^", 0, -1, kChicken},
      {"out of the side", 3, kKeyRight, "^^^^^", 0, -1, kChicken},
      {"entered from the south, one step back south", 2, kKeyUp, "v", 0, 1, kThrough},
      {"entered from the south, ten steps north", 2, kKeyUp, std::string(10, '^'), 0, -1, kChicken},
      {"entered from the east, ten steps west", 3, kKeyLeft, std::string(10, '<'), -1, 0, kChicken},
  };
  for (const Case& c : cases) {
    // The first {Space} answers the prompt before the run. Entry is at the middle of a side, so
    // five steps up leave a run entered from the west, while crossing it takes all ten.
    std::string keys = "{Space}";
    for (char k : c.Keys) keys += k == 'v' ? "{Down}" : k == '^' ? "{Up}" : k == '>' ? "{Right}" : "{Left}";
    keys += "{Snap}{Space}";  // the snap shows how the run ended
    MapFixture f(keys, CentreWorld(30, 66));
    RapidsRun(f, c.Direction);
    f.map.LastMoveKey = c.LastKey;
    f.map.CurrentHole = 201;
    RunRapids(f.context, 1, 1);
    EXPECT_EQ(f.angler.X, 4 + c.Dx) << c.What;
    EXPECT_EQ(f.angler.Y, 4 + c.Dy) << c.What;
    EXPECT_TRUE(f.Showed(c.Shown)) << c.What;
    EXPECT_FALSE(f.Showed(c.Shown == kThrough ? kChicken : kThrough)) << c.What;
    EXPECT_EQ(f.map.CurrentHole, 0) << c.What;
    // A script used up to its last key shows that the run ended on exactly the expected step.
    EXPECT_TRUE(f.pc.host.ScriptFinished()) << c.What;
  }
}

TEST(RunRapids, ACapsizeInTheRunStillCarriesTheBoatDownstream) {
  // Rocks on row 2 of a run flowing south; the fourth bump capsizes.
  MapFixture f("{Space}{Down}{Snap}{Space}", CentreWorld(30, 66));
  RapidsRun(f, 2);
  f.world.RapidsList[1].Cells[5][2] = 64;
  // Three bumps are already counted, so the single step down onto the rocks makes the fourth.
  f.angler.IncidentState = 3;
  f.map.LastMoveKey = kKeyDown;
  f.pc.random.Integers = {0};
  RunRapids(f.context, 1, 1);
  EXPECT_EQ(f.angler.IncidentState, kFirstIncident);
  EXPECT_EQ(f.angler.Y, 5);
  EXPECT_FALSE(f.Showed(Message::kThroughTheRapids));
}

TEST(RunRapids, TheCurrentPushesTheBoatThrough) {
  // Fast water flowing south pushes one cell per four phases; no key is needed to leave.
  MapFixture f("{Space}{Wait 20000}{Snap}{Space}", CentreWorld(30, 66));
  RapidsRun(f, 2);
  // This has to follow RapidsRun, which fills the same cells with plain water.
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) f.world.RapidsList[1].Cells[c][r] = 49;
  f.map.LastMoveKey = kKeyDown;
  RunRapids(f.context, 1, 1);
  EXPECT_EQ(f.angler.Y, 5);
  EXPECT_TRUE(f.Showed(Message::kThroughTheRapids));
}

TEST(MoveWithinGrid, AHoleIsLeftWithEnterOrEsc) {
  for (const char* end : {"{Enter}", "{Esc}"}) {
    MapFixture f(std::string("{Right}{Down}{Down}") + end);
    f.world.HoleCount = 1;
    f.map.CurrentHole = 1;
    int column = 5;
    int row = 5;
    // column and row are passed by reference and carry the position back: one step right and two
    // down turn (5, 5) into (6, 7).
    MoveWithinGrid(f.context, 0, 1, column, row);
    EXPECT_EQ(column, 6) << end;
    EXPECT_EQ(row, 7) << end;
    EXPECT_TRUE(f.pc.host.ScriptFinished());
    EXPECT_NE(f.pc.Screen().find("Press <Enter> when ready"), std::string::npos);
  }
}

TEST(GridStep, AHoleKeepsTheAnglerInside) {
  MapFixture f;
  f.world.HoleCount = 1;
  // All cells are alike, so it is the edge that stops the step up from row 1; the step right onto
  // the same kind of cell succeeds.
  for (int c = 1; c <= 10; ++c)
    for (int r = 1; r <= 10; ++r) f.world.Holes[1].Cells[c][r] = 30;
  f.map.CurrentHole = 1;
  f.angler.InBoat = 1;
  int column = 1;
  int row = 1;
  GridStep(f.context, 0, kKeyUp, 1, column, row);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(f.Message(), "You can't move there!");
  GridStep(f.context, 0, kKeyRight, 1, column, row);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(f.Message(), "East");
}

TEST(TakeoutNotice, WalksTheViewBackAlongTheRoute) {
  // Worlds other than 6 start the route at (7, 169).
  std::vector<std::vector<int>> rows(180, std::vector<int>(20, 10));
  MapFixture f("{Snap}x", testing::WorldOf(rows));
  f.world.HasTakeoutRoute = true;
  // Three steps are set and the rest of the route stays empty, which ends the walk. The world has
  // 180 rows so that the start at row 169 lies inside it.
  f.world.TakeoutRoute[1] = kKeyUp;
  f.world.TakeoutRoute[2] = kKeyUp;
  f.world.TakeoutRoute[3] = kKeyRight;
  TakeoutNotice(f.context);
  EXPECT_NE(f.snaps().find("Here is the takeout point."), std::string::npos);
  EXPECT_EQ(f.angler.X, 4);  // the player stays; only the view walks
  EXPECT_EQ(f.Message(), f.map.LastMapMessage.Str());
  EXPECT_EQ(f.map.LastMapMessage.Str(), "");  // the steps after the route are no keys
}

}  // namespace
}  // namespace trollwick
