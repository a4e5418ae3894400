// Any bytes as the two records files (a 16-bit length, the first file, the second): every screen shows them, a
// session's checks run over them, and what is written back reads back as the same bytes.
#include <filesystem>
#include <sstream>

#include "fuzz_support.h"
#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "records/record_checks.h"
#include "records/records_display.h"
#include "records/records_file.h"
#include "records/records_layout.h"
#include "shell/shell.h"

namespace {

using namespace trollwick;
using fuzz::Require;

void ShowEveryScreen(Shell& shell, const Records& records) {
  Catalog catalog;
  SetStartupDefaults(catalog);
  RecordsView view{shell, catalog, records, UserWorldList{}};
  for (int screen : {1, 3, 4, 5, 6, 7, 8}) ShowRecordsScreen(view, screen);
  for (int s = 1; s <= kRecordSpecies; ++s)
    if (HasSpeciesRecords(s)) ShowBiggestOfSpecies(view, s);
}

void CheckOneSession(Shell& shell, Records& records) {
  Character character;
  character.Name = "Fuzzy";
  PlayerSession session;
  session.CatchCount = 1;
  session.Catches[1] = CatchRecord{32, 0, 0.5, 0.1, 0, 1, 50};
  session.HookSetTries = 3;
  session.FishGotAway = 200;
  SessionStats stats;
  stats.CountBySpecies[30] = 1;
  stats.SessionPoints = 100000;
  LineTest lineTest;
  WorldState world;
  RecordCheckContext context{shell, records, lineTest, world, 4};
  const RecordHolder player{character, session, stats};
  CheckCatchRecords(context, player, 1);
  CheckSessionRecords(context, player);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("records");
  const std::filesystem::path& directory = scratch.Path();
  if (size < 2) return 0;
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(std::string(200, 'y')), snaps);
  PcMachine machine(host, directory);
  GameRandom random;
  Shell shell(machine, random);
  shell.Settings.SoundOn = 0;
  // The first two bytes (low byte first) are the length of the first file, so that whole
  // files of any size, the shipped ones among them, reach the readers as they are.
  const std::span<const std::uint8_t> files(data + 2, size - 2);
  const std::size_t split = std::min(files.size(), std::size_t(data[0] | data[1] << 8));
  machine.WriteFile(kRecordsFileName, files.first(split));
  machine.WriteFile(kRecords2FileName, files.subspan(split));
  Records records = ReadRecords(shell);
  Require(shell.AbortFlag == 0);
  ShowEveryScreen(shell, records);
  CheckOneSession(shell, records);
  WriteRecords(shell, records);
  const Records again = ReadRecords(shell);
  Require(EncodeRecordsFile(again) == EncodeRecordsFile(records));
  Require(EncodeRecords2File(again) == EncodeRecords2File(records));
  return 0;
}
