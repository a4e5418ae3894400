// The fishing menu and the cast-target cursor (declared in hole_screen.h).
#include <cmath>
#include <string>

#include "characters/inventory.h"
#include "characters/quick_rig.h"
#include "characters/rig.h"
#include "fishing/coach.h"
#include "fishing/fishing_loop.h"
#include "fishing/hole_screen.h"
#include "shell/clock_ticks.h"
#include "shell/screen/instructions.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/map_movement.h"
#include "world/map_view.h"

namespace trollwick {

namespace {

// Indexes both the tile images and the catalog's tile records, so DrawTarget shows the same marker
// in graphics and in text.
constexpr int kTargetMarker = 70;
constexpr int kMinimumLine = 10;        // feet
constexpr long kBaitWorthACoach = 100;  // cents of bait spent before the coach speaks of it

Shell& ShellOf(HoleVisit& visit) { return visit.Context.Map.View.Shell; }
const Shell& ShellOfConst(const HoleVisit& visit) { return visit.Context.Map.View.Shell; }

void OpenHoleView(Shell& shell) { OpenScreen(shell, kPlayScreen); }

void BackToTextMenu(Shell& shell) {
  // Menu choices that stay in text mode come through here too, so without an open graphics screen
  // only the mode is set.
  if (shell.Screen.GraphicsActive != 0)
    CloseGraphicsScreen(shell, kTextMode80);
  else
    shell.Pc.SetTextMode(kTextMode80);
}

// A relaxing session pays a cent a point; past a dollar of bait, more spent than earned.
bool BaitCostsMoreThanFishEarn(const HoleVisit& visit) {
  const HoleContext& context = visit.Context;
  const bool relaxing = context.Rules == nullptr || context.Rules->Mode == 0;
  if (context.Notes == nullptr || !relaxing || !ShellOfConst(visit).Aid.Speaking) return false;
  const Catalog& catalog = context.Map.View.Catalog;
  long spent = 0;
  for (int bait = 1; bait <= kLastBaitItem; ++bait) {
    // A bait the character now holds more of than at the start gives a negative number; it is
    // skipped, so that it does not offset what was spent on another bait.
    const int used = context.Notes->BaitAtStart[bait] - context.Character.Inventory[bait];
    if (used > 0) spent += long(used) * catalog.TackleCatalog.Items[bait].Price;
  }
  // When relaxing there may be no rules to read, so the catch is valued with default ones.
  const CatchRules rules;
  long earned = 0;
  // Catches count from 1, and the second bound keeps the index within the records should the count
  // run past them.
  for (int i = 1; i <= context.Session.CatchCount && i <= kMaxCatches; ++i) {
    const CatchRecord& fish = context.Session.Catches[i];
    earned += CatchPoints(catalog, rules, fish.Species, fish.Weight, fish.Length);
  }
  // With 120 cents of bait gone and 90 earned this is true; 90 spent and nothing earned is still
  // under the limit, and 120 against 120 is not more.
  return spent >= kBaitWorthACoach && spent > earned;
}

void ShowHoleMenu(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  ScreenState& screen = shell.Screen;
  screen.TextFg = 11;
  screen.TextBg = 0;
  SetTextColours(shell);
  ClearScreen(shell);
  RigContext rig{shell, visit.Context.Map.View.Catalog, visit.Context.Character, visit.Context.Session,
                 visit.Context.BaitAllowed};
  ShowRig(rig);
  visit.Context.Map.Hooks.StatusLines(visit.Player, true);
  PrintAt(shell, 1, 14, screen.TextFg, screen.TextBg, "Hole: " + visit.Hole.Name.Str());
  // These lines are the text for ChooseFromMenu in RunHoleMenu, which passes a count of 6 and
  // switches on the numbers; a change here needs the same change there.
  screen.TextLines[1] = "1. Cast/Recast";
  screen.TextLines[2] = "2. Move Within Hole";
  screen.TextLines[3] = "3. Modify Rig";
  screen.TextLines[4] = "4. Inventory";
  screen.TextLines[5] = "5. Change Speedup Factor (now " + std::to_string(shell.Settings.SpeedUp) + ")";
  screen.TextLines[6] = "6. Exit Hole";
  if (BaitCostsMoreThanFishEarn(visit)) CoachSays(shell, CoachMoment::kBaitCostsMore);
}

// The move works on the visit's own cell, so the next cast and the next look at the hole start
// from where the angler ended up.
void MoveInHole(HoleVisit& visit) {
  OpenHoleView(ShellOf(visit));
  MoveWithinGrid(visit.Context.Map, 0, visit.Player, visit.Column, visit.Row);
  BackToTextMenu(ShellOf(visit));
  // Thrown out by a hazard, the angler is back in the middle row of the hole.
  if (visit.Row > 10) visit.Row = 5;
}

// With quick rigging, an empty rig is offered the last rig cast while the player owns it.
bool RigAsLastTime(HoleVisit& visit, RigContext& rig) {
  const HoleContext& context = visit.Context;
  // ReadyToCast fills in LastRig once a rig passes its checks.
  if (!rig.Shell.Aids.QuickRigging || context.Notes == nullptr || !context.Notes->LastRig) return false;
  const Rig& last = *context.Notes->LastRig;
  return RigIsEmpty(context.Session.Rig) && OwnsRig(rig, last) && OfferLastRig(rig, last);
}

// The full rig menu opens only when the last rig was not put on. A rig left without bait keeps the
// old LastBait, so the menu still has a place to start.
void ChangeRig(HoleVisit& visit) {
  HoleContext& context = visit.Context;
  RigContext rig{ShellOf(visit), context.Map.View.Catalog, context.Character, context.Session, context.BaitAllowed};
  if (!RigAsLastTime(visit, rig)) ModifyRig(rig, visit.LastBait);
  if (context.Session.Rig.RigBait != 0) visit.LastBait = context.Session.Rig.RigBait;
}

// In a game of several players a turn ends at its quarter hour; alone, at the end of time.
bool TimeIsUp(const HoleVisit& visit) {
  const HoleContext& context = visit.Context;
  const double left = context.Session.TimeLeft;
  if (left < 0) return true;
  // TimeLeft is in minutes. In a two-hour session round 1 ends below 120 - 15 = 105: at 105.9 the
  // truncated 105 still plays on, at 104.9 the turn is over. Round 2 ends below 90.
  return context.Players > 1 && std::trunc(left) < context.SessionHours * 60 - context.Round * 15;
}

void DrawTarget(HoleVisit& visit, int column, int row) {
  Shell& shell = ShellOf(visit);
  const ScreenState& screen = shell.Screen;
  if (screen.GraphicsActive != 0) {
    const GraphicsImage& marker = visit.Context.Map.View.World.Images.TileImage[kTargetMarker];
    // Cells are 16 pixels apart: at a horizontal scale of 1, column 1, row 1 lands at 48, 8 and
    // column 10 at 192.
    shell.Pc.PutImage(16 * (column - 1) * screen.HorizontalScale + 48, 16 * (row - 1) + 8, marker, PutMode::Copy);
    return;
  }
  const TileInfoRecord& info = visit.Context.Map.View.Catalog.TileInfo[kTargetMarker];
  std::uint8_t attribute = info.Colour;
  if (screen.MonoColour != 0) attribute = ApplyMonoAttribute(shell, attribute);
  shell.Pc.GotoXY(column + 5, row + 2);
  shell.Pc.SetTextAttribute(attribute);
  shell.Pc.Write(std::string(1, char(info.Glyph)));
}

// One cell towards the middle of the hole.
int StartTowardsMiddle(int at) { return at >= 6 ? at - 1 : at + 1; }

// Moves the cursor by an arrow key; a move off the hole beeps.
void MoveTarget(Shell& shell, int key, int& column, int& row) {
  // The step is tried on copies, so a move off the grid leaves the cursor where it was. A key that
  // is no arrow changes nothing and does not beep.
  int c = column, r = row;
  if (key == kKeyUp) --r;
  if (key == kKeyDown) ++r;
  if (key == kKeyLeft) --c;
  if (key == kKeyRight) ++c;
  if (c < 1 || c > 10 || r < 1 || r > 10) {
    ErrorBeep(shell);
    return;
  }
  column = c;
  row = r;
}

}  // namespace

// Each check runs even after one has failed, so the player sees everything that is missing at
// once, each item on its own row and with its own beep.
bool ReadyToCast(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  const Rig& rig = visit.Context.Session.Rig;
  bool ready = true;
  auto check = [&](bool ok, int row, const char* text) {
    if (ok) return;
    PrintAt(shell, 40, row, 7, 0, text);
    ErrorBeep(shell);
    ready = false;
  };
  check(rig.RigRod != 0, 20, "Select a rod!");
  check(rig.RigReel != 0, 21, "Select a reel!");
  check(rig.LineOnReel >= kMinimumLine, 22, "Use more line!");
  check(rig.RigBait != 0, 23, "Put on bait or a lure first!");
  if (!ready) {
    // The coach speaks of the line only with a reel on the rig; without one the reel has to come
    // first.
    if (rig.RigReel != 0 && rig.LineOnReel < kMinimumLine) CoachSays(shell, CoachMoment::kLineTooShort);
    // The key press holds the messages on the screen, since the menu clears it when it is shown
    // again.
    WaitKey(shell);
    CoachStops(shell);
  }
  // Noted before the cast, while the rig is still complete; RigAsLastTime offers it again once the
  // rig is empty.
  if (ready && visit.Context.Notes != nullptr) visit.Context.Notes->LastRig = rig;
  return ready;
}

namespace {

// The cursor's keys, on a row the hole view leaves free (colour 0 takes them away again);
// the message line stays as it was.
void ShowCastHint(Shell& shell, int colour) {
  const auto message = shell.Screen.MessageLine;
  PrintAt(shell, 1, 24, colour, 0, "Arrows: aim  <Enter>: cast  Esc: back");
  shell.Screen.MessageLine = message;
}

}  // namespace

// Aims and then casts from the open hole view. It does not restore the text screen itself:
// RunHoleMenu does that after it returns, whether the player cast or pressed Esc.
void ChooseCastTarget(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  MapViewContext& view = visit.Context.Map.View;
  const bool inBoat = visit.Context.Session.InBoat == 1;
  // The cursor starts one cell off the angler in both directions and stays on the grid: from 5 it
  // starts at 6, from 6 at 5, from 1 at 2 and from 10 at 9.
  int column = StartTowardsMiddle(visit.Column);
  int row = StartTowardsMiddle(visit.Row);
  int lastPhase = -1;
  bool redraw = true;
  bool hintShown = false;
  int key = 0;
  for (;;) {
    // Without a key the view is redrawn only when the animation reaches a new phase; a key sets
    // redraw itself, so the cursor moves at once.
    if (!redraw) {
      const int phase = GridPhase(shell.Pc);
      redraw = phase != lastPhase;
      lastPhase = phase;
    }
    if (redraw) {
      DrawGridView(view, visit.Hole.Cells, visit.Column, visit.Row, inBoat);
      // The marker goes on after the grid, which would otherwise cover it.
      DrawTarget(visit, column, row);
      if (!hintShown) ShowCastHint(shell, 7);
      hintShown = true;
      redraw = false;
    }
    if (!WaitForKeyOrTick(shell.Pc, kGridTickHundredths, GridPhase(shell.Pc) != lastPhase)) continue;
    redraw = true;
    key = ReadKeyCode(shell);
    // Leaves before MoveTarget, and key keeps its value to tell a cast from a return below.
    if (key == kEsc || key == kEnter) break;
    MoveTarget(shell, key, column, row);
    // At night the screen is cleared after a cursor key. That takes the hint away as well, so the
    // next redraw has to print it again.
    if (view.NightFishing) {
      ClearScreen(shell);
      hintShown = false;
    }
  }
  ShowCastHint(shell, 0);
  if (key == kEsc) return;
  // Without the S-O-A-LCR there is no fish alarm to hear.
  if (visit.Context.Character.Inventory[kSoaLcr] == 0) shell.Settings.FishAlarmOn = 0;
  FishingLoop(visit, column, row);
}

void RunHoleMenu(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  int choice = 1;
  for (;;) {
    ShowHoleMenu(visit);
    ChooseFromMenu(shell, 6, 1, 15, false, choice);
    // Only 1 to 5 do something here; 6 and any value outside the menu leave the hole.
    if (choice < 1 || choice > 5) return;
    switch (choice) {
      case 1:
        // The hole view opens only for a complete rig, because ReadyToCast prints what is missing
        // on the text screen.
        if (ReadyToCast(visit)) {
          OpenHoleView(shell);
          ChooseCastTarget(visit);
        }
        break;
      case 2: MoveInHole(visit); break;
      case 3: ChangeRig(visit); break;
      case 4: ShowInventory(shell, visit.Context.Map.View.Catalog, visit.Context.Character); break;
      case 5: ChooseSpeedUp(shell); break;
      default: break;
    }
    // Done after every choice, since a cast can come back with the graphics screen still open. The
    // time is checked only now, so an action once begun is played to its end.
    BackToTextMenu(shell);
    if (TimeIsUp(visit)) return;
  }
}

}  // namespace trollwick
