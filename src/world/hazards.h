// What can go wrong on the water: lost tackle, capsizing and thin ice, waterfalls, the
// incident they all end in, the rapids runs, and the float-trip takeout notice.
#pragma once

#include "world/map_session.h"

namespace trollwick {

// Draws one catalog item and loses it with chance factor / price (price in cents) when
// the angler owns one; the item lost, or 0.
int LoseRandomItem(Shell& shell, const Catalog& catalog, const AnglerRef& angler, int factor);
// An incident with chance 10 in 47; otherwise nothing happens.
void Capsize(MapContext& context, int player);
void Waterfall(MapContext& context, int player);
void Incident(MapContext& context, int player);
// Shows player 1 the takeout point and walks the view back along the world's route.
void TakeoutNotice(MapContext& context);
void RunRapids(MapContext& context, int rapids, int player);

}  // namespace trollwick
