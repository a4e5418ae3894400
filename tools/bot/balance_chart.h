// The balance report's chart: fish per session as a histogram, and the species mix.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace trollwick::bot {

bool WriteBalanceChart(const std::string& file, const std::vector<double>& fishPerSession,
                       const std::map<std::string, int>& species);

}  // namespace trollwick::bot
