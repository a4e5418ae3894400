/*
 * Checks the depth finder from its arithmetic up to its finished picture. Positions, ranges, aids
 * and colours are tried through tables of inputs and results, while the prompt, the alarm and the
 * display run on a TestPc, with keys and random draws scripted and text cells or pixels read back.
 * Several tests also count random draws, so a change in how many are taken fails them even when
 * the picture looks the same.
 */
#include "fishing/depth_finder.h"

#include <gtest/gtest.h>

#include "shell/screen/screen.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

TEST(LinePosition, AlongTheCastLine) {
  struct Case {
    HolePoint fish, far, angler;
    int position;
    const char* what;
  };
  // An east cast gives the plain distance, 40 - 10 = 30, and is held to 0 at the near end and 255
  // at the far one. A north cast is scaled to 255 instead: 40 of 100 units gives 0.4 x 255 = 102.
  const Case cases[] = {
      {{40, 30}, {90, 50}, {10, 50}, 30, "an east cast: the east-west distance in hole units"},
      {{5, 30}, {90, 50}, {10, 50}, 0, "behind the angler"},
      {{400, 30}, {90, 50}, {10, 50}, 255, "held to 255"},
      {{50, 60}, {50, 0}, {50, 100}, 102, "a north cast: 40 of 100 units out"},
      {{50, 0}, {50, 0}, {50, 100}, 0, "a fish on the north edge"},
  };
  for (const Case& c : cases) EXPECT_EQ(LinePosition(c.fish.X, c.fish.Y, c.far, c.angler), c.position) << c.what;
}

TEST(LcrRange, TypedNumbersHeldToTheRange) {
  // The range runs from 10 to 250, both included. Text that is not a number gets the lowest range,
  // just as 5 does.
  const std::pair<const char*, int> cases[] = {{"5", 10},    {"word", 10}, {"", 10},
                                               {"400", 250}, {"120", 120}, {"250", 250}};
  for (const auto& [typed, range] : cases) EXPECT_EQ(LcrRange(typed), range) << typed;
}

TEST(AskLcrRange, PromptsAndErasesItself) {
  TestPc pc("400{Enter}");
  EXPECT_EQ(AskLcrRange(pc.shell), 250);
  // Attribute 0 is black on black, so erasure is judged by the colour of the cell and not by its
  // character.
  EXPECT_EQ(pc.Devices().Text.Cell(1, 23).Attribute, 0);
}

TEST(LcrModeFor, TheBetterAidOwned) {
  Character character = NewCharacter("Lu", "LU.C2", "");
  // Emptying the inventory first means that only the items set below can decide the mode.
  character.Inventory.Fill(0);
  EXPECT_EQ(LcrModeFor(character), kLcrOff);
  character.Inventory[kLcr] = 1;
  EXPECT_EQ(LcrModeFor(character), kLcr);
  // The plain aid is still owned here, so this also shows that the better one wins over it.
  character.Inventory[kSoaLcr] = 1;
  EXPECT_EQ(LcrModeFor(character), kSoaLcr);
}

TEST(DepthFinderColours, ByDisplayAndAid) {
  struct Case {
    int mode, aid, water, bottom, fish;
  };
  // On EGA with kSoaLcr the fish stand out in 12; on VGA with kLcr they share colour 1 with the
  // bottom. Hercules has a single lit colour for both.
  const Case cases[] = {
      {kCga, kSoaLcr, 1, 3, 2}, {kHercules, kSoaLcr, 0, 1, 1}, {kEga, kSoaLcr, 3, 1, 12}, {kVga, kLcr, 3, 1, 1}};
  for (const Case& c : cases) {
    const LcrColours colours = DepthFinderColours(c.mode, c.aid);
    EXPECT_EQ(colours.Water, c.water) << c.mode;
    EXPECT_EQ(colours.Bottom, c.bottom) << c.mode;
    EXPECT_EQ(colours.Fish, c.fish) << c.mode;
  }
}

