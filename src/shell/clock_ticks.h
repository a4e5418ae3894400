// The waits of the game's loops that act on a key or a tick of the clock: they sleep to
// the next tick in one wait instead of polling the keyboard until it comes.
#pragma once

#include "platform/platform.h"

namespace trollwick {

// The moment the clock reads the given hundredths of the second `now` is in; 100 or more
// means the start of the next second.
TimeOfDay AtHundredths(TimeOfDay now, int hundredths);

// Waits for a key or the next tick of a clock that ticks every `tickHundredths`, counted
// from each whole second (a tick shows on the first hundredth at or past it); a loop that
// has a tick still to act on only looks at the keyboard. True when a key is waiting.
bool WaitForKeyOrTick(Platform& pc, double tickHundredths, bool tickWaiting);

}  // namespace trollwick
