// A spot of a hole fished through the whole fishing loop, as the cast cursor starts it,
// on the headless PC with scripted draws.
#pragma once

#include <functional>
#include <string>

#include "characters/angler.h"
#include "fishing/fishing_loop.h"
#include "fishing/hole_screen.h"
#include "world/map_fixture.h"

namespace trollwick::testing {

inline constexpr int kSpinningReelItem = kFirstReelItem;  // the reels as the fixture makes them
inline constexpr int kBaitcastReelItem = kFirstReelItem + 2;

// A spot of open water with a sandy bank along row 10, fished with a matched spinning rig
// and a worm; the script of keys answers every message and the recast question.
class SpotFixture : public testing::MapFixture {
 public:
  explicit SpotFixture(const std::string& keys) : MapFixture(keys) {
    HoleRecord& hole = world.Holes[1];
    world.HoleCount = 1;
    hole.Name = "Test Hole";
    for (int c = 1; c <= 10; ++c) {
      hole.ColumnDepth[c] = hole.RowDepth[c] = 3;
      for (int r = 1; r <= 10; ++r) hole.Cells[c][r] = std::uint8_t(r == 10 ? 10 : 25);
    }
    map.CurrentHole = 1;
    catalog.RodTable[1] = RodRecord{60, 0, 0, 0, 0, 4, 12, 100, 10, 0};
    catalog.ReelTable[1] = ReelRecord{kSpinningReel, 50, 0, 5, 4, 12, 100, 24, 10};
    catalog.ReelTable[3] = ReelRecord{kBaitcastReel, 50, 0, 5, 4, 12, 100, 24, 10};
    catalog.LineTest[4] = 8;
    catalog.TackleCatalog.CategoryCount[1] = 11;
    catalog.BaitTable[1].SinkWeight = 1;
    session.Rig = Rig{kFirstSpinningRod, kSpinningReelItem, 238, 0, 1, 0, 0.0, 300, 50, 0};
    session.TimeLeft = 60;
    character.Inventory.Fill(0);
  }
  AnglerRef Angler(int) override { return AnglerOf(session, character); }
  // Fishes the spot from (5, 5) towards the cell; prepare puts fish in the hole first.
  void Fish(int column, int row, const std::function<void(HoleVisit&)>& prepare = {}) {
    HoleContext hole{context, character, session, players, 2, 1, true};
    HoleVisit visit(hole, 1, world.Holes[1]);
    if (prepare) prepare(visit);
    FishingLoop(visit, column, row);
    slots = visit.Slots;
  }
  Character character = NewCharacter("Hal", "HAL.C2", "");
  PlayerSession session;
  int players = 1;
  FishSlots slots;  // as the loop left them
};

}  // namespace trollwick::testing
