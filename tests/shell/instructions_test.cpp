/*
 * Tests the pages of text the player can call up, the scrolling instructions and the two key help
 * screens, along with the choice of a speed-up factor. Scrolling is checked twice: as plain
 * arithmetic on the top line, then through the viewer with a generated document. Screens that are
 * cleared after the closing key are captured by a snapshot in the script, while the others are
 * read from the screen afterwards.
 */
#include "shell/screen/instructions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/screen/keyboard.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

TEST(ScrollInstructions, KeysMoveTheTopLineWithinTheText) {
  struct Case {
    int Top, Key, Lines, Want;
  };
  for (const Case& c : {Case{1, 'O', 469, 447}, Case{447, 'P', 469, 447}, Case{5, kEnter, 469, 6}, Case{5, 'H', 469, 4},
                        Case{1, 'H', 469, 1}, Case{20, 'I', 469, 1}, Case{30, 'I', 469, 7}, Case{1, 'Q', 469, 24},
                        Case{440, 'Q', 469, 447}, Case{300, 'G', 469, 1}, Case{1, 'O', 10, 1}, Case{1, 'Q', 10, 1},
                        Case{1, 'P', 10, 1}, Case{3, 'x', 469, 3}}) {
    EXPECT_EQ(ScrollInstructions(c.Top, c.Key, c.Lines), c.Want) << c.Top << " " << char(c.Key);
  }
}

