// Key scripts: text in which every character is its key, except the tokens in braces.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/pc/key_queue.h"

namespace trollwick {

struct ScriptWait {
  int Milliseconds = 0;
};
struct ScriptSnap {
  bool Colours = false;
};
struct ScriptPng {
  std::string File;
};
using ScriptItem = std::variant<PcKey, ScriptWait, ScriptSnap, ScriptPng>;

struct KeyScript {
  std::vector<ScriptItem> Items;
  std::string Error;  // empty when the whole script was understood
};

// Errors name the line, counted from firstLine.
KeyScript ParseKeyScript(std::string_view utf8, std::size_t firstLine = 1);

}  // namespace trollwick
