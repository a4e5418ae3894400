/*
 * Runs one session on the lake map, from placing the players until time, rounds or the players
 * themselves end it. SessionLoop sets up once and then repeats Pass: change the turn if it is
 * over, let the clock tick, bring the time left up to date, redraw if asked to, then take a key.
 * The steps signal each other through redraw_, TurnOver and end_, so their order matters. One
 * player plays straight through; several take turns in rounds, and a track of each turn is
 * recorded so that the others can be shown on the map.
 */
#include "sessions/session_driver.h"

#include <cmath>
#include <cstdlib>

#include "fishing/hole_screen.h"
#include "shell/clock_ticks.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/hazards.h"
#include "world/map_movement.h"
#include "world/map_view.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr int kEndKey = 'D';  // also F10, whose scan code is the same
constexpr int kTakeoutReach = 4;
// Stands in X and Y once a player is out, far beyond the few squares that OtherAnglerVisible
// allows.
constexpr std::int16_t kOffMap = -10000;

class SessionLoop {
 public:
  explicit SessionLoop(SessionContext& context)
      : context_(context),
        sessions_(context.Sessions),
        shell_(context.Shell),
        view_{context.Shell, context.Catalog, context.World, context.Sessions.NightFishing != 0},
        hooks_(context),
        map_{view_, context.Sessions.Map, hooks_} {}

  void Run() {
    SetUp();
    while (!end_) Pass();
  }

 private:
  int PlayerCount() const { return Players(context_); }
  // A session without settings counts as a relaxed one.
  bool Tournament() const { return sessions_.Settings && sessions_.Settings->Mode == 1; }
  PlayerSession& Current() { return SessionOf(context_, player_); }
  Platform& Pc() { return shell_.Pc; }

  void ResetPlayer(PlayerSession& s) {
    // The drag and bobber depth are the player's own adjustments and outlast the emptied rig, so
    // they are copied out before it is cleared and put back after.
    const std::uint8_t drag = s.Rig.DragSetting;
    const std::uint8_t depth = s.Rig.BobberDepth;
    s.Rig = Rig{};
    s.Rig.DragSetting = drag;
    s.Rig.BobberDepth = depth;
    s.IncidentState = s.Motor = s.ItemsLost = s.BaitLost = 0;
    s.LineLostFeet = s.MotorCost = 0;
    s.HookSetTries = 0;
    s.HookSetsMade = s.CatchCount = s.FishGotAway = 0;
  }

  void PlacePlayers() {
    const WorldState& world = context_.World;
    sessions_.Round = 1;
    if (Tournament()) {
      for (int i = 1; i <= PlayerCount(); ++i) {
        PlayerSession& s = SessionOf(context_, i);
        // The players start side by side: with the takeout at X 50, player 1 is at 50 and player 4
        // at 53.
        s.X = std::int16_t(world.TakeoutPoint.X + i - 1);
        s.Y = std::int16_t(world.TakeoutPoint.Y);
        s.InBoat = 1;
        s.Status = 0;
      }
      if (PlayerCount() > 1) NewRoundOrder(context_);
    } else {
      PlayerSession& s = SessionOf(context_, 1);
      s.X = std::int16_t(world.StartSquare.X);
      s.Y = std::int16_t(world.StartSquare.Y);
      s.InBoat = 0;
    }
  }

  // Both pages of a two-page display start with the map. The text screen shows it at once
  // too: otherwise it would stay blank through the opening tone, until the first pass.
  void FirstMapView() {
    const ScreenState& screen = shell_.Screen;
    const PlayerSession& s = Current();
    if (screen.GraphicsActive == 0) {
      DrawMapView(view_, s.X, s.Y, s.InBoat == 1);
      return;
    }
    Pc().SetBkColor(0);
    Pc().ClearDevice();
    if (screen.TwoPages) {
      Pc().SetActivePage(1);
      Pc().ClearDevice();
      DrawMapView(view_, s.X, s.Y, s.InBoat == 1);
    }
    DrawMapView(view_, s.X, s.Y, s.InBoat == 1);
  }

  // Does nothing if no boat was rented or if either coordinate is 0, which means the world has no
  // place for it. The new tile is worked out from the one already there.
  void RentedBoat() {
    WorldState& world = context_.World;
    const Square at = world.SecondBoatSquare;
    if (sessions_.SecondBoat == 0 || at.X == 0 || at.Y == 0) return;
    const int tile = TileAt(world, at.X, at.Y);
    SetTileAt(world, at.X, at.Y, std::uint8_t(BoatLeftAt(tile)));
  }

