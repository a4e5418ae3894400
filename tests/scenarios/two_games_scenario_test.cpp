// Two real games on one player's directory, as a window and a terminal may be: neither
// loses what the other saved, and a character is played in one of them at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "game_process.h"
#include "records/records_file.h"
#include "scenarios/scenario.h"
#include "support/routes.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::Has;

// The game's binary in a process of its own, playing by the pipe protocol.
class GameProcess {
 public:
  GameProcess(const fs::path& directory, std::uint32_t seed) : game_(TROLLWICK_BINARY, directory.string(), seed) {}
  // The screen the game waits on after the keys, as text; empty once it has ended.
  std::string Type(const std::string& keys) {
    const std::optional<bot::Screen> screen = game_.Type(keys);
    std::string text;
    for (int row = 1; screen && row <= int(bot::kScreenRows); ++row) text += screen->Row(row) + "\n";
    return text;
  }
  int Finish() { return game_.Finish(); }

 private:
  bot::GameProcess game_;
};

// From the title through the relaxing menus to the map, with the chooser's entry n.
std::string ToTheMap(int entry) {
  return "{Enter}1{Enter}1{Enter}" + std::to_string(entry) + "{Enter}1{Enter}{Enter}x";
}
// Ends the session on the map and answers the hall of shame by name.
constexpr char kEndSkunked[] = "Dy{Wait 40000}n";

// Answers whatever the end of a session still asks until the main menu shows.
std::string ToTheMainMenu(GameProcess& game, std::string screen) {
  for (int i = 0; i < 20 && !Has(screen, "1. Go Fishin'"); ++i)
    screen = game.Type(Has(screen, "Press <Enter>") ? "{Enter}" : Has(screen, "(Y/N)") ? "n" : "x");
  return screen;
}

Records RecordsIn(const fs::path& directory) {
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript("xxxx"), snaps);
  PcMachine machine(host, directory);
  testing::ScriptedRandom random;
  Shell shell(machine, random);
  return ReadRecords(shell);
}

Character CharacterIn(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  CharacterBytes bytes{};
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  Character c;
  DecodeCharacter(bytes, c);
  return c;
}

class TwoGames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(game_.Directory() / "world1.tw2")) << "City Park Lake is not built";
    for (const char* name : {"Ann", "Bob"})
      routes::WriteCharacterFile(game_.Directory(), NewCharacter(name, CharacterFileName(name), ""));
  }
  const fs::path& Directory() const { return game_.Directory(); }

 private:
  testing::Scenario game_;
};

// The first game has read the records and waits on "Press <Enter>" while the second plays
// a whole session and sets the same record first; the first then writes, and the second's
// record stands. Both characters keep their session.
TEST_F(TwoGames, NeitherLosesTheOthersRecordsOrCharacter) {
  GameProcess first(Directory(), 1);
  GameProcess second(Directory(), 2);
  const std::string waiting = first.Type(ToTheMap(1) + kEndSkunked);
  ASSERT_TRUE(Has(waiting, "Press <Enter> to continue...")) << waiting;
  EXPECT_TRUE(Has(waiting, "Ann")) << waiting;
  const std::string done = ToTheMainMenu(second, second.Type(ToTheMap(2) + kEndSkunked));
  ASSERT_TRUE(Has(done, "1. Go Fishin'")) << done;
  EXPECT_FALSE(Has(ToTheMainMenu(first, first.Type("{Enter}")), "not saved")) << "the first game's records";
  first.Type("{Esc}");
  second.Type("{Esc}");
  EXPECT_EQ(first.Finish(), 0);
  EXPECT_EQ(second.Finish(), 0);

  const Records records = RecordsIn(Directory());
  EXPECT_EQ(records.HallOfShame.FewestFish, 0);
  EXPECT_EQ(records.HallOfShame.ShameAnglers[2].Str(), "Bob                 ");
  for (const char* name : {"Ann", "Bob"})
    EXPECT_EQ(CharacterIn(Directory() / (std::string(name) + ".C2")).HoursFished, 2);
  for (const auto& entry : fs::directory_iterator(Directory()))
    EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << "left behind: " << entry.path();
}

// A character in play in one game is refused in the other until the first lets it go.
TEST_F(TwoGames, ACharacterIsPlayedInOneGameAtATime) {
  GameProcess first(Directory(), 1);
  GameProcess second(Directory(), 2);
  ASSERT_TRUE(Has(first.Type("{Enter}1{Enter}1{Enter}1{Enter}"), "1. Fish at"));
  const std::string refused = second.Type("{Enter}1{Enter}1{Enter}1{Enter}");
  EXPECT_TRUE(Has(refused, "That character is being played in another game - Start over from main menu!")) << refused;
  EXPECT_TRUE(Has(second.Type("x"), "1. Go Fishin'"));
  EXPECT_TRUE(Has(second.Type("1{Enter}1{Enter}2{Enter}"), "1. Fish at")) << "another character is free";
  second.Type("7{Enter}");
  EXPECT_TRUE(Has(first.Type("7{Enter}"), "1. Go Fishin'"));
  EXPECT_TRUE(Has(second.Type("1{Enter}1{Enter}1{Enter}"), "1. Fish at")) << "let go by the first game";
  first.Type("{Esc}");
  EXPECT_EQ(first.Finish(), 0);
  EXPECT_EQ(second.Finish(), 0);
}

// A game killed in the middle of a save leaves its temporary and its locks; the next game
// to start removes them, but not the lock of a game still playing.
TEST_F(TwoGames, WhatAKilledGameLeftIsRemovedAtTheNextStart) {
  GameProcess playing(Directory(), 1);
  ASSERT_TRUE(Has(playing.Type("{Enter}1{Enter}1{Enter}1{Enter}"), "1. Fish at"));
  const std::vector<fs::path> left{Directory() / ".~Bob.C2.Xy12ab.new", Directory() / ".~records.tw2.new",
                                   Directory() / ".~bob.c2.lock"};
  for (const fs::path& file : left) std::ofstream(file) << "half";
  GameProcess starting(Directory(), 2);
  EXPECT_TRUE(Has(starting.Type(""), "TROLLWICK VERSION 2.2"));
  for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_TRUE(Has(starting.Type("{Enter}1{Enter}1{Enter}1{Enter}"), "being played in another game"));
  EXPECT_TRUE(Has(starting.Type("x1{Enter}1{Enter}2{Enter}"), "1. Fish at"));  // Bob's old lock held nobody
  EXPECT_EQ(starting.Finish(), 0);
  EXPECT_EQ(playing.Finish(), 0);
}

}  // namespace
}  // namespace trollwick
