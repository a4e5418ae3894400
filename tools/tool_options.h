// The options every trolldata subcommand takes: --NAME VALUE pairs.
#pragma once

#include <map>
#include <string>

namespace trollwick::tools {

struct ToolOptions {
  std::map<std::string, std::string> Values;  // "source" -> "data"
  std::string Get(const std::string& name, const std::string& fallback = "") const;
};

bool ParseToolOptions(int argc, char** argv, ToolOptions& options);

}  // namespace trollwick::tools
