/*
 * Checks the bite, the hook set, the turns of a fight and the ways it ends, using scripted random
 * draws. A fixture holds one pike, one rig and the state they share; the code under test works on
 * that state through contexts, and the tests read the results from the fixture. Draws are used up
 * in the order the code asks for them, so a case lists them in that order, and several tests
 * compare the log of draws as well. Endings that show messages also need keys, which are typed
 * into the fixture's own shell.
 */
#include "fishing/bite_and_fight.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fight_steps.h"
#include "fish_fixture.h"
#include "fishing/bite_and_fight_outcomes.h"
#include "fishing/retrieve_side_view.h"
#include "pictures/rig_images.h"
#include "shell/screen/screen.h"

namespace trollwick {
namespace {

using testing::FishFixture;
using testing::kPike;
using testing::NoHooks;

constexpr int kWorm = 2;
constexpr int kLure = 30;

// A pike in slot 7 close to the rig and drawn to it, a worm on a rod that shows every
// bite, 10 lb line, and a hole that always bites.
struct FightFixture : FishFixture {
  // The shell gets the fixture's scripted random source, so sounds and screens draw from the same
  // list as the fish. A test that must not lose draws to a beep turns the sound off.
  explicit FightFixture(const std::string& keys = "") : keyed(keys), keyedShell(keyed.machine, random) {
    hole.BiteActivity = 60;
    catalog.LineTest[1] = 10;
    catalog.RodTable[1].BiteShow = 100;
    catalog.RodTable[1].Length = 72;
    // Lures follow the baits in the preference table, so with 11 baits lure 30 uses column 11 + 30
    // - 24 = 17.
    catalog.TackleCatalog.CategoryCount[1] = 11;
    SpeciesRecord& pike = catalog.SpeciesTable[kPike];
    pike.Traits[trait::kHoldTime] = 60;  // holds a tenth of a minute at most
    pike.Traits[trait::kTug] = 50;
    pike.Traits[trait::kNightActivity] = 50;  // half as keen at night
    // The first number is the percentage of keenness: a draw of 79 attracts the pike, a draw of 80
    // does not.
    catalog.SpeciesPref[kPike][kWorm] = {80, 20, 10};
    catalog.SpeciesPref[kPike][11 + kLure - 24] = {40, 20, 10};
    catalog.BaitTable[kWorm].Attraction = 50;
    // The chances in a hundred to steal the bait and to swallow it. A draw of 29 steals; 30 does
    // not, and 39 on the next draw swallows.
    catalog.SpeciesBait[kPike][kWorm] = {30, 40};
    character.Inventory.Fill(0);
    session.Rig = {kFirstCastingRod, kFirstReelItem, kFirstLineItem, 0, kWorm, 0, 0, 100, 50, 12};
    // Minutes that count down, so a later moment is a smaller number. NibbleEnd is measured the
    // same way.
    session.TimeLeft = 30;
    // The slot draw is one less than the slot: 6 from random(32) finds this fish, 0 finds the
    // empty slot 1.
    FishSlot& fish = slots[7];
    fish.Species = kPike;
    fish.State = kApproaching;
    fish.Weight = 4;
    fish.Length = 20;
    fish.X = 5;
    fish.Y = 5;
    fish.Depth = 40;
    spot.Rig.X = 6;
    spot.Rig.Y = 6;
    spot.Rig.Depth = 30;
    spot.Rig.AttractedSet.set(7);
    // BiteEvent does nothing while this is 0, so a test that wants a bite sets it.
    spot.Stock = 0;
  }
  // The context works on the fixture's own objects, so changes made through it show up in the
  // fixture, and it must not outlive the fixture. It starts as day fishing with no side view; a
  // test that needs either sets it on the returned context.
  RetrieveContext Context() {
    return RetrieveContext{keyedShell,
                           catalog,
                           hole,
                           character,
                           session,
                           cast,
                           spot,
                           profile,
                           HoleFish{{keyedShell, catalog, pictures, slots}, hole, false},
                           GaugeContext{keyedShell, catalog, name, name, session},
                           hooks,
                           1,
                           fight};
  }
  // Gives the kinds of draws made, not their values: r for a fraction and random(n) for a whole
  // number. A blank follows each one, so the expected strings end in a blank.
  std::string Log() {
    std::string text;
    for (const std::string& draw : random.Log) text += draw + " ";
    return text;
  }

