// The play screen's status lines, the time left, the motor going off, and the session's
// services to the map rules.
#include <cmath>
#include <string>

#include "characters/angler.h"
#include "sessions/session_driver.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"

namespace trollwick {

namespace {

// Matched against Motor in StopMotor, where this value alone brings the hearing message.
constexpr int kBigBoat = 3;

std::string MinutesText(int minutes) { return std::to_string(minutes); }

// The Time Left gauge with the whole minutes left.
void TimeLeftGauge(Shell& shell, const PlayerSession& session) {
  PrintAt(shell, 35, 13, 7, 0, "Time");
  PrintAt(shell, 35, 14, 7, 0, "Left:");
  PrintAt(shell, 35, 15, 7, 0, MinutesText(int(std::trunc(session.TimeLeft))));
}

}  // namespace

// Without settings the count is 1, so loops over the players still visit player 1.
int Players(const SessionContext& context) {
  const auto& settings = context.Sessions.Settings;
  return settings ? settings->Players : 1;
}

PlayerSession& SessionOf(SessionContext& context, int player) { return *context.Characters.PlayerSessions[player]; }

void StatusLines(SessionContext& context, int player, bool noHelp) {
  Shell& shell = context.Shell;
  PlayerSession& session = SessionOf(context, player);
  PrintAt(shell, 1, 1, 7, 0, "Player: " + context.Characters.Players[player]->Name.Str());
  if (!noHelp) PrintAt(shell, 34, 1, 7, 0, "F1 Help");
  TimeLeftGauge(shell, session);
  // With the motor off the words are drawn in colour 0, which wipes any left from before.
  PrintAt(shell, 33, 10, session.Motor != 0 ? 7 : 0, 0, "Motor On");
  // UpdateTimeLeft compares against this value, so it has to follow the number just drawn.
  session.ShownMinutes = std::int16_t(std::trunc(session.TimeLeft));
  std::string world = context.World.WorldName.Str().substr(0, 24);
  if (context.World.WorldNumber == 5) world += "r";
  PrintAt(shell, 9, 25, 7, 0, "World: " + world);
}

void UpdateTimeLeft(SessionContext& context, int player) {
  PlayerSession& session = SessionOf(context, player);
  const int minutes = int(std::trunc(session.TimeLeft));
  // Calls within the same minute stop here. With ShownMinutes 99 and 98.9 left, the old "100" is
  // painted out before "99" is drawn; otherwise its last digit would stay on screen.
  if (minutes >= session.ShownMinutes) return;
  // The gauge shows the minute in progress.
  PrintAt(context.Shell, 35, 15, 0, 0, MinutesText(session.ShownMinutes + 1));
  PrintAt(context.Shell, 35, 15, 7, 0, MinutesText(minutes + 1));
  session.ShownMinutes = std::int16_t(minutes);
}

void StopMotor(SessionContext& context, int player) {
  Shell& shell = context.Shell;
  PlayerSession& session = SessionOf(context, player);
  PrintAt(shell, 33, 10, 0, 0, "Motor On");
  PrintAt(shell, 10, 22, 7, 0, "Motor Off");
  // The pitch rises with the motor: 1 gives 250, 2 gives 550 and 3 gives 850. The motor must be
  // running, as 0 would give -50.
  const int frequency = (session.Motor - 1) * 300 + 250;
  for (int i = 0; i < 200; ++i) MotorPulse(shell, frequency);
  RevDown(shell, frequency);
  if (session.Motor == kBigBoat) {
    PrintAt(shell, 10, 22, 0, 0);
    PrintAt(shell, 10, 22, 7, 0, "You have trouble hearing!");
    WaitKey(shell);
    // This is the shell's setting and not the player's, so the sound goes off for the whole game.
    shell.Settings.SoundOn = 0;
  }
  // Cleared this late because the pitch and the big-boat test above still read it.
  session.Motor = 0;
  PrintAt(shell, 10, 22, 0, 0);
  shell.Screen.MessageLine = "";
}

AnglerRef SessionMapHooks::Angler(int player) {
  return AnglerOf(SessionOf(context_, player), *context_.Characters.Players[player]);
}

// Tests the square SeenSquare reports, so an angler blocks the place where the current player sees
// him, which may differ from his live square.
bool SessionMapHooks::OtherAnglerAt(int player, int x, int y) {
  for (int other = 1; other <= Players(context_); ++other) {
    if (other == player) continue;
    int slot = 0;
    if (SeenSquare(context_, other, slot) == Square{x, y}) return true;
  }
  return false;
}

// The qualifier is needed: inside the class the member's name hides the free function.
void SessionMapHooks::StopMotor(int player) { trollwick::StopMotor(context_, player); }

void SessionMapHooks::StatusLines(int player, bool noHelp) { trollwick::StatusLines(context_, player, noHelp); }

void SessionMapHooks::UpdateTimeLeft(int player) { trollwick::UpdateTimeLeft(context_, player); }

}  // namespace trollwick
