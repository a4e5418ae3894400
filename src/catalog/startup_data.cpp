/*
 * Loads the numbered start-up files into the catalog, and turns a catalog back into file bytes.
 * Both directions go through one switch that picks the layout by file number. Loading opens a
 * file, walks its layout, closes it, and ends the program with a message if it could not be opened
 * or broke a rule. The order of loading matters, because some layouts clear tables that later ones
 * add to.
 */
#include "catalog/startup_data.h"

#include <cstdio>

#include "catalog/layout_streams.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Only files 2, 6 and 8 use the lists; an unknown number becomes a failed check and touches no
// data.
template <class Io>
void WalkLayout(Io& io, Catalog& catalog, int number, StartupFileLists& lists) {
  switch (number) {
    case 1: File01Layout(io, catalog); break;
    case 2: File02Layout(io, catalog, lists.File02Tiles); break;
    case 3: File03Layout(io, catalog); break;
    case 4: File04Layout(io, catalog); break;
    case 5: File05Layout(io, catalog); break;
    case 6: File06Layout(io, catalog, lists.File06TileCodes); break;
    case 7: File07Layout(io, catalog); break;
    case 8: File08Layout(io, catalog, lists.File08Tiles); break;
    case 9: File09Layout(io, catalog); break;
    case 10: File10Layout(io, catalog); break;
    default: io.Check(false, "there is no such data file");
  }
}

std::string UpperFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "FILE%02d.TW2", number);
  return name;
}

// More than any data file's layout can hold: the tile blocks and the names, the parts
// that vary, stay far below it.
constexpr std::size_t kMostStartupFileBytes = 256 * 1024;

void LoadFile(Shell& shell, Catalog& catalog, int number) {
  // DataFileMissing never returns, so the lines below run only with an open file.
  if (!shell.Data.Open(shell.Pc, StartupFileName(number), kMostStartupFileBytes)) DataFileMissing(shell, number);
  StartupFileLists lists;
  const std::string problem = shell.Data.Longer() ? "the file is longer than any data file"
                                                  : ReadStartupFile(shell.Data, catalog, number, lists);
  // Closed before the problem is looked at, because DataFileDamaged does not come back to do it.
  CloseDataFile(shell);
  if (!problem.empty()) DataFileDamaged(shell, number, problem);
}

[[noreturn]] void ShowFatalMessage(Shell& shell, std::string_view first, std::string_view second) {
  ClearScreen(shell);
  shell.Pc.GotoXY(1, 1);
  shell.Pc.WriteLine(first);
  if (!second.empty()) shell.Pc.WriteLine(second.substr(0, 79));
  ErrorBeep(shell);
  EndAfterFatalError(shell);
}

}  // namespace

std::string StartupFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "file%02d.tw2", number);
  return name;
}

std::string ReadStartupFile(DataFile& file, Catalog& catalog, int number, StartupFileLists& lists) {
  LayoutReader reader(file);
  WalkLayout(reader, catalog, number, lists);
  // Asked first, so a broken limit is reported even when the 26s read past the end caused it. The
  // catalog keeps whatever was read before the failure.
  if (reader.Failed()) return reader.Problem();
  // Past its end a file reads as 26s; a start-up file that short is damaged.
  if (reader.EndedEarly()) return "the file ends too soon";
  return {};
}

std::vector<std::uint8_t> WriteStartupFile(Catalog& catalog, int number, StartupFileLists& lists,
                                           std::string& problem) {
  LayoutWriter writer;
  // A failed check can stop the layout midway, so the bytes are complete only when problem comes
  // back empty.
  WalkLayout(writer, catalog, number, lists);
  problem = writer.Problem();
  return writer.Bytes();
}

void LoadSpeciesAndPictures(Shell& shell, Catalog& catalog) {
  const bool graphics = shell.Screen.DisplayMode != 0;
  if (graphics) {
    // Files 1 and 7 fill the first and second part of the same picture buffer.
    LoadFile(shell, catalog, 1);
    LoadFile(shell, catalog, 7);
  }
  // File 5 comes first because its layout clears the preference and bait tables, and file 6 then
  // fills part of the bait table. File 6 clears the tile code set, so file 9, which adds four
  // codes, must follow it.
  for (int number : {5, 3, 6, 9}) LoadFile(shell, catalog, number);
  SetIdentitySpeciesMap(catalog);
  if (graphics) {
    LoadFile(shell, catalog, 2);
    LoadFile(shell, catalog, 8);
  }
}

void LoadTackleCatalog(Shell& shell, Catalog& catalog) {
  LoadFile(shell, catalog, 4);
  // Adds to the tables file 5 cleared, so it must run after LoadSpeciesAndPictures.
  LoadFile(shell, catalog, 10);
}

void LoadStartupData(Shell& shell, Catalog& catalog) {
  LoadSpeciesAndPictures(shell, catalog);
  LoadTackleCatalog(shell, catalog);
  SetLoadedDefaults(catalog);
}

void DataFileMissing(Shell& shell, int number) {
  ShowFatalMessage(shell, UpperFileName(number) + " not found; put in same directory as .EXE file", "");
}

void DataFileDamaged(Shell& shell, int number, const std::string& problem) {
  ShowFatalMessage(shell, UpperFileName(number) + " is damaged; put a good copy in same directory as .EXE file",
                   "(" + problem + ")");
}

}  // namespace trollwick
