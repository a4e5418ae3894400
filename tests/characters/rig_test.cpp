/*
 * Checks how a rig is put together and what each change costs in items and minutes. RigFixture
 * owns the character, session and catalog, and the RigContext made from it lets the rig functions
 * change them in place, so results are read back from the fixture. The first tests call the
 * functions that swap single parts, the next ones read the summary screen and the depth prompt,
 * and the last ones drive ModifyRig by keys from menu to menu.
 */
#include "characters/rig.h"

#include <gtest/gtest.h>

#include "characters/inventory.h"
#include "support/test_pc.h"
#include "tackle_fixture.h"

namespace trollwick {
namespace {

using testing::TestPc;

// A player with a session record and the fixture's catalog: rods 125-132 (spinning
// 141-148), reels 157-165 (capacity factor 40), lines 235-242, lures 25-27.
struct RigFixture {
  explicit RigFixture(const std::string& keys = "") : pc(keys) {
    for (int k = 1; k <= 8; ++k) catalog.LineTest[k] = 4 + 2 * k;  // 6, 8, .. 20 lb
    session.TimeLeft = 120;
    // Takes away the starting kit, so the item counts in a test come only from what it sets
    // itself.
    character.Inventory.Fill(0);
  }
  RigContext Context() { return RigContext{pc.shell, catalog, character, session, baitAllowed}; }
  Rig& rig() { return session.Rig; }

