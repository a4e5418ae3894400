// Quick rigging: the rig last cast put on again in one key, while the player owns all
// of it. Each item goes on as the rig menu puts it on, with the same time and bookkeeping.
#pragma once

#include <functional>
#include <string>

#include "characters/rig.h"

namespace trollwick {

bool RigIsEmpty(const Rig& rig);
// Whether the character owns every item of the rig (and a hook for a bait that needs
// one), and the session allows its bait.
bool OwnsRig(const RigContext& context, const Rig& last);
// "5 1/2' Starter Rod, Spincast Reel, 10 Lb line, Nightcrawlers", and any bobber, weight
// and misc item.
std::string RigDescription(const Catalog& catalog, const Rig& last);
void PutOnRig(RigContext& context, const Rig& last);
// Asks "Rig as last time: ... (Y/N)" below the hole menu (rows 22-24); true when the rig
// went on.
bool OfferLastRig(RigContext& context, const Rig& last);
// Where an item list starts: on the given entry when it can be picked, else on the
// first that can; on the given entry when none can.
int FirstPickable(int start, int count, const std::function<bool(int)>& pickable);

}  // namespace trollwick
