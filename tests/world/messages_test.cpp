/*
 * Drives the fishing messages on a test PC and reads the outcome back from the text cells, the
 * graphics page, the speaker and the clock.
 */
#include "world/messages.h"

#include <gtest/gtest.h>

#include "shell/screen/screen.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

TEST(FishingMessages, NumbersShowTheirTextAtColumnOne) {
  TestPc pc;
  ShowFishingMessage(pc.shell, Message::kTreeBass, 23, 7);
  EXPECT_EQ(pc.Row(23), "Looks like you caucherself a Tree Bass!");
  ShowFishingMessage(pc.shell, Message::kTreeBass, 23, 0);
  EXPECT_EQ(pc.Devices().Text.Cell(1, 23).Attribute, 0);
}

TEST(FishingMessages, ANumberWithoutTextPrintsTheMessageLine) {
  TestPc pc;
  // A number with no text of its own, here 73, falls back to whatever MessageLine holds at the
  // time of the call.
  pc.shell.Screen.MessageLine = "Your own words";
  ShowFishingMessage(pc.shell, Message{73}, 22, 7);
  EXPECT_EQ(pc.Row(22), "Your own words");
}

TEST(FishingMessages, FlashShowsBeepsWaitsAndErasesOnGraphicsToo) {
  TestPc pc;
  pc.shell.Screen.DisplayMode = kEga;
  OpenScreen(pc.shell, kPlayScreen);
  FlashMessage(pc.shell, Message::kChicken);
  // FlashQuietly alone advances the clock by 2,000,000, so the beeps account for the other 128 *
  // 3000 = 384,000.
  EXPECT_EQ(pc.host.Now(), 128 * 3000 + 2'000'000);
  const auto& pixels = pc.Devices().Graphics.Page(0).Pixels;
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == 0; }));
}

TEST(FishingMessages, FlashQuietlyMakesNoSound) {
  TestPc pc;
  FlashQuietly(pc.shell);
  EXPECT_TRUE(pc.host.Speaker().Segments().empty());
  EXPECT_EQ(pc.host.Now(), 2'000'000);
}

}  // namespace
}  // namespace trollwick
