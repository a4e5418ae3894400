/*
 * Plays the screens that create a character, select one for a player and show its statistics. Keys
 * queued in TestPc answer the menus and prompts in order, so each key string has to match the
 * prompts that really come up. The results are read from the screen rows, from CharactersState and
 * from the files left in the test directory. Character files needed beforehand are written
 * straight to disk, without going through the menus.
 */
#include "characters/character_menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "characters/character_file.h"
#include "rigged_character.h"
#include "support/test_pc.h"
#include "tackle_fixture.h"

namespace trollwick {
namespace {

using testing::TestPc;
namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Reads a character without the shell. A file that is too short leaves the remaining bytes zero
// and one that is too long is cut, so a test that cares about the length has to check it
// separately.
Character ReadCharacter(const fs::path& path) {
  const std::vector<std::uint8_t> data = ReadBytes(path);
  CharacterBytes bytes{};
  std::copy_n(data.begin(), std::min(data.size(), bytes.size()), bytes.begin());
  Character c;
  DecodeCharacter(bytes, c);
  return c;
}

struct CreateCase {
  const char* Typed;
  const char* File;
  const char* StoredName;
};

class CreateCharacterNames : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateCharacterNames, SavesTheNewCharacterUnderItsFileName) {
  const CreateCase& c = GetParam();
  // The first Enter ends the name, the second leaves the path empty, and x answers the closing
  // prompt.
  TestPc pc(std::string(c.Typed) + "{Enter}{Enter}x");
  CharactersState characters;
  CreateCharacter(pc.shell, characters);
  EXPECT_EQ(pc.machine.FindFiles("*"), std::vector<std::string>{c.File});
  const Character saved = ReadCharacter(pc.directory.Path() / c.File);
  EXPECT_EQ(saved.Name, c.StoredName);
  // The stored file name is padded with spaces to kFileNameLength.
  EXPECT_EQ(saved.FileName, c.File + std::string(kFileNameLength - std::string(c.File).size(), ' '));
  EXPECT_EQ(saved.World, 1);
  EXPECT_EQ(saved.Money, 47.0);
  EXPECT_EQ(saved.Inventory[239], 1);
  EXPECT_EQ(saved.Inventory[125], 1);
  EXPECT_EQ(saved.HoleStock[300], 12);
  EXPECT_EQ(saved.SpeciesNameChoice[44], 1);
  // Creating a character only writes its file; it does not seat it as a player.
  EXPECT_FALSE(characters.Players[1].has_value());
  EXPECT_EQ(pc.Row(20).substr(19), "Press any key to return to main...");
}

// The long name has 30 characters: 25 are stored, up to y, and the first 8 name the file. Names
// that look like paths keep their characters inside the record, and only the file name is cleaned.
// The cases are named by index because GoogleTest allows no spaces or punctuation in test names.
INSTANTIATE_TEST_SUITE_P(Names, CreateCharacterNames,
                         ::testing::Values(CreateCase{"Big Bass Bob", "Big_Bass.C2", "Big Bass Bob             "},
                                           CreateCase{"Bob", "Bob.C2", "Bob                      "},
                                           CreateCase{"Abcdefghijklmnopqrstuvwxyz1234", "Abcdefgh.C2",
                                                      "Abcdefghijklmnopqrstuvwxy"},
                                           CreateCase{"../up/x", "___up_x.C2", "../up/x                  "},
                                           CreateCase{"C:\\TEMP\\", "C__TEMP_.C2", "C:\\TEMP\\                 "}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CreateCharacter, ExistingCharacterIsLeftUntouched) {
  TestPc pc("Big Bass Bob{Enter}{Enter}");
  // In capitals, while the typed name leads to "Big_Bass.C2": the search for an existing character
  // must ignore case, or the older one would be passed over.
  const fs::path file = pc.directory.Path() / "BIG_BASS.C2";
  std::ofstream(file) << "an older character";
  CharactersState characters;
  CreateCharacter(pc.shell, characters);
  EXPECT_EQ(ReadBytes(file).size(), std::string("an older character").size());
  EXPECT_EQ(pc.Row(6), "That character already exists!!!");
}

TEST(CreateCharacter, EmptyNameCancels) {
  TestPc pc("{Enter}");
  CharactersState characters;
  CreateCharacter(pc.shell, characters);
  // Returns without a file and without needing another key.
  EXPECT_TRUE(pc.machine.FindFiles("*").empty());
}

TEST(CreateCharacter, TypedPathHoldsTheFile) {
  // After the name and the path, a and b answer the two drive prompts that a typed path brings,
  // and x the closing one.
  TestPc pc("Ann{Enter}CHARS\\{Enter}abx");
  fs::create_directory(pc.directory.Path() / "CHARS");
  CharactersState characters;
  CreateCharacter(pc.shell, characters);
  EXPECT_EQ(ReadBytes(pc.directory.Path() / "CHARS" / "Ann.C2").size(), kCharacterFileSize);
}

TEST(SelectCharacter, ChoosesAmongTheStoredNames) {
  // The files come first, then the two fixed entries, running down the left column and on into the
  // right: Ann 1, Bob 2, the other path 3, Cancel 4.
  TestPc pc("2{Enter}");
  setup::WriteCharacterFile(pc.directory.Path(), NewCharacter("Ann Angler", "ANN.C2", ""));
  setup::WriteCharacterFile(pc.directory.Path(), NewCharacter("Bob Bobber", "BOB.C2", ""));
  CharactersState characters;
  SelectCharacter(pc.shell, characters, 3);
  EXPECT_EQ(pc.Row(1).substr(0, 17), " Select Player 3:");
  EXPECT_EQ(pc.Row(2).substr(0, 11), " Ann Angler");
  EXPECT_EQ(pc.Row(2).substr(41), "*From Different Path*");
  EXPECT_EQ(pc.Row(3).substr(0, 11), " Bob Bobber");
  EXPECT_EQ(pc.Row(3).substr(41), "*Cancel - Back To Main Menu*");
  EXPECT_EQ(pc.shell.AbortFlag, 0);
  ASSERT_TRUE(characters.Players[3].has_value());
  EXPECT_TRUE(characters.PlayerSessions[3].has_value());
  EXPECT_EQ(characters.Players[3]->Name, "Bob Bobber               ");
  EXPECT_EQ(characters.Players[3]->FileName, "BOB.C2     ");
  EXPECT_FALSE(characters.Players[1].has_value());
  // What the caller says next starts on the line below the list, clear of its columns.
  EXPECT_EQ(pc.machine.WhereX(), 1);
  EXPECT_EQ(pc.machine.WhereY(), 4);
}

TEST(SelectCharacter, ListsAtMost77Files) {
  // Going up from entry 1 wraps to Cancel at 79, then reaches the other path at 78 and the last
  // file at 77.
  TestPc pc("{Up}{Up}{Up}{Enter}");  // from entry 1 up past the two fixed entries
  for (int i = 1; i <= 80; ++i) {
    // Counting from 101 keeps the numbers equally long, so order by name and order by number agree
    // and entry 77 is Angler 77.
    const std::string file = "C" + std::to_string(100 + i) + ".C2";
    setup::WriteCharacterFile(pc.directory.Path(), NewCharacter("Angler " + std::to_string(i), file, ""));
  }
  CharactersState characters;
  SelectCharacter(pc.shell, characters, 1);
  EXPECT_EQ(pc.shell.Screen.TextLines[78], "*From Different Path*");
  ASSERT_TRUE(characters.Players[1].has_value());
  EXPECT_EQ(characters.Players[1]->Name, "Angler 77                ");
}

TEST(SelectCharacter, CancelAndEscAbort) {
  // With one file listed, entry 3 is Cancel; it must end just as Esc does, with no player and no
  // session set.
  for (const char* keys : {"{Esc}", "3{Enter}"}) {
    TestPc pc(keys);
    setup::WriteCharacterFile(pc.directory.Path(), NewCharacter("Ann", "ANN.C2", ""));
    CharactersState characters;
    SelectCharacter(pc.shell, characters, 1);
    EXPECT_EQ(pc.shell.AbortFlag, kAborted) << keys;
    EXPECT_FALSE(characters.Players[1].has_value());
    EXPECT_FALSE(characters.PlayerSessions[1].has_value());
  }
}

TEST(SelectCharacter, FromDifferentPath) {
  // With no files in the main directory, entry 1 is the other path. The second 1 then picks Fred
  // from the list of CHARS/.
  TestPc pc("1{Enter}CHARS/{Enter}1{Enter}");
  fs::create_directory(pc.directory.Path() / "CHARS");
  Character stored = NewCharacter("Far Away Fred", "FAR.C2", "");
  stored.Money = 3.25;
  setup::WriteCharacterFile(pc.directory.Path() / "CHARS", stored);
  CharactersState characters;
  SelectCharacter(pc.shell, characters, 1);
  EXPECT_EQ(pc.Row(1).substr(0, 23), "CHARS/ Select Player 1:");
  ASSERT_TRUE(characters.Players[1].has_value());
  // The path stays with the character, so later saves go back to the directory it was loaded from.
  EXPECT_EQ(characters.Players[1]->Path, "CHARS/");
  EXPECT_EQ(characters.Players[1]->Money, 3.25);
  EXPECT_EQ(CharacterFilePath(*characters.Players[1]), "CHARS/FAR.C2");
}

TEST(SelectCharacter, FileThatWillNotOpenAborts) {
  // A directory that looks like a character file is listed but cannot be read.
  TestPc pc("1{Enter}x");
  fs::create_directory(pc.directory.Path() / "ODD.C2");
  CharactersState characters;
  SelectCharacter(pc.shell, characters, 1);
  EXPECT_EQ(pc.shell.AbortFlag, kAborted);
  EXPECT_FALSE(characters.Players[1].has_value());
  EXPECT_NE(pc.Screen().find("I/O error (file not found?) - Start over from main menu!"), std::string::npos);
}

TEST(ShowCharacterStatistics, ColumnsAndTotalWithout32And33) {
  TestPc pc("x");
  const Catalog catalog = testing::TackleCatalogFixture();
  Character c = NewCharacter("Stat Sam", "SAM.C2", "");
  for (int s = 1; s <= kSpeciesCount; ++s) c.FishCaught[s] = std::uint16_t(s);
  // Species 32 gets no row at all, while 33 has its row but stays out of the total: 990 - 32 - 33
  // = 925.
  c.FishCaught[32] = 1000;
  c.FishCaught[33] = 500;
  c.SpeciesNameChoice[22] = 2;
  c.TotalPoints = 4321;
  c.HoursFished = 17;
  ShowCharacterStatistics(pc.shell, catalog, c);
  EXPECT_EQ(pc.Row(1), "Character: Stat Sam                    Total Points: 4321");
  // 1 + ... + 44 without 32 and 33.
  EXPECT_EQ(pc.Row(2), "Hours Fished: 17                       Numbers of Fish Caught: 925");
  EXPECT_EQ(pc.Row(3).substr(0, 11), "   1 Fish 1");
  // Name choice 2 shows the species' second name, here the one ending in b.
  EXPECT_EQ(pc.Row(3).substr(40), "  22 Fish 22 b");
  EXPECT_EQ(pc.Row(12).substr(40), "  31 Fish 31");
  // Species 33 follows 31 directly on the next row, since 32 is skipped. The left column holds 1
  // to 21, the right one starts at 22.
  EXPECT_EQ(pc.Row(13).substr(40), " 500 Fish 33");
  EXPECT_EQ(pc.Row(23).substr(0, 12), "  21 Fish 21");
  EXPECT_EQ(pc.Row(24).substr(40), "  44 Fish 44");
  EXPECT_EQ(pc.Screen().find("1000"), std::string::npos);
  EXPECT_EQ(pc.Row(25).substr(11), "Press any key to continue...");
}

}  // namespace
}  // namespace trollwick
