// Quick rigging and the notes it keeps: the last rig put on whole with the menus' time
// and bookkeeping, offered only while all of it is owned; the notes file read back as
// written, its damaged lines left out; where an item list starts.
#include "characters/quick_rig.h"

#include <gtest/gtest.h>

#include "characters/angler_notes.h"
#include "characters/inventory.h"
#include "support/test_pc.h"
#include "tackle_fixture.h"

namespace trollwick {
namespace {

using testing::TestPc;

// Rod 125, reel 157 (holds 40 x 100 / test feet), 12 lb line 238, bait 1, a bobber at 30
// inches, a half-ounce and an eighth, the steel leader.
const Rig kLastRig{125, 157, 238, 184, 1, 186, 0.625, 0, 0, 30};

struct QuickRigFixture {
  explicit QuickRigFixture(const std::string& keys = "") : pc(keys) {
    for (int k = 1; k <= 8; ++k) catalog.LineTest[k] = 4 + 2 * k;
    session.TimeLeft = 120;
    character.Inventory.Fill(0);
    for (const int item : {125, 157, 1, kHookItem, 184, 183, 182, 186}) character.Inventory[item] = 1;
    character.Inventory[238] = 2;
  }
  RigContext Context() { return RigContext{pc.shell, catalog, character, session, baitAllowed}; }