// Numbered lines let a test tell from a row's text which line is at the top. The file has to be
// written before the viewer is called.
void WriteLines(TestPc& pc, int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  pc.machine.WriteFile("TROLL2.DOC", std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(InstructionsViewer, ShowsOnlyTheFirst469LinesAndEndShowsTheLastPage) {
  TestPc pc("{End}{Snap}{Down}{Snap}{Esc}");
  WriteLines(pc, 1000);
  InstructionsViewer(pc.shell);
  const std::string snaps = pc.snaps.str();
  const std::string first = snaps.substr(0, snaps.find("--- snap 2"));
  EXPECT_NE(first.find("\nline 447\n"), std::string::npos);
  EXPECT_NE(first.find("\nline 469\n"), std::string::npos);
  EXPECT_EQ(snaps.find("line 470"), std::string::npos);
  // Down on the last page must change nothing, so the second snapshot equals the first apart from
  // its heading. The 15 characters skipped are "--- snap 1 ---" and its line break.
  EXPECT_EQ(snaps.substr(snaps.find("--- snap 2")), "--- snap 2 ---\n" + first.substr(15));
}

TEST(InstructionsViewer, AShortFileLeavesTheRestBlankAndTheLetterQPagesToo) {
  TestPc pc("Q{Esc}");
  WriteLines(pc, 10);
  InstructionsViewer(pc.shell);
  EXPECT_EQ(pc.Row(2), "line 1");
  EXPECT_EQ(pc.Row(11), "line 10");
  EXPECT_EQ(pc.Row(12), "");
  EXPECT_EQ(pc.Row(25), "   Arrows up/down 1 line, PgUp PgDn up/down 1 page, Home/End, <Esc> exits...");
}

TEST(InstructionsViewer, AMissingFileIsReported) {
  TestPc pc("x");
  InstructionsViewer(pc.shell);
  EXPECT_NE(pc.Screen().find("File TROLL2.DOC not found!"), std::string::npos);
  // The key was used up by the message, which waits for it before returning.
  EXPECT_TRUE(pc.host.ScriptFinished());
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

TEST(KeyHelp, MapHelpListsTheKeysFromRowTwo) {
  TestPc pc("x");
  std::pair<int, int> sign;
  // The callback stands in for drawing the hole's sign and only records where it was asked for.
  MapKeyHelp(pc.shell, [&](int col, int row) { sign = {col, row}; });
  EXPECT_EQ(pc.Row(2), "Keys: Moving Around In A World");
  EXPECT_EQ(pc.Row(4), "Arrows \u2191\u2193\u2190\u2192: Move in that direction");
  EXPECT_EQ(pc.Row(5), "E/e: Enter boat (step onto it first)");
  EXPECT_EQ(pc.Row(15), "Move onto a yellow H to fish");
  EXPECT_EQ(pc.Row(18), "Press any key...");
  EXPECT_EQ(pc.shell.Screen.TextLines[31], "Keys: Moving Around In A World");
  // The hole's sign drawn over the H of its line.
  EXPECT_EQ(sign, std::make_pair(20, 15));
}

TEST(KeyHelp, FishingHelpSilencesTheSpeakerAndClearsAfterTheKey) {
  TestPc pc("{Snap}x");
  // A tone is started first, so that a silent speaker afterwards can only be the help screen's
  // doing.
  pc.machine.Sound(500);
  FishingKeyHelp(pc.shell);
  EXPECT_EQ(pc.Devices().SpeakerHertz, 0);
  EXPECT_NE(pc.snaps.str().find("\u2192 / \u2190 : Adjust drag up/down 1%"), std::string::npos);
  EXPECT_NE(pc.snaps.str().find("Esc: Reel in and return to previous menu"), std::string::npos);
  // Only line breaks are left, which means that every row is blank.
  EXPECT_EQ(pc.Screen().find_first_not_of('\n'), std::string::npos);
}

// With a game controller plugged in, both help screens name its buttons above their last
// line, within the 25 rows and 40 columns of the play screen.
TEST(KeyHelp, AGamepadInUseAddsItsButtons) {
  struct Case {
    // A plain function pointer fits both screens: the lambda captures nothing and supplies the
    // sign callback that MapKeyHelp needs.
    void (*Help)(Shell&);
    const char* Button;
    int LastRow;
  };
  for (const Case& c :
       {Case{[](Shell& shell) { MapKeyHelp(shell, [](int, int) {}); }, "  Back: these keys  Start: pause", 22},
        Case{FishingKeyHelp, "  shoulders: drag 5%  Back: these keys", 23}}) {
    HeadlessOptions options;
    options.GamepadInUse = true;
    TestPc pc("{Snap}x", options);
    c.Help(pc.shell);
    const std::string screen = pc.snaps.str();
    EXPECT_NE(screen.find(std::string("\n") + c.Button + "\n"), std::string::npos) << screen;
    std::istringstream lines(screen.substr(screen.find('\n') + 1));
    std::string line;
    // The row is tested before the next line is read, so after the loop the variable still holds
    // row LastRow for the check below.
    for (int row = 1; row <= c.LastRow && std::getline(lines, line); ++row) {
      // Counts characters rather than bytes by skipping UTF-8 continuation bytes: an arrow takes
      // three bytes but one column.
      const auto characters = std::count_if(line.begin(), line.end(), [](char b) { return (b & 0xC0) != 0x80; });
      EXPECT_LE(characters, 40) << line;
    }
    EXPECT_EQ(line, "Press any key...") << screen;
  }
}

TEST(ChooseSpeedUp, PicksAFactorAndEscKeepsIt) {
  struct Case {
    int Before;
    const char* Keys;
    int Want;
  };
  // The menu opens on the current factor: from 2, two steps down pass 4 and reach 8, and Enter
  // alone on 8 keeps it.
  for (const Case& c :
       {Case{4, "{Esc}", 4}, Case{4, "1{Enter}", 1}, Case{2, "{Down}{Down}{Enter}", 8}, Case{8, "{Enter}", 8}}) {
    TestPc pc(c.Keys);
    pc.shell.Settings.SpeedUp = c.Before;
    ChooseSpeedUp(pc.shell);
    EXPECT_EQ(pc.shell.Settings.SpeedUp, c.Want) << c.Keys;
  }
}

}  // namespace
}  // namespace trollwick