  TestPc pc;
  Catalog catalog = testing::TackleCatalogFixture();
  Character character = NewCharacter("Rigo", "RIGO.C2", "");
  PlayerSession session;
  bool baitAllowed = true;
};

TEST(ReturnedLineUnits, WholeUnitsAndAPartUnitAgainstTheDraw) {
  struct Case {
    int feet, draw, units;
  };
  // Each full 100 feet gives a unit back, and the rest gives one more if it is above zero and not
  // below the draw. For 250 feet the rest is 50: a draw of 50 makes 3 units, a draw of 51 only 2.
  const Case cases[] = {{250, 50, 3}, {250, 51, 2}, {250, 0, 3},
                        {199, 99, 2}, {200, 0, 2},  // no part unit without a part
                        {0, 0, 0},    {99, 98, 1},  {100, 0, 1}};
  for (const Case& c : cases) {
    testing::ScriptedRandom random;
    random.Integers = {c.draw};
    EXPECT_EQ(ReturnedLineUnits(random, c.feet), c.units) << c.feet << " ft, r " << c.draw;
    // One number is drawn even when there is no rest to decide on, so the random sequence moves on
    // equally in every case.
    EXPECT_EQ(random.Draws, 1);
  }
}

TEST(RigChanges, ANewReelTakesTheOldOneAndItsLineBack) {
  for (const auto& [draw, units] : {std::pair{50, 3}, std::pair{51, 2}}) {
    RigFixture f;
    f.rig().RigReel = 157;
    f.rig().RigLine = 236;
    f.rig().LineOnReel = 250;
    f.character.Inventory[158] = 1;
    f.pc.random.Integers = {draw};
    RigContext context = f.Context();
    PutOnReel(context, 158);
    EXPECT_EQ(f.rig().RigReel, 158);
    EXPECT_EQ(f.character.Inventory[157], 1);
    EXPECT_EQ(f.character.Inventory[158], 0);
    EXPECT_EQ(f.character.Inventory[236], units);
    // The line leaves with the old reel, so the new one starts empty and needs line put on
    // separately.
    EXPECT_EQ(f.rig().RigLine, 0);
    EXPECT_EQ(f.rig().LineOnReel, 0);
    // Changing the reel takes 0.8 minutes; no extra time is charged for taking the line off.
    EXPECT_DOUBLE_EQ(f.session.TimeLeft, 119.2);
  }
}

TEST(RigChanges, LineFillsTheReelFromTheUnitsOwned) {
  struct Case {
    int owned, lineTest, feet, left;
  };
  // Capacity 4000 / test feet: 20 lb holds 200 ft, 8 lb 500 ft.
  const Case cases[] = {{2, 20, 200, 0}, {3, 20, 200, 1}, {2, 8, 200, 0}, {1, 8, 100, 0}};
  // A unit is 100 feet, and the reel's capacity or the units owned set the limit, whichever is
  // less. With 3 units of 20 lb the reel is full at 200 feet and one unit is left; with 2 units of
  // 8 lb only 200 of 500 feet are filled.
  for (const Case& c : cases) {
    RigFixture f;
    f.catalog.LineTest[2] = c.lineTest;
    f.rig().RigReel = 157;
    // Set away from 75 to show that new line resets the drag.
    f.rig().DragSetting = 20;
    f.character.Inventory[236] = std::uint8_t(c.owned);
    RigContext context = f.Context();
    PutOnLine(context, 236);
    EXPECT_EQ(f.rig().RigLine, 236);
    EXPECT_EQ(f.rig().LineOnReel, c.feet) << c.owned << " units of " << c.lineTest << " lb";
    EXPECT_EQ(f.character.Inventory[236], c.left);
    EXPECT_EQ(f.rig().DragSetting, 75);
    EXPECT_DOUBLE_EQ(f.session.TimeLeft, 118.2);
  }
}

TEST(RigChanges, AReelThatHoldsNoneOfALineUsesNone) {
  RigFixture f;
  // Entry 1 belongs to reel 157. A factor of 0 makes the capacity 0 feet, so no unit may be taken
  // from the inventory.
  f.catalog.ReelTable[1].CapacityFactor = 0;
  f.rig().RigReel = 157;
  f.character.Inventory[235] = 2;
  RigContext context = f.Context();
  PutOnLine(context, 235);
  EXPECT_EQ(f.rig().LineOnReel, 0);
  EXPECT_EQ(f.character.Inventory[235], 2);
}

TEST(RigChanges, RodsGoBackAndCome) {
  RigFixture f;
  f.rig().RigRod = 125;
  f.character.Inventory[142] = 2;
  RigContext context = f.Context();
  PutOnRod(context, 142);
  EXPECT_EQ(f.rig().RigRod, 142);
  EXPECT_EQ(f.character.Inventory[125], 1);
  // One of the two goes on the rig and the other stays.
  EXPECT_EQ(f.character.Inventory[142], 1);
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 119.2);
}

TEST(RigChanges, ALureComesBackAndABaitIsUsedUp) {
  RigFixture f;
  f.rig().RigBait = 26;
  f.character.Inventory[3] = 2;
  f.character.Inventory[27] = 1;
  RigContext context = f.Context();
  // Only a lure is given back when it is replaced. Lure 26 returns to the inventory here; bait 3,
  // replaced next, does not, and counts as lost instead.
  PutOnBait(context, 3);  // the lure goes back
  EXPECT_EQ(f.character.Inventory[26], 1);
  EXPECT_EQ(f.character.Inventory[3], 1);
  PutOnBait(context, 27);  // the bait is gone
  EXPECT_EQ(f.character.Inventory[3], 1);
  EXPECT_EQ(f.character.Inventory[27], 0);
  EXPECT_EQ(f.rig().RigBait, 27);
  EXPECT_EQ(f.session.BaitLost, 1);
  // Changing bait or lure through PutOnBait costs no time.
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 120);
}

TEST(RigChanges, WeightsAreUsedUpAndNeverGoBelowNothing) {
  RigFixture f;
  f.character.Inventory[182] = 1;
  RigContext context = f.Context();
  EXPECT_TRUE(AddMiscItem(context, 182));
  EXPECT_FALSE(AddMiscItem(context, 182));  // none left
  EXPECT_DOUBLE_EQ(f.rig().RigWeight, 0.125);
  EXPECT_EQ(f.session.ItemsLost, 1);
  // Item 183 weighs half an ounce but only an eighth is on the rig, so the weight stops at 0 and
  // does not turn negative.
  EXPECT_TRUE(RemoveMiscItem(context, 183));
  EXPECT_DOUBLE_EQ(f.rig().RigWeight, 0);
  EXPECT_EQ(f.character.Inventory[183], 0);  // nothing given back
  EXPECT_EQ(f.character.Inventory[182], 0);
  // One weight added and one removed at 0.4 minutes each; the refused second add is free.
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 119.2);
  EXPECT_FALSE(RemoveMiscItem(context, 187));
}

