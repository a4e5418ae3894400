#include <gtest/gtest.h>

#include "platform/headless/headless_host.h"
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
