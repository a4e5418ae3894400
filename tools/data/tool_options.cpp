/*
 * Turns a subcommand's arguments into name and value pairs, with a getopt_long table built at run
 * time from a list of names. ParseToolOptions fills ToolOptions as it scans and returns the text
 * of the first problem, so values read before it stay in Values. Get later looks a name up and
 * gives the fallback when the option was not typed.
 */
#include "tool_options.h"

#include <getopt.h>

#include <sstream>
#include <vector>

namespace trollwick::tools {

namespace {

// getopt_long gives each option its place in the table, after the codes of single characters.
constexpr int kFirstCode = 256;

std::string Typed(const char* argument) {
  std::string typed = argument;
  if (const auto equals = typed.find('='); equals != std::string::npos) typed.resize(equals);
  return typed;
}

}  // namespace

std::string ToolOptions::Get(const std::string& name, const std::string& fallback) const {
  const auto it = Values.find(name);
  return it == Values.end() ? fallback : it->second;
}

std::optional<std::string> ParseToolOptions(int argc, char** argv, std::string_view names, ToolOptions& options) {
  std::vector<std::string> known;
  std::istringstream words{std::string(names)};
  for (std::string word; words >> word;) known.push_back(word);
  // The table points into the strings of known, so known must not change once this is being
  // filled.
  std::vector<option> table;
  for (std::size_t i = 0; i < known.size(); ++i)
    table.push_back({known[i].c_str(), required_argument, nullptr, kFirstCode + int(i)});
  table.push_back({"help", no_argument, nullptr, 'h'});
  table.push_back({nullptr, 0, nullptr, 0});

  opterr = 0;  // the messages are the tool's own
  optind = 0;  // a fresh scan, whatever was parsed before
  for (;;) {
    const int at = optind == 0 ? 1 : optind;
    // The '+' stops the scan at the first plain argument, and the ':' makes a missing value return
    // ':' instead of '?'.
    const int code = getopt_long(argc, argv, "+:h", table.data(), nullptr);
    if (code == -1) break;
    if (code == 'h') {
      options.Help = true;
    } else if (code == ':') {
      return "option '" + Typed(argv[at]) + "' needs a value";
    } else if (code == '?') {
      if (optopt == 'h') return "option '--help' takes no value";
      // An unknown long option leaves optopt at 0, so Typed recovers its text; -x sets it to 'x'.
      return "unknown option '" + (optopt ? std::string("-") + char(optopt) : Typed(argv[at])) + "'";
    } else {
      // Code 257 is known[1]; an option given twice keeps its last value.
      options.Values[known[std::size_t(code - kFirstCode)]] = optarg;
    }
  }
  if (optind < argc) return "unexpected argument '" + std::string(argv[optind]) + "'";
  return std::nullopt;
}

}  // namespace trollwick::tools
