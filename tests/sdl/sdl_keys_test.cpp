/*
 * Checks the three ways input becomes PC keys: single key presses, typed text and pasted text. A
 * key press yields a PC key only when text input will not deliver the character itself, so that a
 * letter is not typed twice; the text functions turn UTF-8 into one-byte PC characters and drop
 * what has none. Each test walks a table and labels a failure with the case's name or text.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace trollwick {
namespace {

struct KeyPressCase {
  const char* Name;
  SDL_Keycode Key;
  SDL_Scancode Scan;
  Uint16 Modifiers;
  // An empty value means that the press itself must give no key, which differs from a key whose
  // character is 0.
  std::optional<PcKey> Expected;
};

// An ordinary character carries scan code 0; cursor keys, function keys and Alt combinations are
// expected as ExtendedKey instead.
constexpr PcKey Char(int c) { return {std::uint8_t(c), 0}; }
constexpr std::optional<PcKey> kText = std::nullopt;  // typed through text input, or no key

// Some rows differ only in their modifiers and pin down the choice between key and text: keypad 8
// is Up (72) without NumLock but text with it, and left Alt gives a scan code while right Alt
// leaves the character to text input. For Alt the letter wins over the position, so Z on the
// German Y key gives 44; a key without a Latin letter falls back to its position, so 0x444 at the
// A position gives 30.
const KeyPressCase kKeyPresses[] = {
    {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, ExtendedKey(72)},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, ExtendedKey(80)},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, ExtendedKey(75)},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, ExtendedKey(77)},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, ExtendedKey(71)},
    {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, ExtendedKey(79)},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, ExtendedKey(73)},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, ExtendedKey(81)},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, ExtendedKey(59)},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, ExtendedKey(68)},
    {"F11 has no PC key", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, kText},
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Char(13)},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, Char(13)},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, Char(27)},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, Char(8)},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, Char(9)},
    {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, ExtendedKey(15)},
    {"Alt+A", SDLK_a, SDL_SCANCODE_A, KMOD_LALT, ExtendedKey(30)},
    {"Alt+S", SDLK_s, SDL_SCANCODE_S, KMOD_LALT, ExtendedKey(31)},
    {"Alt+D", SDLK_d, SDL_SCANCODE_D, KMOD_LALT, ExtendedKey(32)},
    {"Alt+F", SDLK_f, SDL_SCANCODE_F, KMOD_LALT, ExtendedKey(33)},
    {"Alt+R", SDLK_r, SDL_SCANCODE_R, KMOD_LALT, ExtendedKey(19)},
    {"Alt+Z on a German layout goes by the letter", SDLK_z, SDL_SCANCODE_Y, KMOD_LALT, ExtendedKey(44)},
    {"Alt on a Cyrillic layout goes by the position", 0x444, SDL_SCANCODE_A, KMOD_LALT, ExtendedKey(30)},
    {"AltGr+Q types text", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, kText},
    {"Alt+Up is Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LALT, ExtendedKey(72)},
    {"Ctrl+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, Char(3)},
    {"a letter types text", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, kText},
    {"a digit types text", SDLK_1, SDL_SCANCODE_1, KMOD_NONE, kText},
    {"keypad 8 without NumLock", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, ExtendedKey(72)},
    {"keypad 2 without NumLock", SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NONE, ExtendedKey(80)},
    {"keypad 4 without NumLock", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE, ExtendedKey(75)},
    {"keypad 6 without NumLock", SDLK_KP_6, SDL_SCANCODE_KP_6, KMOD_NONE, ExtendedKey(77)},
    {"keypad 7 without NumLock", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, ExtendedKey(71)},
    {"keypad 1 without NumLock", SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, ExtendedKey(79)},
    {"keypad 9 without NumLock", SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NONE, ExtendedKey(73)},
    {"keypad 3 without NumLock", SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NONE, ExtendedKey(81)},
    {"keypad 5 without NumLock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, kText},
    {"keypad 8 with NumLock types text", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, kText},
    {"keypad plus types text", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, kText},
};

TEST(PcKeyOfKeyPress, GivesThePcKeyOfEveryKeyTheGameReads) {
  for (const KeyPressCase& test : kKeyPresses) {
    const auto key = PcKeyOfKeyPress(test.Key, test.Scan, test.Modifiers);
    // This has to be an assertion that stops the test, because the comparisons below dereference
    // both optionals.
    ASSERT_EQ(key.has_value(), test.Expected.has_value()) << test.Name;
    // Both sides are empty here, so the case has passed and there is nothing to compare.
    if (!key) continue;
    EXPECT_EQ(key->Char, test.Expected->Char) << test.Name;
    EXPECT_EQ(key->Scan, test.Expected->Scan) << test.Name;
  }
}

// One character may take several UTF-8 bytes but gives at most one key: the two bytes C3 A9 become
// the single byte 82, and the three bytes of the euro sign become nothing. A dropped character
// does not stop the ones around it.
TEST(PcKeysOfText, TypesTheCharactersThePcHasAndDropsTheRest) {
  const struct {
    const char* Utf8;
    std::string Expected;
  } cases[] = {
      {"a", "a"},
      {"Z", "Z"},
      {" ", " "},
      {"?", "?"},
      {"\xC3\xA9", "\x82"},      // é
      {"\xC3\x9F", "\xE1"},      // ß
      {"\xC2\xBD", "\xAB"},      // ½
      {"\xE2\x82\xAC", ""},      // the euro sign has no PC character
      {"\xF0\x9F\x90\x9F", ""},  // nor has a fish
      {"ab\xC3\xB1", "ab\xA4"},  // several at once, ñ among them
  };
  for (const auto& test : cases) {
    std::string typed;
    for (const PcKey key : PcKeysOfText(test.Utf8)) {
      // A scan code other than 0 would make typed text look like a special key.
      EXPECT_EQ(key.Scan, 0);
      typed += char(key.Char);
    }
    EXPECT_EQ(typed, test.Expected) << test.Utf8;
  }
}

// Enter is character 13, so line ends are expected as \r. The pair \r\n counts once, while \n\n
// stays two Enters. Tab and Esc are dropped here, although a press of either key does give a PC
// key.
TEST(PcKeysOfPaste, EachLineEndIsOneEnterAndOtherControlsAreDropped) {
  const struct {
    const char* Utf8;
    std::string Expected;
  } cases[] = {
      {"/home/angler/GRANDPA.C2", "/home/angler/GRANDPA.C2"},
      {"one\ntwo\r\nthree\rfour", "one\rtwo\rthree\rfour"},
      {"\n\n", "\r\r"},
      {"tab\there\x1b", "tabhere"},
      {"caf\xC3\xA9\xE2\x82\xAC", "caf\x82"},
      {"", ""},
  };
  for (const auto& test : cases) {
    std::string typed;
    // Only the characters are collected, so this test says nothing about scan codes.
    for (const PcKey key : PcKeysOfPaste(test.Utf8)) typed += char(key.Char);
    EXPECT_EQ(typed, test.Expected) << test.Utf8;
  }
}

}  // namespace
}  // namespace trollwick
