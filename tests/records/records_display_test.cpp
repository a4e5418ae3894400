/*
 * Checks the text the records screens draw and the way the records menu answers scripted keys. The
 * screen tests build a RecordsView over records held in memory and compare what the test PC shows
 * with a stored text. The menu tests write both records files into the PC's directory first, since
 * the menu reads its records from there. Keys come from the script given to TestPc, so a script
 * has to match the number of waits on its path.
 */
#include "records/records_display.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "records/records_file.h"
#include "records/records_fixture.h"
#include "records/records_layout.h"
#include "support/test_pc.h"

namespace trollwick {
namespace {

using testing::TestPc;

// The other species are named by their number, so a wrong index shows as a wrong number on the
// screen. World names sit in the tackle items at two distances: item 197 names world 2 (195
// apart), while item 204 names world 20 (184 apart).
Catalog NamedCatalog() {
  Catalog catalog;
  SetStartupDefaults(catalog);
  for (int s = 1; s <= kRecordSpecies; ++s) catalog.SpeciesTable[s].Names[1] = "Species " + std::to_string(s);
  catalog.SpeciesTable[10].Names[1] = "Largemouth Bass";
  catalog.SpeciesTable[34].Names[1] = "Striped Bass";
  catalog.TackleCatalog.Items[197].Name = "Willow Creek Ponds";  // the ticket to world 2
  catalog.TackleCatalog.Items[198].Name = "Heron Marsh";
  catalog.TackleCatalog.Items[199].Name = "Big Timber Reservoir";
  catalog.TackleCatalog.Items[200].Name = "Lake Cypress Bend";
  catalog.TackleCatalog.Items[204].Name = "Bayou Teche Country";  // world 20
  catalog.TackleCatalog.Items[205].Name = "Whitewater Gorge";
  return catalog;
}

// Count is raised before it is used as the index, so entries start at 1 and Count is also the
// index of the last one.
void AddUserWorld(UserWorldList& list, int number, std::string_view name) {
  UserWorldEntry& entry = list.Entries[++list.Count];
  entry.Number = number;
  entry.Description = name;
}

UserWorldList MillpondList() {
  UserWorldList list;
  AddUserWorld(list, 77, "Millpond Hollow");
  return list;
}

// A text that cannot be opened reads as an empty string, so a new screen fails its comparison and
// the failure prints what was shown.
std::string Expected(const std::string& name) {
  std::ifstream in(std::string(TROLLWICK_SOURCE_DIR) + "/tests/records/expected/" + name + ".txt");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A mismatch leaves the screen as shown in actual/ of the test's directory, for review.
void ExpectScreen(TestPc& pc, const std::string& name) {
  const std::string screen = pc.Screen();
  if (screen == Expected(name)) return;
  // Without the directory the stream below would fail to open and drop the screen silently; a
  // directory already there is no error.
  std::filesystem::create_directories("actual");
  std::ofstream("actual/" + name + ".txt") << screen;
  // A non-fatal failure, so the checks after ExpectScreen still run.
  ADD_FAILURE() << name << " differs; shown:\n" << screen;
}

// One test's PC, catalog and records. Tests change records first and call View() afterwards, so
// the view is made from the changed values.
struct Shown {
  explicit Shown(const std::string& keys) : pc(keys) {}
  RecordsView View() { return RecordsView{pc.shell, catalog, records, MillpondList()}; }
  TestPc pc;
  Catalog catalog = NamedCatalog();
  // Padded gives the texts the form they have after a file read, blanks included, which is what
  // the screens normally get.
  Records records = testing::Padded(testing::DistinctRecords());
};

TEST(PoundsOunces, ShowsWholePoundsAndOunces) {
  // The fraction counts sixteenths and is cut, not rounded: 123.99 leaves 0.99 * 16 = 15.84, shown
  // as 15, so the ounces cannot reach 16. Pounds take three places and ounces two.
  const std::pair<double, const char*> cases[] = {
      {5.9375, "  5-15"}, {12.5, " 12- 8"}, {0.5, "  0- 8"}, {0, "  0- 0"}, {123.99, "123-15"}};
  for (const auto& [weight, text] : cases) EXPECT_EQ(PoundsOunces(weight), text) << weight;
}

TEST(WorldLabel, NamesEveryKindOfWorld) {
  const Catalog catalog = NamedCatalog();
  UserWorldList list = MillpondList();
  AddUserWorld(list, 90, "A User World With A Long Long Name");
  // 9, 0 and 30 have no name among the built-in worlds. 77 and 90 are in the user list and get a
  // star; 78 is in the user range but not listed, so it keeps the star before "Unknown". The label
  // of 90 stops at 25 characters, star included.
  const std::pair<int, const char*> cases[] = {{1, "City Park Lake"},
                                               {2, "Willow Creek Ponds"},
                                               {20, "Bayou Teche Country"},
                                               {9, "Unknown"},
                                               {0, "Unknown"},
                                               {30, "Unknown"},
                                               {77, "*Millpond Hollow"},
                                               {78, "*Unknown"},
                                               {90, "*A User World With A Long"}};
  for (const auto& [world, label] : cases) EXPECT_EQ(WorldLabel(catalog.TackleCatalog, list, world), label) << world;
}

// Name picks the expected text and also becomes the test's name, so it must be unique and hold
// just letters, digits and underscores.
struct ScreenCase {
  int Screen;
  const char* Keys;
  const char* Name;
};

class RecordsScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RecordsScreens, AsShown) {
  Shown shown(GetParam().Keys);
  // A user world's record and an entry with nothing recorded.
  shown.records.Top20[2].World = 77;
  // World 78 is missing from MillpondList, so this row must show the unknown user world.
  shown.records.Top20[3].World = 78;
  shown.records.Top20[20] = TopEntry{};
  // Species 0 marks a line class without a record.
  shown.records.LineClassRecords[8].Species = 0;
  RecordsView view = shown.View();
  ShowRecordsScreen(view, GetParam().Screen);
  ExpectScreen(shown.pc, GetParam().Name);
  // Keys left over would mean the screen waited fewer times than it should.
  EXPECT_TRUE(shown.pc.host.ScriptFinished());
}

// Screen 5 takes two keys because it has two pages, and the text compared is the second. Number 2
// is left out: in the menu it goes through the species chooser, and its screen is compared through
// ShowBiggestOfSpecies.
INSTANTIATE_TEST_SUITE_P(EveryScreen, RecordsScreens,
                         ::testing::Values(ScreenCase{1, "x", "top20"}, ScreenCase{3, "x", "most_points"},
                                           ScreenCase{4, "x", "most_fish"}, ScreenCase{5, "xx", "most_of_species_2"},
                                           ScreenCase{6, "x", "line_classes"}, ScreenCase{7, "x", "most_species"},
                                           ScreenCase{8, "x", "hall_of_shame"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RecordsScreens, MostOfASpeciesShowsItsFirstPageUntilAKey) {
  Shown shown("");  // the run stops at the first wait
  RecordsView view = shown.View();
  // With no keys to give, the first wait throws ProgramEnd. That is the expected way out here, and
  // it leaves page one on the screen.
  try {
    ShowRecordsScreen(view, 5);
  } catch (const ProgramEnd&) {
  }
  ExpectScreen(shown.pc, "most_of_species_1");
}

TEST(RecordsScreens, BiggestOfASpeciesShowsNoLengthOrGirthWhereTheLengthIsZero) {
  Shown shown("x");
  // The entry keeps its weight of 34 + 6 - 5 = 35, so just the length and girth may be blank.
  shown.records.BiggestOfSpecies[34][5].Length = 0;
  shown.records.BiggestOfSpecies[34][4].Weight = 0;  // a length but no weight: no girth
  RecordsView view = shown.View();
  ShowBiggestOfSpecies(view, 34);
  ExpectScreen(shown.pc, "biggest_of_species");
}

// Each stream is a temporary that closes at the end of its statement, so both files are complete
// before the menu opens them.
void WriteRecordsFiles(TestPc& pc, const Records& records) {
  std::ofstream(pc.directory.Path() / kRecordsFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(EncodeRecordsFile(records).data()), kRecordsFileSize);
  std::ofstream(pc.directory.Path() / kRecords2FileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(EncodeRecords2File(records).data()), kRecords2FileSize);
}

// Species 32 and 33 are in neither file and the chooser skips them, so entry 32 is species 34.
// Keys run 1 to 9 and then A for 10, which makes W 32. The top weight of species 34 is 34 + 6 - 1
// = 39 pounds.
TEST(RecordsMenu, SpeciesEntry32OfTheChooserIsSpecies34) {
  TestPc pc("2{Enter}W{Enter}{Snap}x9{Enter}");  // W picks entry 32
  const Catalog catalog = NamedCatalog();
  WriteRecordsFiles(pc, testing::DistinctRecords());
  ShowRecordsMenu(pc.shell, catalog, CharactersState{});
  EXPECT_TRUE(pc.host.ScriptFinished());
  EXPECT_NE(pc.snaps.str().find("The 5 Biggest Striped Bass"), std::string::npos) << pc.snaps.str();
  EXPECT_NE(pc.snaps.str().find(" 1.  39- 0"), std::string::npos);
}

TEST(RecordsMenu, EscFromTheChooserReturnsToTheMenuAndNothingIsWritten) {
  TestPc pc("2{Enter}{Esc}{Snap}{Esc}");
  WriteRecordsFiles(pc, testing::DistinctRecords());
  // The time is compared because writing the same records again would leave the bytes equal.
  const auto before = std::filesystem::last_write_time(pc.directory.Path() / kRecordsFileName);
  ShowRecordsMenu(pc.shell, NamedCatalog(), CharactersState{});
  EXPECT_TRUE(pc.host.ScriptFinished());
  EXPECT_NE(pc.snaps.str().find("9. Back To Main Menu"), std::string::npos);
  EXPECT_EQ(std::filesystem::last_write_time(pc.directory.Path() / kRecordsFileName), before);
}

TEST(RecordsMenu, DoesNotOpenWithoutTheSecondFile) {
  TestPc pc("x");
  WriteRecordsFiles(pc, testing::DistinctRecords());
  std::filesystem::remove(pc.directory.Path() / kRecords2FileName);
  ShowRecordsMenu(pc.shell, NamedCatalog(), CharactersState{});
  EXPECT_TRUE(pc.host.ScriptFinished());
  EXPECT_NE(pc.Screen().find("File RECORDS2.TW2 not found!"), std::string::npos);
  // The key only dismisses the message; the menu itself must not have been drawn.
  EXPECT_EQ(pc.Screen().find("The Top 20"), std::string::npos);
}

}  // namespace
}  // namespace trollwick
