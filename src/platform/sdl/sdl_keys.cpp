#include "platform/sdl/sdl_keys.h"

#include <array>

namespace trollwick {

namespace {

// Alt+letter gives the letter key's scan code.
constexpr std::array<std::uint8_t, 26> kAltScan{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
constexpr std::uint8_t kScanInsert = 82, kScanDelete = 83, kScanShiftTab = 15;

// The letter a key stands for: from the layout, or from its position where the layout
// has no Latin letters.
std::optional<int> LetterOf(SDL_Keycode key, SDL_Scancode scan) {
  // The layout goes first: on a French keyboard the key in the A position reports q and gives 16,
  // not 0. The result runs from 0 for a to 25 for z, which fits kAltScan.
  if (key >= SDLK_a && key <= SDLK_z) return int(key - SDLK_a);
  if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z) return int(scan - SDL_SCANCODE_A);
  return std::nullopt;
}

std::optional<PcKey> NavigationKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP: return ExtendedKey(kScanUp);
    case SDLK_DOWN: return ExtendedKey(kScanDown);
    case SDLK_LEFT: return ExtendedKey(kScanLeft);
    case SDLK_RIGHT: return ExtendedKey(kScanRight);
    case SDLK_HOME: return ExtendedKey(kScanHome);
    case SDLK_END: return ExtendedKey(kScanEnd);
    case SDLK_PAGEUP: return ExtendedKey(kScanPgUp);
    case SDLK_PAGEDOWN: return ExtendedKey(kScanPgDn);
    case SDLK_INSERT: return ExtendedKey(kScanInsert);
    case SDLK_DELETE: return ExtendedKey(kScanDelete);
    default: return std::nullopt;
  }
}

// The numeric keypad with NumLock off is the cursor block; with NumLock on its digits
// arrive as text.
std::optional<PcKey> KeypadKey(SDL_Scancode scan, bool numLock) {
  // Enter gives the same key in both NumLock states, so it is settled before the test that leaves
  // the other keys to text input.
  if (scan == SDL_SCANCODE_KP_ENTER) return PcKey{13, 0};
  if (numLock) return std::nullopt;
  switch (scan) {
    case SDL_SCANCODE_KP_8: return ExtendedKey(kScanUp);
    case SDL_SCANCODE_KP_2: return ExtendedKey(kScanDown);
    case SDL_SCANCODE_KP_4: return ExtendedKey(kScanLeft);
    case SDL_SCANCODE_KP_6: return ExtendedKey(kScanRight);
    case SDL_SCANCODE_KP_7: return ExtendedKey(kScanHome);
    case SDL_SCANCODE_KP_1: return ExtendedKey(kScanEnd);
    case SDL_SCANCODE_KP_9: return ExtendedKey(kScanPgUp);
    case SDL_SCANCODE_KP_3: return ExtendedKey(kScanPgDn);
    case SDL_SCANCODE_KP_0: return ExtendedKey(kScanInsert);
    case SDL_SCANCODE_KP_PERIOD: return ExtendedKey(kScanDelete);
    default: return std::nullopt;
  }
}

std::optional<PcKey> ControlKey(SDL_Keycode key, bool shift) {
  switch (key) {
    case SDLK_RETURN: return PcKey{13, 0};
    case SDLK_ESCAPE: return PcKey{27, 0};
    case SDLK_BACKSPACE: return PcKey{8, 0};
    case SDLK_TAB: return shift ? ExtendedKey(kScanShiftTab) : PcKey{9, 0};
    default: break;
  }
  // The ten codes are consecutive on both sides, so F5 gives kScanF1 + 4. F11 and F12 do not
  // continue the PC's run and give nothing.
  if (key >= SDLK_F1 && key <= SDLK_F10) return ExtendedKey(std::uint8_t(kScanF1 + (key - SDLK_F1)));
  return std::nullopt;
}

}  // namespace

std::optional<PcKey> PcKeyOfKeyPress(SDL_Keycode key, SDL_Scancode scan, Uint16 modifiers) {
  // The keypad's answer is final: an empty one does not fall through to the tests below.
  if (scan >= SDL_SCANCODE_KP_DIVIDE && scan <= SDL_SCANCODE_KP_PERIOD)
    return KeypadKey(scan, (modifiers & KMOD_NUM) != 0);
  if (const auto pc = NavigationKey(key)) return pc;
  if (const auto pc = ControlKey(key, (modifiers & KMOD_SHIFT) != 0)) return pc;
  const auto letter = LetterOf(key, scan);
  if (!letter) return std::nullopt;
  // Only the left Alt: the right one is AltGr on many layouts, which types characters.
  if (modifiers & KMOD_LALT) return ExtendedKey(kAltScan[std::size_t(*letter)]);
  // Ctrl+A gives 1 and Ctrl+Z 26. Alt was tested first, so it wins when both are held.
  if (modifiers & KMOD_CTRL) return PcKey{std::uint8_t(*letter + 1), 0};
  return std::nullopt;
}

}  // namespace trollwick
