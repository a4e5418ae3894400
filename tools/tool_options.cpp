/*
 * Turns the words after the subcommand into a name-to-value map, pair by pair, and looks values up
 * with a fallback.
 */
#include "tool_options.h"

#include <string_view>

namespace trollwick::tools {

std::string ToolOptions::Get(const std::string& name, const std::string& fallback) const {
  const auto it = Values.find(name);
  return it == Values.end() ? fallback : it->second;
}

bool ParseToolOptions(int argc, char** argv, ToolOptions& options) {
  for (int i = 0; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (!flag.starts_with("--") || i + 1 >= argc) return false;
    // The last of two equal flags wins.
    options.Values[std::string(flag.substr(2))] = argv[i + 1];
  }
  return true;
}

}  // namespace trollwick::tools
