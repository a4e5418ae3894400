// A player's session and character as the map rules see them.
#pragma once

#include "characters/character.h"
#include "characters/player_session.h"
#include "world/map_session.h"

namespace trollwick {

inline AnglerRef AnglerOf(PlayerSession& s, Character& c) {
  return AnglerRef{s.X,        s.Y,         s.InBoat,   s.IncidentState, s.Motor,
                   s.Status,   s.ItemsLost, s.BaitLost, s.LineLostFeet,  s.MotorCost,
                   s.TimeLeft, c.Inventory, c.HoleStock};
}

}  // namespace trollwick