  void SetUp() {
    sessions_.TurnOrder.Fill(kNoPlayer);
    // A single player keeps this order for good. PlacePlayers has a new one made only for several
    // in a tournament.
    sessions_.TurnOrder[1] = 1;
    sessions_.TurnIndex = 1;
    sessions_.CurrentSlot = 1;
    sessions_.Map = MapState{};
    sessions_.TurnOver = false;
    for (int i = 1; i <= PlayerCount(); ++i) ResetPlayer(SessionOf(context_, i));
    PlacePlayers();
    // Read after PlacePlayers, which may have put somebody else first.
    player_ = sessions_.TurnOrder[1];
    sessions_.ClockPhase = ClockPhase();
    FirstMapView();
    WorldState& world = context_.World;
    if (world.HasTakeoutRoute) {
      // Player 1 counts as on foot during the notice. A tournament starts its players in boats, so
      // the flag is set again afterwards; a relaxed player is on foot anyway.
      SessionOf(context_, 1).InBoat = 0;
      TakeoutNotice(map_);
      if (Tournament()) SessionOf(context_, 1).InBoat = 1;
    }
    RentedBoat();
    for (int i = 1; i <= PlayerCount(); ++i) {
      PlayerSession& s = SessionOf(context_, i);
      s.TimeLeft = sessions_.SessionHours * 60.0;
      s.ShownMinutes = std::int16_t(sessions_.SessionHours * 60);
    }
    StatusLines(context_, player_, false);
    AlertTone(shell_);
    if (PlayerCount() > 1) {
      shell_.Screen.TextLines[1] = "Youre up first, " + context_.Characters.Players[player_]->Name.Str();
      shell_.Screen.TextLines[2] = "Press any key to begin...";
      PrintLines(shell_, 2, 7);
      WaitKey(shell_);
      PrintLines(shell_, 2, 0);
    }
    // Changed only after the players are placed: they start from the point the world was loaded
    // with, while AskToEnd measures the way back to this one.
    if (world.WorldNumber == 6) world.TakeoutPoint = {181, 3};
    if (world.WorldNumber == 21) world.TakeoutPoint = {7, 169};
  }

  void Pass() {
    // Comes first, so that the rest of the pass already works for the next player.
    if (sessions_.TurnOver) TurnChange();
    Tick();
    UpdateTimeLeft(context_, player_);
    if (PlayerCount() > 1) {
      // With several players the one who is more than 15 minutes late is out, while the others
      // play on.
      if (Current().TimeLeft < -15) Current().Status = kOut;
      RecordTrack(context_, TurnSlot(sessions_.SessionHours, sessions_.Round, Current().TimeLeft), player_,
                  sessions_.TurnIndex);
    }
    if (redraw_) Redraw();
    Keys();
    if (PlayerCount() == 1) {
      const double left = Current().TimeLeft;
      // Alone, a relaxed player stops as soon as the time falls below 0. A lone tournament player
      // has until it falls below -16.
      if ((left < 0 && !Tournament()) || left < -16) end_ = true;
    }
  }

  // Printing the last map message again in colour 0 wipes it from its row.
  void EraseLastMessage() {
    shell_.Screen.MessageLine = sessions_.Map.LastMapMessage;
    PrintAt(shell_, 1, 22, 0, 0);
  }

  // Moves TurnIndex on past the players who are out, filling their tracks for this round.
  void AdvanceTurn() {
    ++sessions_.TurnIndex;
    // Stops at the next player still in, or one past the last when the round is used up, which is
    // how TurnChange knows to begin a new one. With the order 2, 1, 3 and player 1 out, the index
    // goes from 1 to 3.
    while (sessions_.TurnIndex <= PlayerCount() &&
           SessionOf(context_, sessions_.TurnOrder[sessions_.TurnIndex]).Status == kOut) {
      sessions_.CurrentSlot = 0;
      RecordTrack(context_, kTrackSlots, sessions_.TurnOrder[sessions_.TurnIndex], sessions_.TurnIndex);
      ++sessions_.TurnIndex;
    }
  }

