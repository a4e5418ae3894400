/*
 * Turns the text of a key script into the list of items the headless host carries out: keys,
 * waits, snaps and pictures. ParseKeyScript walks the text once from left to right, hands the
 * inside of each pair of braces to ParseToken, and makes a key of the CP437 byte of any other
 * character. It stops at the first token it does not know, with Error set and the items before it
 * still in the list.
 */
#include "platform/headless/key_script.h"

#include <array>
#include <charconv>
#include <map>

#include "platform/pc/cp437.h"

namespace trollwick {

namespace {

// Alt+letter gives the scan code of the letter's key.
constexpr std::array<std::uint8_t, 26> kAltScan{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Built on the first call and shared afterwards. Names match exactly, case included; std::less<>
// lets find take a string_view without building a string.
const std::map<std::string, PcKey, std::less<>>& NamedKeys() {
  static const std::map<std::string, PcKey, std::less<>> keys = [] {
    std::map<std::string, PcKey, std::less<>> named{{"Enter", {13, 0}},
                                                    {"Esc", {27, 0}},
                                                    {"Space", {32, 0}},
                                                    {"Tab", {9, 0}},
                                                    {"Backspace", {8, 0}},
                                                    {"Up", ExtendedKey(kScanUp)},
                                                    {"Down", ExtendedKey(kScanDown)},
                                                    {"Left", ExtendedKey(kScanLeft)},
                                                    {"Right", ExtendedKey(kScanRight)},
                                                    {"Home", ExtendedKey(kScanHome)},
                                                    {"End", ExtendedKey(kScanEnd)},
                                                    {"PgUp", ExtendedKey(kScanPgUp)},
                                                    {"PgDn", ExtendedKey(kScanPgDn)}};
    // The scan codes of F1 to F10 follow one another, so F3 gets kScanF1 + 2.
    for (int f = 1; f <= 10; ++f) named["F" + std::to_string(f)] = ExtendedKey(std::uint8_t(kScanF1 + f - 1));
    // The letter's place in the alphabet is the index: Alt-C is letter 2, scan code 46.
    for (int letter = 0; letter < 26; ++letter)
      named[std::string("Alt-") + char('A' + letter)] = ExtendedKey(kAltScan[std::size_t(letter)]);
    return named;
  }();
  return keys;
}

bool ParseToken(std::string_view token, KeyScript& script) {
  if (const auto it = NamedKeys().find(token); it != NamedKeys().end()) {
    script.Items.emplace_back(it->second);
    return true;
  }
  if (token == "Snap") {
    script.Items.emplace_back(ScriptSnap{false});
    return true;
  }
  if (token == "SnapColors") {
    script.Items.emplace_back(ScriptSnap{true});
    return true;
  }
  // The file name is all that follows the first space, so it may hold spaces but no closing brace.
  // An empty name is refused.
  if (token.rfind("Png ", 0) == 0 && token.size() > 4) {
    script.Items.emplace_back(ScriptPng{std::string(token.substr(4))});
    return true;
  }
  if (token.rfind("Wait ", 0) == 0) {
    int ms = 0;
    const auto digits = token.substr(5);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), ms);
    // The number must fill the rest of the token: {Wait 50ms} is refused because from_chars stops
    // at the m. A value too large for int sets error, and a negative one would turn the script
    // clock back.
    if (error == std::errc() && end == digits.data() + digits.size() && ms >= 0) {
      script.Items.emplace_back(ScriptWait{ms});
      return true;
    }
  }
  return false;
}

}  // namespace

KeyScript ParseKeyScript(std::string_view utf8, std::size_t firstLine) {
  KeyScript script;
  std::size_t line = firstLine;
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    if (c == '\n' || c == '\r') {
      // Only \n counts, so \r\n is one line. Neither is a key: Enter has to be written as {Enter}.
      line += c == '\n';
      ++i;
      continue;
    }
    if (c == '{') {
      const auto close = utf8.find('}', i);
      const auto token = close == std::string_view::npos ? utf8.substr(i + 1) : utf8.substr(i + 1, close - i - 1);
      // Without a closing brace, the whole rest of the text is reported as the token.
      if (close == std::string_view::npos || !ParseToken(token, script)) {
        script.Error = "line " + std::to_string(line) + ": unknown key token {" + std::string(token) + "}";
        return script;
      }
      i = close + 1;
      continue;
    }
    // One UTF-8 character is one key.
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(c);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // The length comes from the lead byte alone, so a malformed sequence can give several keys:
    // 0xE2 followed by "ab" is typed as ?, a and b.
    const std::string key = Utf8ToCp437(utf8.substr(i, length));
    for (char k : key) script.Items.emplace_back(PcKey{std::uint8_t(k), 0});
    i += length;
  }
  return script;
}

}  // namespace trollwick
