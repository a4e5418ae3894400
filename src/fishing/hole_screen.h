// The hole screen: arriving at a hole, its fish for this character today, the depth
// chart, the fishing menu, and choosing the cell to cast to.
#pragma once

#include "characters/angler_notes.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "fishing/catch_points.h"
#include "fishing/fish_in_hole.h"
#include "world/map_session.h"

namespace trollwick {

// What the session lends the hole screen.
struct HoleContext {
  MapContext& Map;  // the view, CurrentHole and LastMoveKey, the session's services
  trollwick::Character& Character;
  PlayerSession& Session;
  int Players = 1;
  int SessionHours = 2;
  int Round = 1;
  bool BaitAllowed = true;
  const CatchRules* Rules = nullptr;  // the tournament's; none when relaxing
  SessionNotes* Notes = nullptr;      // the player's, where an aid keeps them
};

// Everything one stay at a hole owns: its fish and their pictures, and where the angler is.
struct HoleVisit {
  HoleVisit(HoleContext& context, int player, const HoleRecord& hole) : Context(context), Player(player), Hole(hole) {}

  HoleContext& Context;
  int Player = 1;
  const HoleRecord& Hole;
  FishSlots Slots;
  FishPictures Pictures;
  int Stock = 0;  // fish of the hole for this character on this visit
  int Column = 5;
  int Row = 5;
  int LastBait = 1;  // where the bait menu starts when nothing is on

  HoleFish Fish();
};

// Runs the hole screen for the player at CurrentHole; returns when he leaves the hole,
// when his time is up, or when an incident ends the visit.
void HoleScreen(HoleContext& context, int player);

// The fishing menu, until the angler leaves the hole or his time (or turn) is up.
void RunHoleMenu(HoleVisit& visit);
// Whether the rig can be cast; says what is missing when not.
bool ReadyToCast(HoleVisit& visit);

// The fish a character finds at a hole: his stock of it, capped by the hole, none after
// the jet motor and half after any other running motor.
int ArrivingStock(int stock, int maxFish, int motor);
// Where the angler stands on arrival: on foot at the edge he walked in from.
void EntryCell(int lastMoveKey, bool inBoat, int& column, int& row);
// 1 by default; shallow and middling holes show lighter water where the display can.
int HoleWaterColour(int displayMode, int deepestDepth);
// The cursor over the hole view; Enter fishes the cell, Esc returns.
void ChooseCastTarget(HoleVisit& visit);

}  // namespace trollwick
