// The options of a trolldata subcommand: --NAME VALUE or --NAME=VALUE, each of the names
// the subcommand takes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace trollwick::tools {

struct ToolOptions {
  std::map<std::string, std::string> Values;  // "source" -> "data"
  bool Help = false;                          // --help: show the subcommand's usage
  std::string Get(const std::string& name, const std::string& fallback = "") const;
};

// argv[0] is the subcommand; names lists the options it takes, separated by spaces.
// Nothing when the options are good; otherwise what is wrong with them.
std::optional<std::string> ParseToolOptions(int argc, char** argv, std::string_view names, ToolOptions& options);

}  // namespace trollwick::tools
