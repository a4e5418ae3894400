// The tackle catalog (names and prices by item number) and the behaviour tables of
// baits, lures, rods, reels, line and motors.
#pragma once

#include <bitset>
#include <cstdint>

#include "catalog/item_numbers.h"
#include "shell/bounded_string.h"
#include "shell/table.h"

namespace trollwick {

inline constexpr int kCategories = 9;  // Bait, Line, Lures, Miscellaneous, Motors, Rods, Reels, Trips, Visual Aids

struct TackleItem {
  BoundedString<25> Name;
  std::int32_t Price = 0;  // cents
  bool operator==(const TackleItem&) const = default;
};

struct TackleCatalog {
  Table<int, 1, kCategories> CategoryCount;
  Table<int, 1, kCategories> CategoryFirst;
  std::bitset<256> CatalogItemSet;
  Table<TackleItem, 0, 255> Items;
};

struct BaitLureRecord {
  double SinkWeight = 0;      // ounces
  std::uint8_t SinkKind = 0;  // 0 floats, 100 dives when retrieved, 130/200/255 sink
  std::uint8_t SnagFactor = 0;
  std::uint8_t BaitByte8 = 0;  // kept in the files, not used by the game
  std::uint8_t StealFactor = 0;
  std::uint8_t Attraction = 0;  // percent, at night
  bool operator==(const BaitLureRecord&) const = default;
};

using BaitTable = Table<BaitLureRecord, 1, 11>;  // bait item b
using LureTable = Table<BaitLureRecord, 1, 23>;  // lure item 24 + l

struct RodRecord {
  std::uint8_t Length = 0;        // byte 0: inches
  std::uint8_t BiteShow = 0;      // byte 1: how well the rod shows a bite
  std::uint8_t ButtLength = 0;    // byte 2
  std::uint8_t Stiffness = 0;     // byte 3
  std::uint8_t RodByte4 = 0;      // byte 4
  std::uint8_t MinLineTest = 0;   // byte 5: lb
  std::uint8_t MaxLineTest = 0;   // byte 6: lb
  std::uint8_t Accuracy = 0;      // byte 7: percent
  std::uint8_t CastReach = 0;     // byte 8: tens of feet
  std::uint8_t HookSetPower = 0;  // byte 9
  bool operator==(const RodRecord&) const = default;
};

inline constexpr std::uint8_t kSpinningReel = 10;
inline constexpr std::uint8_t kSpincastReel = 20;
inline constexpr std::uint8_t kBaitcastReel = 30;

struct ReelRecord {
  std::uint8_t ReelType = 0;        // byte 0: 10 spinning, 20 spincast, 30 baitcast
  std::uint8_t CapacityFactor = 0;  // byte 1: line capacity
  std::uint8_t FailChance = 0;      // byte 2: against a draw 0-99
  std::uint8_t TangleFactor = 0;    // byte 3
  std::uint8_t MinLineTest = 0;     // byte 4: lb
  std::uint8_t MaxLineTest = 0;     // byte 5: lb
  std::uint8_t Accuracy = 0;        // byte 6: percent
  std::uint8_t RetrieveRate = 0;    // byte 7: inches of line per turn of the handle
  std::uint8_t ReelCastReach = 0;   // byte 8: tens of feet
  bool operator==(const ReelRecord&) const = default;
};

using RodTable = Table<RodRecord, 1, 8>;    // casting rod item 124 + r, spinning 140 + r
using ReelTable = Table<ReelRecord, 1, 9>;  // reel item 156 + r
using LineTest = Table<int, 1, 8>;          // lb, line items 235..242

struct MotorRecord {
  std::uint8_t MotorSpeed = 1;  // a boat step's time is divided by it
  std::uint8_t MotorByte1 = 0;  // trouble chance against a draw below 2560
  bool operator==(const MotorRecord&) const = default;
};

using MotorTable = Table<MotorRecord, 1, 3>;  // motor items 121..123

}  // namespace trollwick
