// The balance run: new characters, one a seed, fished by the bot angler through the real
// game, and what they caught tallied into a table and a chart.
#pragma once

#include <map>
#include <string>

namespace trollwick::bot {

// The run's options by their long names ("world" -> "1"); a missing one takes its default.
struct BalanceOptions {
  std::map<std::string, std::string> Values;
  std::string Get(const std::string& name, const std::string& fallback = "") const {
    const auto it = Values.find(name);
    return it == Values.end() ? fallback : it->second;
  }
};

// Plays the seeds and prints the table; 0, or 2 for options it cannot use, 1 when the
// chart cannot be written.
int Balance(const BalanceOptions& options);

}  // namespace trollwick::bot