TEST(ToggleFishAlarm, OnlyForOwnersWithTheSoundOn) {
  struct Case {
    bool owner;
    int soundOn, alarmAfter;
    const char* message;
  };
  const Case cases[] = {{true, 1, 0, "Fish Alarm is now Off"},
                        {true, 0, 1, "You have no S-O-A-LCR!"},
                        {false, 1, 1, "You have no S-O-A-LCR!"}};
  for (const Case& c : cases) {
    TestPc pc;
    Character character = NewCharacter("Lu", "LU.C2", "");
    character.Inventory[kSoaLcr] = c.owner ? 1 : 0;
    pc.shell.Settings.SoundOn = c.soundOn;
    // The alarm starts on, so a result of 1 means that the refused toggle left it alone. An owner
    // with the sound off is refused with the same message as a non-owner.
    pc.shell.Settings.FishAlarmOn = 1;
    ToggleFishAlarm(pc.shell, character);
    EXPECT_EQ(pc.shell.Settings.FishAlarmOn, c.alarmAfter) << c.message;
    std::string shown;  // the message stays in its cells, printed again in black
    for (int col = 1; col <= int(std::string(c.message).size()); ++col)
      shown += char(pc.Devices().Text.Cell(col, 22).Char);
    EXPECT_EQ(shown, c.message);
  }
}

TEST(SoundFishAlarm, FourTonesPitchedByWeight) {
  struct Case {
    int alarmOn;
    double weight;
    int draws;  // the pitch, then the tones' own draws: 2000 / f + 50 each
  };
  // Weight 2 gives 2000 / f = 1 and weight 50 gives 50, so the heavier fish sounds lower: 205
  // draws against 401. With the alarm off not even the pitch is drawn.
  const Case cases[] = {{1, 2, 1 + 4 * 51}, {1, 50, 1 + 4 * 100}, {0, 2, 0}};
  for (const Case& c : cases) {
    TestPc pc;
    pc.shell.Settings.FishAlarmOn = c.alarmOn;
    pc.random.Reals = {0.5};
    SoundFishAlarm(pc.shell, c.weight);
    EXPECT_EQ(pc.random.Draws, c.draws) << c.weight;
  }
}

TEST(DrawDepthDisplay, TheBottomAlongTheCastLine) {
  TestPc pc;
  pc.shell.Screen.DisplayMode = kEga;
  OpenScreen(pc.shell, kPlayScreen);
  Catalog catalog;
  FishSlots slots;
  BottomProfile profile{};
  profile.fill(120);                  // 10 feet all the way out
  pc.random.Integers.assign(255, 2);  // no noise
  DepthDisplay display{pc.shell, catalog, slots, profile, 20, kLcr, 150, {50, 0}, {50, 100}};
  DrawDepthDisplay(display);
  // 10 of 20 feet: 80 rows of 160, below row 8; water above, bottom below, one column a foot.
  const int x = 256 + 100;
  // The bottom begins at row 8 + 80 = 88, so row 60 lies in the water and rows 100 and 150 lie
  // below it.
  EXPECT_EQ(pc.machine.GetPixel(x, 60), 3);
  EXPECT_EQ(pc.machine.GetPixel(x, 100), 1);
  EXPECT_EQ(pc.machine.GetPixel(x, 150), 1);
  EXPECT_EQ(pc.random.Draws, 255);
  // The depth labels stand out from what they are printed over: in the bottom colour over
  // the water (0, 4 and 8 feet) and in the water colour over the bottom (12 and 16 feet).
  for (int i = 0; i <= 4; ++i) {
    // Labels sit on whole text rows of 8 pixels, hence the truncation: i = 2 gives int(7.6) + 1 =
    // 8, pixel row 64, and i = 3 gives row 96, just past the bottom at 88.
    const int top = (int(3.8 * i) + 1) * 8;
    bool water = false, bottom = false;
    for (int y = top; y < top + 8; ++y)
      for (int px = 448; px < 496; ++px) {
        // Both colours must turn up in the label's cells, one as letters and one as ground. A
        // label in the colour of its ground would show only one.
        water |= pc.machine.GetPixel(px, y) == 3;
        bottom |= pc.machine.GetPixel(px, y) == 1;
      }
    EXPECT_TRUE(water && bottom) << "the label " << i * 4 << " feet";
  }
}

}  // namespace
}  // namespace trollwick
