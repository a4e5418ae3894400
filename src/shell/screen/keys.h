// The keys as the game reads them: an ordinary key is its character, an extended key
// (arrows, function keys, Alt+letter) the scan code that follows its zero. A scan code
// and a capital letter can share a number ('H' is Up); the screens accept either, as
// they always did.
#pragma once

namespace trollwick {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kSpace = 32;

inline constexpr int kKeyHome = 71;
inline constexpr int kKeyUp = 72;
inline constexpr int kKeyPgUp = 73;
inline constexpr int kKeyLeft = 75;
inline constexpr int kKeyRight = 77;
inline constexpr int kKeyEnd = 79;
inline constexpr int kKeyDown = 80;
inline constexpr int kKeyPgDn = 81;

inline constexpr int kKeyF1 = 59;  // F2..F10 follow
inline constexpr int kKeyF10 = 68;
// The key help's second key, for the terminals that keep F1 for their own help.
inline constexpr int kKeyHelp = '?';

inline constexpr int kKeyAltR = 19;
inline constexpr int kKeyAltA = 30;
inline constexpr int kKeyAltS = 31;
inline constexpr int kKeyAltD = 32;
inline constexpr int kKeyAltF = 33;

}  // namespace trollwick
