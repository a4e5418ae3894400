// The turns of a multi-player session: the round's order, the tracks that let each
// player see the others where they were at the same game time, and the turn notice.
#include <cmath>
#include <string>

#include "sessions/session_driver.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

// Seeds slot 1 with the square the player starts the round on. The boat flags are cleared here
// because RecordTrack sets bits but never clears them.
void StartTrack(SessionContext& context, int position, int player) {
  Track& track = context.Sessions.Tracks[position];
  const PlayerSession& session = SessionOf(context, player);
  track.X[1] = session.X;
  track.Y[1] = session.Y;
  track.InBoat.reset();
  if (session.InBoat == 1) track.InBoat.set(1);
}

void DrawMarker(SessionContext& context, int cellX, int cellY, int code, int under) {
  Shell& shell = context.Shell;
  const ScreenState& screen = shell.Screen;
  if (screen.GraphicsActive != 0) {
    // Cells count from 1: cell (3, 2) lands at y 24 and at x 32 times HorizontalScale.
    shell.Pc.PutImage(screen.HorizontalScale * (cellX - 1) * 16, (cellY - 1) * 16 + 8,
                      MarkerImage(context.World, code, under), PutMode::Copy);
    return;
  }
  const TileInfoRecord& info = context.Catalog.TileInfo[code];
  std::uint8_t attribute = MarkerAttribute(context.Catalog, code, under);
  if (screen.MonoColour != 0) attribute = ApplyMonoAttribute(shell, attribute);
  shell.Pc.GotoXY(cellX + 5, cellY + 2);
  shell.Pc.SetTextAttribute(attribute);
  shell.Pc.Write(std::string(1, char(info.Glyph)));
}

}  // namespace

// Slots holding kNoPlayer match no player number, so a player without a turn gets 0.
int TurnPositionOf(const SessionsState& sessions, int player) {
  for (int k = 1; k <= 4; ++k)
    if (sessions.TurnOrder[k] == player) return k;
  return 0;
}

// The live square also serves for the last turn position, which has no track, and for a
// CurrentSlot outside the track. In a three-player round at TurnIndex 3 and slot 10, the player at
// position 1 is seen where Tracks[1] has him in slot 10.
Square SeenSquare(SessionContext& context, int player, int& slot) {
  const SessionsState& sessions = context.Sessions;
  const PlayerSession& session = SessionOf(context, player);
  const int k = TurnPositionOf(sessions, player);
  slot = 1;
  if (k > sessions.TurnIndex || k == 0 || k >= Players(context) || sessions.CurrentSlot < 1 ||
      sessions.CurrentSlot > kTrackSlots)
    return {session.X, session.Y};
  slot = sessions.CurrentSlot;
  const Track& track = sessions.Tracks[k];
  return {track.X[slot], track.Y[slot]};
}

void RecordTrack(SessionContext& context, int slot, int player, int position) {
  SessionsState& sessions = context.Sessions;
  // Slots only move forward within a turn; a repeated or earlier one changes nothing.
  if (slot <= sessions.CurrentSlot) return;
  // A slot past the track ends the turn but still fills the rest: from slot 60, a call with 65
  // writes the current square into 61 to 64, so later players see him stay there.
  if (slot > kTrackSlots) {
    sessions.TurnOver = true;
    sessions.Map.CurrentHole = 0;
    slot = kTrackSlots;
  }
  if (position >= 1 && position < Players(context)) {
    const PlayerSession& session = SessionOf(context, player);
    Track& track = sessions.Tracks[position];
    // Slots skipped since the last call get the present square too: going from 10 to 13 writes 11,
    // 12 and 13.
    for (int s = sessions.CurrentSlot + 1; s <= slot; ++s) {
      track.X[s] = session.X;
      track.Y[s] = session.Y;
      if (session.InBoat == 1) track.InBoat.set(std::size_t(s));
    }
  }
  sessions.CurrentSlot = slot;
}

// Draws again until the numbers differ. It needs at least two players, since with one the second
// draw could never differ from the first.
void NewRoundOrder(SessionContext& context) {
  SessionsState& sessions = context.Sessions;
  RandomSource& rng = context.Shell.Rng;
  const int n = Players(context);
  Table<int, 1, 4>& order = sessions.TurnOrder;
  order[1] = rng.Random(n) + 1;
  do {
    order[2] = rng.Random(n) + 1;
  } while (order[2] == order[1]);
  if (n > 2) {
    do {
      order[3] = rng.Random(n) + 1;
    } while (order[3] == order[1] || order[3] == order[2]);
  }
  // The numbers 1 to 4 add up to 10, so the last player is what remains: after 3, 1 and 4 comes 2.
  if (n == 4) order[4] = 10 - order[1] - order[2] - order[3];
  for (int k = 1; k < n; ++k) StartTrack(context, k, order[k]);
}

bool AllOut(SessionContext& context) {
  for (int player = 1; player <= Players(context); ++player)
    if (SessionOf(context, player).Status != kOut) return false;
  return true;
}

// With 2 hours, round 1 ends at 105 minutes left. At 110.5 left, x is 5.5, so the slot is (15 - 5)
// * 4 - 2 = 38; at 105 it is 60.
int TurnSlot(int sessionHours, int round, double timeLeft) {
  const double windowEnd = sessionHours * 60.0 - round * 15.0;
  const double x = timeLeft - windowEnd;
  const double whole = std::trunc(x);
  const long slot = (15 - long(whole)) * 4 - long(std::trunc((x - whole) * 4));
  return int(slot & 0xFF);
}

void ShowOtherAngler(SessionContext& context, int cellX, int cellY, int player, int slot, int under) {
  if (cellX == 8 && cellY == 5) return;
  const SessionsState& sessions = context.Sessions;
  int code = SessionOf(context, player).InBoat == 1 ? kOtherAngler : kOtherWalker;
  if (slot != 1) {
    int position = 0;
    // Looks through the three positions that have tracks; a player found in none keeps position 0
    // and is drawn walking.
    for (int c = 3; c >= 1 && position == 0; --c)
      if (sessions.TurnOrder[c] == player) position = c;
    // The range tests come first because neither the track nor the bit may be indexed with a value
    // outside its bounds.
    const bool inBoat = position >= 1 && position < Players(context) && slot >= 0 && slot < 72 &&
                        sessions.Tracks[position].InBoat[std::size_t(slot)];
    code = inBoat ? kOtherAngler : kOtherWalker;
  }
  DrawMarker(context, cellX, cellY, code, under);
}

void TurnChangeNotice(SessionContext& context, int nextPlayer) {
  Shell& shell = context.Shell;
  ScreenState& screen = shell.Screen;
  screen.MessageLine = context.Sessions.Map.LastMapMessage;
  PrintAt(shell, 1, 22, 0, 0);
  screen.TextLines[1] = "Your turn for this round is up!";
  screen.TextLines[2] = "Next player is " + context.Characters.Players[nextPlayer]->Name.Str();
  screen.TextLines[3] = "Press <Space> to continue...";
  PrintLines(shell, 3, 7);
  // Other keys are read and dropped, so a leftover movement key does not dismiss the notice.
  while (ReadKeyCode(shell) != ' ') {
  }
  // Wipes the notice by printing the same TextLines in colour 0, so they must stay unchanged until
  // here.
  PrintLines(shell, 3, 0);
}

}  // namespace trollwick
