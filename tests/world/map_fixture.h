// A small world, a catalog whose step seconds name the tile, one angler and a session
// that records what the map rules ask of it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "support/test_pc.h"
#include "world/map_movement.h"
#include "world/map_session.h"
#include "world/messages.h"
#include "world/world_model.h"

namespace trollwick::testing {

// Every tile code costs its own number of seconds, so a step's time tells the square.
inline Catalog StepCatalog() {
  Catalog catalog;
  for (int code = 1; code <= kMaxTileCode; ++code) {
    catalog.TileInfo[code] = {'.', 7, std::uint8_t(code)};
    catalog.TileCodeSet.set(std::size_t(code));
  }
  catalog.MotorTable[1] = {2, 0};
  catalog.MotorTable[2] = {4, 0};
  catalog.MotorTable[3] = {5, 0};
  // Item 0 is drawable but never owned, so scripted draws of 0 end the search at once.
  catalog.TackleCatalog.CatalogItemSet.set(0);
  for (int item = 1; item <= 255; ++item) catalog.TackleCatalog.Items[item].Name = "Item " + std::to_string(item);
  return catalog;
}

// One region holding the rows given, square (1, 1) at the top left.
inline WorldState WorldOf(const std::vector<std::vector<int>>& rows) {
  WorldState world;
  const int height = int(rows.size());
  const int width = int(rows[0].size());
  world.RegionCount = 1;
  world.Regions[1] = {0, 0, width, height, 1};
  world.TileCount = width * height + 1;
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x)
      world.TileArray[(y - 1) * width + x] = std::uint8_t(rows[std::size_t(y - 1)][std::size_t(x - 1)]);
  return world;
}

// A 7 x 7 world of one code with another code at its centre (4, 4).
inline WorldState CentreWorld(int around, int centre) {
  std::vector<std::vector<int>> rows(7, std::vector<int>(7, around));
  rows[3][3] = centre;
  return WorldOf(rows);
}

// Row n (from 1) of the first snapshot in a snap log.
inline std::string ScreenRow(const std::string& snaps, int n) {
  std::istringstream lines(snaps);
  std::string line;
  std::getline(lines, line);  // the snap's title
  for (int i = 1; i <= n && std::getline(lines, line); ++i) {
  }
  return line;
}

struct TestAngler {
  std::int16_t X = 4;
  std::int16_t Y = 4;
  std::uint8_t InBoat = 0;
  std::uint8_t IncidentState = 0;
  std::uint8_t Motor = 0;
  std::uint8_t Status = 0;
  std::uint8_t ItemsLost = 0;
  std::uint8_t BaitLost = 0;
  std::uint16_t LineLostFeet = 0;
  std::uint16_t MotorCost = 0;
  double TimeLeft = 60;
  Table<std::uint8_t, 1, 256> Inventory;
  Table<std::uint8_t, 1, 512> HoleStock;
};

class MapFixture : public MapHooks {
 public:
  explicit MapFixture(const std::string& keys = "", WorldState w = CentreWorld(10, 10))
      : pc(keys), catalog(StepCatalog()), world(std::move(w)) {
    pc.shell.Settings.SoundOn = 0;  // sounds draw numbers; the tests decide every draw
  }

  AnglerRef Angler(int) override {
    TestAngler& a = angler;
    return {a.X,        a.Y,         a.InBoat,   a.IncidentState, a.Motor,
            a.Status,   a.ItemsLost, a.BaitLost, a.LineLostFeet,  a.MotorCost,
            a.TimeLeft, a.Inventory, a.HoleStock};
  }
  bool OtherAnglerAt(int, int x, int y) override {
    return std::find(others.begin(), others.end(), Square{x, y}) != others.end();
  }
  void StopMotor(int) override {
    ++motorStops;
    angler.Motor = 0;
  }
  void StatusLines(int, bool) override {}
  void UpdateTimeLeft(int) override {}

  // One map key for the angler at its own square; the game seconds it cost.
  double Key(int key) {
    int x = angler.X;
    int y = angler.Y;
    const double before = angler.TimeLeft;
    MapMove(context, key, 1, x, y);
    angler.X = std::int16_t(x);
    angler.Y = std::int16_t(y);
    return (before - angler.TimeLeft) * 60;
  }
  std::string snaps() const { return pc.snaps.str(); }
  // Snap n (from 1) of the run.
  std::string Snap(int n) const {
    const std::string all = snaps();
    std::size_t at = 0;
    for (int i = 1; i <= n && at != std::string::npos; ++i) at = all.find("--- snap", i == 1 ? 0 : at + 1);
    return at == std::string::npos ? "" : all.substr(at);
  }
  // Whether a snap of the run showed the message.
  bool Showed(Message message) const { return snaps().find(FishingMessageText(message)) != std::string::npos; }
  std::string Message() const { return pc.shell.Screen.MessageLine.Str(); }
  int Tile(int x, int y) const { return TileAt(world, x, y); }

  TestPc pc;
  Catalog catalog;
  WorldState world;
  MapState map;
  MapViewContext view{pc.shell, catalog, world, false};
  MapContext context{view, map, *this};
  TestAngler angler;
  std::vector<Square> others;
  int motorStops = 0;
};

}  // namespace trollwick::testing
