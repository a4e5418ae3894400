// Any bytes as the two records files: every screen shows them, a session's checks run
// over them, and what is written back reads back as the same bytes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "records/record_checks.h"
#include "records/records_display.h"
#include "records/records_file.h"
#include "records/records_layout.h"
#include "shell/shell.h"

namespace {

using namespace trollwick;

void Require(bool holds) {
  if (!holds) std::abort();
}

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
  static const std::filesystem::path directory = [] {
    auto path = std::filesystem::temp_directory_path() / ("trollwick-fuzz-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  if (size == 0) return 0;
  std::ostringstream snaps;
  HeadlessHost host(ParseKeyScript(std::string(200, 'y')), snaps);
  PcMachine machine(host, directory);
  GameRandom random;
  Shell shell(machine, random);
  shell.Settings.SoundOn = 0;
  // The first byte says where the first file ends, in 64-byte steps.
  const std::size_t split = std::min(size - 1, std::size_t(data[0]) * 64);
  machine.WriteFile(kRecordsFileName, std::span(data + 1, split));
  machine.WriteFile(kRecords2FileName, std::span(data + 1 + split, size - 1 - split));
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
