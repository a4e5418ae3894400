// Runs the whole game headless on a copy of the build's game directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "characters/character.h"
#include "characters/character_file.h"
#include "platform/headless/headless_host.h"
#include "support/test_pc.h"

namespace trollwick::testing {

struct ScenarioResult {
  int Status = 0;
  std::string Snaps;  // every snap the script asked for, and the last screen
  std::string LastScreen;
  std::string LastColours;
};

class Scenario {
 public:
  Scenario() { std::filesystem::copy(TROLLWICK_GAME_DIR, directory_.Path(), std::filesystem::copy_options::recursive); }
  const std::filesystem::path& Directory() const { return directory_.Path(); }
  PlayAids Aids;  // off, as in any headless run, unless a test asks

  ScenarioResult Run(const std::string& keys, HeadlessOptions options = {}, std::uint32_t seed = 1) {
    std::ostringstream snaps;
    HeadlessHost host(ParseKeyScript(keys), snaps, options);
    ScenarioResult result;
    StartupOptions startup;
    startup.Seed = seed;
    startup.Aids = Aids;
    result.Status = RunGame(host, directory_.Path(), startup, [&](PcMachine& machine) {
      result.LastScreen = SnapshotText(machine.Devices());
      result.LastColours = SnapshotColours(machine.Devices());
    });
    result.Snaps = snaps.str();
    return result;
  }

 private:
  TempDirectory directory_;
};

// Snap n (from 1) of a snap log.
inline std::string SnapNumber(const std::string& snaps, int n) {
  const std::string mark = "--- snap " + std::to_string(n) + " ---\n";
  const std::size_t at = snaps.find(mark);
  if (at == std::string::npos) return {};
  const std::size_t from = at + mark.size();
  return snaps.substr(from, snaps.find("--- snap", from) - from);
}

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Line n (from 1) of a 25-line screen.
inline std::string ScreenLine(const std::string& screen, int n) {
  std::istringstream lines(screen);
  std::string line;
  for (int i = 1; i <= n && std::getline(lines, line); ++i) {
  }
  return line;
}

// The colour pair of cell (col, row) of a colour snapshot, as two hex digits.
inline std::string CellColours(const std::string& colours, int col, int row) {
  return ScreenLine(colours, row).substr(std::size_t((col - 1) * 3), 2);
}

}  // namespace trollwick::testing