  // Declared before keyedShell because members are built in order and the shell is made from this
  // machine.
  testing::TestPc keyed;  // the screen and keys the fight uses
  Shell keyedShell;
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CastState cast;
  SpotState spot;
  DepthProfile profile{};
  NoHooks hooks;
  std::string name = "Hal";
  FightState fight;
};

// Every chance of a bite event with its draws in order: the bite, the slot, the spook,
// the hold, the theft or the swallow, the feel, the tug and its pull on the rig.
TEST(BiteEvent, EachChanceWithItsDrawsInOrder) {
  // In the swallow case 0.5 brings a bite, 6 picks slot 7, 0.5 passes the spook, 0.5 sets the
  // hold, 30 misses the theft, 39 swallows and 0 is felt; the last two make the tug. A theft skips
  // the swallow draw, so its log has one random(100) less. With three draws of 99 the fish holds
  // the bait unseen, and no tug is drawn.
  struct Case {
    const char* what;
    int activity;
    bool rodDown;
    std::vector<double> draws;
    std::string log;
    int nibbleSlot;
    bool stolen, swallowed, shown;
  } cases[] = {
      {"no bite this turn: 20 + 10 fish is even odds", 20, false, {0.5}, "r ", 0, false, false, false},
      {"the rod down doubles the chance",
       30,
       true,
       {0.5, 6, 0.5, 0.5, 99, 99, 99},
       "r random(32) r r random(100) random(100) random(100) ",
       7,
       false,
       false,
       false},
      {"a byte wraps: 250 + 10 is 4", 250, false, {0.1}, "r ", 0, false, false, false},
      {"spooked", 60, false, {0.5, 6, 0.005}, "r random(32) r ", 0, false, false, false},
      {"an empty slot first, then the fish",
       60,
       false,
       {0.5, 0, 6, 0.5, 0.5, 29, 0, 0.5, 0.5},
       "r random(32) random(32) r r random(100) random(100) r r ",
       7,
       true,
       false,
       true},
      {"swallowed and felt",
       60,
       false,
       {0.5, 6, 0.5, 0.5, 30, 39, 0, 0.5, 0.5},
       "r random(32) r r random(100) random(100) random(100) r r ",
       7,
       false,
       true,
       true},
  };
  for (const Case& c : cases) {
    FightFixture f;
    // The activity and the stock are added as a byte, so 250 + 10 leaves 4, and even a draw of 0.1
    // brings no bite.
    f.hole.BiteActivity = std::uint8_t(c.activity);
    f.spot.Stock = 10;
    f.spot.RodDown = c.rodDown;
    f.random.Values.assign(c.draws.begin(), c.draws.end());
    RetrieveContext context = f.Context();
    BiteEvent(context, f.fight);
    EXPECT_EQ(f.Log(), c.log) << c.what;
    EXPECT_EQ(f.fight.NibbleSlot, c.nibbleSlot) << c.what;
    EXPECT_EQ(f.spot.BaitStolen, c.stolen) << c.what;
    // Stolen bait leaves the rig at once, although the fish still counts as nibbling in slot 7.
    EXPECT_EQ(f.session.Rig.RigBait, c.stolen ? 0 : kWorm) << c.what;
    EXPECT_EQ(f.fight.Swallowed, c.swallowed) << c.what;
    EXPECT_EQ(f.keyed.Row(25) == "  BITE", c.shown) << c.what;
    EXPECT_EQ(f.fight.BiteShown, c.shown) << c.what;
  }
}

TEST(BiteEvent, AHoldAndATugThatPullsTheRigDown) {
  FightFixture f;
  f.spot.Stock = 1;
  // The two draws of 99 avoid both theft and swallowing, so the bait is simply held; the 0 lets
  // the tug be felt.
  f.random.Values = {0.5, 6, 0.5, 0.5, 99, 99, 0, 0.5, 0.5};
  RetrieveContext context = f.Context();
  BiteEvent(context, f.fight);
  ASSERT_EQ(f.fight.NibbleSlot, 7);
  // Half of the longest hold: 0.5 * 60 / 600 = 0.05 minute, so the fish lets go at 29.95.
  EXPECT_DOUBLE_EQ(f.fight.NibbleEnd, 30 - 0.5 * 60 / 600);
  // 50 * 4 * 0.01 * 0.75 = 1.5, which takes the rig from 30 down to 30 + 0.5 * 1.5 * 4 = 33.
  const double tug = 50 * 4 * 0.01 * 0.75;
  EXPECT_DOUBLE_EQ(f.cast.Force, tug);
  EXPECT_DOUBLE_EQ(f.spot.Rig.Depth, 30 + 0.5 * tug * 4);
}

// No fish comes to the bait while one is hooked or nibbling, or when none is left: not
// even the chance is drawn.
TEST(BiteEvent, NoneWhileAFishIsOnOrAtTheBaitOrTheHoleIsEmpty) {
  struct Case {
    const char* what;
    int hooked, nibbling, stock;
  } cases[] = {{"hooked", 3, 0, 10}, {"nibbling", 0, 3, 10}, {"no fish left", 0, 0, 0}};
  for (const Case& c : cases) {
    FightFixture f;
    f.spot.Rig.HookedSlot = c.hooked;
    f.fight.NibbleSlot = c.nibbling;
    f.spot.Stock = c.stock;
    // These draws would give a full bite, so a guard that failed would show in the log.
    f.random.Values = {0.5, 6, 0.5, 0.5, 99, 99, 0, 0.5, 0.5};
    RetrieveContext context = f.Context();
    BiteEvent(context, f.fight);
    EXPECT_EQ(f.Log(), "") << c.what;
    EXPECT_EQ(f.fight.NibbleSlot, c.nibbling) << c.what;
  }
}

// The bite, slot and spook draws are made, then the fish loses interest because the lure does not
// move. It goes back to wandering, and no hold time is drawn.
TEST(BiteEvent, AStillLureLosesTheFish) {
  FightFixture f;
  f.spot.Stock = 1;
  f.session.Rig.RigBait = kLure;
  f.random.Values = {0.5, 6, 0.5};
  RetrieveContext context = f.Context();
  BiteEvent(context, f.fight);
  EXPECT_EQ(f.slots[7].State, kWandering);
  EXPECT_EQ(f.fight.NibbleSlot, 0);
}

// The rows sit on both sides of each limit. By day the pike takes the worm at draws below 80; at
// night the limit falls to 20, so 19 attracts and 20 does not. The lure's limit of 40 comes from
// its own column. The small fish refuses even at a draw of 0, which would pass any keenness.
TEST(IsAttracted, ByPreferenceLengthAndNight) {
  struct Case {
    const char* what;
    int bait;
    double length;
    bool night;
    int draw;
    bool attracted;
  } cases[] = {
      {"keen enough", kWorm, 20, false, 79, true},
      {"not keen enough", kWorm, 20, false, 80, false},
      {"too small for the bait", kWorm, 10, false, 0, false},
      {"a lure's column follows the baits", kLure, 20, false, 39, true},
      {"at night a quarter as keen", kWorm, 20, true, 19, true},
      {"at night a quarter as keen, not more", kWorm, 20, true, 20, false},
  };
  for (const Case& c : cases) {
    FightFixture f;
    f.session.Rig.RigBait = std::uint8_t(c.bait);
    f.slots[7].Length = c.length;
    f.random.Values = {double(c.draw)};
    RetrieveContext context = f.Context();
    // Context() builds a day context, so night is switched on afterwards.
    context.Fish.NightFishing = c.night;
    EXPECT_EQ(IsAttracted(context, 7), c.attracted) << c.what;
  }
  FightFixture big;
  big.slots[7].Species = 35;  // the species past 31 take any bait whatever their size
  big.slots[7].Length = 1;
  // The fixture fills in preferences for the pike only; without this the species would have no
  // keenness to draw against.
  big.catalog.SpeciesPref[35][kWorm] = {80, 20, 10};
  big.random.Values = {0};
  RetrieveContext bigContext = big.Context();
  EXPECT_TRUE(IsAttracted(bigContext, 7));

  FightFixture f;
  RetrieveContext context = f.Context();
  EXPECT_FALSE(IsAttracted(context, 8)) << "an empty slot";
  EXPECT_TRUE(f.random.Log.empty()) << "an empty slot draws nothing";
}

// The length lost is the draw plus one: 4 costs 5 feet and leaves 95 of 100. With 2 feet on the
// reel only those 2 are lost, and with no spare hook the count stays at 0 instead of wrapping to
// 255. The lost item is counted in both cases.
TEST(LoseBait, TheHookAndAFewFeetOfLineGoWithIt) {
  struct Case {
    int bait, hooks, lineOnReel, draw;
    int hooksAfter, itemsLost, baitLost, lineAfter, lineLost;
  } cases[] = {
      {kWorm, 3, 100, 4, 2, 1, 1, 95, 5},
      {kWorm, 0, 100, 0, 0, 1, 1, 99, 1},
      {kWorm, 3, 2, 4, 2, 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    FightFixture f;
    f.session.Rig.RigBait = std::uint8_t(c.bait);
    f.session.Rig.LineOnReel = std::uint16_t(c.lineOnReel);
    f.character.Inventory[kHookItem] = std::uint8_t(c.hooks);
    f.random.Values = {double(c.draw)};
    LoseBait(f.keyedShell, f.character, f.session);
    EXPECT_EQ(f.session.Rig.RigBait, 0);
    EXPECT_EQ(f.character.Inventory[kHookItem], c.hooksAfter);
    EXPECT_EQ(f.session.ItemsLost, c.itemsLost);
    EXPECT_EQ(f.session.BaitLost, c.baitLost);
    EXPECT_EQ(f.session.Rig.LineOnReel, c.lineAfter);
    EXPECT_EQ(f.session.LineLostFeet, c.lineLost);
  }
}

TEST(FightTurn, ForceStaminaLineOutAndTheForceShown) {
  // Stamina falls by the force and a further 0.5 in the first rows: 5 - 0.18 - 0.5 = 4.32. With 20
  // feet out of 20 on the reel nothing is left to give, so the drag counts as 100 % and the force
  // doubles to 0.36. For the tired fish (10 + 2) * 0.24 = 2.88 gives 0.2592, more than its 0.2 of
  // stamina, so stamina stops at 0 and the speed drops by one.
  struct Case {
    const char* what;
    int pressure, speed, drag, lineOnReel, bend;
    double lineOut, stamina;
    double force, staminaAfter, lineOutAfter, shown;
    int speedAfter;
  } cases[] = {
      // (10 + 0) * 0.24 = 2.4; 5.76 * 4 lb * 50 % * 0.00015625 = 0.18
      {"pressure alone", 10, 0, 50, 100, 1, 20, 5, 0.18, 4.32, 20, 0.18, 0},
      {"an empty spool pulls at full drag", 10, 0, 50, 20, 1, 20, 5, 0.36, 4.14, 20, 0.36, 0},
      {"a rod up at 80 degrees shows 72 %", 10, 0, 50, 100, 8, 20, 5, 0.18, 4.32, 20, 0.18 * 0.72, 0},
      {"a tired fish slows down", 10, 2, 50, 100, 1, 20, 0.2, 0.2592, 0, 20, 0.2592, 1},
      {"a beaten fish stays beaten", 0, 0, 50, 100, 1, 20, 0, 0, 0, 20, 0, 0},
  };
  for (const Case& c : cases) {
    FightFixture f;
    f.spot.Rig.HookedSlot = 7;
    f.spot.Rig.Stamina = c.stamina;
    f.spot.RodBend = c.bend;
    f.fight.Pressure = c.pressure;
    f.slots[7].Speed = std::int16_t(c.speed);
    f.cast.EffectiveDrag = c.drag;
    f.cast.LineOut = c.lineOut;
    f.session.Rig.LineOnReel = std::uint16_t(c.lineOnReel);
    RetrieveContext context = f.Context();
    FightTurn(context, f.fight);
    EXPECT_NEAR(f.cast.Force, c.force, 1e-9) << c.what;
    EXPECT_NEAR(f.spot.Rig.Stamina, c.staminaAfter, 1e-9) << c.what;
    EXPECT_NEAR(f.cast.LineOut, c.lineOutAfter, 1e-9) << c.what;
    // The bend changes only the force shown, not the force that tires the fish; the two differ in
    // the row with bend 8.
    EXPECT_NEAR(f.cast.ShownForce, c.shown, 1e-9) << c.what;
    EXPECT_EQ(f.slots[7].Speed, c.speedAfter) << c.what;
  }
}

TEST(FightTurn, AFastFishTakesLineWithAClickForEachFoot) {
  FightFixture f;
  f.spot.Rig.HookedSlot = 7;
  f.spot.Rig.Stamina = 100;
  f.spot.DragInForce = 50;
  f.fight.Pressure = 0;
  f.slots[7].Speed = 40;
  f.cast.EffectiveDrag = 0;
  // Starting at a half foot, the 2 feet taken pass 20 and 21. The test asks only that some sound
  // was made, not how many clicks.
  f.cast.LineOut = 19.5;
  RetrieveContext context = f.Context();
  FightTurn(context, f.fight);
  EXPECT_DOUBLE_EQ(f.cast.LineOut, 19.5 + 100 * 40 * 0.0005);  // 21.5
  EXPECT_FALSE(f.keyed.host.Speaker().Segments().empty()) << "the drag clicks";
}

// Pressure starts just under its limit of 50 and the bend at its limit of 8, so one pull shows
// that both are held there.
TEST(PullHarder, PressureAndRodBendHaveTheirLimits) {
  FightFixture f;
  f.fight.Pressure = 48;
  f.spot.RodBend = 8;
  RetrieveContext context = f.Context();
  PullHarder(context, f.fight);
  EXPECT_EQ(f.fight.Pressure, 50);
  EXPECT_EQ(f.spot.RodBend, 8);
}

// The pike of slot 7 nibbling: hooking factor 20 on a rod of power 100 at a drag of 50 %
// is a chance of 20 * 100 * 90 / 1e6 = 0.18.
struct HookSetFixture : FightFixture {
  // Adds the hook set's numbers to a fish that is already nibbling. The base constructor has run
  // by then, so the pike's other traits stay as it set them.
  explicit HookSetFixture(const std::string& keys = "") : FightFixture(keys) {
    catalog.RodTable[1].HookSetPower = 100;
    // Chances in a hundred that the drag sticks: a draw of 9 sticks, 10 does not.
    catalog.ReelTable[1].FailChance = 10;
    SpeciesRecord& pike = catalog.SpeciesTable[kPike];
    pike.Traits[trait::kCanThrowHook] = 52;  // throws the hook half the time
    pike.Traits[trait::kBreakOff] = 5;       // breaks 10 lb line at the hook set 5 times in 100
    // Stamina per pound is drawn between these two; a draw of 0.5 gives 3.
    pike.Traits[trait::kLeastStamina] = 2;
    pike.Traits[trait::kMostStamina] = 4;
    fight.NibbleSlot = 7;
    spot.Rig.Depth = 30;
    spot.Stock = 5;
  }
  // Replaces the script of draws and sets the hook once. The 4 is the hole number, which
  // LandingCheck records with a catch.
  void Set(const std::vector<double>& draws) {
    random.Values.assign(draws.begin(), draws.end());
    RetrieveContext retrieve = Context();
    FightContext context{retrieve, fight, character, rules, 4, 100};
    HookSet(context);
  }
  CatchRules rules;
};

TEST(HookSet, EachWayItEndsWithItsDraws) {
  // The first draw is held against 0.18, so 0.1 hooks and 0.19 does not, while a swallowed hook
  // takes even at 0.99. Next come the break, the stuck drag, the stamina and the throw, each only
  // if it applies: misc item 186 leaves out the break, and a swallowed hook leaves out the throw.
  // At the break a draw of 4 is below 5 and parts the line, and random(5) then gives the feet
  // lost.
  struct Case {
    const char* what;
    int nibbleSlot, bait, misc;
    bool swallowed;
    std::vector<double> draws;
    std::string log;
    int hooked;
    bool castEnded;
    // A swallowed hook is not counted as a hook set made. The stock falls when a fish is hooked,
    // but not when it breaks off at the hook set.
    int fishGotAway, hookSetsMade, stock;
  } cases[] = {
      {"nothing on the line", 0, kWorm, 0, false, {}, "", 0, false, 0, 0, 5},
      {"the bait was stolen", 7, 0, 0, false, {}, "", 0, false, 0, 0, 5},
      {"the hook does not take", 7, kWorm, 0, false, {0.19}, "r ", 0, false, 0, 0, 5},
      {"a swallowed hook always takes", 7, kWorm, 186, true, {0.99, 50, 0.5}, "r random(100) r ", 7, false, 0, 0, 4},
      {"broken off at the hook set", 7, kWorm, 0, false, {0.1, 4, 0}, "r random(100) random(5) ", 0, true, 1, 0, 5},
      {"no break with a misc item on",
       7,
       kWorm,
       186,
       false,
       {0.1, 50, 0.5, 60},
       "r random(100) r random(104) ",
       7,
       false,
       0,
       1,
       4},
      {"hooked and may get off",
       7,
       kWorm,
       0,
       false,
       {0.1, 5, 50, 0.5, 51},
       "r random(100) random(100) r random(104) ",
       7,
       false,
       0,
       1,
       4},
  };
  for (const Case& c : cases) {
    HookSetFixture f("xxxx");
    f.fight.NibbleSlot = c.nibbleSlot;
    f.session.Rig.RigBait = std::uint8_t(c.bait);
    f.session.Rig.RigMisc = std::uint8_t(c.misc);
    f.fight.Swallowed = c.swallowed;
    f.Set(c.draws);
    EXPECT_EQ(f.Log(), c.log) << c.what;
    EXPECT_EQ(f.spot.Rig.HookedSlot, c.hooked) << c.what;
    EXPECT_EQ(f.spot.CastEnded, c.castEnded) << c.what;
    EXPECT_EQ(f.session.FishGotAway, c.fishGotAway) << c.what;
    EXPECT_EQ(f.session.HookSetsMade, c.hookSetsMade) << c.what;
    EXPECT_EQ(f.spot.Stock, c.stock) << c.what;
    // These hold for each row, even with nothing on the line: the try is counted, the nibble is
    // over and the rod is raised.
    EXPECT_EQ(f.session.HookSetTries, 1) << c.what;
    EXPECT_EQ(f.fight.NibbleSlot, 0) << c.what;
    EXPECT_EQ(f.spot.RodBend, 8) << c.what;
    // Whatever messages were shown must be gone, or they would stay on the screen for the next
    // turn.
    for (int row = 22; row <= 24; ++row) EXPECT_EQ(f.keyed.Row(row), "") << c.what << " row " << row;
  }
}

// Setting the hook takes the rod up even when no fish is there, and the warning on row 7 goes with
// it.
TEST(HookSet, ARodSetDownIsPickedUp) {
  HookSetFixture f;
  f.spot.RodDown = true;
  PrintAt(f.keyedShell, 2, 7, 7, 0, "Beware! Rod is set down!");
  f.fight.NibbleSlot = 0;
  f.Set({});
  EXPECT_FALSE(f.spot.RodDown);
  EXPECT_EQ(f.keyed.Row(7), "");
}

TEST(HookSet, AHookedFishsStaminaDragAndEscape) {
  struct Case {
    const char* what;
    // In order: the hook takes, the line holds, the drag, the stamina, the throw. 51 is below the
    // pike's 52 and lets it get off later, 52 does not. With a full tally the same 52 still gives
    // a fish that can get off.
    std::vector<double> draws;
    int catches;
    bool dragStuck, canGetOff;
  } cases[] = {
      {"a stuck drag", {0.1, 50, 9, 0.5, 60}, 0, true, false},
      {"throws the hook", {0.1, 50, 10, 0.5, 51}, 0, false, true},
      {"keeps it", {0.1, 50, 10, 0.5, 52}, 0, false, false},
      {"a full tally lets every fish off", {0.1, 50, 10, 0.5, 52}, kMaxCatches, false, true},
  };
  for (const Case& c : cases) {
    HookSetFixture f("xxxx");
    f.keyedShell.Settings.SoundOn = 0;  // a beep draws its tones from the same source
    f.session.CatchCount = std::uint8_t(c.catches);
    f.Set(c.draws);
    ASSERT_EQ(f.spot.Rig.HookedSlot, 7) << c.what;
    EXPECT_EQ(f.fight.DragStuck, c.dragStuck) << c.what;
    EXPECT_EQ(f.fight.CanGetOff, c.canGetOff) << c.what;
    // Weight 4 times 5 times the drawn 3.0 makes 60.
    EXPECT_DOUBLE_EQ(f.spot.Rig.Stamina, 4 * 5 * 3.0) << c.what;
    EXPECT_EQ(f.fight.Pressure, 10) << c.what;
    EXPECT_EQ(f.slots[7].Speed, 0) << c.what;
  }
}

// The chance per turn is 25, so 24 lets the fish off and 25 holds it. Far out there is one draw,
// and the 3 left in the first row would free the fish if it were used. With status 3 a second draw
// follows; close in, a draw of 9 comes first and leads to another chance.
TEST(HookedFishChecks, GettingOffPerTurn) {
  struct Case {
    const char* what;
    int status;
    double lineOut;
    std::vector<double> draws;
    bool off;
  } cases[] = {
      {"held far out", 1, 30, {25, 3}, false},         {"off far out", 1, 30, {24}, true},
      {"hole 3 draws again", 3, 30, {25, 24}, true},   {"close in draws again", 1, 5, {25, 9, 24}, true},
      {"close in and held", 1, 5, {25, 9, 25}, false},
  };
  for (const Case& c : cases) {
    FightFixture f("{Wait 5000}x");  // typed once the fish is gone: the flush before the wait loses earlier keys
    f.catalog.SpeciesTable[kPike].Traits[trait::kThrowsHook] = 25;
    f.spot.Rig.HookedSlot = 7;
    f.spot.Rig.Stamina = 10;
    f.spot.Stock = 3;
    f.session.Status = std::uint8_t(c.status);
    // Starts at 1 so that taking the hook set back is visible when the fish gets off.
    f.session.HookSetsMade = 1;
    f.cast.LineOut = c.lineOut;
    f.fight.CanGetOff = true;
    f.random.Values.assign(c.draws.begin(), c.draws.end());
    CatchRules rules;
    RetrieveContext retrieve = f.Context();
    FightContext context{retrieve, f.fight, f.character, rules, 4, 100};
    HookedFishChecks(context);
    EXPECT_EQ(f.spot.Rig.HookedSlot, c.off ? 0 : 7) << c.what;
    EXPECT_EQ(f.slots[7].Species, c.off ? 0 : kPike) << c.what;
    EXPECT_EQ(f.session.FishGotAway, c.off ? 1 : 0) << c.what;
    // A fish that gets off is taken out of its slot and out of the stock, and its hook set no
    // longer counts as made.
    EXPECT_EQ(f.session.HookSetsMade, c.off ? 0 : 1) << c.what;
    EXPECT_EQ(f.spot.Stock, c.off ? 2 : 3) << c.what;
    EXPECT_EQ(f.slots[7].Speed, c.off ? 3 : 3) << "rise acceleration 4 div 2 + 1";
  }
}

// A beaten fish held at the rig's depth while it rises to leap speeds up every turn and
// never breaks the surface; a reeling angler still brings it in, after a minute of
// turns that gain nothing. A fish slower than the pull comes in at once, as always.
TEST(FightTurn, EveryBeatenFishComesInToAReelingAngler) {
  struct Case {
    const char* what;
    int state, speed, pressure;
    // The limits come to 2 * 90 + 2 = 182 turns for the rising fish and 22 for the slow one; the
    // last 2 are slack.
    int mostTurns;
  } cases[] = {
      // Turns of the handle: a minute of nothing, one for each step of speed, ten to reel
      // the 20 feet in; the script's keys reach the retrieve every other turn.
      {"rising to leap, faster than the pull", kRising, 20, 0, 2 * (60 + 20 + 10) + 2},
      {"slower than the pull", kWandering, 2, 40, 2 * 10 + 2},
  };
  for (const Case& c : cases) {
    std::string keys;
    // More keys than the 90 turns of the handle that the longer case needs.
    for (int i = 0; i < 200; ++i) keys += "{Enter}";
    FightFixture f(keys);
    f.catalog.ReelTable[1].RetrieveRate = 24;               // two feet a turn of the handle
    f.catalog.BaitTable[kWorm] = {1.0, 255, 100, 0, 0, 0};  // sinks to the bottom, 20 feet down
    f.profile.fill(240);
    f.spot.SinkWeight = 1;
    f.catalog.SpeciesTable[kPike].Traits[trait::kMaxRiseSpeed] = 20;
    f.spot.Stock = 3;
    f.spot.Rig.HookedSlot = 7;
    f.spot.Rig.Stamina = 0;
    f.spot.Rig.Depth = 60;
    f.spot.DragInForce = 100;
    f.session.Rig.LineOnReel = 100;
    f.cast.LineOut = 20;
    f.slots[7].State = c.state;
    f.slots[7].Speed = std::int16_t(c.speed);
    f.fight.Pressure = c.pressure;
    RetrieveContext context = f.Context();
    testing::FightWithoutEndings fight(context);
    int turns = 0;
    // The limit of 400 ends a fight that makes no headway, so the test fails on LineOut instead of
    // running forever.
    while (f.cast.LineOut > 0 && turns < 400) {
      RetrieveTurn(context, fight);
      ++turns;
    }
    EXPECT_EQ(f.cast.LineOut, 0) << c.what;
    EXPECT_LE(turns, c.mostTurns) << c.what;
  }
}

// A fish that gets off is taken off the side view by its water patch; the lure, put by
// exclusive-or where the fish was, is taken off first and put back after, so it stays.
TEST(HookedFishChecks, AFishThatGetsOffLeavesTheLureOnTheSideView) {
  FightFixture f("{Wait 5000}x");  // typed once the fish is gone
  Shell& shell = f.keyedShell;
  shell.Settings.SoundOn = 0;
  shell.Screen.DisplayMode = kEga;
  OpenScreen(shell, kPlayScreen);
  f.catalog.PictureBuffer.assign(kPictureBufferSize, 0xEE);
  f.catalog.PictureDir[kPike] = {8, 4, 1, 13};
  f.catalog.SpeciesTable[kPike].Traits[trait::kThrowsHook] = 25;
  // The rig picture is cleared to a single dot, so one pixel is enough to tell whether the lure is
  // on the screen.
  f.catalog.Picture18[35].Pixels.fill(0);
  f.catalog.Picture18[35].At(1, 1) = 10;  // the bare rig: one dot
  RigImages images;
  MakeRigImages(shell, f.catalog, images);
  shell.Pc.ClearDevice();
  FishSlot& fish = f.slots[7];
  fish.Picture = kPike;
  f.spot.Rig.HookedSlot = 7;
  f.spot.Rig.Stamina = 10;
  f.fight.CanGetOff = true;
  f.cast.LineOut = 30;
  f.session.Rig.RigBait = 0;
  SideView side{shell, f.catalog, f.pictures, f.slots, f.profile, 64};
  FishPictureContext pictures{shell, f.catalog, f.pictures, f.slots};
  MakeFishImages(pictures, 7, 100, 90);
  PutFishImage(pictures, 7, 100, 90, kFishAsStored);
  // Both entries get the place where the fish was drawn, so its water patch goes back to the right
  // spot.
  fish.ScreenX[1] = fish.ScreenX[2] = 100;
  fish.ScreenY[1] = fish.ScreenY[2] = 90;
  RetrieveView view;
  view.View = &side;
  view.Images = &images;
  view.SurfaceY = 72;
  view.LureX = 102;
  view.LureY = 91;
  // The flag and the drawing must agree: exclusive-or on a lure that is not there would draw it
  // instead of taking it off.
  f.cast.LureShown = true;
  DrawRigPicture(shell, images, view.LureX, view.LureY, 0);
  f.random.Values = {24};  // off far out
  CatchRules rules;
  RetrieveContext retrieve = f.Context();
  // Without a side view the checks touch no picture, so this must be set before they run.
  retrieve.Side = &view;
  FightContext context{retrieve, f.fight, f.character, rules, 4, 72};
  HookedFishChecks(context);
  EXPECT_EQ(f.spot.Rig.HookedSlot, 0);
  const auto& page = f.keyed.Devices().Graphics.Page(0);
  // Water is colour 3 and the dot is 10, so the dot over clean water reads 3 ^ 10 = 9. Fish pixels
  // left under it would give another value.
  EXPECT_EQ(page.Pixels[std::size_t(91 * page.Width + 102)], 3 ^ 10);  // the lure's dot over the water
  EXPECT_EQ(page.Pixels[std::size_t(92 * page.Width + 104)], 3);       // water where the fish was
}

// Only the minutes have a singular; one second still reads 1 seconds. 150 splits into 2 * 60 + 30.
TEST(FightLengthText, MinutesAndSeconds) {
  EXPECT_EQ(FightLengthText(61), "The fight lasted 1 minute, 1 seconds!");
  EXPECT_EQ(FightLengthText(9), "The fight lasted 0 minutes, 9 seconds!");
  EXPECT_EQ(FightLengthText(150), "The fight lasted 2 minutes, 30 seconds!");
}

TEST(LandingCheck, ABeatenFishCloseInIsEvaluatedAndCounted) {
  FightFixture f("    ");  // catch lines, then "You lucky stiff!"
  f.spot.Rig.HookedSlot = 7;
  f.spot.Rig.Stamina = 0;
  f.cast.LineOut = 0.5;
  // The clock counts down from the hook time, so 31 against the 30 left is a fight of one minute.
  f.fight.HookTime = 31;
  f.random.Values = {63};  // the bait stays on
  CatchRules rules;
  RetrieveContext retrieve = f.Context();
  FightContext context{retrieve, f.fight, f.character, rules, 4, 100};
  LandingCheck(context);
  EXPECT_EQ(f.session.CatchCount, 1);
  EXPECT_EQ(f.session.Catches[1].Hole, 4);
  EXPECT_EQ(f.session.Rig.RigBait, kWorm);
  // The cast is over, but because the bait is still on, the angler can stay at the spot.
  EXPECT_TRUE(f.spot.CastEnded);
  EXPECT_FALSE(f.spot.LeaveSpot);
  EXPECT_EQ(f.slots[7].Species, 0);
  for (int row = 22; row <= 25; ++row) EXPECT_EQ(f.keyed.Row(row), "") << row;
}

TEST(LineBreakCheck, AForceAboveTheTestBreaksTheLine) {
  FightFixture f("n");
  f.spot.Rig.HookedSlot = 7;
  f.cast.ShownForce = 10.5;
  f.spot.Stock = 3;
  f.random.Values = {0.4, 2};  // the bait goes, with 3 feet of line
  CatchRules rules;
  RetrieveContext retrieve = f.Context();
  FightContext context{retrieve, f.fight, f.character, rules, 4, 100};
  LineBreakCheck(context);
  EXPECT_EQ(f.session.FishGotAway, 1);
  EXPECT_EQ(f.session.Rig.RigBait, 0);
  EXPECT_EQ(f.session.LineLostFeet, 3);
  EXPECT_EQ(f.spot.Stock, 2);
  EXPECT_TRUE(f.spot.CastEnded && f.spot.LeaveSpot);
  EXPECT_EQ(f.spot.Rig.HookedSlot, 0);
  EXPECT_EQ(f.keyed.Row(22), "");

  FightFixture held;
  held.spot.Rig.HookedSlot = 7;
  held.cast.ShownForce = 10;
  RetrieveContext heldRetrieve = held.Context();
  FightContext heldContext{heldRetrieve, held.fight, held.character, rules, 4, 100};
  LineBreakCheck(heldContext);
  EXPECT_EQ(held.spot.Rig.HookedSlot, 7) << "a force equal to the test holds";
}

// Takes the caller's retrieve context instead of building one, so a test can give it a side view
// first.
FightContext MakeFight(FightFixture& f, RetrieveContext& retrieve, const CatchRules& rules) {
  return FightContext{retrieve, f.fight, f.character, rules, 4, 100};
}

TEST(SnagOutcome, TheLineBreaksOrTheRigComesFree) {
  struct Case {
    const char* what;
    // The first two draws are chances to break, each against 0.15: 0.1 breaks at once, 0.2
    // followed by 0.05 on the second. After that 0.6 spares the rig or the bait and 0.4 puts it at
    // risk. When the rig has come free, one more draw is held against the bait's 10, so 9 loses it
    // and 10 keeps it.
    std::vector<double> draws;
    const char* keys;
    int bait, bobber;
    // Feet lost are the draw plus one. In the second case line goes twice, for draws 0 and 4, so
    // 100 - 1 - 5 = 94.
    std::uint16_t lineOnReel;
  } cases[] = {
      // 10 lb line: 1.5 / 10 = 0.15
      {"breaks, the bait goes", {0.1, 0.6, 0}, "", 0, 184, 99},
      {"breaks on the second chance, the rig goes", {0.2, 0.05, 0.4, 0, 0.4, 4}, "x", 0, 0, 94},
      {"comes free with its bait", {0.2, 0.2, 0.6}, "", kWorm, 184, 100},
      {"comes free without its bait", {0.2, 0.2, 0.4, 9}, "x", 0, 184, 100},
      {"comes free, the bait holds", {0.2, 0.2, 0.4, 10}, "", kWorm, 184, 100},
  };
  for (const Case& c : cases) {
    FightFixture f(c.keys);
    f.keyedShell.Settings.SoundOn = 0;
    f.catalog.BaitTable[kWorm].StealFactor = 10;
    f.session.Rig.RigBobber = 184;
    // The bobber in use also counts in the inventory, so losing the rig must take it from both
    // places.
    f.character.Inventory[184] = 1;
    f.cast.LineOut = 20;
    f.random.Values.assign(c.draws.begin(), c.draws.end());
    CatchRules rules;
    RetrieveContext retrieve = f.Context();
    FightContext context = MakeFight(f, retrieve, rules);
    SnagOutcome(context);
    EXPECT_EQ(f.session.Rig.RigBait, c.bait) << c.what;
    EXPECT_EQ(f.session.Rig.RigBobber, c.bobber) << c.what;
    EXPECT_EQ(f.character.Inventory[184], c.bobber == 0 ? 0 : 1) << c.what;
    EXPECT_EQ(f.session.Rig.LineOnReel, c.lineOnReel) << c.what;
    for (int row = 22; row <= 24; ++row) EXPECT_EQ(f.keyed.Row(row), "") << c.what << " row " << row;
  }
}

TEST(NibbleTimeout, TheFishLetsGoOrPullsTheRodIn) {
  // The nibble ends at 29.9 on a clock that runs down, so 29.95 is before the end and 29.85 after
  // it. Only a rod set down can be pulled in, and only by a fish with 16 times its weight above
  // the rod's 72 inches: 8 lb gives 128, 4 lb gives 64. The chance is then 8 / 72 = 0.11, so 0.1
  // takes the rod and 0.2 does not.
  struct Case {
    const char* what;
    double timeLeft, weight;
    bool rodDown;
    std::vector<double> draws;
    bool pulledIn;
  } cases[] = {
      {"still holding", 29.95, 8, true, {}, false},     {"lets go", 29.85, 8, false, {}, false},
      {"too light to pull", 29.85, 4, true, {}, false}, {"pulls the rod in", 29.85, 8, true, {0.1, 0.6}, true},
      {"the rod holds", 29.85, 8, true, {0.2}, false},
  };
  for (const Case& c : cases) {
    FightFixture f("{Wait 5000}xx");  // typed once the rod is gone
    f.keyedShell.Settings.SoundOn = 0;
    f.fight.NibbleSlot = 7;
    f.fight.NibbleEnd = 29.9;
    // Set up as a felt bite leaves it, flag and text together, to see the text cleared when the
    // fish lets go.
    f.fight.BiteShown = true;
    PrintAt(f.keyedShell, 3, 25, 143, 0, "BITE");
    f.slots[7].Weight = c.weight;  // 8 lb * 16 > a 72-inch rod; 8 / 72 = 0.11
    f.spot.RodDown = c.rodDown;
    f.session.TimeLeft = c.timeLeft;
    f.cast.Force = 3;
    f.random.Values.assign(c.draws.begin(), c.draws.end());
    CatchRules rules;
    RetrieveContext retrieve = f.Context();
    FightContext context = MakeFight(f, retrieve, rules);
    NibbleTimeout(context);
    const bool letGo = c.timeLeft < 29.9;
    EXPECT_EQ(f.fight.NibbleSlot, letGo ? 0 : 7) << c.what;
    EXPECT_EQ(f.slots[7].State, letGo ? kWandering : kApproaching) << c.what;
    EXPECT_EQ(f.cast.Force, letGo ? 0 : 3) << c.what;
    EXPECT_EQ(f.session.Rig.RigRod, c.pulledIn ? 0 : kFirstCastingRod) << c.what;
    EXPECT_EQ(f.session.Rig.LineOnReel, c.pulledIn ? 0 : 100) << c.what;
    // The whole spool goes with the rod, so all 100 feet count as lost.
    EXPECT_EQ(f.session.LineLostFeet, c.pulledIn ? 100 : 0) << c.what;
    EXPECT_EQ(f.spot.LeaveSpot, c.pulledIn) << c.what;
    EXPECT_EQ(f.keyed.Row(25), letGo ? "" : "  BITE") << c.what;
  }
}

// On the side view a rod pulled in leaves the rest first: the rod as last drawn is taken
// away before the arc into the water.
TEST(NibbleTimeout, ARodPulledInTakesTheRodAsLastDrawnAway) {
  FightFixture f("{Wait 5000}xx");  // typed once the rod is gone
  Shell& shell = f.keyedShell;
  shell.Settings.SoundOn = 0;
  shell.Screen.DisplayMode = kEga;
  OpenScreen(shell, kPlayScreen);
  f.catalog.RodTable[1].ButtLength = 20;
  f.catalog.RodTable[1].Stiffness = 10;
  f.catalog.RodTable[1].MaxLineTest = 10;
  f.fight.NibbleSlot = 7;
  f.fight.NibbleEnd = 29.9;
  f.slots[7].Weight = 8;
  f.spot.RodDown = true;
  f.spot.RodBend = 3;
  f.session.TimeLeft = 29.85;
  f.cast.RodShown = true;
  f.random.Values = {0.1, 0.6};
  SideView side{shell, f.catalog, f.pictures, f.slots, f.profile, 64};
  RigImages images;
  RetrieveView view;
  view.View = &side;
  view.Images = &images;
  view.SurfaceY = 72;
  view.BottomY = 100;
  view.LureX = 200;
  view.LureY = 90;
  RetrieveContext retrieve = f.Context();
  retrieve.Side = &view;
  // Draws the rod on its rest, so that there is something for NibbleTimeout to take away.
  RedrawRod(retrieve, view);
  // The butt's pixels near the pivot at (1, 67), where the rod thrown out never comes.
  const auto buttPixels = [&] {
    const auto& page = f.keyed.Devices().Graphics.Page(0);
    int count = 0;
    // Rows 40 to 71 end just above the water line at 72, so the water itself is not counted.
    for (int y = 40; y < 72; ++y)
      for (int x = 0; x < 30; ++x) count += page.Pixels[std::size_t(y * page.Width + x)] != 0;
    return count;
  };
  // Without pixels here at the start, finding none afterwards would prove nothing.
  ASSERT_GT(buttPixels(), 0);
  CatchRules rules;
  FightContext context = MakeFight(f, retrieve, rules);
  NibbleTimeout(context);
  EXPECT_EQ(f.session.Rig.RigRod, 0);
  EXPECT_EQ(buttPixels(), 0);
}

TEST(LandingCheck, ATurtleIsNoFishAndASwallowedHookIsCut) {
  // A turtle goes into the character's count for its species but not into the session's catches.
  // Neither half of the test sets the stamina or the line out, so their defaults have to pass for
  // a beaten fish close in.
  FightFixture turtle("xx");
  turtle.keyedShell.Settings.SoundOn = 0;
  turtle.slots[7].Species = kTurtleSpecies;
  turtle.spot.Rig.HookedSlot = 7;
  turtle.random.Values = {0};
  CatchRules rules;
  RetrieveContext turtleRetrieve = turtle.Context();
  FightContext turtleContext = MakeFight(turtle, turtleRetrieve, rules);
  LandingCheck(turtleContext);
  EXPECT_EQ(turtle.character.FishCaught[kTurtleSpecies], 1);
  EXPECT_EQ(turtle.session.CatchCount, 0);
  EXPECT_EQ(turtle.session.Rig.RigBait, 0) << "the line is cut";
  EXPECT_TRUE(turtle.spot.CastEnded && turtle.spot.LeaveSpot);

  // The swallowed hook costs the bait, but unlike the turtle this fish counts as a catch. With the
  // bait gone the angler has to leave the spot.
  FightFixture swallowed("xxx");
  swallowed.keyedShell.Settings.SoundOn = 0;
  swallowed.spot.Rig.HookedSlot = 7;
  swallowed.fight.Swallowed = true;
  swallowed.random.Values = {0};
  RetrieveContext swallowedRetrieve = swallowed.Context();
  FightContext swallowedContext = MakeFight(swallowed, swallowedRetrieve, rules);
  LandingCheck(swallowedContext);
  EXPECT_EQ(swallowed.session.CatchCount, 1);
  EXPECT_EQ(swallowed.session.Rig.RigBait, 0);
  EXPECT_EQ(swallowed.session.BaitLost, 1);
  EXPECT_TRUE(swallowed.spot.LeaveSpot);
  for (int row = 22; row <= 24; ++row) EXPECT_EQ(swallowed.keyed.Row(row), "") << row;
}

TEST(LineBreakCheck, TheAnglerMayLearnWhatHeWas) {
  // The snap keeps the screen as it was at the question, because the rows are cleared before
  // LineBreakCheck returns. Then y asks for the answer and x dismisses it.
  FightFixture f("{Snap}yx");
  f.keyedShell.Settings.SoundOn = 0;
  f.catalog.SpeciesTable[kPike].Names[1] = "Pike";
  f.spot.Rig.HookedSlot = 7;
  f.cast.ShownForce = 11;
  f.random.Values = {0.4, 0};
  CatchRules rules;
  RetrieveContext retrieve = f.Context();
  FightContext context = MakeFight(f, retrieve, rules);
  LineBreakCheck(context);
  EXPECT_EQ(f.session.FishGotAway, 1);
  for (int row = 22; row <= 24; ++row) EXPECT_EQ(f.keyed.Row(row), "") << row;
  EXPECT_NE(f.keyed.snaps.str().find("Want to know what he was (Y/N):"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
