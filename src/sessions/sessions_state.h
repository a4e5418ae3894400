// What a fishing session owns: the settings of the game-mode visit, the session globals
// (clock, turns, tracks of the other players) and the map state movement works on.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>

#include "fishing/catch_points.h"
#include "shell/table.h"
#include "world/map_session.h"

namespace trollwick {

inline constexpr int kSpecies = 44;
inline constexpr int kNoPlayer = 247;  // TurnOrder beyond the number of players
inline constexpr int kTrackSlots = 64;

// The rules a catch is scored and counted by (mode, limits, lengths, species, scoring,
// culling) come first, shared with the fishing.
struct SessionSettings : CatchRules {
  int Players = 1;       // 1..4
  int WinningsMode = 1;  // 1 proportional, 2 winner takes all, 3 all to charity
  int RigsAllowed = 1;
  std::uint16_t WinnersPot = 0;  // dollars
  std::uint16_t BigFishPot = 0;
  std::uint16_t MostFishPot = 0;
};

// Where the player at one turn position was in each quarter-minute slot of its turn.
struct Track {
  Table<std::int16_t, 1, kTrackSlots> X;
  Table<std::int16_t, 1, kTrackSlots> Y;
  std::bitset<72> InBoat;  // slots in which the player was in a boat
};

struct SessionsState {
  std::optional<SessionSettings> Settings;  // for one game-mode visit
  int SessionHours = 2;
  int NightFishing = 0;
  int SecondBoat = 0;
  Table<int, 1, 4> TurnOrder;
  int TurnIndex = 1;
  int Round = 1;
  bool TurnOver = false;
  int CurrentSlot = 1;
  Table<Track, 1, 3> Tracks;  // turn positions 1..players - 1
  int ClockPhase = 0;         // clock second mod 4 at the last tick
  MapState Map;
};

}  // namespace trollwick
