/*
 * Checks the list of added worlds from its text form up to the two dialogs that use it. The parser
 * and formatter are tried on plain strings first, then the same format goes through a test PC's
 * files, and last scripted keys walk the add and choose dialogs. The list takes up to sixteen
 * entries, counted from 1, with numbers from 31 to 254, and several cases sit right at those
 * limits. The dialog tests write their world and list files before the call, because the dialogs
 * read them from the PC's directory.
 */
#include "world/user_worlds.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "world/world_file.h"

namespace trollwick {
namespace {

// The lines of a list file with the given entries, numbered from first on.
std::vector<std::string> ListLines(int count, int first = 31) {
  std::vector<std::string> lines{std::to_string(count)};
  for (int i = 0; i < count; ++i) {
    lines.push_back(std::to_string(first + i));
    lines.push_back("World " + std::to_string(i + 1));
    lines.push_back("WORLD" + std::to_string(i + 1) + ".TW2");
  }
  return lines;
}

UserWorldList ListOf(std::initializer_list<int> numbers) {
  UserWorldList list;
  for (int number : numbers) {
    // Count is raised before it is used as the index, so the first entry lands in slot 1 and slot
    // 0 stays unused.
    ++list.Count;
    list.Entries[list.Count].Number = number;
    list.Entries[list.Count].Description = "World " + std::to_string(number);
    list.Entries[list.Count].FileName = "W" + std::to_string(number) + ".TW2";
  }
  return list;
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(ParseUserWorldList, CountsNumbersAndLinesAreChecked) {
  // Takes the lines by value, so it damages a copy and hands that back; one line is replaced and
  // the number of lines stays the same.
  auto with = [](std::vector<std::string> lines, std::size_t at, std::string text) {
    lines[at] = std::move(text);
    return lines;
  };
  struct Case {
    const char* What;
    std::vector<std::string> Lines;
    bool Sound;
    int Count;
  } cases[] = {
      {"an empty file", {}, true, 0},
      {"no entries", ListLines(0), true, 0},
      {"one entry", ListLines(1), true, 1},
      {"a full list", ListLines(16), true, 16},
      {"seventeen entries", ListLines(17), false, 0},
      {"a number below 31", with(ListLines(2), 4, "30"), false, 0},
      {"a number above 254", with(ListLines(2), 4, "255"), false, 0},
      {"the highest number", with(ListLines(1), 1, " 254 "), true, 1},
      {"a number that is no number", with(ListLines(2), 1, "4O"), false, 0},
      {"a count that is no number", with(ListLines(1), 0, "one"), false, 0},
      {"a negative count", with(ListLines(1), 0, "-1"), false, 0},
      {"a file that ends inside its entries", with(ListLines(2), 0, "3"), false, 0},
  };
  for (const Case& c : cases) {
    const std::optional<UserWorldList> list = ParseUserWorldList(c.Lines);
    EXPECT_EQ(list.has_value(), c.Sound) << c.What;
    // A rejected list has no count to compare, so the Count column matters only for the sound
    // rows.
    if (list) {
      EXPECT_EQ(list->Count, c.Count) << c.What;
    }
  }
}

TEST(ParseUserWorldList, LongNamesAreCutTo47Characters) {
  // The file name is 54 characters long, so the cut at 47 takes the extension with it and only F's
  // remain.
  std::vector<std::string> lines{"1", "40", std::string(60, 'd'), std::string(50, 'F') + ".TW2"};
  const std::optional<UserWorldList> list = ParseUserWorldList(lines);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Entries[1].Number, 40);
  EXPECT_EQ(list->Entries[1].Description.Str(), std::string(47, 'd'));
  EXPECT_EQ(list->Entries[1].FileName.Str(), std::string(47, 'F'));
}

TEST(FormatUserWorldList, WritesWhatTheReaderReads) {
  UserWorldList list = ListOf({31, 200, 254});
  // Both the carriage return and the line feed turn into a space, which is why two spaces are
  // expected in the list read back.
  list.Entries[2].Description = "Line\r\nbreak";  // would split the entry
  const std::string text = FormatUserWorldList(list);
  // The prefix is 31 characters: 3 for the count, 4 + 10 + 9 for the first entry and 5 for the
  // second entry's number.
  EXPECT_EQ(text.substr(0, 31), "3\r\n31\r\nWorld 31\r\nW31.TW2\r\n200\r\n");
  testing::TestPc pc;
  pc.machine.WriteFile(kUserWorldListFile, std::vector<std::uint8_t>(text.begin(), text.end()));
  const UserWorldList read = ReadUserWorlds(pc.shell, true);
  ASSERT_EQ(read.Count, 3);
  EXPECT_EQ(read.Entries[2].Description.Str(), "Line  break");
  EXPECT_EQ(read.Entries[3].Number, 254);
  EXPECT_EQ(read.Entries[3].FileName.Str(), "W254.TW2");
  // After the list is read, Data must be back on the keyboard, or the next prompt would take its
  // input from the file.
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

// A missing file and a damaged one both give an empty list, and only the damaged flag tells them
// apart. Report governs the missing-file message alone: the damaged row passes false and still
// expects its message. That row promises two entries but ends after the second number.
TEST(ReadUserWorlds, MissingAndDamagedFilesAreEmptyLists) {
  struct Case {
    const char* What;
    std::optional<std::string> File;
    bool Report;
    const char* Message;  // on the screen afterwards, or empty
  } cases[] = {
      {"missing, reported", std::nullopt, true, "File USRWRLDS.TW2 not found!"},
      {"missing, quiet", std::nullopt, false, ""},
      {"damaged", std::string("2\r\n40\r\nA\r\nA.TW2\r\n7\r\n"), false,
       "File USRWRLDS.TW2 seems damaged!  Suggestion: delete it!"},
  };
  for (const Case& c : cases) {
    testing::TestPc pc("{Space}");
    if (c.File) pc.machine.WriteFile(kUserWorldListFile, std::vector<std::uint8_t>(c.File->begin(), c.File->end()));
    bool damaged = false;
    const UserWorldList list = ReadUserWorlds(pc.shell, c.Report, &damaged);
    EXPECT_EQ(list.Count, 0) << c.What;
    EXPECT_EQ(damaged, c.File.has_value()) << c.What;
    if (*c.Message != '\0') {
      EXPECT_NE(pc.Screen().find(c.Message), std::string::npos) << c.What;
    }
    if (!c.Report && !c.File) {
      EXPECT_EQ(pc.Screen().find("USRWRLDS"), std::string::npos);
    }
  }
}

// When two entries share a number the later slot wins, so 40 in slots 1 and 3 gives 3 and that
// slot's file name. An absent number gives index 0 and an empty name.
TEST(UserWorldIndex, TheLastOfTwinsAndZeroWhenAbsent) {
  UserWorldList list = ListOf({40, 41, 40});
  list.Entries[3].FileName = "TWIN.TW2";
  EXPECT_EQ(UserWorldIndex(list, 40), 3);
  EXPECT_EQ(UserWorldIndex(list, 41), 2);
  EXPECT_EQ(UserWorldIndex(list, 42), 0);
  EXPECT_EQ(UserWorldFile(list, 40), "TWIN.TW2");
  EXPECT_EQ(UserWorldFile(list, 99), "");
}

// The search starts at the suggestion and counts up past numbers taken by other slots, going from
// 254 back to 31. With 254 and 31 taken, a suggestion of 254 ends at 32. Suggestions outside 31 to
// 254 start at 31, and the slot being filled is ignored, so replacing the entry numbered 77 may
// keep 77.
TEST(FreeUserWorldNumber, TheSuggestionOrTheNextFreeOne) {
  struct Case {
    const char* What;
    UserWorldList List;
    int Slot, Suggested, Expected;
  } cases[] = {
      {"free", ListOf({40}), 2, 77, 77},
      {"taken twice over", ListOf({77, 78}), 3, 77, 79},
      {"254 taken wraps to 31", ListOf({254, 31}), 3, 254, 32},
      {"the slot replaced does not count", ListOf({77, 78}), 1, 77, 77},
      {"a suggestion below 31", ListOf({31}), 2, 0, 32},
      {"a suggestion of 255", ListOf({}), 1, 255, 31},
  };
  for (const Case& c : cases) EXPECT_EQ(FreeUserWorldNumber(c.List, c.Slot, c.Suggested), c.Expected) << c.What;
}

// The name is cut to eight characters, and spaces, dots, backslashes and colons become
// underscores. In the last case all eight characters count: two dots and a backslash give the
// first three underscores.
TEST(AddedWorldFileName, EightCharactersAndTW2) {
  EXPECT_EQ(AddedWorldFileName("Millpond Hollow          "), "Millpond.TW2");
  EXPECT_EQ(AddedWorldFileName("Big Bass Bay"), "Big_Bass.TW2");
  EXPECT_EQ(AddedWorldFileName("Bob      "), "Bob_____.TW2");
  EXPECT_EQ(AddedWorldFileName("..\\x:y.z"), "___x_y_z.TW2");
}

// A user world's file: only its header matters to the list.
std::vector<std::uint8_t> UserWorldFileBytes(const std::string& name, int suggested, double price = 25) {
  WorldState world;
  world.WorldNumber = 40;
  // The suggested number travels in the file as the stock base less kUserStockOffset. WorldNumber
  // is fixed at 40 here, so a test that expects 77 shows that the number came from the base.
  world.HoleStockBase = kUserStockOffset + suggested;
  world.WorldName = name;
  world.WorldCreator = "Maker";
  world.TravelPrice = price;
  world.StoreName = "Shop";
  return WriteWorldFile(world, 0, std::nullopt);
}

// A test PC with scripted keys and the sound off, plus helpers to place a list file before the
// dialog runs and to read it back afterwards.
struct AddHarness {
  explicit AddHarness(const std::string& keys) : pc(keys) { pc.shell.Settings.SoundOn = 0; }
  void List(const UserWorldList& list) {
    const std::string text = FormatUserWorldList(list);
    pc.machine.WriteFile(kUserWorldListFile, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  std::optional<UserWorldList> Saved() {
    const auto bytes = pc.machine.ReadFile(kUserWorldListFile, testing::kWholeFile);
    // No file and an unreadable file both come back as nullopt, so the tests assert on the result
    // before looking at entries.
    if (!bytes) return std::nullopt;
    // The parser wants lines, so the file is opened again through Data; the end is tested before
    // each read, and an empty file gives no lines.
    pc.shell.Data.Open(pc.machine, kUserWorldListFile, testing::kWholeFile);
    std::vector<std::string> lines;
    while (!pc.shell.Data.AtEnd()) lines.push_back(pc.shell.Data.ReadTextLine());
    pc.shell.Data.Close();
    return ParseUserWorldList(lines);
  }
  // Searches the screens captured by {Snap} as well as the final one, since a message may have
  // been cleared by the time the dialog returns.
  bool Shown(const std::string& text) { return (pc.snaps.str() + pc.Screen()).find(text) != std::string::npos; }
  testing::TestPc pc;
};

TEST(AddUserWorld, AddsTheChosenWorldUnderItsName) {
  AddHarness h("{Enter}y{Snap}{Space}");
  h.pc.machine.WriteFile("MILLPOND.TW2", UserWorldFileBytes("Millpond Hollow", 77));
  h.pc.machine.WriteFile("world1.tw2", std::vector<std::uint8_t>{7, 0, 0});  // no user world
  AddUserWorld(h.pc.shell);
  const auto saved = h.Saved();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->Count, 1);
  EXPECT_EQ(saved->Entries[1].Number, 77);
  EXPECT_EQ(saved->Entries[1].Description.Str(), "Millpond Hollow          ");
  // The listed file name is built from the world's name, not taken from the file chosen on disk,
  // hence the different case from MILLPOND.TW2.
  EXPECT_EQ(saved->Entries[1].FileName.Str(), "Millpond.TW2");
  EXPECT_TRUE(h.Shown("Note: if you selected a file from a different path, remember to copy"));
}

// Old entries are numbered from 77 up, so the world's own suggestion, 77, is always taken. With 15
// entries 77 to 91 are used and the new world gets 92. With 16 entries, replacing slot 16 frees
// its 92 and the search ends there again.
TEST(AddUserWorld, FullListsTakenNumbersAndRefusals) {
  struct Case {
    const char* What;
    const char* Keys;
    int Listed;  // entries already in the list
    int Count;   // entries afterwards
    int Slot;    // where the new world went, 0 when nothing changed
    int Number;  // its number
  } cases[] = {
      {"the number is taken", "{Enter}y{Space}", 1, 2, 2, 78},
      {"the sixteenth fills the list", "{Enter}y{Space}", 15, 16, 16, 92},
      {"the seventeenth replaces one", "{Enter}y{Enter}y{Space}", 16, 16, 16, 92},
      {"a full list kept", "{Enter}n", 16, 16, 0, 0},
      {"a replacement cancelled", "{Enter}y{Esc}", 16, 16, 0, 0},
      {"not sure after all", "{Enter}n", 3, 3, 0, 0},
      {"the chooser cancelled", "{Esc}", 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    AddHarness h(c.Keys);
    h.pc.machine.WriteFile("MILLPOND.TW2", UserWorldFileBytes("Millpond Hollow", 77));
    UserWorldList list;
    for (int i = 1; i <= c.Listed; ++i) {
      list.Count = i;
      list.Entries[i].Number = 76 + i;
      list.Entries[i].Description = "Old " + std::to_string(i);
      list.Entries[i].FileName = "OLD" + std::to_string(i) + ".TW2";
    }
    h.List(list);
    AddUserWorld(h.pc.shell);
    const auto saved = h.Saved();
    ASSERT_TRUE(saved) << c.What;
    EXPECT_EQ(saved->Count, c.Count) << c.What;
    for (int i = 1; i <= saved->Count; ++i) {
      // Slot 0 matches no entry, so in the refused cases this demands that every old file name is
      // still in place.
      const bool added = i == c.Slot;
      EXPECT_EQ(saved->Entries[i].FileName.Str() == "Millpond.TW2", added) << c.What << " " << i;
      if (added) {
        EXPECT_EQ(saved->Entries[i].Number, c.Number) << c.What;
      }
    }
  }
}

TEST(AddUserWorld, AWorldFromADifferentPathIsNamedForTheGamesDirectory) {
  // No user world here: entry 1 asks for a path, where the world is entry 1.
  AddHarness h("1{Enter}{Snap}sub\\{Enter}{Enter}y{Space}");
  // The directory must exist before the file is written into it.
  std::filesystem::create_directories(h.pc.directory.Path() / "sub");
  h.pc.machine.WriteFile("sub\\FAR.TW2", UserWorldFileBytes("Far Lake", 90));
  AddUserWorld(h.pc.shell);
  EXPECT_TRUE(h.Shown("Path (A:\\, C:\\TEMP\\, etc):"));
  const auto saved = h.Saved();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->Count, 1);
  EXPECT_EQ(saved->Entries[1].Number, 90);
  EXPECT_EQ(saved->Entries[1].FileName.Str(), "Far_Lake.TW2");  // to be copied here by the player
}

TEST(AddUserWorld, DamagedFilesChangeNothing) {
  // A header that ends inside its names, and a list that cannot be read.
  {
    AddHarness h("{Enter}{Snap}{Space}");
    auto bytes = UserWorldFileBytes("Short World", 40);
    // Twenty bytes stop the header inside its names, so the dialog has to refuse the world before
    // any list file is created.
    bytes.resize(20);
    h.pc.machine.WriteFile("SHORT.TW2", bytes);
    AddUserWorld(h.pc.shell);
    EXPECT_TRUE(h.Shown("File SHORT.TW2 is damaged: it ends inside its header!"));
    EXPECT_FALSE(h.pc.machine.FileExists(kUserWorldListFile));
  }
  {
    AddHarness h("{Enter}{Snap}{Space}");
    h.pc.machine.WriteFile("MILLPOND.TW2", UserWorldFileBytes("Millpond Hollow", 77));
    // The entry is complete, but its number 12 is below the lowest allowed, 31, which makes the
    // whole list unreadable.
    const std::string damaged = "1\r\n12\r\nOld\r\nOLD.TW2\r\n";
    h.pc.machine.WriteFile(kUserWorldListFile, std::vector<std::uint8_t>(damaged.begin(), damaged.end()));
    AddUserWorld(h.pc.shell);
    EXPECT_TRUE(h.Shown("File USRWRLDS.TW2 seems damaged!"));
    // The bytes are compared, not the parsed list: a damaged list must be left exactly as it was
    // and not replaced by a new one.
    EXPECT_EQ(Text(*h.pc.machine.ReadFile(kUserWorldListFile, testing::kWholeFile)), damaged);
  }
}

TEST(ChooseUserWorld, ReadsTheChosenWorldsHeader) {
  UserWorldList list = ListOf({40, 41});
  list.Entries[2].FileName = "PRICEY.TW2";
  for (bool present : {true, false}) {
    testing::TestPc pc("2{Enter}{Space}");
    pc.shell.Settings.SoundOn = 0;
    if (present) pc.machine.WriteFile("PRICEY.TW2", UserWorldFileBytes("Pricey Pond", 41, 99.5));
    Catalog catalog;
    WorldState world;
    // Without the file the result is 0, yet world.WorldNumber has already been set to the chosen
    // entry's 41. Callers have to go by the return value.
    EXPECT_EQ(ChooseUserWorld(pc.shell, catalog, world, list), present ? 41 : 0);
    EXPECT_EQ(world.WorldNumber, 41);
    if (present) {
      EXPECT_DOUBLE_EQ(world.TravelPrice, 99.5);
    }
    if (!present) {
      EXPECT_NE(pc.Screen().find("File WORLD41.TW2 not found"), std::string::npos);
    }
    EXPECT_TRUE(pc.shell.Data.OnKeyboard());
  }
}

}  // namespace
}  // namespace trollwick