TEST(RigChanges, BobberAndMiscItemStayInTheInventory) {
  RigFixture f;
  f.character.Inventory[185] = 1;
  f.character.Inventory[186] = 1;
  RigContext context = f.Context();
  EXPECT_TRUE(AddMiscItem(context, 185));
  EXPECT_TRUE(AddMiscItem(context, 186));
  EXPECT_EQ(f.rig().RigBobber, 185);
  // A bobber goes on at 47 inches until another depth is asked for.
  EXPECT_EQ(f.rig().BobberDepth, 47);
  EXPECT_EQ(f.rig().RigMisc, 186);
  EXPECT_EQ(f.character.Inventory[185], 1);
  // Bobber 185 is on the rig, yet removing 184 takes it off: either number clears the bobber.
  EXPECT_TRUE(RemoveMiscItem(context, 184));
  EXPECT_EQ(f.rig().RigBobber, 0);
}

TEST(ShowRig, TheSummaryLines) {
  RigFixture f;
  f.rig() = Rig{141, 157, 236, 184, 3, 186, 0.625, 150, 75, 30};
  RigContext context = f.Context();
  ShowRig(context);
  // Rod 141 is the spinning form of 125 and is shown under that rod's name.
  EXPECT_EQ(f.pc.Row(3), "Spinning Rod: Rod 125");
  EXPECT_EQ(f.pc.Row(4), "Reel: Reel 157");
  EXPECT_EQ(f.pc.Row(5), "Line: 150 Ft Line 236");
  EXPECT_EQ(f.pc.Row(6), "Bait/Lure: Bait 3");
  // The hook has a row of its own with this bait on; in the next test, without bait, row 7 stays
  // empty.
  EXPECT_EQ(f.pc.Row(7), "Hook");
  EXPECT_EQ(f.pc.Row(8), "Weight (OZ): 0.625");
  EXPECT_EQ(f.pc.Row(9), "Misc 184 at 30 inches");
  EXPECT_EQ(f.pc.Row(10), "Misc 186");
}

TEST(ShowRig, NothingSelected) {
  RigFixture f;
  f.rig().RigRod = 126;
  RigContext context = f.Context();
  ShowRig(context);
  EXPECT_EQ(f.pc.Row(3), "Casting Rod: Rod 126");
  EXPECT_EQ(f.pc.Row(4), "Reel: None selected");
  EXPECT_EQ(f.pc.Row(5), "Line: None selected");
  EXPECT_EQ(f.pc.Row(6), "Bait/Lure: None selected");
  EXPECT_EQ(f.pc.Row(7), "");
}

TEST(AskBobberDepth, ArrowsHoldTheDepthToItsRange) {
  struct Case {
    int start;
    const char* keys;
    int depth;
  };
  // Up and Down move 5 inches, Left and Right 1, and the depth stays within 1 to 72, so 70 + 5
  // stops at 72. A space begins a typed number. Esc returns the starting depth even after an
  // arrow, while a number out of range keeps the arrows' result: 47 + 5 = 52 after 90 is refused.
  const Case cases[] = {{70, "{Up}{Enter}", 72},    {3, "{Down}{Enter}", 1},
                        {1, "{Left}{Enter}", 1},    {47, "{Right}{Right}{Up}{Enter}", 54},
                        {47, "{Up}{Esc}", 47},      {47, " 12{Enter}", 12},
                        {47, "{Up} 90{Enter}x", 52}};
  for (const Case& c : cases) {
    RigFixture f(c.keys);
    f.rig().BobberDepth = std::uint8_t(c.start);
    RigContext context = f.Context();
    EXPECT_EQ(AskBobberDepth(context), c.depth) << c.keys;
  }
}

TEST(AskBobberDepth, AnIllegalNumberSaysSo) {
  RigFixture f(" abc{Enter}x");
  f.rig().BobberDepth = 20;
  RigContext context = f.Context();
  // Text that is no number leaves the depth as it was, and x answers the message.
  EXPECT_EQ(AskBobberDepth(context), 20);
  EXPECT_NE(f.pc.Screen().find("Illegal number!  Press any key..."), std::string::npos);
}

