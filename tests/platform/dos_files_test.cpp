#include "platform/pc/dos_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/file_size_limit.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::TempDirectory;

TEST(DosMask, MatchesLikeDos) {
  struct Case {
    const char* Mask;
    const char* Name;
    bool Want;
  };
  for (const Case& c : {Case{"*.C2", "bob.c2", true}, Case{"*.C2", "bob.c22", false}, Case{"*.*", "a.b", true},
                        Case{"WORLD?.TW2", "world7.tw2", true}, Case{"WORLD?.TW2", "world22.tw2", false},
                        Case{"*", "", true}, Case{"a*b*c", "aXXbYc", true}, Case{"a*b*c", "aXXbY", false}}) {
    EXPECT_EQ(MatchesDosMask(c.Mask, c.Name), c.Want) << c.Mask << " " << c.Name;
  }
}

TEST(DosFiles, NamesMatchWithoutRegardToCase) {
  TempDirectory dir;
  DosFiles files(dir.Path());
  ASSERT_TRUE(files.Write("WORLD7.TW2", std::vector<std::uint8_t>{1, 2, 3}));
  const auto read = files.Read("world7.tw2", testing::kWholeFile);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (std::vector<std::uint8_t>{1, 2, 3}));
  // Writing under another case replaces the same file.
  ASSERT_TRUE(files.Write("World7.Tw2", std::vector<std::uint8_t>{9}));
  EXPECT_EQ(files.Find("*.tw2"), std::vector<std::string>{"WORLD7.TW2"});
  EXPECT_FALSE(files.Read("world8.tw2", testing::kWholeFile));
}

TEST(DosFiles, TypedPathsWithDrivesAndBackslashes) {
  TempDirectory dir;
  std::filesystem::create_directories(dir.Path() / "Chars");
  DosFiles files(dir.Path());
  ASSERT_TRUE(files.Write("C:\\CHARS\\BOB.C2", std::vector<std::uint8_t>{7}));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Chars" / "BOB.C2"));
  EXPECT_EQ(files.Find("chars\\*.c2"), std::vector<std::string>{"BOB.C2"});
  EXPECT_EQ(files.Find((dir.Path() / "CHARS" / "*.C2").string()), std::vector<std::string>{"BOB.C2"});
}

TEST(DosFiles, AWriteCutShortLeavesTheOldFile) {
  TempDirectory dir;
  DosFiles files(dir.Path());
  ASSERT_TRUE(files.Write("bob.c2", std::vector<std::uint8_t>{1, 2}));
  bool written = true;
  {
    FileSizeLimit limit(4);
    written = files.Write("bob.c2", std::vector<std::uint8_t>(64, 9));
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(*files.Read("bob.c2", testing::kWholeFile), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);  // no temporary left
}

// A game killed during a save leaves its temporary behind: no listing shows it, and the
// next save of that file clears it away.
// What a killed game leaves (temporaries of writes it never finished, its lock files) is
// hidden from every listing and removed at the next start; a lock another game holds stays.
TEST(DosFiles, WhatAKilledGameLeftIsHiddenAndRemovedAtStartUp) {
  TempDirectory dir;
  DosFiles files(dir.Path());
  ASSERT_TRUE(files.Write("BOB.C2", std::vector<std::uint8_t>{1}));
  const std::vector<std::filesystem::path> left{dir.Path() / ".~BOB.C2.new", dir.Path() / ".~ANN.C2.x1Yz9q.new",
                                                dir.Path() / ".~records.tw2.lock"};
  for (const auto& path : left) std::ofstream(path) << "half a save";
  DosFiles other(dir.Path());
  const auto held = other.Hold("ANN.C2", false);
  ASSERT_TRUE(held);
  const std::vector<std::pair<const char*, std::vector<std::string>>> listings{
      {"*.C2", {"BOB.C2"}}, {"*", {"BOB.C2"}}, {"*.new", {}}, {".~*", {}}, {"*.lock", {}}};
  for (const auto& [mask, listed] : listings) EXPECT_EQ(files.Find(mask), listed) << mask;
  ASSERT_TRUE(files.Write("bob.c2", std::vector<std::uint8_t>{2, 3}));
  EXPECT_EQ(*files.Read("BOB.C2", testing::kWholeFile), (std::vector<std::uint8_t>{2, 3}));
  files.RemoveLeftovers();
  for (const auto& path : left) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / ".~ann.c2.lock"));  // held by the other game
}

// A file one game holds is refused to another on the same directory until it is let go;
// the game holding it may ask again, and waiting for it is granted once it is free.
TEST(DosFiles, AFileHeldByOneGameIsRefusedToAnother) {
  TempDirectory dir;
  DosFiles mine(dir.Path());
  DosFiles theirs(dir.Path());
  std::optional<FileHold> first = mine.Hold("Ann.C2", false);
  ASSERT_TRUE(first);
  std::optional<FileHold> again = mine.Hold("ANN.C2", false);
  EXPECT_TRUE(again);
  EXPECT_FALSE(theirs.Hold("ann.c2", false));
  EXPECT_TRUE(theirs.Hold("Bob.C2", false));
  first->LetGo();
  EXPECT_FALSE(theirs.Hold("Ann.C2", false));  // still held once
  again.reset();
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / ".~ann.c2.lock"));
  std::optional<FileHold> waited = theirs.Hold("Ann.C2", true);
  EXPECT_TRUE(waited);
  EXPECT_FALSE(mine.Hold("Ann.C2", false));
}

