#include "platform/tty/plain_signs.h"

namespace trollwick {

namespace {

constexpr PlainSign Ascii(char c) { return {c, false}; }
constexpr PlainSign Lines(char letter) { return {letter, true}; }

// The signs of the map and of the screens' frames; ASCII signs the map itself uses
// (" # % * = H _ | ~) are left to it.
PlainSign MapOrFrameSign(std::uint8_t c) {
  switch (c) {
    case 1: return Ascii('a');  // another angler
    case 2: return Ascii('@');  // the angler on foot
    case 4: return Lines('`');  // diamond
    case 5: return Ascii('T');  // trees
    case 7:
    case 249:
    case 250: return Lines('~');  // bullets
    case 9: return Ascii('o');    // lily pads
    case 15: return Ascii('x');   // horsenettle
    case 22: return Ascii('b');   // a boat at the shore
    case 24: return Ascii('^');   // currents
    case 25: return Ascii('v');
    case 26: return Ascii('>');
    case 27: return Ascii('<');
    case 30: return Ascii('A');  // hills, the boat
    case 31: return Ascii('V');
    case 127: return Ascii('&');  // buildings
    case 156: return Lines('}');  // pound sign
    case 176: return Lines('~');  // light shade: trails, snow, ice
    case 177: return Lines('a');  // sand
    case 178: return Lines('h');  // cliffs
    case 219:
    case 220:
    case 221:
    case 222:
    case 223: return Lines('0');  // blocks
    case 227: return Lines('{');  // pi
    case 254: return Lines('`');  // a small square
    case 232: return Ascii('Y');  // a stump field
    case 240: return Ascii('W');  // rapids
    case 241: return Lines('g');  // plus or minus
    case 242: return Lines('z');
    case 243: return Lines('y');
    case 244: return Ascii(';');  // weeds
    case 247: return Ascii('-');  // water
    case 248: return Lines('f');  // degree
    default: return Ascii('?');
  }
}

// Box drawing, single and double lines alike: 179-218.
PlainSign BoxSign(std::uint8_t c) {
  static constexpr char kLetters[] = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
  return Lines(kLetters[c - 179]);
}

}  // namespace

PlainSign PlainSignOf(std::uint8_t cp437) {
  if (cp437 >= 32 && cp437 < 127) return Ascii(char(cp437));
  if (cp437 == 0) return Ascii(' ');
  if (cp437 >= 179 && cp437 <= 218) return BoxSign(cp437);
  return MapOrFrameSign(cp437);
}

}  // namespace trollwick
