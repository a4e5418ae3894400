// Any bytes as any start-up data file: the reader either reports the file damaged or
// leaves every value it read inside its table.
#include <filesystem>
#include <sstream>

#include "catalog/startup_data.h"
#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"

namespace {

using namespace trollwick;
using fuzz::Require;

// Runs every check whichever file was read, so the tables that file does not fill must pass with
// their initial values too.
void CheckTables(const Catalog& catalog) {
  for (const PictureDirEntry& entry : catalog.PictureDir) Require(PictureFits(entry));
  Require(!catalog.TileCodeSet.test(0));
  const TackleCatalog& tackle = catalog.TackleCatalog;
  // The sum may reach 256 but not pass it: first 250 with count 6 holds, count 7 aborts.
  for (int c = 1; c <= kCategories; ++c) Require(tackle.CategoryFirst[c] + tackle.CategoryCount[c] <= 256);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("startup");
  const std::filesystem::path& directory = scratch.Path();
  if (size == 0) return 0;
  // The first byte picks the file, from 1 to kStartupFiles, and the rest is its content; a
  // one-byte input makes an empty file.
  const int number = 1 + data[0] % kStartupFiles;
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(""), snaps);
  PcMachine machine(host, directory);
  machine.WriteFile(StartupFileName(number), std::span(data + 1, size - 1));
  DataFile file;
  Require(file.Open(machine, StartupFileName(number), size));
  Catalog catalog;
  StartupFileLists lists;
  const std::string problem = ReadStartupFile(file, catalog, number, lists);
  // A reported problem is a valid outcome, and the catalog is then left unchecked.
  if (problem.empty()) CheckTables(catalog);
  return 0;
}
