// The rules of a tournament before it starts: winnings, daily limits, minimum lengths,
// the species that count, scoring, culling, the rigs allowed and the prize pots.
#pragma once

#include <string>

#include "sessions/session_driver.h"

namespace trollwick {

// Species 32 always scores as 30, so its own limit and length mark the preset in use.
inline constexpr int kPresetMarker = 32;
inline constexpr int kNoLimit = 99;
inline constexpr int kSuggested = 47;
inline constexpr int kCustomLimits = 0;
inline constexpr int kNoMinimum = 0;
inline constexpr int kCustomLengths = 99;

void TournamentOptions(SessionContext& context);

// The words of the options screen for the settings as they stand.
std::string WinningsText(const SessionSettings& settings);
std::string DailyLimitsText(const SessionSettings& settings);
std::string LengthLimitsText(const SessionSettings& settings);
std::string SpeciesAllowedText(const SessionSettings& settings);
std::string CullingText(const SessionSettings& settings);

// A pot entry of dollars each; false (and the pot kept) when it is negative, when some
// player could not pay it beside the other two pots, or when the whole pot would not fit.
bool SetPot(const SessionContext& context, std::uint16_t& pot, long each);

}  // namespace trollwick
