/*
 * Carries out one key on the world map. MapMove aims a Step at a square, passes it through the
 * rules for walking, command keys, blocked squares, water and boats, each of which may turn it
 * back, and then writes the position and takes off the time. It starts no hole or rapids itself:
 * it leaves the place in CurrentHole and the key in LastMoveKey for its caller. StartMotor handles
 * the motor's choice, cost and trouble. The message and current functions at the end also serve
 * movement inside the grids.
 */
#include "world/map_movement.h"

#include <string>

#include "shell/screen/instructions.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/hazards.h"
#include "world/messages.h"

namespace trollwick {

namespace {

bool Owns(const AnglerRef& angler, int item) { return angler.Inventory[item] > 0; }

// Applies an arrow key to (x, y) and names its direction in MessageLine.
void StepByKey(Shell& shell, int key, int& x, int& y, std::string_view& word) {
  switch (key) {
    case kKeyUp:
      --y;
      word = "North";
      break;
    case kKeyDown:
      ++y;
      word = "South";
      break;
    case kKeyLeft:
      --x;
      word = "West";
      break;
    case kKeyRight:
      ++x;
      word = "East";
      break;
    // Any other key leaves the target on the angler's own square, and the rules of MapMove are
    // applied to that.
    default: return;
  }
  shell.Screen.MessageLine = word;
}

// The square (nx, ny) the key aims at and what a move there runs into.
struct Step {
  int Key;
  int Nx, Ny;
  // The code of the square first aimed at; it is not read again when Nx and Ny are put back, so
  // later rules and the time charged still go by it.
  int Code;
  bool Error = false;
  bool LeftBoat = false;
};

// Makes seven separate draws with factor 2, so an item priced 50 goes with chance 0.04 each time
// it is drawn. The step is marked as an error even when nothing is lost, which gives the beep but
// does not send the angler back.
void ItemLossDraws(MapContext& context, const AnglerRef& angler, Step& step) {
  Shell& shell = context.View.Shell;
  for (int i = 1; i <= 7; ++i) {
    const int item = LoseRandomItem(shell, context.View.Catalog, angler, 2);
    if (item != 0) {
      const std::string text = "You lose a " + context.View.Catalog.TackleCatalog.Items[item].Name.Str();
      PrintAt(shell, 1, 22, 15, 0, std::string_view(text).substr(0, 40));
      // The tone falls with each draw, from base 1025 for the first to 965 for the seventh.
      RandomTone(shell, 1035 - 10 * i, 120, 470);
      PrintAt(shell, 1, 22, 0, 0);
    }
    step.Error = true;
  }
}

// A bump into thin ice, a log, rocks or an obstacle: shown on the square, then back.
void Bump(MapContext& context, int player, const AnglerRef& angler, Step& step) {
  step.Error = true;
  DrawMapView(context.View, step.Nx, step.Ny, angler.InBoat == 1);
  BumpMessage(context.View.Shell, step.Code);
  step.Nx = angler.X;
  step.Ny = angler.Y;
  // The first three bumps are counted; from the fourth on, each one risks capsizing or, on foot,
  // falling through.
  if (angler.IncidentState < 3)
    ++angler.IncidentState;
  else
    Capsize(context, player);
}

// A horsenettle always leads to the loss draws, a briar thicket with chance 0.08. That chance is
// drawn only on a thicket, so other squares use up no random number here. Both let the step go on.
void OnFootTerrain(MapContext& context, int player, const AnglerRef& angler, Step& step) {
  if (step.Code == kThinIce) {
    Bump(context, player, angler, step);
  } else if (step.Code == kHorsenettle) {
    Horsenettle(context.View.Shell);
    ItemLossDraws(context, angler, step);
  } else if (step.Code == kBriarThicket && context.View.Shell.Rng.RandomReal() < 0.08) {
    ItemLossDraws(context, angler, step);
  }
}

// The exit key does not move the target, so the landing tested is the boat's own square.
void BoatExit(MapContext& context, int x, int y, const AnglerRef& angler, Step& step) {
  Shell& shell = context.View.Shell;
  if (angler.Motor != 0) {
    shell.Screen.MessageLine = "Turn your motor off first!";
    step.Error = true;
  } else if (InsideRegions(context.View.World, x, y) > 0 && kBoatLanding.Contains(step.Code)) {
    shell.Screen.MessageLine = "Exit Boat";
    angler.InBoat = 0;
    // The boat stays behind on the map as a changed tile; step.Code keeps the old code, and
    // LeftBoat tells MapMove about the difference.
    SetTileAt(context.View.World, step.Nx, step.Ny, BoatLeftAt(step.Code));
    step.LeftBoat = true;
  } else {
    shell.Screen.MessageLine = "You can't exit right there";
    step.Error = true;
  }
}

void CommandKey(MapContext& context, int player, int x, int y, const AnglerRef& angler, Step& step) {
  Shell& shell = context.View.Shell;
  switch (step.Key) {
    case 'E':
    case 'e':
      if (angler.InBoat == 1) {
        BoatExit(context, x, y, angler, step);
      } else if (kBoatsAtShore.Contains(step.Code)) {
        shell.Screen.MessageLine = "Enter Boat";
        angler.InBoat = 1;
        // The square now shows the boat as boarded, while step.Code still holds the code from
        // before.
        SetTileAt(context.View.World, step.Nx, step.Ny, std::uint8_t(step.Code + kBoardedOffset));
      }
      break;
    case 'm':
      step.Key = 0;  // from here on the key means nothing
      if (angler.Motor != 0)
        context.Hooks.StopMotor(player);
      else
        step.Error = StartMotor(context, player, y) || step.Error;
      break;
    case 'S':
    case 's':
      shell.Screen.MessageLine = "Toggle Sound ";
      shell.Settings.SoundOn = 1 - shell.Settings.SoundOn;
      break;
    case kKeyF1:
    case kKeyHelp:
      MapKeyHelp(shell, [&](int col, int row) { DrawHoleSign(context.View, col, row); });
      RedrawMapView(context.View, step.Nx, step.Ny, angler.InBoat == 1,
                    [&] { context.Hooks.StatusLines(player, false); });
      shell.Screen.MessageLine = "Help";
      break;
    case ' ':
      if (Owns(angler, kCoordinateFinder)) {
        shell.Screen.MessageLine = "x: " + std::to_string(step.Nx) + "  y: " + std::to_string(step.Ny);
      } else {
        shell.Screen.MessageLine = "You have no coordinate finder!";
        step.Error = true;
      }
      break;
    default: break;
  }
}

// A refused move whose failure may still, after three bumps, capsize the boat.
void RefuseWithCapsizeChance(MapContext& context, int player, const AnglerRef& angler, Step& step, int x, int y) {
  step.Nx = x;
  step.Ny = y;
  step.Error = true;
  // Drawn first and on foot too, so that the order of random numbers does not depend on the boat.
  // With Capsize's own 10 in 47, the whole chance is 1 in 47.
  const bool unlucky = context.View.Shell.Rng.Random(10) == 0;
  if (unlucky && angler.InBoat == 1 && angler.IncidentState > 2) Capsize(context, player);
}

void BoatTerrain(MapContext& context, int player, int x, int y, const AnglerRef& angler, Step& step) {
  Shell& shell = context.View.Shell;
  const int code = step.Code;
  if (code < kLowestBoatCode) {
    shell.Screen.MessageLine = "You cannot move there!";
    RefuseWithCapsizeChance(context, player, angler, step, x, y);
  } else if (BoatBumps(code)) {
    // Only motors 1 and 2 suffer from a bump; motor 3 adds no cost and makes no draw.
    if (angler.Motor == 1 || angler.Motor == 2) {
      ++angler.MotorCost;
      if (shell.Rng.RandomReal() < 0.2) context.Hooks.StopMotor(player);
    }
    Bump(context, player, angler, step);
  } else if (kRapidsStart.Contains(code)) {
    // RunRapids uses this key to choose the side of the grid where the angler enters.
    context.Map.LastMoveKey = step.Key;
    const int r = RapidsAt(context.View.World, step.Nx, step.Ny);
    if (r == 0) return;  // a start square without its run in the file is plain water
    // Marks the run for the caller; the offset keeps rapids numbers apart from hole numbers.
    context.Map.CurrentHole = kRapidsHoleBase + r;
    const int d = context.View.World.RapidsList[r].Direction;
    // Run directions 1 to 4 are up, down, right and left, so each pair here is a key against the
    // flow. These are not the numbers FlowDirection gives, which start at 0.
    if ((d == 1 && step.Key == kKeyDown) || (d == 2 && step.Key == kKeyUp) || (d == 3 && step.Key == kKeyLeft) ||
        (d == 4 && step.Key == kKeyRight)) {
      // The mark is taken back, or the caller would start a run that was refused.
      context.Map.CurrentHole = 0;
      step.Nx = x;
      step.Ny = y;
      step.Error = true;
      shell.Screen.MessageLine = "You can't go up rapids!";
    }
  } else if (code == kWaterfall) {
    step.Error = true;
    if (step.Key == kKeyUp) {
      shell.Screen.MessageLine = "You can't go up a waterfall!";
      step.Nx = x;
      step.Ny = y;
    } else {
      Waterfall(context, player);
    }
  }
}

// Game minutes of the step; the code is that of the square aimed at, even when refused.
double StepMinutes(const MapContext& context, int key, int code, int motor) {
  // The table time holds for still water, land and moves across a current. A slow current takes 10
  // seconds with the flow and 20 against it, a fast one 5 and 30.
  double t = StepSeconds(context.View.Catalog, code) / 60.0;
  if (kSlowCurrent.Contains(code)) {
    const int f = FlowRelation(key, FlowDirection(code));
    if (f > 0) t = f / 6.0;
  } else if (kFastCurrent.Contains(code)) {
    const int f = FlowRelation(key, FlowDirection(code));
    if (f == 1) t = 1.0 / 12;
    if (f == 2) t = 0.5;
  }
  // A running motor divides the time by its speed: half a minute at speed 5 becomes 0.1.
  if (motor != 0) {
    const int speed = context.View.Catalog.MotorTable[motor].MotorSpeed;
    if (speed > 0) t /= speed;  // a speed of 0 in the data would make the step endless
  }
  return t;
}

// Motor choice when the character owns more than one kind (questions 17 and 27).
int ChooseMotor(MapContext& context, const AnglerRef& angler) {
  // The angler must own at least one of the three, which StartMotor has checked; the last line
  // relies on it. The result is the motor number: 1 plain, 2 jet, 3 big boat.
  Shell& shell = context.View.Shell;
  const bool hasMotor = Owns(angler, kMotorItem);
  if (hasMotor && (Owns(angler, kJetMotorItem) || Owns(angler, kBigBoatItem))) {
    // Where only small motors are allowed, the plain one is taken without a question.
    if (context.View.World.SmallMotorsOnly == 1) return 1;
    ShowFishingMessage(context.View.Shell, Message::kAskJetMotor, 22, 7);
    int m = AskYesNo(shell) ? 2 : 1;
    ShowFishingMessage(context.View.Shell, Message::kAskJetMotor, 22, 0);
    // The second question comes only after a no to the first.
    if (m == 1 && Owns(angler, kBigBoatItem)) {
      ShowFishingMessage(context.View.Shell, Message::kAskBigBoat, 22, 7);
      if (AskYesNo(shell)) m = 3;
      ShowFishingMessage(context.View.Shell, Message::kAskBigBoat, 22, 0);
    }
    return m;
  }
  // Without the plain motor nothing is asked, and the jet motor goes before the big boat.
  if (Owns(angler, kJetMotorItem)) return 2;
  return hasMotor ? 1 : 3;
}

}  // namespace

// Returns true when the motor is refused, so the caller can join the result to its error flag. The
// refusals come before any cost, draw or sound, and each leaves its reason in MessageLine.
bool StartMotor(MapContext& context, int player, int y) {
  Shell& shell = context.View.Shell;
  const AnglerRef angler = context.Hooks.Angler(player);
  BoundedString<80>& message = shell.Screen.MessageLine;
  if (angler.InBoat == 0) {
    message = "You can't start a motor outside a boat!";
    return true;
  }
  if (!Owns(angler, kMotorItem) && !Owns(angler, kJetMotorItem) && !Owns(angler, kBigBoatItem)) {
    message = "You don't have a motor!";
    return true;
  }
  // Covers rows 16 to 199 of world 8.
  if (context.View.World.WorldNumber == 8 && y > 15 && y < 200) {
    message = "Motors are illegal here!";
    return true;
  }
  if (!Owns(angler, kMotorItem) && context.View.World.SmallMotorsOnly == 1) {
    message = "No jet boats; 10 HP limit";
    return true;
  }
  const int m = ChooseMotor(context, angler);
  angler.MotorCost = std::uint16_t(angler.MotorCost + m);
  // Motor 1 gives trouble at every start and makes no draw here; motors 2 and 3 do so with chance
  // 0.3.
  if (m == 1 || shell.Rng.RandomReal() < 0.3) {
    ShowFishingMessage(context.View.Shell, Message::kMotorTrouble, 23, 7);
    CrankMotor(shell);
    // The trouble costs up to five minutes.
    angler.TimeLeft -= shell.Rng.RandomReal() * 5;
    ShowFishingMessage(context.View.Shell, Message::kMotorTrouble, 23, 0);
  }
  PrintAt(shell, 33, 10, 7, 0, "Motor On");
  ShowFishingMessage(context.View.Shell, Message::kMotorRunning, 23, 7);
  // Gives 250, 550 and 850 for motors 1 to 3. RevUp takes it as a number of steps, so a bigger
  // motor also revs longer, while MotorPulse takes it as the pitch.
  const int frequency = (m - 1) * 300 + 250;
  RevUp(shell, frequency);
  for (int i = 0; i < 200; ++i) MotorPulse(shell, frequency);
  ShowFishingMessage(context.View.Shell, Message::kMotorRunning, 23, 0);
  message = "";
  // Set last; from here on the value marks the motor as running and picks its row in MotorTable.
  angler.Motor = std::uint8_t(m);
  return false;
}

// The order of the rules matters, because each sees what the earlier ones did to the step, the
// boat and the motor. x and y are written only near the end, so until then they are the square a
// refused step goes back to.
void MapMove(MapContext& context, int key, int player, int& x, int& y) {
  Shell& shell = context.View.Shell;
  MapState& map = context.Map;
  const AnglerRef angler = context.Hooks.Angler(player);

  // After the call, a value other than 0 means that this very step reached a hole or a rapids run.
  map.CurrentHole = 0;
  // The last step's message is put back and printed in colour 0, which takes it off row 22, before
  // both copies are emptied.
  shell.Screen.MessageLine = map.LastMapMessage;
  PrintAt(shell, 1, 22, 0, 0);
  map.LastMapMessage = "";
  shell.Screen.MessageLine = "";

  Step step{key, x, y, 0};
  std::string_view word;
  StepByKey(shell, key, step.Nx, step.Ny, word);
  step.Code = TileAt(context.View.World, step.Nx, step.Ny);
  // Another angler hides the terrain under him, so the square counts as blocked.
  if (context.Hooks.OtherAnglerAt(player, step.Nx, step.Ny)) step.Code = kOtherAngler;

  if (angler.InBoat == 0) OnFootTerrain(context, player, angler, step);
  CommandKey(context, player, x, y, angler, step);

  if (IsBlocked(step.Code)) {
    BlockedMessage(shell, step.Code);
    RefuseWithCapsizeChance(context, player, angler, step, x, y);
  }
  if (kHoleSquare.Contains(step.Code)) {
    // A command key pressed while standing on a hole does not enter it again.
    if (step.Nx != x || step.Ny != y) map.CurrentHole = HoleAt(context.View.World, step.Nx, step.Ny);
    map.LastMoveKey = step.Key;
  } else if (angler.InBoat == 0 && kWater.Contains(step.Code) && !step.LeftBoat) {
    // Stepping out of the boat leaves the angler on the old water code of the square.
    shell.Screen.MessageLine = "You can't walk on water!";
    step.Error = true;
    step.Nx = x;
    step.Ny = y;
  }
  // The boat flag is read afresh: boarding with this key brings the boat rules in at once, and
  // leaving skips them.
  if (angler.InBoat == 1) BoatTerrain(context, player, x, y, angler, step);

  // Uses the motor as it is after the key, so one just started already shortens this step.
  const double t = StepMinutes(context, step.Key, step.Code, angler.Motor);
  x = step.Nx;
  y = step.Ny;
  angler.TimeLeft -= t;

  PrintAt(shell, 1, 22, 7, 0);
  // Kept so that the next step can wipe it, and for TakeoutNotice.
  map.LastMapMessage = shell.Screen.MessageLine;
  if (step.Error) ErrorBeep(shell);
}

void BlockedMessage(Shell& shell, int code) {
  std::string_view text = "You cannot move there!";
  switch (code) {
    case kDam: text = "STAY AWAY FROM THE DAM!"; break;
    case kCave: text = "Don`t go in that cave!"; break;  // grave accents, as the game always had
    case kCliffs: text = "You can`t climb those cliffs!"; break;
    case kHills: text = "There aren`t any fish up in the hills!"; break;
    case kOtherAngler: text = "You ran into another angler!"; break;
    default: break;
  }
  shell.Screen.MessageLine = text;
}

// Other codes, thin ice among them, leave MessageLine as it was.
void BumpMessage(Shell& shell, int code) {
  if (kRocks.Contains(code)) shell.Screen.MessageLine = "You ran up on the rocks!";
  if (kLogs.Contains(code)) shell.Screen.MessageLine = "You ran up on a log!";
}

void Horsenettle(Shell& shell) {
  shell.Screen.MessageLine = "Egad! Horsenettle!";
  const int mode = shell.Screen.DisplayMode;
  if (mode == 0)
    PrintAt(shell, 1, 22, 143, 4);
  else if (mode == kEga || mode == kVga)
    PrintAt(shell, 1, 22, 15, 4);
  else
    PrintAt(shell, 1, 22, 15, 0);
  // With the sound on, 470 tones of 3 ms keep the warning on screen for about 1.4 seconds before
  // it is wiped. MessageLine keeps the text, so the step that called can print it again.
  RandomTone(shell, 1280, 160, 470);
  PrintAt(shell, 1, 22, 0, 0);
}

// Returns 1 for a key with the flow, 2 for one against it, and 0 for one across it or no arrow.
// Directions 0 to 3 are up, down, right and left.
int FlowRelation(int key, int direction) {
  if ((key == kKeyUp && direction == 0) || (key == kKeyDown && direction == 1) || (key == kKeyLeft && direction == 3) ||
      (key == kKeyRight && direction == 2))
    return 1;
  if ((key == kKeyUp && direction == 1) || (key == kKeyDown && direction == 0) || (key == kKeyLeft && direction == 2) ||
      (key == kKeyRight && direction == 3))
    return 2;
  return 0;
}

void ApplyCurrent(MapState& map, int code) {
  if (!kCurrent.Contains(code)) return;
  // From the middle value 8, a fast current reaches 12, 16 and 20 and forces a move on its third
  // push; a slow one needs five, ending at 18.
  const int push = kFastCurrent.Contains(code) ? 4 : 2;
  switch (FlowDirection(code)) {
    case 0: map.DriftY -= push; break;
    case 1: map.DriftY += push; break;
    case 2: map.DriftX += push; break;
    default: map.DriftX -= push; break;
  }
}

// Returns the arrow key the current has earned, or 0. The overshoot is kept: a drift of 20 becomes
// 4, so the next move the same way needs four fast pushes, not three. ApplyCurrent changes one
// axis at a time, so in the grid loop at most one of the two tests applies per tick.
int ForcedCurrentKey(MapState& map) {
  int key = 0;
  if (map.DriftY > 16) {
    key = kKeyDown;
    map.DriftY -= 16;
  } else if (map.DriftY < 0) {
    key = kKeyUp;
    map.DriftY += 16;
  }
  if (map.DriftX > 16) {
    key = kKeyRight;
    map.DriftX -= 16;
  } else if (map.DriftX < 0) {
    key = kKeyLeft;
    map.DriftX += 16;
  }
  return key;
}

int StepSeconds(const Catalog& catalog, int code) {
  // A code outside the table costs no time.
  if (!TileInfo::Contains(code)) return 0;
  return catalog.TileInfo[code].StepSeconds;
}

}  // namespace trollwick