  void TurnChange() {
    if (AllOut(context_)) {
      end_ = true;
      return;
    }
    AlertTone(shell_);
    // player_ is still the one whose turn has ended, whose name is wiped here before the next one
    // takes over.
    PrintAt(shell_, 9, 1, 0, 0, context_.Characters.Players[player_]->Name);
    PrintAt(shell_, 35, 15, 0, 0, std::to_string(Current().ShownMinutes + 1));
    sessions_.CurrentSlot = 0;
    AdvanceTurn();
    EraseLastMessage();
    if (sessions_.TurnIndex > PlayerCount()) {
      NewRoundOrder(context_);
      ++sessions_.Round;
      // A session of 2 hours has 4 * 2 + 1 = 9 rounds. end_ stops the loop only after this pass,
      // so the turn change is still carried through.
      if (sessions_.Round > 4 * sessions_.SessionHours + 1) end_ = true;
      // One before the first place, because AdvanceTurn steps forward before it looks; this way it
      // also skips a first player who is out.
      sessions_.TurnIndex = 0;
      AdvanceTurn();
    }
    if (sessions_.TurnIndex > PlayerCount()) {  // nobody left to play (AllOut said otherwise)
      end_ = true;
      return;
    }
    sessions_.CurrentSlot = 1;
    player_ = sessions_.TurnOrder[sessions_.TurnIndex];
    sessions_.TurnOver = false;
    TurnChangeNotice(context_, player_);
    StatusLines(context_, player_, false);
    if (sessions_.TurnIndex < PlayerCount()) {
      // Tracks go by the place in the turn order, not by player number. The first slot takes the
      // square where the turn begins, and the boat marks of the old track are cleared before its
      // own is set.
      Track& track = sessions_.Tracks[sessions_.TurnIndex];
      track.X[1] = Current().X;
      track.Y[1] = Current().Y;
      track.InBoat.reset();
      if (Current().InBoat == 1) track.InBoat.set(1);
    }
    redraw_ = true;
  }

  // The remainder changes with each new second, also from 59 to 0, since that goes from 3 to 0.
  int ClockPhase() { return Pc().GetTime().Second % 4; }

  void Tick() {
    // With a redraw already due, the clock step waits for a later pass.
    if (redraw_) return;
    const int phase = ClockPhase();
    if (phase == sessions_.ClockPhase) return;
    redraw_ = true;
    sessions_.ClockPhase = phase;
    PlayerSession& s = Current();
    // The time is kept in minutes, so this takes off one second.
    s.TimeLeft -= 1.0 / 60;
    const int tile = TileAt(context_.World, s.X, s.Y);
    if (kCurrent.Contains(tile)) ApplyCurrent(sessions_.Map, tile);
    // Key 0 means that the current forces no move. Otherwise the player is moved just as if that
    // key had been pressed.
    const int key = ForcedCurrentKey(sessions_.Map);
    if (key != 0 && !sessions_.TurnOver) Move(key);
  }

  void Move(int key) {
    PlayerSession& s = Current();
    // MapMove changes the position through int references, while the session keeps 16-bit values,
    // hence the copies there and back.
    int x = s.X;
    int y = s.Y;
    MapMove(map_, key, player_, x, y);
    s.X = std::int16_t(x);
    s.Y = std::int16_t(y);
  }

  void ShowOthers() {
    const PlayerSession& me = Current();
    for (int other = 1; other <= PlayerCount(); ++other) {
      if (other == player_) continue;
      int slot = 1;
      const Square at = SeenSquare(context_, other, slot);
      // The viewer stands at column 8, row 5 of the map view, so somebody 3 squares right and 2 up
      // is drawn at column 11, row 3.
      if (OtherAnglerVisible(sessions_.NightFishing != 0, {me.X, me.Y}, at))
        ShowOtherAngler(context_, at.X - me.X + 8, at.Y - me.Y + 5, other, slot, TileAt(context_.World, at.X, at.Y));
    }
  }

  void MotorTrouble() {
    PlayerSession& s = Current();
    // Motor 0 is no motor. Otherwise each redraw makes one roll, and a higher table value makes a
    // stop more likely.
    if (s.Motor == 0) return;
    if (shell_.Rng.Random(2560) < context_.Catalog.MotorTable[s.Motor].MotorByte1) StopMotor(context_, player_);
  }

  void FishHole() {
    const bool baitAllowed = !sessions_.Settings || sessions_.Settings->RigsAllowed != 0;
    HoleContext hole{map_,
                     *context_.Characters.Players[player_],
                     Current(),
                     PlayerCount(),
                     sessions_.SessionHours,
                     sessions_.Round,
                     baitAllowed,
                     sessions_.Settings ? &*sessions_.Settings : nullptr,
                     &context_.Characters.PlayerNotes[player_]};
    // The coach may speak only while the hole screen is up, and whether it does depends on the
    // sessions this character had before.
    shell_.Aid.Speaking = CoachSpeaksTo(shell_.Aids, hole.Notes->SessionsBefore);
    HoleScreen(hole, player_);
    shell_.Aid.Speaking = false;
    redraw_ = true;  // the map comes back at once
  }

