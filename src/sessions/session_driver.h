// The session loop: placing the players, the game clock, the turns of a tournament, the
// river current and motor trouble, map keys, the hole question and the end of a session.
#pragma once

#include "catalog/catalog.h"
#include "characters/characters_state.h"
#include "sessions/sessions_state.h"
#include "shell/shell.h"
#include "world/map_session.h"
#include "world/world_model.h"

namespace trollwick {

inline constexpr int kRecordTurnEnd = 65;  // a slot past the track: ends the turn

struct SessionContext {
  trollwick::Shell& Shell;
  trollwick::Catalog& Catalog;
  WorldState& World;
  CharactersState& Characters;
  SessionsState& Sessions;
};

// The session's side of the map rules: the players' records, the others' squares, the
// motor, the status lines and the numbered messages.
class SessionMapHooks final : public MapHooks {
 public:
  explicit SessionMapHooks(SessionContext& context) : context_(context) {}
  AnglerRef Angler(int player) override;
  bool OtherAnglerAt(int player, int x, int y) override;
  void StopMotor(int player) override;
  void StatusLines(int player, bool noHelp) override;
  void UpdateTimeLeft(int player) override;

 private:
  SessionContext& context_;
};

// Runs one session on the loaded world with the play screen open.
void RunSession(SessionContext& context);

int Players(const SessionContext& context);
PlayerSession& SessionOf(SessionContext& context, int player);
// The position of a player in this round's TurnOrder, or 0.
int TurnPositionOf(const SessionsState& sessions, int player);
// Where another player stands as the current player sees it: its own square when it plays
// later in this round, else its track at CurrentSlot.
Square SeenSquare(SessionContext& context, int player, int& slot);

void RecordTrack(SessionContext& context, int slot, int player, int position);
void NewRoundOrder(SessionContext& context);
bool AllOut(SessionContext& context);
// The quarter-minute slot of a turn that a player's time left falls in (8 bits).
int TurnSlot(int sessionHours, int round, double timeLeft);
// Another angler is drawn inside the map view by day, next to the player at night;
// `under` is the code of his square (an angler on foot in water shows over water).
bool OtherAnglerVisible(bool night, Square me, Square other);
void ShowOtherAngler(SessionContext& context, int cellX, int cellY, int player, int slot, int under);
void UpdateTimeLeft(SessionContext& context, int player);
void StatusLines(SessionContext& context, int player, bool noHelp);
void TurnChangeNotice(SessionContext& context, int nextPlayer);
void StopMotor(SessionContext& context, int player);

}  // namespace trollwick
