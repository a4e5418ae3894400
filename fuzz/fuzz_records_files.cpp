// Any bytes as the two records files (a 16-bit length, the first file, the second). A file
// of the wrong size is refused and kept aside as it was; whole files show on every screen,
// a session's checks run over them, and what the session writes back (read again and
// checked again as the game does it) reads back as the records it checked.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>
#include <vector>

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

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// `again`: silently, on the records as they are when written.
void CheckOneSession(Shell& shell, Records& records, bool again) {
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
  RecordCheckContext context{shell, records, lineTest, world, 4, nullptr, again};
  const RecordHolder player{character, session, stats};
  CheckCatchRecords(context, player, 1);
  CheckSessionRecords(context, player);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchDirectory scratch("records");
  const std::filesystem::path& directory = scratch.Path();
  if (size < 2) return 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) std::filesystem::remove_all(entry.path());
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
  const std::span<const std::uint8_t> first = files.first(split);
  const std::span<const std::uint8_t> second = files.subspan(split);
  machine.WriteFile(kRecordsFileName, first);
  machine.WriteFile(kRecords2FileName, second);
  Records records = ReadRecords(shell);
  if (first.size() != kRecordsFileSize || second.size() != kRecords2FileSize) {
    Require(shell.AbortFlag == kAborted);
    for (const auto& [name, bytes, formatSize] : {std::tuple{kRecordsFileName, first, kRecordsFileSize},
                                                  std::tuple{kRecords2FileName, second, kRecords2FileSize}}) {
      const std::filesystem::path file = directory / name;
      const std::filesystem::path aside = directory / (std::string(name) + ".damaged");
      const std::vector<std::uint8_t> expected(bytes.begin(), bytes.end());
      const bool whole = bytes.size() == formatSize;
      Require(std::filesystem::exists(whole ? file : aside) && FileBytes(whole ? file : aside) == expected);
    }
    return 0;
  }
  Require(shell.AbortFlag == 0);
  ShowEveryScreen(shell, records);
  Records checked = records;
  CheckOneSession(shell, checked, false);
  UpdateRecords(shell, records, [&](Records& now) { CheckOneSession(shell, now, true); });
  Require(shell.AbortFlag == 0);
  const Records again = ReadRecords(shell);
  Require(EncodeRecordsFile(again) == EncodeRecordsFile(checked));
  Require(EncodeRecords2File(again) == EncodeRecords2File(checked));
  return 0;
}
