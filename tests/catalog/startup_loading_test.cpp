/*
 * Runs the start-up loader on a directory of test files and checks the screen, the catalog and the
 * exit status it leaves. A test fills the directory with blank files, removes or damages some, and
 * calls LoadAll, which turns a ProgramEnd into its exit code and gives -1 when loading runs to its
 * end. The display mode decides which files are needed and which is read first. The last test uses
 * the game's own data directory instead.
 */
#include <gtest/gtest.h>

#include "startup_fixture.h"

namespace trollwick {
namespace {

using testing::BlankFile;
using testing::StartupFiles;

std::string Missing(int n) {
  return "FILE" + std::string(n < 10 ? "0" : "") + std::to_string(n) +
         ".TW2 not found; put in same directory as .EXE file";
}

TEST(LoadStartupData, StopsAtTheFirstMissingFileInLoadingOrder) {
  struct Case {
    int DisplayMode;
    std::vector<int> Absent;
    int Reported;
  };
  // The cases pin down the loading order, since the file reported is the first absent one met. In
  // mode 0 they put 5 before 3, then 6, 9, 4 and 10. With pictures, 1 comes first, 7 before 5, and
  // 2 before 8 before 4.
  const Case cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5},
      {9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {0, {3, 4, 6, 9, 10}, 3},
      {0, {4, 6, 9, 10}, 6},
      {0, {4, 9, 10}, 9},
      {0, {4, 10}, 4},
      {0, {10}, 10},
      {3, {5, 7}, 7},
      {3, {2, 8, 4}, 2},
      {1, {8, 4}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Missing(c.Reported));
    StartupFiles pc;
    pc.PutAllBlank();
    for (int n : c.Absent) std::filesystem::remove(pc.directory.Path() / StartupFileName(n));
    EXPECT_EQ(pc.LoadAll(c.DisplayMode), 1);
    EXPECT_EQ(pc.Row(1), Missing(c.Reported));
    // The reader has to be back on the keyboard even when loading ends the program.
    EXPECT_TRUE(pc.shell.Data.OnKeyboard());
  }
}

TEST(LoadStartupData, TextDisplaysNeedNoPictureFiles) {
  StartupFiles pc;
  pc.PutAllBlank();
  for (int n : {1, 2, 7, 8}) std::filesystem::remove(pc.directory.Path() / StartupFileName(n));
  SetStartupDefaults(pc.catalog);
  EXPECT_EQ(pc.LoadAll(0), -1);
  EXPECT_TRUE(pc.catalog.PictureBuffer.empty());
  for (int i = 1; i <= kListedSpecies; ++i) EXPECT_EQ(pc.catalog.SpeciesMap[i], i);
  EXPECT_EQ(pc.catalog.WorldCheck[20], BuiltInWorldCheck(20));
  EXPECT_DOUBLE_EQ(pc.catalog.LureTable[9].SinkWeight, 0.5071);
  EXPECT_EQ(pc.catalog.LineTest[8], 50);
  EXPECT_EQ(pc.catalog.PictureDir[70].PicTransparent, 10);
  EXPECT_TRUE(pc.catalog.UnusualSpecies.test(44));
  EXPECT_TRUE(pc.shell.Data.OnKeyboard());
}

TEST(LoadStartupData, ADamagedFileIsNamedAndEndsTheProgram) {
  struct Case {
    int File;
    bool Cut;  // shorter than its layout, or else a tile code out of range
    std::string Problem;
  };
  // File 3 loses the last of its 2635 bytes and file 1 the last of its 36812. In file 6 the byte
  // at 1686 + 8 is the third tile code, as the codes stand four bytes apart; BlankFile had set it
  // to 3.
  for (const Case& c : {Case{6, false, "(tile code 0 is outside 1-127)"}, Case{3, true, "(the file ends too soon)"},
                        Case{1, true, "(the file ends too soon)"}}) {
    SCOPED_TRACE(c.File);
    StartupFiles pc;
    pc.PutAllBlank();
    testing::FileBytes file = BlankFile(c.File);
    if (c.Cut)
      file.Bytes.resize(file.Bytes.size() - 1);
    else
      file.At(1686 + 8) = 0;
    pc.Put(c.File, file);
    // A graphics mode is needed here: a text display does without file 1, so its damage would go
    // unnoticed.
    EXPECT_EQ(pc.LoadAll(9), 1);
    EXPECT_EQ(pc.Row(1),
              "FILE0" + std::to_string(c.File) + ".TW2 is damaged; put a good copy in same directory as .EXE file");
    EXPECT_EQ(pc.Row(2), c.Problem);
  }
}

// The files the build compiled from data/ load on every kind of display.
TEST(LoadStartupData, ShippedFilesLoadInTextAndGraphicsModes) {
  for (int mode : {0, 1, 3, 7, 9}) {
    SCOPED_TRACE(mode);
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript(""), snaps);
    PcMachine machine(host, std::filesystem::path(TROLLWICK_GAME_DIR));
    testing::ScriptedRandom random;
    Shell shell(machine, random);
    shell.Screen.DisplayMode = mode;
    Catalog catalog;
    SetStartupDefaults(catalog);
    // A missing or damaged file would show up here as a ProgramEnd.
    ASSERT_NO_THROW(LoadStartupData(shell, catalog));
    EXPECT_EQ(catalog.SpeciesTable[33].Names[2], "Stinkpot");
    EXPECT_EQ(catalog.SpeciesTable[44].SizeBounds[4], 24);
    EXPECT_EQ(catalog.TackleCatalog.CategoryCount[3], 23);
    EXPECT_EQ(catalog.TackleCatalog.CatalogItemSet.count(), 87u);
    EXPECT_EQ(catalog.TileCodeSet.count(), 73u);
    EXPECT_GT(catalog.SpeciesPref[40][34].PrefAttraction + catalog.SpeciesPref[10][33].PrefAttraction, 0);
    EXPECT_EQ(catalog.PictureBuffer.size(), mode == 0 ? 0u : std::size_t(kPictureBufferSize));
    if (mode != 0) {
      EXPECT_NE(catalog.TilePictures[102], TilePicture{});
    }
  }
}

}  // namespace
}  // namespace trollwick
