/*
 * Types scripted keys at the shell's menu, yes/no, flush and number routines, and also checks how
 * files are listed and read. The script given to a TestPc supplies the keys, and the test then
 * looks at the value handed back, the text cells or the keys still waiting. Each case builds its
 * own TestPc, so no keys, colours or files carry over from one to the next. Menu items must be in
 * TextLines before ChooseFromMenu runs, and its last argument is both the starting item and the
 * answer.
 */
#include "shell/screen/keyboard.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// TextLines is filled from index 1, because the item numbers menus take and return count from 1; 0
// is left free to mean Esc.
void FillItems(Shell& shell, int count) {
  for (int i = 1; i <= count; ++i) shell.Screen.TextLines[i] = "item " + std::to_string(i);
}

struct MenuCase {
  const char* Name;
  int Count;
  int Start;
  // A key script: plain characters are typed as they are, and a name in braces is one special key.
  const char* Keys;
  int Want;
};

class ChooseFromMenuKeys : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ChooseFromMenuKeys, PicksTheItem) {
  const MenuCase& c = GetParam();
  TestPc pc(c.Keys);
  FillItems(pc.shell, c.Count);
  int choice = c.Start;
  ChooseFromMenu(pc.shell, c.Count, 10, 5, false, choice);
  EXPECT_EQ(choice, c.Want);
}

