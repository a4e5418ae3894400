#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/headless_host.h"
#include "shell/screen/keyboard.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

TEST(KeyScript, TokensAndCharacters) {
  const KeyScript script = ParseKeyScript("a{Enter}\n{Up}{F10}{Alt-S}{Wait 250}{Snap}{SnapColors}{Png x.png}é");
  ASSERT_TRUE(script.Error.empty()) << script.Error;
  ASSERT_EQ(script.Items.size(), 10u);
  EXPECT_EQ(std::get<PcKey>(script.Items[0]).Char, 'a');
  EXPECT_EQ(std::get<PcKey>(script.Items[1]).Char, 13);
  EXPECT_EQ(std::get<PcKey>(script.Items[2]).Scan, 72);
  EXPECT_EQ(std::get<PcKey>(script.Items[3]).Scan, 68);
  EXPECT_EQ(std::get<PcKey>(script.Items[4]).Scan, 31);
  EXPECT_EQ(std::get<ScriptWait>(script.Items[5]).Milliseconds, 250);
  EXPECT_FALSE(std::get<ScriptSnap>(script.Items[6]).Colours);
  EXPECT_TRUE(std::get<ScriptSnap>(script.Items[7]).Colours);
  EXPECT_EQ(std::get<ScriptPng>(script.Items[8]).File, "x.png");
  EXPECT_EQ(std::get<PcKey>(script.Items[9]).Char, 0x82);  // é in CP437
}

TEST(KeyScript, ReportsTheLineOfABadToken) {
  for (const char* bad : {"ab\n{Enterr}", "ab\n{Wait x}", "ab\n{Snap"}) {
    const KeyScript script = ParseKeyScript(bad);
    EXPECT_NE(script.Error.find("line 2"), std::string::npos) << bad << ": " << script.Error;
  }
}

TEST(Headless, AKeyWaitAfterTheScriptEndsTheRun) {
  TestPc pc("x");
  EXPECT_EQ(pc.machine.ReadKey(), 'x');
  EXPECT_THROW(pc.machine.ReadKey(), ProgramEnd);
}

TEST(Headless, ExtendedKeysArriveAsZeroAndScanCode) {
  TestPc pc("{PgDn}");
  EXPECT_EQ(pc.machine.ReadKey(), 0);
  EXPECT_EQ(pc.machine.ReadKey(), 81);
}

TEST(Headless, WaitHoldsKeysBackForItsTime) {
  TestPc pc("{Wait 1500}k");
  EXPECT_EQ(pc.machine.ReadKey(), 'k');
  EXPECT_EQ(pc.host.Now(), 1'500'000);
}

