// What the keys pressed in the window type on the PC: the zero-then-scan-code keys from
// key presses, letters and everything else typed from text input (the player's layout).
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/pc/key_queue.h"

namespace trollwick {

// The PC key of a key press, or nothing when the press types text (that comes as text
// input) or has no PC key.
std::optional<PcKey> PcKeyOfKeyPress(SDL_Keycode key, SDL_Scancode scan, Uint16 modifiers);

// The PC keys of typed text; characters the PC has no byte for are dropped.
std::vector<PcKey> PcKeysOfText(std::string_view utf8);

// The PC keys of pasted text: each line end (CR LF, LF or CR) an Enter, other control
// characters dropped.
std::vector<PcKey> PcKeysOfPaste(std::string_view utf8);

}  // namespace trollwick
