#include "platform/pc/key_queue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

std::string Drain(KeyQueue& keys) {
  std::string taken;
  while (!keys.Empty()) taken += char(keys.Pop().Char);
  return taken;
}

TEST(KeyQueue, TypedKeysPastFifteenAreLostButAPasteIsKeptWhole) {
  KeyQueue keys;
  for (const char c : std::string("abcdefghijklmnopqrst")) keys.Push({std::uint8_t(c), 0});
  EXPECT_EQ(Drain(keys), "abcdefghijklmno");

  const std::string path = "C:\\TROLLWICK\\CHARACTERS\\GRANDPA.C2";
  for (const char c : path) keys.Paste({std::uint8_t(c), 0});
  EXPECT_EQ(keys.Size(), 15u);
  keys.Push({'!', 0});  // typed during the paste: after it, not lost
  EXPECT_EQ(Drain(keys), path + "!");
}

TEST(KeyQueue, ClearingTheBufferDropsWhatAPasteHeldBack) {
  KeyQueue keys;
  for (int i = 0; i < 40; ++i) keys.Paste({'x', 0});
  keys.Clear();
  EXPECT_TRUE(keys.Empty());
  EXPECT_EQ(keys.Held(), 0u);
  keys.Push({'y', 0});
  EXPECT_EQ(Drain(keys), "y");
}

TEST(KeyQueue, APasteBeyondItsLimitLosesItsEnd) {
  KeyQueue keys;
  for (std::size_t i = 0; i < KeyQueue::kPasteLimit + 20; ++i) keys.Paste({'p', 0});
  EXPECT_EQ(keys.Size() + keys.Held(), KeyQueue::kPasteLimit);
}

// As the game reads them: a typed line takes all of a long paste, and the game's flush
// of the keyboard reads a paste away whole.
TEST(PastedKeys, ALineReadsAllOfAPasteAndAFlushTakesItAll) {
  TestPc pc;
  const std::string path = "/home/angler/trollwick/characters/GRANDPA.C2";
  for (const char c : path + "\r") pc.machine.Devices().Keys.Paste({std::uint8_t(c), 0});
  EXPECT_EQ(pc.machine.ReadLine(78), path);

  for (const char c : path) pc.machine.Devices().Keys.Paste({std::uint8_t(c), 0});
  while (pc.machine.KeyPressed()) pc.machine.ReadKey();
  EXPECT_TRUE(pc.machine.Devices().Keys.Empty());
}

}  // namespace
}  // namespace trollwick
