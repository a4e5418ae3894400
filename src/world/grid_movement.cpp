// Moving inside the 10 x 10 grid of a hole or a rapids run (declared in map_movement.h).
#include <cmath>

#include "shell/clock_ticks.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/hazards.h"
#include "world/map_movement.h"

namespace trollwick {

namespace {

bool Between(int value, int low, int high) { return value >= low && value <= high; }
bool InGrid(int column, int row) { return Between(column, 1, 10) && Between(row, 1, 10); }

// Within a hole its keys show below the prompt (colour 0 takes them away again).
void ShowHoleHint(Shell& shell, int colour) { PrintAt(shell, 1, 24, colour, 0, "Arrows: move  <Enter>: fish here"); }

// Source 0 is handled throughout as the hole in CurrentHole; RunRapids passes the number of its
// run instead.
const CellGrid& Cells(const MapContext& context, int source) {
  return GridCells(context.View.World, source, context.Map.CurrentHole);
}

// Capsizing in a grid throws the angler out of it.
void CapsizeOut(MapContext& context, int player, const AnglerRef& angler, int& row) {
  // Capsize returns nothing, so the state is copied first: a change afterwards is the sign that
  // its draw led to an Incident, which rewrites this field.
  const int before = angler.IncidentState;
  Capsize(context, player);
  if (angler.IncidentState != before) row = kOutOfGrid;
}

// The cell a step aims at. The rules may put it back to where the angler stands, and GridStep then
// takes what is left here as the new position. Error only adds the beep and the pause; it does not
// by itself undo the move.
struct GridMove {
  int Nc, Nr;
  bool Error = false;
};

// One grid step meeting the terrain of the cell it aims at.
struct CellStep {
  MapContext& Context;
  trollwick::Shell& Shell;
  int Player;
  const AnglerRef Angler;
  const CellGrid& Cells;
  int Column;  // where the angler stands
  int& Row;    // kOutOfGrid once a hazard throws him out
  GridMove& Move;
  // The code of the cell first aimed at. Back() does not read it again, so later rules of the same
  // step still judge the refused cell.
  int Cell;
  bool InBoat;  // as the step began

