// What the keys pressed in the window type on the PC: the zero-then-scan-code keys from
// key presses, letters and everything else typed from text input (the player's layout,
// see typed_text.h).
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/pc/key_queue.h"
#include "platform/pc/typed_text.h"

namespace trollwick {

// The PC key of a key press, or nothing when the press types text (that comes as text
// input) or has no PC key.
std::optional<PcKey> PcKeyOfKeyPress(SDL_Keycode key, SDL_Scancode scan, Uint16 modifiers);

}  // namespace trollwick
