// What the map rules and the hazards work on: the running session's map globals, the
// fields of one angler they change, and the few services only the session can give.
// Sessions and the hole screen provide them; the world sees none of their types.
#pragma once

#include <cstdint>

#include "shell/bounded_string.h"
#include "shell/screen/keys.h"
#include "shell/table.h"
#include "world/map_view.h"

namespace trollwick {

inline constexpr int kOutOfGrid = 247;       // a grid row meaning a hazard threw the angler out
inline constexpr int kRapidsHoleBase = 200;  // CurrentHole of rapids run r is 200 + r
inline constexpr int kFirstIncident = 101;   // IncidentState after the first incident

// The session globals that map movement reads and writes.
struct MapState {
  int CurrentHole = 0;  // hole number, 200 + rapids number, or 0
  int LastMoveKey = 0;
  int DriftX = 8;  // river-current accumulators; a value past 16 or below 0 forces a move
  int DriftY = 8;
  BoundedString<47> LastMapMessage;
};

// The fields of one player's session record and character that the map rules change.
struct AnglerRef {
  std::int16_t& X;
  std::int16_t& Y;
  std::uint8_t& InBoat;
  std::uint8_t& IncidentState;
  std::uint8_t& Motor;
  std::uint8_t& Status;
  std::uint8_t& ItemsLost;
  std::uint8_t& BaitLost;
  std::uint16_t& LineLostFeet;
  std::uint16_t& MotorCost;
  double& TimeLeft;
  Table<std::uint8_t, 1, 256>& Inventory;
  Table<std::uint8_t, 1, 512>& HoleStock;
};

// The services of the session that the map rules call back into.
class MapHooks {
 public:
  virtual ~MapHooks() = default;
  virtual AnglerRef Angler(int player) = 0;
  // Another player stands on (x, y) as the current player sees the others.
  virtual bool OtherAnglerAt(int player, int x, int y) = 0;
  virtual void StopMotor(int player) = 0;
  virtual void StatusLines(int player, bool noHelp) = 0;
  virtual void UpdateTimeLeft(int player) = 0;
};

struct MapContext {
  MapViewContext& View;
  MapState& Map;
  MapHooks& Hooks;
};

}  // namespace trollwick
