/*
 * Checks what happens once a fish is landed: the name prefix, the text lines about size and
 * points, and the record added to the session's tally. The first two tests call the prefix and
 * text functions directly. The others go through Landing, which scripts the key presses up front,
 * puts a fish in a slot and runs the whole evaluation, so a key string must match the prompts in
 * the order they come up. Results are then read from the session, the inventory and the screen.
 */
#include "fishing/catch_evaluation.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

constexpr int kLargemouth = 30;
constexpr int kRare = 6;  // one of the unusual species

// The bounds go in from index 1, smallest to largest, and each is narrowed to a byte, so keep them
// within 0 to 255.
SpeciesRecord Sized(int smallest, int common, int largeCommon, int largest) {
  SpeciesRecord record;
  record.SizeBounds[1] = std::uint8_t(smallest);
  record.SizeBounds[2] = std::uint8_t(common);
  record.SizeBounds[3] = std::uint8_t(largeCommon);
  record.SizeBounds[4] = std::uint8_t(largest);
  return record;
}

TEST(CatchPrefix, TrophyTinyAndTheBlackVariant) {
  // Each threshold lies halfway between two bounds: (6 + 10) / 2 = 8 and (20 + 24) / 2 = 22. Both
  // comparisons are strict, so exactly 8 or 22 gets no prefix.
  const SpeciesRecord bass = Sized(6, 10, 20, 24);  // tiny under 8, trophy over 22
  struct Case {
    double length;
    int picture;
    const char* prefix;
  } cases[] = {
      {15, 30, ""},
      {22.1, 30, "TROPHY "},
      {22, 30, ""},
      {7.9, 30, "TINY "},
      {8, 30, ""},
      {15, 32, " Black "},
      {23, 32, "TROPHY  Black "},
      {7, 64, "TINY  Black "},
      {15, 62, ""},
  };
  // Pictures 32 and 64 give the variant, while 30 and 62 do not. Its prefix brings its own leading
  // space, hence the double space after a size word.
  for (const Case& c : cases)
    EXPECT_EQ(CatchPrefix(bass, c.length, c.picture), c.prefix) << c.length << " " << c.picture;
}

TEST(CatchLines, LengthWeightAndPoints) {
  struct Case {
    double length, weight;
    const char *lengthLine, *weightLine;
  } cases[] = {
      {12.34, 0.5, "Length:  12.3 inches!", "Weight:  8 ounces!"},
      {12, 1 + 1.0 / 16, "Length:  12.0 inches!", "Weight:   1 pound,  1 ounce!"},
      {120.06, 3.25, "Length: 120.1 inches!", "Weight:   3 pounds,  4 ounces!"},
      {3, 0.03, "Length:   3.0 inches!", "Weight:  0 ounces!"},
  };
  // One screen serves all the cases, so a call must overwrite the text left by the case before.
  TestPc pc;
  for (const Case& c : cases) {
    // Weights are in pounds: 3.25 reads 3 pounds, 4 ounces, and 0.03, about half an ounce, reads
    // 0. One pound or one ounce takes the singular.
    CatchLines(pc.shell, "TINY Shiner", c.length, c.weight, 162);
    const auto& lines = pc.shell.Screen.TextLines;
    EXPECT_EQ(std::string(lines[1]), "You catch a TINY Shiner");
    EXPECT_EQ(std::string(lines[2]), c.lengthLine);
    EXPECT_EQ(std::string(lines[3]), c.weightLine);
    EXPECT_EQ(std::string(lines[4]), "Point value: 162");
  }
}

// A landed fish in slot 1, shown on the text screen, with the keys the angler presses.
struct Landing {
  explicit Landing(const std::string& keys) : pc(keys) {
    // With these bounds tiny is under 3 and trophy over 22, so the lengths landed below, 5 to
    // 12.5, add no size word.
    for (int s : {kMinnow, kRare, kLargemouth}) {
      catalog.SpeciesTable[s] = Sized(2, 4, 20, 24);
      catalog.SpeciesTable[s].Names[1] = "Fish " + std::to_string(s);
      catalog.SpeciesTable[s].Traits[trait::kPointsPerPound] = 10;
    }
    catalog.UnusualSpecies.set(kRare);
    catalog.LineTest[3] = 10;
    character.Inventory.Fill(0);
    session.TimeLeft = 42.7;
    session.Rig.RigBait = 7;
    // Line item 237 reads its strength from LineTest[3], which is why the record shows 10.
    session.Rig.RigLine = 237;
  }
  // Set rules, tally and inventory before calling this, since the evaluation runs to its end here
  // and uses up the keys.
  void Land(int species, int picture, double length, double weight) {
    FishSlot& fish = slots[1];
    fish.Species = species;
    fish.Picture = picture;
    fish.Length = length;
    fish.Weight = weight;
    FishPictureContext pictureContext{pc.shell, catalog, pictures, slots};
    CatchContext context{pictureContext, character, session, rules, 4, false, "The fight lasted 0 minutes, 9 seconds!"};
    EvaluateCatch(context, 1, 100);
  }

  TestPc pc;
  Catalog catalog;
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  CatchRules rules;
  FishPictures pictures;
  FishSlots slots;
};

