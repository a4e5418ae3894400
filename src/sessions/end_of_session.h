// Settling a session: the rig back in the bag, the daily limits and culling, the fees,
// each player's summary and transcript, the record checks, the lifetime statistics, the
// winner and the payouts, and the characters saved.
#pragma once

#include <string>
#include <string_view>

#include "characters/character.h"
#include "characters/player_session.h"
#include "fishing/catch_points.h"
#include "records/session_stats.h"
#include "sessions/session_driver.h"

namespace trollwick {

// The tackle on the rig goes back to the inventory; a bait on the hook is lost.
void ReturnRig(Shell& shell, Character& character, PlayerSession& session);
// Counts the catches by species; a fish over its species' daily limit weighs 0, or with
// culling the lightest fish of that species so far does.
void ApplyDailyLimits(const SessionSettings& settings, PlayerSession& session, SessionStats& stats);
// Adds up the points of the catches and finds the heaviest.
void ScoreCatches(const Catalog& catalog, const SessionSettings& settings, const PlayerSession& session,
                  SessionStats& stats);

// The late fee or disqualification of a tournament, the lifetime statistics, the motor
// costs and the takeout fee: what a player who landed fish pays and keeps.
void ChargeFees(SessionContext& context, int player, SessionStats& stats);
// The player with the most points; the lower number of equals.
int SessionWinner(const Table<SessionStats, 1, kMaxPlayers>& stats, int players);
// Names the winner of a tournament and pays the winnings and the pots.
void PayWinnings(SessionContext& context, Table<SessionStats, 1, kMaxPlayers>& stats);

// Where a summary goes: the screen pauses and scrolls the catch list, a file does neither.
class SummaryOutput {
 public:
  virtual ~SummaryOutput() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void WriteLine(std::string_view text) = 0;
  virtual void Pause() = 0;
  virtual void CatchWindow(bool on) = 0;
};

// The player's summary: catches, totals, counts by species and the losses.
void SessionSummary(SessionContext& context, int player, const SessionStats& stats, SummaryOutput& out);
// The summary as the transcript file holds it (DOS lines).
std::string TranscriptText(SessionContext& context, int player, const SessionStats& stats);
// The transcript's file name: the character file's name up to its last dot, then the
// hours fished mod 1000.
std::string TranscriptFileName(const Character& character);

// Settles the session for every player and saves and releases the characters.
void EndSession(SessionContext& context);

}  // namespace trollwick