// A digit or letter only moves the highlight, and Enter or space confirms it. Letters carry on
// after 9, so B is 11 and small h is 17. Capital H and P are the exceptions: they are also the
// second codes of the PC's Up and Down arrows, so from item 5 they give 4 and 6. A number above
// the count is ignored, as z (35) is in a menu of 12.
INSTANTIATE_TEST_SUITE_P(Keys, ChooseFromMenuKeys,
                         ::testing::Values(MenuCase{"DigitBeyondCountDoesNothing", 3, 1, "4{Enter}", 1},
                                           MenuCase{"DigitMovesThenEnterConfirms", 3, 1, "2{Enter}", 2},
                                           MenuCase{"SpaceConfirms", 3, 3, " ", 3},
                                           MenuCase{"DownWrapsToFirst", 3, 3, "{Down}{Enter}", 1},
                                           MenuCase{"UpWrapsToLast", 3, 1, "{Up}{Enter}", 3},
                                           MenuCase{"LeftAndRightMoveToo", 5, 2, "{Right}{Right}{Left}{Enter}", 3},
                                           MenuCase{"CapitalLetterPicksTen", 30, 1, "B{Enter}", 11},
                                           MenuCase{"CapitalHIsUp", 30, 5, "H{Enter}", 4},
                                           MenuCase{"SmallHPicks17", 30, 1, "h{Enter}", 17},
                                           MenuCase{"CapitalPIsDown", 30, 5, "P{Enter}", 6},
                                           MenuCase{"LetterBeyondCountDoesNothing", 12, 1, "z{Enter}", 1},
                                           MenuCase{"EscReturnsZero", 7, 4, "{Esc}", 0},
                                           MenuCase{"OtherKeysDoNothing", 3, 2, "{F5}!{Tab}{Enter}", 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Seven items split as 7 / 2 = 3 on the left and the other four on the right. Item i of a column
// stands i rows below the row passed in, so with row 2 item 3 is on row 5 and item 4 starts the
// right column on row 3.
TEST(ChooseFromMenu, TwoColumnsSplitAtHalf) {
  TestPc pc("{Enter}");
  FillItems(pc.shell, 7);
  int choice = 1;
  ChooseFromMenu(pc.shell, 7, 1, 2, true, choice);
  EXPECT_EQ(pc.Row(5).substr(0, 6), "item 3");
  // Offset 40 is screen column 41. Row drops trailing blanks, so substr would throw if nothing
  // were printed that far right.
  EXPECT_EQ(pc.Row(3).substr(40), "item 4");
  EXPECT_EQ(pc.Row(6).substr(40), "item 7");
}

// The answer is the start row plus the longer column plus 1, held to 25. Five items in two columns
// from row 1 leave 3 on the right, giving 1 + 3 + 1 = 5; 79 items would give 42 and are cut to 25.
TEST(RowBelowMenu, IsTheFirstRowUnderTheLongerColumn) {
  struct Case {
    int Count, Row;
    bool TwoColumns;
    int Want;
  };
  for (const Case& c : {Case{7, 10, false, 18}, Case{4, 1, true, 4}, Case{5, 1, true, 5}, Case{3, 1, true, 4},
                        Case{1, 1, true, 3}, Case{79, 1, true, 25}, Case{30, 10, false, 25}})
    EXPECT_EQ(RowBelowMenu(c.Count, c.Row, c.TwoColumns), c.Want) << c.Count << " items below row " << c.Row;
}

TEST(ChooseFromMenu, HighlightsInSwappedColoursAndEscRestoresTheItem) {
  TestPc pc("{Esc}");
  FillItems(pc.shell, 3);
  pc.shell.Screen.TextFg = 11;
  pc.shell.Screen.TextBg = 0;
  int choice = 2;
  ChooseFromMenu(pc.shell, 3, 1, 1, false, choice);
  EXPECT_EQ(pc.Devices().Text.Cell(1, 3).Attribute, 0x0B);  // reprinted in the normal colours
}

TEST(ChooseFromMenu, EnterLeavesThePickedItemHighlighted) {
  TestPc pc("{Enter}");
  FillItems(pc.shell, 3);
  pc.shell.Screen.TextFg = 11;
  int choice = 2;
  ChooseFromMenu(pc.shell, 3, 1, 1, false, choice);
  // Three bits of a text attribute hold the background, so 11 cannot be used as it is. The
  // foreground nibble is the old background, 0.
  EXPECT_EQ(pc.Devices().Text.Cell(1, 3).Attribute, 0x30);  // black on cyan (11 - 8)
}

TEST(ChooseFromMenu, HighlightCorrectionsOnTextScreens) {
  struct Case {
    int Fg, Bg, WantAttribute;
    bool Mono = false;
  };
  // Swapped; a bright background folds to TextFg - 8; a foreground equal to the
  // background's bright twin becomes white; a monochrome screen, which shows every
  // background but light grey as black, highlights in reverse video.
  for (const Case& c : {Case{7, 0, 0x70}, Case{15, 9, 0x79}, Case{14, 1, 0x61}, Case{9, 1, 0x1F},
                        Case{11, 0, 0x70, true}, Case{14, 0, 0x70, true}, Case{7, 0, 0x70, true}}) {
    TestPc pc("{Enter}");
    if (c.Mono) pc.machine.SetTextMode(kTextModeMono);
    FillItems(pc.shell, 1);
    pc.shell.Screen.TextFg = c.Fg;
    pc.shell.Screen.TextBg = c.Bg;
    int choice = 1;
    ChooseFromMenu(pc.shell, 1, 1, 1, false, choice);
    EXPECT_EQ(pc.Devices().Text.Cell(1, 2).Attribute, c.WantAttribute) << c.Fg << " on " << c.Bg << " " << c.Mono;
  }
}

TEST(ChooseFromMenu, GraphicsHighlightPaintsTheBackgroundInTheItemColour) {
  TestPc pc("{Snap}{Enter}");
  FillItems(pc.shell, 2);
  pc.shell.Screen.DisplayMode = kEga;
  pc.shell.Screen.GraphicsActive = kEga;
  // The test opens the graphics itself instead of through OpenScreen, so the two shell fields
  // above must be set by hand to agree with the machine.
  pc.machine.OpenGraphics(kEga, 0);
  pc.shell.Screen.TextFg = 14;
  int choice = 1;
  ChooseFromMenu(pc.shell, 2, 1, 1, false, choice);
  // The graphics background takes 14 unchanged, where a text screen would fold it to 14 - 8 = 6.
  EXPECT_EQ(pc.Devices().Graphics.BkColor(), 14);
}

TEST(AskYesNo, WaitsForYOrN) {
  struct Case {
    const char* Keys;
    bool Want;
  };
  for (const Case& c : {Case{"{Enter}{Esc}xY", true}, Case{"y", true}, Case{"{F1}N", false}, Case{"qn", false}}) {
    TestPc pc(c.Keys);
    EXPECT_EQ(AskYesNo(pc.shell), c.Want) << c.Keys;
    // The answer is the last key of each script, so a finished script shows that the keys before
    // it were read and passed over.
    EXPECT_TRUE(pc.host.ScriptFinished());
  }
}

// An extended key is read as two codes. If the flush took only the first, the scan code would stay
// behind and be read as a key of its own.
TEST(FlushKeys, DiscardsBothCodesOfAnExtendedKey) {
  TestPc pc("z");
  pc.machine.Devices().Keys.Push(ExtendedKey(kScanUp));
  pc.machine.Devices().Keys.Push({'a', 0});
  FlushKeys(pc.shell);
  EXPECT_TRUE(pc.machine.Devices().Keys.Empty());
  EXPECT_EQ(ReadKeyCode(pc.shell), 'z');  // the next key typed is not lost
}

// With nothing waiting in the queue, the flush must return without drawing a key from the script.
TEST(FlushKeys, DoesNotEatTheScriptsNextKey) {
  TestPc pc("q");
  FlushKeys(pc.shell);
  EXPECT_EQ(ReadKeyCode(pc.shell), 'q');
}

// An entry that is refused gives 0, the same as a typed 0, so a caller cannot tell them apart.
// Leading blanks are accepted, but one stray character spoils the whole entry, as in 7x.
TEST(ReadSmallNumber, AcceptsOneTo255) {
  struct Case {
    const char* Typed;
    int Want;
  };
  for (const Case& c : {Case{"72", 72}, Case{"  9", 9}, Case{"255", 255}, Case{"0", 0}, Case{"256", 0}, Case{"-5", 0},
                        Case{"abc", 0}, Case{"", 0}, Case{"7x", 0}, Case{"1{Backspace}3", 3}}) {
    TestPc pc(std::string(c.Typed) + "{Enter}");
    EXPECT_EQ(ReadSmallNumber(pc.shell), c.Want) << c.Typed;
  }
}

// The index goes in as the first slot to fill and comes back one past the last one filled: two
// matches from 3 give 5. Matching and sorting ignore case while the names keep theirs. From 77
// there is room for one name only, so the second match is dropped and the index stops at 78.
TEST(ListFiles, FillsEntriesFromIndexAndStopsBelow78) {
  TestPc pc;
  for (const char* name : {"bob.c2", "ANN.C2", "notes.txt"}) pc.machine.WriteFile(name, std::vector<std::uint8_t>{1});
  int index = 3;
  ListFiles(pc.shell, "*.C2", index);
  EXPECT_EQ(index, 5);
  EXPECT_EQ(pc.shell.Screen.TextLines[3], "ANN.C2");
  EXPECT_EQ(pc.shell.Screen.TextLines[4], "bob.c2");
  index = 77;
  ListFiles(pc.shell, "*.C2", index);
  EXPECT_EQ(index, 78);
}

TEST(DataFile, PassesEveryByteAndGives26PastTheEnd) {
  TestPc pc;
  std::vector<std::uint8_t> bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(std::uint8_t(b));
  pc.machine.WriteFile("DATA.BIN", bytes);
  ASSERT_TRUE(pc.shell.Data.Open(pc.machine, "data.bin", testing::kWholeFile));
  for (int b = 0; b < 256; ++b) ASSERT_EQ(pc.shell.Data.ReadByte(), b);
  // 26 is the DOS end-of-file character, but byte 26 of the file reads the same, so the value
  // alone does not prove the end.
  EXPECT_EQ(pc.shell.Data.ReadByte(), 26);
  CloseDataFile(pc.shell);
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
  // A failed open must leave input on the keyboard, as closing does.
  EXPECT_FALSE(pc.shell.Data.Open(pc.machine, "missing.bin", testing::kWholeFile));
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

}  // namespace
}  // namespace trollwick
