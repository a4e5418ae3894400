// The rig on a player's line: its summary on the hole screen and the menus that change
// it, taking tackle from the inventory and giving back what comes off.
#pragma once

#include <cstdint>

#include "catalog/catalog.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "shell/shell.h"

namespace trollwick {

struct RigContext {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  trollwick::Character& Character;
  PlayerSession& Session;
  bool BaitAllowed = true;  // a tournament may allow artificial lures only
};

// Rows 3-10 of the hole screen.
void ShowRig(RigContext& context);
// The rig menu; lastBait is where the bait menu starts when nothing is on the line.
void ModifyRig(RigContext& context, int lastBait);
int AskBobberDepth(RigContext& context);

// Whole units of 100 feet that line coming off a reel gives back; a part unit comes
// back when it is at least a random 0..99 feet.
int ReturnedLineUnits(RandomSource& rng, int lineOnReel);

// The single changes, each with its time and its inventory bookkeeping.
void PutOnBait(RigContext& context, int item);
// What putting on the pinching and the ferocious bait says (and costs).
void BaitWarnings(RigContext& context, int item);
void PutOnLine(RigContext& context, int line);
void PutOnRod(RigContext& context, int rod);
void PutOnReel(RigContext& context, int reel);
// Items 182-186; false for a number that is no misc rig item.
bool AddMiscItem(RigContext& context, int item);
bool RemoveMiscItem(RigContext& context, int item);

}  // namespace trollwick