  void Back() {
    Move.Nc = Column;
    Move.Nr = Row;
  }
  // Refused, with a one-in-ten chance of capsizing a boat that has bumped three times.
  void RefuseWithCapsizeChance() {
    Back();
    Move.Error = true;
    // The draw stands first so that it is made on foot as well; moving it behind the other tests
    // would shift every later random number. Capsize then draws 10 in 47 of its own, which makes 1
    // in 47 for a boat with three bumps.
    if (Shell.Rng.Random(10) == 0 && InBoat && Angler.IncidentState > 2) CapsizeOut(Context, Player, Angler, Row);
  }
  // Back from a bump: three bumps are counted, the next may capsize.
  void Bump() {
    BumpMessage(Shell, Cell);
    Back();
    // States 0, 1 and 2 count up to 3; from the fourth bump on, each one goes to CapsizeOut.
    if (Angler.IncidentState < 3)
      ++Angler.IncidentState;
    else
      CapsizeOut(Context, Player, Angler, Row);
  }
};

void HorsenettleOrSoundKey(CellStep& step, int key) {
  Shell& shell = step.Shell;
  if (!step.InBoat && step.Cell == kHorsenettle) {
    Horsenettle(shell);
    // The step onto the plant still counts: the angler is not sent back.
    step.Move.Error = true;
  } else if (key == 'S' || key == 's') {
    PrintAt(shell, 1, 22, 7, 0, "Toggle Sound");
    shell.Settings.SoundOn = 1 - shell.Settings.SoundOn;
    shell.Pc.Delay(1000);
  }
}

// The boat is drawn on the obstacle and then on its own cell again, so the player sees it strike
// and return. Motors 1 and 2 each time gain 1 in cost and stop with chance 0.2; motor 3 takes no
// harm and makes no draw.
void BoatBump(CellStep& step) {
  Shell& shell = step.Shell;
  DrawGridView(step.Context.View, step.Cells, step.Move.Nc, step.Move.Nr, true);
  if (step.Angler.Motor == 1 || step.Angler.Motor == 2) {
    ++step.Angler.MotorCost;
    if (shell.Rng.RandomReal() < 0.2) step.Context.Hooks.StopMotor(step.Player);
  }
  step.Move.Error = true;
  DrawGridView(step.Context.View, step.Cells, step.Column, step.Row, true);
  step.Bump();
}

void OverTheWaterfall(CellStep& step, int key) {
  step.Move.Error = true;
  if (key == kKeyUp) {
    step.Shell.Screen.MessageLine = "You can't go up a waterfall!";
    step.Back();
  } else {
    Waterfall(step.Context, step.Player);
    // Tells GridStep to leave the row alone and MoveWithinGrid to end.
    step.Row = kOutOfGrid;
  }
}

void BoatCellRules(CellStep& step, int key) {
  if (step.Cell < kLowestBoatCode) {
    step.Shell.Screen.MessageLine = "You can't move there!";
    step.RefuseWithCapsizeChance();
  } else if (BoatBumps(step.Cell)) {
    BoatBump(step);
  } else if (step.Cell == kWaterfall) {
    OverTheWaterfall(step, key);
  }
}

// The terrain rules of the grid cell a move aims at, in the order the game applies them
// (the order of their random draws included).
void CellRules(MapContext& context, int source, int key, int player, int column, int& row, GridMove& move) {
  const CellGrid& cells = Cells(context, source);
  const AnglerRef angler = context.Hooks.Angler(player);
  // Reads the cell at once, so the target must already lie within 1 to 10; GridStep tests that
  // before it calls.
  CellStep step{
      context,           context.View.Shell, player, angler, cells, column, row, move, cells[move.Nc][move.Nr],
      angler.InBoat == 1};
  HorsenettleOrSoundKey(step, key);
  if (IsBlocked(step.Cell)) {
    BlockedMessage(step.Shell, step.Cell);
    step.RefuseWithCapsizeChance();
  } else if (!step.InBoat && kWater.Contains(step.Cell)) {
    step.Shell.Screen.MessageLine = "You can't walk on water!";
    step.Move.Error = true;
    step.Back();
  }
  if (step.InBoat) {
    BoatCellRules(step, key);
  } else if (step.Cell == kThinIce) {
    step.Move.Error = true;
    DrawGridView(context.View, cells, move.Nc, move.Nr, false);
    step.Bump();
  }
}

void SteppedKey(MapContext& context, int source, int key, int player, int& column, int& row) {
  if (context.View.NightFishing) ClearScreen(context.View.Shell);
  GridStep(context, source, key, player, column, row);
}

}  // namespace

// Works on a copy of the position, lets the terrain rules change it, and writes it back at the
// end. A key that is no arrow leaves the target on the angler's own cell, whose rules are then
// applied again.
void GridStep(MapContext& context, int source, int key, int player, int& column, int& row) {
  Shell& shell = context.View.Shell;
  PrintAt(shell, 1, 22, 0, 0);
  shell.Screen.MessageLine = "";
  GridMove move{column, row};
  switch (key) {
    case kKeyUp:
      --move.Nr;
      shell.Screen.MessageLine = "North";
      break;
    case kKeyDown:
      ++move.Nr;
      shell.Screen.MessageLine = "South";
      break;
    case kKeyLeft:
      --move.Nc;
      shell.Screen.MessageLine = "West";
      break;
    case kKeyRight:
      ++move.Nc;
      shell.Screen.MessageLine = "East";
      break;
    default: break;
  }
  // A hole has no way out over its edge: from column 10 the right arrow aims at 11, which becomes
  // 10 again. The target is then inside the grid, so CellRules still runs, on the angler's own
  // cell.
  if (source == 0 && !InGrid(move.Nc, move.Nr)) {
    move.Nc = Clamp(1, 10, move.Nc);
    move.Nr = Clamp(1, 10, move.Nr);
    shell.Screen.MessageLine = "You can't move there!";
    move.Error = true;
  }
  // Leaving a rapids grid ends the run with the square outside it.
  if (InGrid(move.Nc, move.Nr)) CellRules(context, source, key, player, column, row, move);
  column = move.Nc;
  // After a hazard the row must stay kOutOfGrid; writing the target row over it would put the
  // angler back in the grid.
  if (row != kOutOfGrid) row = move.Nr;
  PrintAt(shell, 1, 22, 7, 0);
  if (move.Error) {
    ErrorBeep(shell);
    shell.Pc.Delay(768);
    PrintAt(shell, 1, 22, 0, 0);
  }
}

// Each turn of the loop handles a new clock phase, draws if something changed, then waits for a
// key or the next tick. It ends on Enter or Esc in a hole, or once the position is outside the
// grid; the caller reads the outcome from column and row.
void MoveWithinGrid(MapContext& context, int source, int player, int& column, int& row) {
  Shell& shell = context.View.Shell;
  MapState& map = context.Map;
  bool done = false;
  bool redraw = false;
  // Drift starts in the middle of the range 0 to 16, outside which ForcedCurrentKey makes a move.
  map.DriftX = 8;
  map.DriftY = 8;
  int lastPhase = 0;
  if (source == 0) {
    ShowHoleHint(shell, 7);
    PrintAt(shell, 1, 23, 7, 0, "Press <Enter> when ready");
  }
  while (!done) {
    // A pending redraw goes first, so a key's result is shown before the current can push again.
    if (!redraw) {
      const int phase = GridPhase(shell.Pc);
      if (phase != lastPhase) {
        lastPhase = phase;
        redraw = true;
        // Only a rapids run feeds the drift; in a hole it stays at 8 and no move is forced.
        if (source != 0 && InGrid(column, row)) {
          const int cell = Cells(context, source)[column][row];
          if (kCurrent.Contains(cell)) ApplyCurrent(map, cell);
        }
        if (const int key = ForcedCurrentKey(map); key != 0) SteppedKey(context, source, key, player, column, row);
      }
    }
    if (redraw) {
      if ((source == 0 && row != kOutOfGrid) || InGrid(column, row)) {
        DrawGridView(context.View, Cells(context, source), column, row, context.Hooks.Angler(player).InBoat == 1);
        redraw = false;
      } else {
        done = true;
      }
    }
    if (!done && WaitForKeyOrTick(shell.Pc, kGridTickHundredths, GridPhase(shell.Pc) != lastPhase)) {
      redraw = true;
      const int key = ReadKeyCode(shell);
      if (source == 0 && (key == kEnter || key == kEsc || row == kOutOfGrid)) {
        done = true;
      } else {
        SteppedKey(context, source, key, player, column, row);
        if (!InGrid(column, row)) done = true;
      }
    }
  }
  if (source == 0) {
    // The hint is wiped by printing it once more, so the last step's message is kept aside and put
    // back for the caller.
    const auto message = shell.Screen.MessageLine;
    ShowHoleHint(shell, 0);
    shell.Screen.MessageLine = message;
  }
}

}  // namespace trollwick
