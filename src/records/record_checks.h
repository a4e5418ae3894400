// The record checks after a session: each counted catch against the catch records, then
// the player's session totals against the session records and the hall of shame. New
// records are announced as lines on the text screen.
#pragma once

#include <optional>

#include "catalog/catalog_tackle.h"
#include "characters/character.h"
#include "characters/player_session.h"
#include "records/records.h"
#include "records/session_stats.h"
#include "shell/shell.h"
#include "world/world_model.h"

namespace trollwick {

// Each player's answers to "remain anonymous", by hall-of-shame slot (1-8).
using AnonymityAnswers = Table<Table<std::optional<bool>, 1, 8>, 1, 4>;

// What every check of one session end shares.
struct RecordCheckContext {
  trollwick::Shell& Shell;
  trollwick::Records& Records;
  const trollwick::LineTest& LineTest;
  const WorldState& World;
  int SessionHours = 1;  // 1-4
  // Where the players' answers are kept as they are given.
  AnonymityAnswers* Answers = nullptr;
  // Checking again, on the records as another game has since left them: nothing is said
  // and nobody is asked; a player keeps the answer given before, and one never asked is
  // anonymous.
  bool Again = false;
};

// The player being checked.
struct RecordHolder {
  const trollwick::Character& Character;
  const PlayerSession& Session;
  const SessionStats& Stats;
  int Player = 1;  // 1-4
};

// All checks of one player: each counted catch in catch order, then the session. Players
// are checked in player order, so a later one ranks against an earlier one's records.
void CheckPlayerRecords(RecordCheckContext& context, const RecordHolder& player);
// The k-th counted catch (1..CatchCount).
void CheckCatchRecords(RecordCheckContext& context, const RecordHolder& player, int k);
void CheckSessionRecords(RecordCheckContext& context, const RecordHolder& player);
// Asks whether a hall-of-shame entry (slot 1-8) carries the name.
void AskAnonymity(RecordCheckContext& context, const RecordHolder& player, int slot);

// The line class of a line test: 1 over 20 lb, 2-8 for LineTest[7] down to [1]; 0 for a
// test that is none of them.
int LineClassOf(const LineTest& lineTest, int poundTest);
// The world text of a biggest-fish record: 25 characters.
WorldTextField BiggestWorldText(const WorldState& world);

}  // namespace trollwick