  void PendingHole() {
    MapState& map = sessions_.Map;
    if (map.CurrentHole == 0) return;
    EraseLastMessage();
    // Numbers from the base up are rapids, and what is left after taking the base off is the
    // number of the rapids. They are run without a question.
    if (map.CurrentHole >= kRapidsHoleBase) {
      RunRapids(map_, map.CurrentHole - kRapidsHoleBase, player_);
      map.CurrentHole = 0;
      return;
    }
    ScreenState& screen = shell_.Screen;
    screen.TextLines[1] = "You are at the following hole:";
    screen.TextLines[2] = context_.World.Holes[map.CurrentHole].Name;
    screen.TextLines[3] = "Do you want to fish here now (Y/N):";
    PrintLines(shell_, 3, 7);
    if (AskYesNo(shell_)) FishHole();
    // Cleared whatever the answer, or each later redraw would ask again.
    map.CurrentHole = 0;
    PrintLines(shell_, 3, 0);
    if (screen.GraphicsActive == 0) {
      ClearScreen(shell_);
      StatusLines(context_, player_, false);  // the clear took them too
    }
  }

  void Redraw() {
    const PlayerSession& s = Current();
    DrawMapView(view_, s.X, s.Y, s.InBoat == 1);
    if (PlayerCount() > 1) ShowOthers();
    // Cleared before PendingHole, because FishHole sets it again to bring the map back; clearing
    // it afterwards would lose that.
    redraw_ = false;
    MotorTrouble();
    PendingHole();
  }

  void AskToEnd() {
    PlayerSession& s = Current();
    const Square point = context_.World.TakeoutPoint;
    if (!Tournament()) {
      PrintAt(shell_, 1, 24, 7, 0, "Are you sure you want to end now? (Y/N):");
      if (AskYesNo(shell_))
        end_ = true;
      else
        PrintAt(shell_, 1, 24, 0, 0);
      return;
    }
    // Each direction is measured by itself: with the takeout at 50, 20 a player at 54, 24 may end,
    // but one at 55, 20 may not.
    if (std::abs(s.X - point.X) > kTakeoutReach || std::abs(s.Y - point.Y) > kTakeoutReach) {
      // One character wider than the 40-column text map: there it starts a row higher, so
      // that it wraps whole onto row 24 and leaves the world line alone.
      const int row = shell_.Screen.GraphicsActive == 0 && shell_.Pc.TextMode() == kTextMode40 ? 23 : 24;
      ShowFishingMessage(shell_, Message::kToTheWeighIn, row, 7);
      ErrorBeep(shell_);
      WaitKey(shell_);
      ShowFishingMessage(shell_, Message::kToTheWeighIn, row, 0);
      return;
    }
    PrintAt(shell_, 1, 24, 7, 0, "Want to end your session now? (Y/N):");
    if (AskYesNo(shell_)) {
      s.Status = kOut;
      s.X = s.Y = kOffMap;
      if (AllOut(context_)) {
        end_ = true;
      } else {
        // Others are still playing, so only this turn ends and the next pass changes players. The
        // pending hole is dropped so that it is not offered to the next one.
        sessions_.TurnOver = true;
        sessions_.Map.CurrentHole = 0;
        RecordTrack(context_, kRecordTurnEnd, player_, sessions_.TurnIndex);
      }
    }
    PrintAt(shell_, 1, 24, 0, 0, "Want to end your session now? (Y/N):");
  }

  void Keys() {
    Pc().GotoXY(35, 20);
    // The map changes with a key or the clock's next second.
    if (!WaitForKeyOrTick(Pc(), 100, ClockPhase() != sessions_.ClockPhase)) return;
    redraw_ = true;
    const int key = ReadKeyCode(shell_);
    // Once the turn is over only the end key still works; other keys no longer move the player.
    if (key == kEndKey)
      AskToEnd();
    else if (!sessions_.TurnOver)
      Move(key);
  }

  SessionContext& context_;
  SessionsState& sessions_;
  Shell& shell_;
  MapViewContext view_;
  SessionMapHooks hooks_;
  // Declared after view_ and hooks_, because members are built in the order of their declaration
  // and this one is built from both.
  MapContext map_;
  int player_ = 1;
  // True from the start, so the first pass draws the map and skips its clock step.
  bool redraw_ = true;
  bool end_ = false;
};

}  // namespace

void RunSession(SessionContext& context) { SessionLoop(context).Run(); }

// At night only the viewer's own square and the eight around it count. By day it is X from 7 less
// to 8 more and Y from 4 less to 5 more, which are columns 1 to 16 and rows 1 to 10 as ShowOthers
// places them.
bool OtherAnglerVisible(bool night, Square me, Square other) {
  if (night) return std::abs(other.X - me.X) <= 1 && std::abs(other.Y - me.Y) <= 1;
  return me.X - 8 < other.X && other.X < me.X + 9 && me.Y - 5 < other.Y && other.Y < me.Y + 6;
}

}  // namespace trollwick
