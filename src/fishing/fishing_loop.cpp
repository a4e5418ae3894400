#include "fishing/fishing_loop.h"

namespace trollwick {

// Casting is not part of the game yet: the angler is back at the hole menu at once.
void FishingLoop(HoleVisit&, int, int) {}

}  // namespace trollwick
