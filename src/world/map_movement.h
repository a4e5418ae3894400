// One key on the map: the move, the terrain rules and their messages, the boat and the
// motor, the coordinate finder, the river current and the game time the step costs; and
// moving the angler inside the 10 x 10 grid of a hole or a rapids run.
#pragma once

#include "world/map_session.h"

namespace trollwick {

// Handles one map key of `player` standing at (x, y); updates x and y, the player's
// session fields, CurrentHole and LastMoveKey.
void MapMove(MapContext& context, int key, int player, int& x, int& y);
// The "m" key with no motor running; true when it was refused (MessageLine says why).
bool StartMotor(MapContext& context, int player, int y);

void BlockedMessage(Shell& shell, int code);
void BumpMessage(Shell& shell, int code);
void Horsenettle(Shell& shell);
// 1 with the current, 2 against it, 0 across or for a key that is no arrow.
int FlowRelation(int key, int direction);
void ApplyCurrent(MapState& map, int code);
// The arrow key the current pushes with once a drift passes 16 or drops below 0, taking
// the push off the drift; 0 for none. A horizontal push replaces a vertical one.
int ForcedCurrentKey(MapState& map);
// The seconds one step onto a tile costs; 0 for a code without terrain data.
int StepSeconds(const Catalog& catalog, int code);

// Source 0 is the hole CurrentHole, source k rapids run k. Ends when the player leaves
// the hole or the run; a row of kOutOfGrid means a hazard threw the angler out.
void MoveWithinGrid(MapContext& context, int source, int player, int& column, int& row);
void GridStep(MapContext& context, int source, int key, int player, int& column, int& row);

}  // namespace trollwick
