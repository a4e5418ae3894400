// What one player carries through a session: the rig on the line, the clock, the
// position on the map and the tally of fish that count. Made with the player's
// character when the character is chosen.
#pragma once

#include <cstdint>

#include "shell/table.h"

namespace trollwick {

inline constexpr std::uint8_t kOut = 128;  // Status of a player who has left the session
inline constexpr int kMaxCatches = 99;

struct Rig {
  std::uint8_t RigRod = 0;       // casting rod 125.., its spinning version +16; 0 none
  std::uint8_t RigReel = 0;      // reel 157..; 0 none
  std::uint8_t RigLine = 0;      // line 235..; 0 none
  std::uint8_t RigBobber = 0;    // 184 or 185; 0 none
  std::uint8_t RigBait = 0;      // bait 1-24 or lure 25..; 0 none
  std::uint8_t RigMisc = 0;      // 186; 0 none
  double RigWeight = 0.0;        // ounces, never below 0
  std::uint16_t LineOnReel = 0;  // feet
  std::uint8_t DragSetting = 0;  // percent
  std::uint8_t BobberDepth = 0;  // inches, 1-72
};

// One landed fish that counts.
struct CatchRecord {
  std::uint8_t Species = 0;      // 32 for the black variant of species 30
  std::uint8_t MinutesLeft = 0;  // whole minutes of TimeLeft; 0 when late
  double Length = 0.0;           // inches
  double Weight = 0.0;           // pounds
  std::uint8_t Bait = 0;         // bait or lure item on the rig
  std::uint8_t Hole = 0;
  std::uint8_t LineTest = 0;  // pounds
};

struct PlayerSession {
  trollwick::Rig Rig;
  double TimeLeft = 0.0;  // game minutes; negative when late
  std::int16_t ShownMinutes = 0;
  std::int16_t X = 0;
  std::int16_t Y = 0;
  std::uint8_t InBoat = 0;
  std::uint8_t IncidentState = 0;
  std::uint8_t Motor = 0;
  std::uint8_t Status = 0;
  std::uint8_t ItemsLost = 0;
  std::uint8_t BaitLost = 0;
  std::uint16_t LineLostFeet = 0;
  std::uint16_t MotorCost = 0;
  std::int16_t HookSetTries = 0;
  std::uint8_t HookSetsMade = 0;
  std::uint8_t CatchCount = 0;
  Table<CatchRecord, 1, kMaxCatches> Catches;  // entries 1..CatchCount, in landing order
  std::uint8_t FishGotAway = 0;
};

}  // namespace trollwick