  TestPc pc;
  Catalog catalog = testing::TackleCatalogFixture();
  Character character = NewCharacter("Rigo", "RIGO.C2", "");
  PlayerSession session;
  bool baitAllowed = true;
};

TEST(QuickRig, TheLastRigGoesOnAsTheMenusPutItOn) {
  QuickRigFixture f;
  RigContext context = f.Context();
  PutOnRig(context, kLastRig);
  const Rig& rig = f.session.Rig;
  EXPECT_EQ(rig.RigRod, 125);
  EXPECT_EQ(rig.RigReel, 157);
  EXPECT_EQ(rig.RigLine, 238);
  EXPECT_EQ(rig.LineOnReel, 200);  // both units: the reel holds 333 feet of 12 lb
  EXPECT_EQ(rig.DragSetting, 75);
  EXPECT_EQ(rig.RigBait, 1);
  EXPECT_EQ(rig.RigBobber, 184);
  EXPECT_EQ(rig.BobberDepth, 30);
  EXPECT_EQ(rig.RigMisc, 186);
  EXPECT_DOUBLE_EQ(rig.RigWeight, 0.625);
  // The reel, the line, the rod, and four misc items: 0.8 + 1.8 + 0.8 + 4 x 0.4 minutes.
  EXPECT_NEAR(f.session.TimeLeft, 120 - 5.0, 1e-9);
  EXPECT_EQ(f.session.BaitLost, 1);
  EXPECT_EQ(f.session.ItemsLost, 2);  // the weights
  for (const int item : {125, 157, 238, 1, 183, 182}) EXPECT_EQ(f.character.Inventory[item], 0) << item;
  EXPECT_EQ(f.character.Inventory[184], 1);  // a bobber stays counted while on the rig
}

TEST(QuickRig, OfferedOnlyWhileEverythingIsOwned) {
  struct Case {
    const char* what;
    int item;  // taken away (0: nothing)
    bool baitAllowed;
    bool owned;
  } cases[] = {
      {"all of it", 0, true, true},        {"no rod", 125, true, false},
      {"no line", 238, true, false},       {"no bait", 1, true, false},
      {"no hook", kHookItem, true, false}, {"no bobber", 184, true, false},
      {"no half ounce", 183, true, false}, {"a tournament for lures", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuickRigFixture f;
    if (c.item != 0) f.character.Inventory[c.item] = 0;
    f.baitAllowed = c.baitAllowed;
    EXPECT_EQ(OwnsRig(f.Context(), kLastRig), c.owned);
  }
}

TEST(QuickRig, TheOfferNamesTheRigAndOneKeyPutsItOn) {
  const Rig starter{125, 157, 239, 0, 1, 0, 0, 0, 0, 0};
  QuickRigFixture names;
  names.catalog.TackleCatalog.Items[125].Name = "5 1/2' Starter Rod";
  names.catalog.TackleCatalog.Items[157].Name = "Spincast Reel";
  names.catalog.TackleCatalog.Items[1].Name = "Nightcrawlers";
  names.catalog.LineTest[5] = 10;  // line 239, as the starting kit's
  EXPECT_EQ(RigDescription(names.catalog, starter), "5 1/2' Starter Rod, Spincast Reel, 10 Lb line, Nightcrawlers");
  const QuickRigFixture plain;
  EXPECT_EQ(RigDescription(plain.catalog, Rig{141, 157, 238, 184, 25, 0, 0.5, 0, 0, 47}),
            "Rod 125 Spinning, Reel 157, 12 Lb line, Lure 25, Misc 184, Misc 183");
  for (const auto& [key, yes] : {std::pair{"y", true}, std::pair{"n", false}}) {
    QuickRigFixture f(key);
    f.pc.machine.SetTextMode(kTextMode80);
    RigContext context = f.Context();
    EXPECT_EQ(OfferLastRig(context, kLastRig), yes);
    EXPECT_EQ(f.session.Rig.RigRod, yes ? 125 : 0);
    EXPECT_EQ(f.pc.Row(22), "");  // the question is taken away again
  }
  EXPECT_TRUE(RigIsEmpty(Rig{0, 0, 0, 0, 0, 0, 0, 0, 75, 47}));  // drag and depth are kept from before
  EXPECT_FALSE(RigIsEmpty(Rig{0, 0, 0, 0, 0, 0, 0.125, 0, 0, 0}));
}

TEST(QuickRig, AnItemListStartsOnAnEntryThatCanBePicked) {
  const auto owned = [](int entry) { return entry == 5 || entry == 7; };
  EXPECT_EQ(FirstPickable(7, 8, owned), 7);  // the entry the menu starts on, when it can be picked
  EXPECT_EQ(FirstPickable(1, 8, owned), 5);
  EXPECT_EQ(FirstPickable(9, 8, owned), 5);  // "Nothing" below the items
  EXPECT_EQ(FirstPickable(2, 8, [](int) { return false; }), 2);
}

TEST(AnglerNotes, AreReadBackAsWrittenAndDamagedLinesLeftOut) {
  AnglerNotes notes;
  notes["C:\\CHARS\\AL.C2"] = {3, kLastRig};
  notes["BOB.C2"] = {7, std::nullopt};
  EXPECT_EQ(ParseAnglerNotes(FormatAnglerNotes(notes)).at("C:\\CHARS\\AL.C2").LastRig->RigWeight, 0.625);
  const AnglerNotes back = ParseAnglerNotes(FormatAnglerNotes(notes));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.at("BOB.C2").Sessions, 7);
  EXPECT_FALSE(back.at("BOB.C2").LastRig);
  const Rig& rig = *back.at("C:\\CHARS\\AL.C2").LastRig;
  EXPECT_TRUE(rig.RigRod == 125 && rig.RigLine == 238 && rig.RigBobber == 184 && rig.BobberDepth == 30);
  const char* damaged[] = {
      "3 125 157 238 1 0 0 0 0",            // no file
      "3 125 157 238 1 0 0 0 x AL.C2",      // not a number
      "-1 125 157 238 1 0 0 0 0 AL.C2",     // sessions below none
      "3 999 157 238 1 0 0 0 0 AL.C2",      // no item number
      "3 157 125 238 1 0 0 0 0 AL.C2",      // a reel where the rod goes
      "3 125 157 238 1 183 0 0 0 AL.C2",    // a weight for a bobber
      "3 125 157 238 1 184 200 0 0 AL.C2",  // a bobber too deep
      "3 125 157 238 1 0 0 0 4000 AL.C2",   // a weight no rig carries
  };
  for (const char* line : damaged) EXPECT_TRUE(ParseAnglerNotes(line).empty()) << line;
  EXPECT_EQ(ParseAnglerNotes("# a note\n\n2 0 0 0 0 0 0 0 0 MY FILE.C2\n").at("MY FILE.C2").Sessions, 2);
}

TEST(AnglerNotes, SessionsAreCountedAndUnknownCharactersCountTheirHours) {
  Character al = NewCharacter("Al", "AL.C2", "");
  al.HoursFished = 3;
  AnglerNotes notes;
  EXPECT_EQ(SessionsPlayed(notes, al), 3);  // every session lasted an hour at least
  SessionNotes session = StartSessionNotes(notes, al);
  EXPECT_EQ(session.SessionsBefore, 3);
  EXPECT_EQ(session.BaitAtStart[1], al.Inventory[1]);
  session.LastRig = kLastRig;
  EndSessionNotes(notes, al, session);
  EXPECT_EQ(SessionsPlayed(notes, al), 4);
  SessionNotes next = StartSessionNotes(notes, al);
  ASSERT_TRUE(next.LastRig);
  EXPECT_EQ(next.LastRig->RigBobber, 184);
  next.LastRig.reset();  // nothing cast this time: the rig before is kept
  EndSessionNotes(notes, al, next);
  EXPECT_TRUE(notes.at(AnglerKey(al)).LastRig);
  EXPECT_EQ(AnglerKey(NewCharacter("Al", "al.c2", "c:\\x\\")), "C:\\X\\AL.C2");
}

TEST(AnglerNotes, TheFileIsInThePlayersDirectory) {
  TestPc pc;
  AnglerNotes notes;
  notes["AL.C2"] = {1, kLastRig};
  ASSERT_TRUE(WriteAnglerNotes(pc.machine, notes));
  EXPECT_TRUE(std::filesystem::exists(pc.directory.Path() / kAnglerNotesFile));
  EXPECT_EQ(ReadAnglerNotes(pc.machine).at("AL.C2").Sessions, 1);
}

}  // namespace
}  // namespace trollwick