// The rig menu by its keys: entry 1 the bait menu (baits 1-8 then lures 25-27).
TEST(ModifyRig, TheFerociousBaitTakesMinutesToHook) {
  // Entry 1 opens the bait menu and 8 picks the bait; x answers its message and 7 leaves the rig
  // menu.
  RigFixture f("1{Enter}8{Enter}x7{Enter}");
  f.character.Inventory[8] = 1;
  f.character.Inventory[kHookItem] = 1;
  f.pc.random.Integers = {2};  // 2 + 3 minutes
  RigContext context = f.Context();
  ModifyRig(context, 1);
  EXPECT_EQ(f.rig().RigBait, 8);
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 115);
  EXPECT_EQ(f.character.Inventory[8], 0);
}

TEST(ModifyRig, BaitWithoutAHookOrInALuresOnlyTournamentIsRefused) {
  struct Case {
    bool baitAllowed;
    int hooks;
    const char* keys;
    int bait;
    const char* message;
  };
  // Snap keeps a copy of the screen while the refusal is showing, before x clears it. Entry 9 is
  // lure 25, the first after the eight baits, and a tournament without bait still accepts it.
  const Case cases[] = {
      {false, 1, "1{Enter}1{Enter}{Snap}x7{Enter}", 0, "Bait is not allowed in this tournament!"},  // the last bait
      {true, 0, "1{Enter}3{Enter}{Snap}x7{Enter}", 0, "You need a hook for that bait/lure!"},
      {false, 1, "1{Enter}9{Enter}7{Enter}", 25, nullptr},  // a lure
  };
  for (const Case& c : cases) {
    RigFixture f(c.keys);
    f.baitAllowed = c.baitAllowed;
    f.character.Inventory[3] = 1;
    f.character.Inventory[1] = 1;
    f.character.Inventory[25] = 1;
    f.character.Inventory[kHookItem] = std::uint8_t(c.hooks);
    RigContext context = f.Context();
    ModifyRig(context, 1);
    EXPECT_EQ(f.rig().RigBait, c.bait) << c.keys;
    if (c.message) {
      EXPECT_NE(f.pc.snaps.str().find(c.message), std::string::npos) << c.keys;
    }
  }
}

TEST(ModifyRig, LineMenuLeftWithEscKeepsTheLineAndItsUnits) {
  // Entry 2 opens the line menu. The old line may only come off once a new one is picked, or Esc
  // would cost the player line and time.
  RigFixture f("2{Enter}{Esc}7{Enter}");
  f.rig().RigReel = 157;
  f.rig().RigLine = 235;
  f.rig().LineOnReel = 250;
  f.character.Inventory[235] = 1;
  RigContext context = f.Context();
  ModifyRig(context, 1);
  EXPECT_EQ(f.rig().RigLine, 235);
  EXPECT_EQ(f.rig().LineOnReel, 250);
  EXPECT_EQ(f.character.Inventory[235], 1);
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 120);
}

TEST(ModifyRig, NotAvailableEntriesChangeNothing) {
  RigFixture f("6{Enter}3{Enter}{Enter}5{Enter}{Enter}7{Enter}");  // no bobber; rod and reel not owned
  RigContext context = f.Context();
  ModifyRig(context, 1);
  EXPECT_EQ(f.rig().RigRod, 0);
  EXPECT_EQ(f.rig().RigReel, 0);
  // Picks that cannot be carried out must take no time either.
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 120);
}

TEST(ModifyRig, ABobberIsAddedAtTheDepthAsked) {
  RigFixture f("4{Enter}{Enter}3{Enter}{Up}{Enter}7{Enter}");
  f.character.Inventory[184] = 1;
  RigContext context = f.Context();
  ModifyRig(context, 1);
  EXPECT_EQ(f.rig().RigBobber, 184);
  // The new bobber starts at 47 inches and one Up adds 5.
  EXPECT_EQ(f.rig().BobberDepth, 52);
  // Only adding the bobber is charged, at 0.4 minutes; setting its depth is free.
  EXPECT_DOUBLE_EQ(f.session.TimeLeft, 119.6);
}

}  // namespace
}  // namespace trollwick