// The temporary is made afresh: a link planted under its name is not written through.
TEST(DosFiles, ALinkInPlaceOfTheTemporaryIsNotFollowed) {
  TempDirectory dir;
  DosFiles files(dir.Path());
  std::ofstream(dir.Path() / "victim") << "keep";
  std::filesystem::create_symlink(dir.Path() / "victim", dir.Path() / ".~BOB.C2.new");
  ASSERT_TRUE(files.Write("BOB.C2", std::vector<std::uint8_t>{5}));
  EXPECT_EQ(*files.Read("victim", testing::kWholeFile), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(*files.Read("BOB.C2", testing::kWholeFile), (std::vector<std::uint8_t>{5}));
}

TEST(DosFiles, AWriteIntoAMissingDirectoryFails) {
  TempDirectory dir;
  DosFiles files(dir.Path());
  EXPECT_FALSE(files.Write("nowhere/bob.c2", std::vector<std::uint8_t>{1}));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// The player's directory over the shipped one, and the configuration apart.
struct TwoDirectories {
  TempDirectory Player, Data, Config;
  DosFiles Files{GameDirectories(Player.Path(), Data.Path(), Config.Path())};
  TwoDirectories() {
    GameDirectories dirs = Files.Directories();
    dirs.ConfigurationFile = "troll2.cfg";
    Files = DosFiles(dirs);
  }
  void Ship(const std::string& name, std::vector<std::uint8_t> bytes) const {
    DosFiles(Data.Path()).Write(name, bytes);
  }
};

TEST(DosFilesInTwoDirectories, ReadsThePlayersFileFirstAndWritesOnlyThere) {
  TwoDirectories dirs;
  dirs.Ship("records.tw2", {1, 1});
  dirs.Ship("WORLD1.TW2", {5});
  // The shipped records until the first write; the player's copy from then on.
  EXPECT_EQ(*dirs.Files.Read("RECORDS.TW2", testing::kWholeFile), (std::vector<std::uint8_t>{1, 1}));
  ASSERT_TRUE(dirs.Files.Write("RECORDS.TW2", std::vector<std::uint8_t>{2, 2}));
  EXPECT_EQ(*dirs.Files.Read("records.tw2", testing::kWholeFile), (std::vector<std::uint8_t>{2, 2}));
  EXPECT_EQ(*DosFiles(dirs.Data.Path()).Read("records.tw2", testing::kWholeFile), (std::vector<std::uint8_t>{1, 1}));
  EXPECT_TRUE(fs::exists(dirs.Player.Path() / "RECORDS.TW2"));
  // A shipped file is seen; a missing one is not; a new one goes to the player.
  EXPECT_TRUE(dirs.Files.Exists("world1.tw2"));
  EXPECT_EQ(dirs.Files.Resolve("world1.tw2"), dirs.Data.Path() / "WORLD1.TW2");
  EXPECT_FALSE(dirs.Files.Exists("world2.tw2"));
  EXPECT_EQ(dirs.Files.Resolve("Ann.C2"), dirs.Player.Path() / "Ann.C2");
  // The configuration has a directory of its own, whatever the case of its name.
  ASSERT_TRUE(dirs.Files.Write("TROLL2.CFG", std::vector<std::uint8_t>{9}));
  EXPECT_TRUE(fs::exists(dirs.Config.Path() / "TROLL2.CFG"));
  EXPECT_EQ(*dirs.Files.Read("troll2.cfg", testing::kWholeFile), std::vector<std::uint8_t>{9});
  EXPECT_EQ(std::distance(fs::directory_iterator(dirs.Data.Path()), {}), 2);  // nothing written there
}

TEST(DosFilesInTwoDirectories, ListsBothOnceEach) {
  TwoDirectories dirs;
  dirs.Ship("MILLPOND.TW2", {1});
  dirs.Ship("world1.tw2", {1});
  dirs.Ship("Shipped.C2", {1});
  ASSERT_TRUE(dirs.Files.Write("Millpond.tw2", std::vector<std::uint8_t>{2}));  // the player's own copy
  ASSERT_TRUE(dirs.Files.Write("Ann.C2", std::vector<std::uint8_t>{2}));
  EXPECT_EQ(dirs.Files.Find("*.TW2"), (std::vector<std::string>{"Millpond.tw2", "world1.tw2"}));
  EXPECT_EQ(dirs.Files.Find("*.c2"), (std::vector<std::string>{"Ann.C2", "Shipped.C2"}));
  // A typed directory is looked for in both too.
  fs::create_directories(dirs.Data.Path() / "Chars");
  DosFiles(dirs.Data.Path()).Write("Chars/BOB.C2", std::vector<std::uint8_t>{3});
  EXPECT_EQ(dirs.Files.Find("C:\\CHARS\\*.C2"), std::vector<std::string>{"BOB.C2"});
  EXPECT_EQ(*dirs.Files.Read("chars\\bob.c2", testing::kWholeFile), std::vector<std::uint8_t>{3});
}

}  // namespace
}  // namespace trollwick