TEST(Headless, PollsSeeNoKeyDuringAWaitAndTheKeyAfterIt) {
  TestPc pc("{Wait 100}k");
  int polls = 0;
  while (!pc.machine.KeyPressed()) ++polls;
  EXPECT_GE(pc.host.Now(), 100'000);
  EXPECT_LT(pc.host.Now(), 120'000);
  EXPECT_EQ(pc.machine.ReadKey(), 'k');
  EXPECT_GT(polls, 10);
}

TEST(Headless, PollingAfterTheScriptEndsTheRunAfterASecond) {
  TestPc pc("");
  EXPECT_THROW(
      {
        for (;;) pc.machine.KeyPressed();
      },
      ProgramEnd);
  EXPECT_GE(pc.host.Now(), HeadlessHost::kIdleAfterScript);
}

// A flush takes every key typed before it: the key typed right after the one just taken
// survives a flush at that moment, but not one after time has passed, unless the script
// types it later still.
TEST(Headless, AFlushLosesOnlyWhatWasTypedBeforeIt) {
  struct Case {
    const char* What;
    const char* Keys;
    int DelayBeforeFlush;
    int Expected;  // the key read after the flush
  } cases[] = {
      {"flushed at once", "ab", 0, 'b'},
      {"flushed after a delay", "abc", 500, 'c'},  // b was typed while the game was busy
      {"typed after the delay", "a{Wait 600}b", 500, 'b'},
  };
  for (const Case& c : cases) {
    TestPc pc(c.Keys);
    EXPECT_EQ(pc.machine.ReadKey(), 'a') << c.What;
    pc.machine.Delay(c.DelayBeforeFlush);
    FlushKeys(pc.shell);
    EXPECT_EQ(pc.machine.ReadKey(), c.Expected) << c.What;
  }
}

// A loop that polls once a second (as the retrieve does) gets a key on every poll.
TEST(Headless, AGamePollingOnceASecondGetsAKeyEachTime) {
  TestPc pc("abc");
  std::string read;
  for (int second = 0; second < 4; ++second) {
    if (pc.machine.KeyPressed()) read += char(pc.machine.ReadKey());
    pc.machine.Delay(1000);
  }
  EXPECT_EQ(read, "abc");
}

TEST(Headless, ASnapIsTakenWhenTheGameNextLooksForAKey) {
  TestPc pc("a{Snap}{Wait 2000}{Snap}b");
  EXPECT_EQ(pc.machine.ReadKey(), 'a');
  pc.machine.Write("busy");
  pc.machine.Delay(300);
  pc.machine.Write(" ready");
  EXPECT_EQ(pc.machine.ReadKey(), 'b');
  EXPECT_EQ(pc.host.Now(), 2'300'000);  // the wait counts from the first snap's moment
  const std::string snaps = pc.snaps.str();
  EXPECT_NE(snaps.find("busy ready"), std::string::npos) << snaps;
  EXPECT_NE(snaps.find("--- snap 2 ---"), std::string::npos);
}

// A program that reads a snap answers at that read: a poll once a turn gets its answer
// in the same turn. A flush at the moment of the key just taken is no new look.
TEST(Headless, KeysTypedAsASnapIsReadAreFoundByThatRead) {
  TestPc polled("a{Snap}b");
  EXPECT_EQ(polled.machine.ReadKey(), 'a');
  polled.machine.Delay(250);
  EXPECT_TRUE(polled.machine.KeyPressed());
  EXPECT_EQ(polled.machine.ReadKey(), 'b');
  EXPECT_EQ(polled.host.Now(), 250'000);

  TestPc flushed("a{Snap}b");
  EXPECT_EQ(flushed.machine.ReadKey(), 'a');
  FlushKeys(flushed.shell);
  EXPECT_TRUE(flushed.snaps.str().empty());
  EXPECT_EQ(flushed.machine.ReadKey(), 'b');
  EXPECT_NE(flushed.snaps.str().find("--- snap 1 ---"), std::string::npos);
}

// Lines of a stream are typed as they are read; a bad one ends the run with its line.
TEST(Headless, TypingAlongFromAStream) {
  std::istringstream lines("a{Snap}\nb\n{Whatever}\nc\n");
  TestPc pc;
  pc.host.TypeAlongFrom(lines);
  EXPECT_FALSE(pc.host.ScriptFinished());
  EXPECT_EQ(pc.machine.ReadKey(), 'a');
  EXPECT_EQ(pc.machine.ReadKey(), 'b');
  EXPECT_EQ(pc.snaps.str().rfind("--- snap 1 ---\n", 0), 0u);
  try {
    pc.machine.ReadKey();
    ADD_FAILURE() << "the bad line was typed";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.ExitCode, 2);
  }
  EXPECT_EQ(pc.host.ScriptError(), "line 3: unknown key token {Whatever}");

  std::istringstream ending("z\n");
  TestPc ends;
  ends.host.TypeAlongFrom(ending);
  EXPECT_EQ(ends.machine.ReadKey(), 'z');
  EXPECT_THROW(ends.machine.ReadKey(), ProgramEnd);  // the end of the stream ends the run
  EXPECT_TRUE(ends.host.ScriptFinished());
}

TEST(Headless, DelaysMoveTheVirtualClockAndTheTimeOfDay) {
  TestPc pc("", {TimeOfDay{23, 59, 59, 50}, kNoAdapter});
  pc.machine.Delay(600);
  const TimeOfDay now = pc.machine.GetTime();
  EXPECT_EQ(now.Hour, 0);  // past midnight
  EXPECT_EQ(now.Second, 0);
  EXPECT_EQ(now.Hundredths, 10);
}

TEST(Headless, SnapsPrintTheScreen) {
  TestPc pc("{Snap}x");
  pc.machine.GotoXY(3, 2);
  pc.machine.Write("Hello \x18");
  pc.machine.ReadKey();
  EXPECT_EQ(pc.snaps.str().rfind("--- snap 1 ---\n\n  Hello \u2191\n", 0), 0u);
}

TEST(Headless, GraphicsSnapsReadTheTextBackFromPixels) {
  TestPc pc;
  pc.machine.OpenGraphics(kEga, 0);
  pc.machine.SetColor(14);
  pc.machine.OutTextXY(16 * 3, 8 * 2, "Bass!");  // where the game prints column 4, row 3
  pc.machine.PutPixel(0, 0, 5);
  const std::string screen = pc.Screen();
  EXPECT_EQ(screen.substr(0, screen.find('\n')), "\u2592");
  EXPECT_NE(screen.find("\n\n      Bass!\n"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
