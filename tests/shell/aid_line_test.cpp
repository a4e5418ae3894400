// The coach's line on row 24: silent unless the coach speaks, the short form where the
// screen is 40 characters wide, taken away before the game's own text on that row, and
// forgotten with a cleared screen; the settings it is chosen by.
#include "shell/screen/aid_line.h"

#include <gtest/gtest.h>

#include "shell/screen/screen.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

constexpr char kLong[] = "Hold Enter to reel; Space for more pressure";
constexpr char kShort[] = "Hold Enter to reel; Space pulls harder";

TEST(AidLine, SaysNothingUnlessTheCoachSpeaks) {
  TestPc pc;
  pc.machine.SetTextMode(kTextMode80);
  ShowAidLine(pc.shell, kLong);
  EXPECT_EQ(pc.Row(24), "");
  EXPECT_FALSE(pc.shell.Aid.Shown);
}

TEST(AidLine, TheShortFormIsForScreensFortyCharactersWide) {
  struct Case {
    const char* what;
    int displayMode, textMode;
    const char* shown;
  } cases[] = {
      {"80 x 25 text", 0, kTextMode80, kLong},
      {"40 x 25 text", 0, kTextMode40, kShort},
      {"EGA", kEga, 0, kLong},
      {"CGA", kCga, 0, kShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPc pc;
    pc.shell.Aid.Speaking = true;
    pc.shell.Screen.DisplayMode = c.displayMode;
    if (c.displayMode == 0)
      pc.machine.SetTextMode(c.textMode);
    else
      OpenScreen(pc.shell, kPlayScreen);
    ShowAidLine(pc.shell, kLong, kShort);
    EXPECT_EQ(pc.Row(24), c.shown);
  }
}

// The game's message on row 24 is never printed over the coach's longer line: the line
// goes first, and the message line the game set stays as the game set it.
TEST(AidLine, TheGamesOwnTextOnRow24TakesTheLineAway) {
  TestPc pc;
  pc.machine.SetTextMode(kTextMode80);
  pc.shell.Aid.Speaking = true;
  ShowAidLine(pc.shell, kLong);
  pc.shell.Screen.MessageLine = "the game's";
  PrintAt(pc.shell, 1, 23, 7, 0, "A message above is left alone");
  EXPECT_EQ(pc.Row(24), kLong);
  PrintAt(pc.shell, 1, 24, 7, 0, "Cast to same spot (Y/N):");
  EXPECT_EQ(pc.Row(24), "Cast to same spot (Y/N):");
  EXPECT_FALSE(pc.shell.Aid.Shown);
  EXPECT_EQ(pc.shell.Screen.MessageLine.Str(), "Cast to same spot (Y/N):");
  ShowAidLine(pc.shell, kShort);
  EXPECT_EQ(pc.shell.Screen.MessageLine.Str(), "Cast to same spot (Y/N):");
}

TEST(AidLine, ALineReplacesTheOneShownAndErasingLeavesTheRowBlank) {
  TestPc pc;
  pc.machine.SetTextMode(kTextMode80);
  pc.shell.Aid.Speaking = true;
  ShowAidLine(pc.shell, kLong);
  ShowAidLine(pc.shell, "Space now to set the hook");
  EXPECT_EQ(pc.Row(24), "Space now to set the hook");
  EraseAidLine(pc.shell);
  EXPECT_EQ(pc.Row(24), "");
  ShowAidLine(pc.shell, kLong);
  ClearScreen(pc.shell);
  EXPECT_FALSE(pc.shell.Aid.Shown);
  PrintAt(pc.shell, 1, 24, 7, 0, "Hi");  // nothing of the forgotten line is printed again
  EXPECT_EQ(pc.Row(24), "Hi");
}

TEST(PlayAids, TheFrontendDecidesAndTheCoachCountsSessions) {
  EXPECT_EQ(DefaultPlayAids(false).Coach, CoachSetting::kOff);
  EXPECT_FALSE(DefaultPlayAids(false).TextSideView);
  EXPECT_FALSE(DefaultPlayAids(false).QuickRigging);
  const PlayAids atScreen = DefaultPlayAids(true);
  EXPECT_EQ(atScreen.Coach, CoachSetting::kNewCharacters);
  EXPECT_TRUE(atScreen.TextSideView && atScreen.QuickRigging);
  struct Case {
    CoachSetting setting;
    int sessions;
    bool speaks;
  } cases[] = {{CoachSetting::kNewCharacters, 0, true},
               {CoachSetting::kNewCharacters, 4, true},
               {CoachSetting::kNewCharacters, 5, false},
               {CoachSetting::kAlways, 50, true},
               {CoachSetting::kOff, 0, false}};
  for (const Case& c : cases) {
    PlayAids aids;
    aids.Coach = c.setting;
    EXPECT_EQ(CoachSpeaksTo(aids, c.sessions), c.speaks) << c.sessions;
  }
  CoachSetting setting{};
  EXPECT_TRUE(ParseCoachSetting("new", setting) && setting == CoachSetting::kNewCharacters);
  EXPECT_FALSE(ParseCoachSetting("sometimes", setting));
  bool on = false;
  EXPECT_TRUE(ParseOnOff("on", on) && on);
  EXPECT_FALSE(ParseOnOff("yes", on));
}

}  // namespace
}  // namespace trollwick
