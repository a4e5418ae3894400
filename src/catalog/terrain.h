// What the game's rules make of a tile code, on the map and in the grid of a hole or a
// rapids run. TileInfo holds what the data files give each code (glyph, colour, step
// time); the meanings here are fixed by the game, and the data files follow them.
#pragma once

#include <initializer_list>

namespace trollwick {

// A run of tile codes that share a rule.
struct TileRange {
  int First, Last;
  constexpr bool Contains(int code) const { return code >= First && code <= Last; }
};

inline constexpr int kTrees = 2;          // snags a long cast that flies over it
inline constexpr int kHorsenettle = 3;    // stings a walker; on the map things get lost too
inline constexpr int kBriarThicket = 16;  // a walker may lose items here
inline constexpr int kThinIce = 17;       // refused on foot, and counts as a bump
inline constexpr int kLowestBoatCode = 25;
inline constexpr TileRange kBoatsAtShore{26, 28};  // "E" on foot boards one
inline constexpr int kBoardedOffset = 7;           // boarding turns a boat's square into its landing
inline constexpr int kRowboatAtShore = 26;
inline constexpr int kOpenWater = 29;
inline constexpr TileRange kWater{kOpenWater, 90};   // walkers are refused but for the hole squares
inline constexpr TileRange kBoatLanding{30, 35};     // a boat may be left here
inline constexpr TileRange kBoardedLanding{33, 35};  // where a boat was boarded
inline constexpr TileRange kTooDeepToWade{33, 89};   // a walker who enters a hole here falls in
inline constexpr TileRange kCurrent{36, 59};
inline constexpr TileRange kSlowCurrent{36, 47};
inline constexpr TileRange kFastCurrent{48, 59};
inline constexpr TileRange kLogs{60, 62};
inline constexpr TileRange kRocks{63, 65};
inline constexpr TileRange kRapidsStart{66, 68};
inline constexpr TileRange kHoleSquare{69, 71};
inline constexpr TileRange kWeeds{72, 74};
inline constexpr int kLilyPads = 73;
inline constexpr int kWaterfall = 75;
inline constexpr int kStumpField = 78;
inline constexpr int kFirstBlocked = 91;  // from here up blocked for everybody
inline constexpr int kDam = 93;
inline constexpr int kCliffs = 94;
inline constexpr int kOtherAngler = 97;  // where another player's boat is, and its marker
inline constexpr int kBoatMarker = 98;
inline constexpr int kOtherWalker = 99;  // the marker of another player on foot
inline constexpr int kWalkerMarker = 100;
inline constexpr int kHills = 101;
inline constexpr int kCave = 102;
// Where a cast may come down and where fish may be put: water, short of the blocked codes.
inline constexpr TileRange kFishWater{kLowestBoatCode, 89};

constexpr bool IsBlocked(int code) { return code >= kFirstBlocked; }
// Logs, rocks and the stump field stop a boat with a bump.
constexpr bool BoatBumps(int code) { return kLogs.Contains(code) || kRocks.Contains(code) || code == kStumpField; }
// The flow of a current code: 0 north, 1 south, 2 east, 3 west.
constexpr int FlowDirection(int code) { return code % 4; }
// The shore code a boat left at a landing puts on the square: the boat boarded there
// comes back, a rowboat on any other landing.
constexpr int BoatLeftAt(int landing) {
  return kBoardedLanding.Contains(landing) ? landing - kBoardedOffset : kRowboatAtShore;
}
// Fish are placed by cell groups: within a group every code counts as the group's first.
constexpr int HabitatGroup(int code) {
  for (TileRange group : {kBoardedLanding, kSlowCurrent, kFastCurrent, kLogs, kRocks, kWeeds})
    if (group.Contains(code)) return group.First;
  return code;
}

}  // namespace trollwick