TEST(EvaluateCatch, ARecordForAFishThatCounts) {
  Landing landing("  ");
  landing.Land(kLargemouth, 30, 12.5, 2.5);
  ASSERT_EQ(landing.session.CatchCount, 1);
  const CatchRecord& record = landing.session.Catches[1];
  EXPECT_EQ(record.Species, kLargemouth);
  // The fraction is dropped, not rounded: 42.7 becomes 42.
  EXPECT_EQ(record.MinutesLeft, 42);
  EXPECT_DOUBLE_EQ(record.Length, 12.5);
  EXPECT_DOUBLE_EQ(record.Weight, 2.5);
  EXPECT_EQ(record.Bait, 7);
  EXPECT_EQ(record.Hole, 4);
  EXPECT_EQ(record.LineTest, 10);
  EXPECT_EQ(std::string(landing.pc.shell.Screen.TextLines[4]), "Point value: 25");
  // Prompts must be wiped from the bottom rows afterwards.
  for (int row = 22; row <= 25; ++row) EXPECT_EQ(landing.pc.Row(row), "") << row;
}

TEST(EvaluateCatch, TheBlackVariantIsRecordedAsItsOwnSpecies) {
  Landing landing("  ");
  landing.session.TimeLeft = -3;
  landing.Land(kLargemouth, 64, 12, 3);
  ASSERT_EQ(landing.session.CatchCount, 1);
  EXPECT_EQ(landing.session.Catches[1].Species, kBlackBassVariant);
  // Time already overrun is recorded as 0, not as -3.
  EXPECT_EQ(landing.session.Catches[1].MinutesLeft, 0);
  EXPECT_EQ(std::string(landing.pc.shell.Screen.TextLines[1]), "You catch a  Black Fish 30");
  // The variant earns a tenth more: 3 pounds at 10 points make 30, shown as 33.
  EXPECT_EQ(std::string(landing.pc.shell.Screen.TextLines[4]), "Point value: 33");
}

TEST(EvaluateCatch, AnUnusualSpeciesIsAnnouncedFirst) {
  // The announcement is gone by the end, so a snapshot taken while it waits is the proof that it
  // appeared.
  Landing landing("{Snap}  ");
  landing.Land(kRare, kRare, 12, 1);
  EXPECT_EQ(landing.pc.Row(24), "");
  EXPECT_EQ(landing.session.CatchCount, 1);
  EXPECT_NE(landing.pc.snaps.str().find("You catch an unusual species!"), std::string::npos);
}

TEST(EvaluateCatch, OnlyATournamentWithoutCullingAsksWhetherALimitedFishCounts) {
  // The first four cases each change one condition of the asking case and supply no answer key;
  // the fish counts regardless.
  struct Case {
    const char* what;
    int mode, culling, limit;
    bool allowed;
    const char* keys;
    int count;
  } cases[] = {
      {"relaxing never asks", 0, 0, 5, true, "  ", 1},  {"culling never asks", 1, 1, 5, true, "  ", 1},
      {"no limit never asks", 1, 0, 99, true, "  ", 1}, {"no points never asks", 1, 0, 5, false, "  ", 1},
      {"asked and kept", 1, 0, 5, true, "  y", 1},      {"asked and let go", 1, 0, 5, true, "  n", 0},
  };
  for (const Case& c : cases) {
    Landing landing(c.keys);
    landing.rules.Mode = c.mode;
    landing.rules.Culling = c.culling;
    landing.rules.DailyLimit[kLargemouth] = std::uint8_t(c.limit);
    landing.rules.AllowedSpecies.set(kLargemouth, c.allowed);
    landing.Land(kLargemouth, 30, 12, 2);
    EXPECT_EQ(landing.session.CatchCount, c.count) << c.what;
    EXPECT_EQ(landing.pc.Row(22), "") << c.what;
  }
}

// Length picks the bait: 5 goes to the small minnows, 5.5 to the large. The count stops at 255,
// where one more would wrap a byte to 0.
TEST(EvaluateCatch, AMinnowMayBeKeptForBait) {
  struct Case {
    double length;
    const char* keys;
    int before, bait, after;
  } cases[] = {
      {5.5, "  y", 0, kLargeMinnowBait, 1},
      {5, "  y", 2, kSmallMinnowBait, 3},
      {5, "  n", 2, kSmallMinnowBait, 2},
      {6, "  y", 255, kLargeMinnowBait, 255},
  };
  for (const Case& c : cases) {
    Landing landing(c.keys);
    landing.character.Inventory[c.bait] = std::uint8_t(c.before);
    landing.Land(kMinnow, kMinnow, c.length, 0.1);
    EXPECT_EQ(landing.character.Inventory[c.bait], c.after) << c.length << c.keys;
    EXPECT_EQ(landing.session.CatchCount, 1) << "a minnow kept for bait still counts";
    EXPECT_EQ(landing.pc.Row(23), "");
  }
}

// The tally starts at its maximum, so a further catch must leave the count unchanged.
TEST(EvaluateCatch, AFullTallyIsNeverOverrun) {
  Landing landing("  ");
  landing.session.CatchCount = kMaxCatches;
  landing.Land(kLargemouth, 30, 12, 2);
  EXPECT_EQ(landing.session.CatchCount, kMaxCatches);
}

}  // namespace
}  // namespace trollwick
