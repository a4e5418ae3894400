// A session on a small world of one tile code, with up to four players and the game's
// own random numbers, driven by a key script on the headless PC.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/pc/pc_machine.h"
#include "sessions/session_driver.h"
#include "support/test_pc.h"

namespace trollwick::testing {

inline Catalog SessionCatalog() {
  Catalog catalog;
  for (int code = 1; code <= kMaxTileCode; ++code) {
    catalog.TileInfo[code] = {'.', 7, std::uint8_t(code)};
    catalog.TileCodeSet.set(std::size_t(code));
  }
  catalog.TileInfo[97].Glyph = 'B';
  catalog.TileInfo[99].Glyph = 'W';
  catalog.MotorTable[1] = {2, 0};
  catalog.TackleCatalog.CatalogItemSet.set(0);
  return catalog;
}

// Line n (from 1) of a screen snapshot.
inline std::string ScreenLineOf(const std::string& screen, int n) {
  std::istringstream lines(screen);
  std::string line;
  for (int i = 1; i <= n && std::getline(lines, line); ++i) {
  }
  return line + std::string(80, ' ');
}

struct SessionHarness {
  SessionHarness(const std::string& keys, int players, int mode, int code = 30, bool scriptedDraws = false)
      : host(ParseKeyScript(keys), snaps),
        machine(host, directory.Path()),
        shell(machine, scriptedDraws ? static_cast<RandomSource&>(scripted) : random),
        catalog(SessionCatalog()) {
    random.Seed(7);
    shell.Settings.SoundOn = 0;
    world.RegionCount = 1;
    world.Regions[1] = {0, 0, 40, 40, 1};
    world.TileCount = 1601;
    for (int i = 1; i <= 1600; ++i) world.TileArray[i] = std::uint8_t(code);
    world.TakeoutPoint = {20, 20};
    world.StartSquare = {10, 10};
    world.WorldName = "Test Water";
    sessions.Settings.emplace();
    sessions.Settings->Players = players;
    sessions.Settings->Mode = mode;
    sessions.SessionHours = 1;
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    for (int i = 1; i <= players; ++i) {
      characters.Players[i].emplace();
      characters.Players[i]->Name = names[i - 1];
      characters.Players[i]->FileName = std::string(names[i - 1]) + ".C2";
      characters.Players[i]->OpenedFile = characters.Players[i]->FileName;
      characters.PlayerSessions[i].emplace();
    }
  }

  // True when the session ended by itself, false when the script ran out first.
  bool Run() {
    try {
      RunSession(context);
      return true;
    } catch (const ProgramEnd&) {
      return false;
    }
  }
  PlayerSession& Session(int player) { return *characters.PlayerSessions[player]; }
  std::string Screen() { return SnapshotText(machine.Devices()); }

  TempDirectory directory;
  std::ostringstream snaps;
  HeadlessHost host;
  PcMachine machine;
  GameRandom random;
  ScriptedRandom scripted;
  Shell shell;
  Catalog catalog;
  WorldState world;
  CharactersState characters;
  SessionsState sessions;
  SessionContext context{shell, catalog, world, characters, sessions};
};

}  // namespace trollwick::testing
