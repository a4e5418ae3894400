// Moving inside the 10 x 10 grid of a hole or a rapids run (declared in map_movement.h).
#include <cmath>

#include "shell/clock_ticks.h"
#include "shell/keyboard.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "world/hazards.h"
#include "world/map_movement.h"

namespace trollwick {

namespace {

bool Between(int value, int low, int high) { return value >= low && value <= high; }
// Columns and rows both run from 1 to 10.
bool InGrid(int column, int row) { return Between(column, 1, 10) && Between(row, 1, 10); }

// Within a hole its keys show below the prompt (colour 0 takes them away again).
void ShowHoleHint(Shell& shell, int colour) { PrintAt(shell, 1, 24, colour, 0, "Arrows: move  <Enter>: fish here"); }

const CellGrid& Cells(const MapContext& context, int source) {
  return GridCells(context.View.World, source, context.Map.CurrentHole);
}

// Capsizing in a grid throws the angler out of it.
void CapsizeOut(MapContext& context, int player, const AnglerRef& angler, int& row) {
  // A changed IncidentState is the sign that the capsize took place; only then is the row marked
  // as out of the grid. The value must be saved before the call, since angler shows the live
  // state.
  const int before = angler.IncidentState;
  Capsize(context, player);
  if (angler.IncidentState != before) row = kOutOfGrid;
}

// The cell a step aims at. Error asks GridStep for the beep and the pause, and does not by itself
// cancel the move.
struct GridMove {
  int Nc, Nr;
  bool Error = false;
};

// The terrain rules of the grid cell a move aims at.
void CellRules(MapContext& context, int source, int key, int player, int column, int& row, GridMove& move) {
  Shell& shell = context.View.Shell;
  BoundedString<80>& message = shell.Screen.MessageLine;
  const AnglerRef angler = context.Hooks.Angler(player);
  const CellGrid& cells = Cells(context, source);
  const int cell = cells[move.Nc][move.Nr];
  const bool inBoat = angler.InBoat == 1;
  // Aims the move back at the cell the angler is on. Where a rule also calls CapsizeOut, this
  // comes first, because that call may overwrite row.
  auto back = [&] {
    move.Nc = column;
    move.Nr = row;
  };
  if (!inBoat && cell == 3) {
    Horsenettle(shell);
    move.Error = true;
  } else if (key == 'S' || key == 's') {
    PrintAt(shell, 1, 22, 7, 0, "Toggle Sound");
    shell.Settings.SoundOn = 1 - shell.Settings.SoundOn;
    shell.Pc.Delay(1000);
  }
  if (cell > 90) {
    back();
    move.Error = true;
    BlockedMessage(shell, cell);
    // Even with the other conditions met, only one blocked move in ten on average leads to a
    // capsize. Random comes first in the test, so a number is drawn for every blocked move, on
    // foot too.
    if (shell.Rng.Random(10) == 0 && inBoat && angler.IncidentState > 2) CapsizeOut(context, player, angler, row);
  }
  if (!inBoat && Between(cell, 29, 90)) {
    message = "You can't walk on water!";
    move.Error = true;
    back();
  }
  if (inBoat) {
    if (cell < 25) {
      back();
      move.Error = true;
      message = "You can't move there!";
      if (shell.Rng.Random(10) == 0 && angler.IncidentState > 2) CapsizeOut(context, player, angler, row);
    } else if (Between(cell, 60, 65) || cell == 78) {
      // The boat is drawn on the obstacle and then, below, back in its old cell, so the player
      // sees it strike and rebound.
      DrawGridView(context.View, cells, move.Nc, move.Nr, true);
      if (angler.Motor == 1 || angler.Motor == 2) {
        ++angler.MotorCost;
        // A bump stops a motor in state 1 or 2 about one time in five.
        if (shell.Rng.RandomReal() < 0.2) context.Hooks.StopMotor(player);
      }
      move.Error = true;
      DrawGridView(context.View, cells, column, row, true);
      BumpMessage(shell, cell);
      back();
      // Bumps add up: from 0, three of them raise the state to 3 and the fourth tries to capsize
      // the boat.
      if (angler.IncidentState < 3)
        ++angler.IncidentState;
      else
        CapsizeOut(context, player, angler, row);
    } else if (cell == 75) {
      move.Error = true;
      // Only the Up key is turned back here; any other key that leads to this cell takes the
      // angler over the fall and out of the grid.
      if (key == kKeyUp) {
        message = "You can't go up a waterfall!";
        back();
      } else {
        Waterfall(context, player);
        row = kOutOfGrid;
      }
    }
  }
  // Bumping on foot raises the same count as bumping in a boat, with the same end.
  if (!inBoat && cell == 17) {
    move.Error = true;
    DrawGridView(context.View, cells, move.Nc, move.Nr, false);
    BumpMessage(shell, cell);
    back();
    if (angler.IncidentState < 3)
      ++angler.IncidentState;
    else
      CapsizeOut(context, player, angler, row);
  }
}

void SteppedKey(MapContext& context, int source, int key, int player, int& column, int& row) {
  // The clearing has to come before the step, or it would wipe the message that GridStep prints.
  if (context.View.NightFishing) ClearScreen(context.View.Shell);
  GridStep(context, source, key, player, column, row);
}

}  // namespace

void GridStep(MapContext& context, int source, int key, int player, int& column, int& row) {
  Shell& shell = context.View.Shell;
  // Prints the last message again in black on black to erase it, so this must happen before
  // MessageLine is emptied.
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
  // In a hole the edge stops the move: Right from column 10 aims at 11 and is brought back to 10.
  // In a rapids the target is left outside, which the caller takes as the end of the run.
  if (source == 0 && !InGrid(move.Nc, move.Nr)) {
    move.Nc = Clamp(1, 10, move.Nc);
    move.Nr = Clamp(1, 10, move.Nr);
    shell.Screen.MessageLine = "You can't move there!";
    move.Error = true;
  }
  // Leaving a rapids grid ends the run with the square outside it.
  if (InGrid(move.Nc, move.Nr)) CellRules(context, source, key, player, column, row, move);
  column = move.Nc;
  // An out-of-grid row set by the cell rules must survive; storing the target here would put a
  // thrown-out angler back in the grid.
  if (row != kOutOfGrid) row = move.Nr;
  PrintAt(shell, 1, 22, 7, 0);
  // An error message is erased after the pause, while a plain direction stays up until the next
  // step.
  if (move.Error) {
    ErrorBeep(shell);
    shell.Pc.Delay(768);
    PrintAt(shell, 1, 22, 0, 0);
  }
}

void MoveWithinGrid(MapContext& context, int source, int player, int& column, int& row) {
  Shell& shell = context.View.Shell;
  MapState& map = context.Map;
  bool done = false;
  bool redraw = false;
  // Each visit starts from the same drift, so nothing is carried over from an earlier grid.
  map.DriftX = 8;
  map.DriftY = 8;
  int lastPhase = 0;
  if (source == 0) {
    ShowHoleHint(shell, 7);
    PrintAt(shell, 1, 23, 7, 0, "Press <Enter> when ready");
  }
  while (!done) {
    if (!redraw) {
      const int phase = GridPhase(shell.Pc);
      // The current acts once per change of phase and not on every pass, so its pull does not
      // depend on how fast the loop runs.
      if (phase != lastPhase) {
        lastPhase = phase;
        redraw = true;
        if (source != 0 && InGrid(column, row)) {
          const int cell = Cells(context, source)[column][row];
          if (Between(cell, 36, 59)) ApplyCurrent(map, cell);
        }
        // A forced move takes the same path as a typed key, so a drifting boat meets the same
        // obstacles and falls.
        if (const int key = ForcedCurrentKey(map); key != 0) SteppedKey(context, source, key, player, column, row);
      }
    }
    if (redraw) {
      // A hole is drawn until its row is marked as out; a rapids run ends as soon as the position
      // leaves the grid.
      if ((source == 0 && row != kOutOfGrid) || InGrid(column, row)) {
        DrawGridView(context.View, Cells(context, source), column, row, context.Hooks.Angler(player).InBoat == 1);
        redraw = false;
      } else {
        done = true;
      }
    }
    if (!done && WaitForKeyOrTick(shell.Pc, kGridTickHundredths, GridPhase(shell.Pc) != lastPhase)) {
      // Makes the next pass draw the new position before it looks at the phase again.
      redraw = true;
      const int key = ReadKeyCode(shell);
      // Enter and Esc leave a hole only; in a rapids they count as a step without direction.
      if (source == 0 && (key == kEnter || key == kEsc || row == kOutOfGrid)) {
        done = true;
      } else {
        SteppedKey(context, source, key, player, column, row);
        if (!InGrid(column, row)) done = true;
      }
    }
  }
  if (source == 0) {
    // Removing the hint overwrites MessageLine, so the step's last message is kept and put back
    // for the caller.
    const auto message = shell.Screen.MessageLine;
    ShowHoleHint(shell, 0);
    shell.Screen.MessageLine = message;
  }
}

}  // namespace trollwick
