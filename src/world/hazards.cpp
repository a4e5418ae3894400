/*
 * Turns bad luck on the map and in the grids into lost tackle, lost minutes and emptied holes, and
 * plays a rapids run from entry to exit. Capsize and Waterfall lead to Incident, which changes the
 * angler's record, lists the losses, waits for the space bar and redraws the map. RunRapids hands
 * its grid to MoveWithinGrid and moves the angler on the map according to the side on which he
 * came out. Map and grid steps call in here in the middle of a move, so MessageLine and the screen
 * colours are shared with them.
 */
#include "world/hazards.h"

#include <string>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/map_movement.h"
#include "world/messages.h"

namespace trollwick {

namespace {

// Tallies of what a session lost are bytes; they stop at the top instead of wrapping.
void CountUp(std::uint8_t& tally) {
  if (tally < 255) ++tally;
}

void WipeScreen(Shell& shell) {
  Platform& pc = shell.Pc;
  const ScreenState& screen = shell.Screen;
  if (screen.GraphicsActive != 0) {
    // With two pages the page drawn on is also made the one shown, so that the wipe is seen line
    // by line.
    if (screen.TwoPages) {
      pc.SetActivePage(screen.DrawPage);
      pc.SetVisualPage(screen.DrawPage);
    }
    pc.SetColor(1);
    for (int y = pc.MaxY(); y >= 0; --y) {
      pc.Line(0, y, pc.MaxX(), y);
      pc.Delay(10);
    }
    return;
  }
  pc.TextBackground(1);
  for (int row = 25; row >= 1; --row) {
    pc.GotoXY(1, row);
    pc.Write(std::string(80, ' '));
    pc.Delay(40);
  }
}

void ListLostItems(MapContext& context, const AnglerRef& angler) {
  Shell& shell = context.View.Shell;
  ScreenState& screen = shell.Screen;
  // The first item lands on row 5, under the headings, and the first page holds 19 items, down to
  // row 23. The next one waits ten seconds, clears the screen and starts at row 1. Rows 24 and 25
  // stay free for the delay and the prompt.
  int line = 4;
  for (int draw = 1; draw <= 100; ++draw) {
    const int item = LoseRandomItem(shell, context.View.Catalog, angler, 10);
    if (item == 0) continue;
    if (++line > 23) {
      line = 1;
      shell.Pc.Delay(10'000);
      ClearScreen(shell);
    }
    PrintAt(shell, 1, line, screen.TextFg, screen.TextBg, context.View.Catalog.TackleCatalog.Items[item].Name);
  }
}

void WaitForSpace(Shell& shell) {
  while (ReadKeyCode(shell) != ' ') {
  }
}

}  // namespace

int LoseRandomItem(Shell& shell, const Catalog& catalog, const AnglerRef& angler, int factor) {
  const std::bitset<256>& items = catalog.TackleCatalog.CatalogItemSet;
  if (items.none()) return 0;  // nothing to draw from
  int item = 0;
  // Draws again until the number is in the catalog; with an empty set this would never end, hence
  // the test above.
  do {
    item = shell.Rng.Random(256);
  } while (!items[std::size_t(item)]);
  // Drawn before ownership is looked at, so the count of draws does not depend on the inventory.
  // With factor 10, an item priced 200 is lost at r up to 0.05; one priced 8 gives 1.25 and is
  // lost every time.
  const double r = shell.Rng.RandomReal();
  const std::int32_t price = catalog.TackleCatalog.Items[item].Price;
  // A free item (a data error) counts as priced at factor cents or less: always lost.
  const bool unlucky = price <= 0 || r <= double(factor) / price;
  // Item 0 is turned away because 0 is the answer for nothing lost.
  if (!unlucky || item < 1 || angler.Inventory[item] == 0) return 0;
  --angler.Inventory[item];
  // Bait and other tackle are counted by the piece, while one line item counts as 100 feet.
  if (item <= kLastBaitItem)
    CountUp(angler.BaitLost);
  else if (item >= kFirstLineItem)
    angler.LineLostFeet = std::uint16_t(angler.LineLostFeet + 100);
  else
    CountUp(angler.ItemsLost);
  return item;
}

void Capsize(MapContext& context, int player) {
  Shell& shell = context.View.Shell;
  if (shell.Rng.Random(47) >= 10) return;
  // On foot, the step rules come here only from bumps on thin ice, so the boat flag is enough to
  // choose the wording.
  const bool inBoat = context.Hooks.Angler(player).InBoat == 1;
  PrintAt(shell, 1, 23, 15, 0, inBoat ? "YOUR BOAT CAPSIZES!!!" : "YOU FELL THROUGH THE ICE!!!");
  Incident(context, player);
}

void Waterfall(MapContext& context, int player) {
  Shell& shell = context.View.Shell;
  PrintAt(shell, 1, 23, 15, 0, "YOU JUST WENT OVER A WATERFALL!!!");
  RumbleDown(shell, 255);
  Incident(context, player);
}

void Incident(MapContext& context, int player) {
  Shell& shell = context.View.Shell;
  ScreenState& screen = shell.Screen;
  const AnglerRef angler = context.Hooks.Angler(player);
  // The motor is switched off directly, without the StopMotor hook, and costs 2 to 6 more.
  if (angler.Motor != 0) {
    angler.Motor = 0;
    angler.MotorCost = std::uint16_t(angler.MotorCost + shell.Rng.Random(5) + 2);
  }
  // Below 100 the field is a count of bumps and is replaced; from 100 on it goes up by one with
  // each incident.
  angler.IncidentState = angler.IncidentState < 100 ? kFirstIncident : std::uint8_t(angler.IncidentState + 1);
  RumbleDown(shell, 100);
  NoiseBurst(shell, 25'000, 500);
  NoiseRoll(shell, 247);

  WipeScreen(shell);
  screen.TextBg = 1;
  if (screen.DisplayMode == kHercules) {
    screen.TextBg = 0;
    ClearScreen(shell);
  }
  screen.TextFg = screen.DisplayMode == kCga ? 0 : 15;
  PrintAt(shell, 1, 1, screen.TextFg, screen.TextBg, "An incident has occurred!!!");
  PrintAt(shell, 1, 3, screen.TextFg, screen.TextBg, "You lose the following items:");
  screen.TextFg = screen.DisplayMode == kCga ? 0 : 14;
  ApplyMonoColour(shell);
  ListLostItems(context, angler);

  // A delay of 2 to 7 minutes, the same number that is shown below.
  const int delay = shell.Rng.Random(6) + 2;
  angler.TimeLeft -= delay;
  // An incident at a hole empties that hole for the player; away from a hole (a player
  // who is out is not at one) no stock entry is touched.
  const int hole = context.Map.CurrentHole;
  // During a rapids run CurrentHole is kRapidsHoleBase plus the run's number; the upper bound
  // below keeps that from being taken for a hole.
  const int stockIndex = context.View.World.HoleStockBase + hole;
  if (angler.Status != 0 && hole >= 1 && hole < kRapidsHoleBase && angler.HoleStock.Contains(stockIndex))
    angler.HoleStock[stockIndex] = 0;
  PrintAt(shell, 1, 24, 15, 0, "The incident causes a delay of " + std::to_string(delay) + " minutes");
  ShowFishingMessage(context.View.Shell, Message::kPressSpace, 25, 15);
  WaitForSpace(shell);
  RedrawMapView(context.View, angler.X, angler.Y, angler.InBoat == 1,
                [&] { context.Hooks.StatusLines(player, false); });
  screen.MessageLine = "INCIDENT!";
  // Takes back the background chosen for the incident screen.
  screen.TextBg = 0;
}

void TakeoutNotice(MapContext& context) {
  Shell& shell = context.View.Shell;
  ScreenState& screen = shell.Screen;
  const bool world6 = context.View.World.WorldNumber == 6;
  int x = world6 ? 181 : 7;
  int y = world6 ? 3 : 169;
  const int routeKeys = world6 ? 260 : kMaxRouteKeys;
  // Asked anew for each drawing, since a key of the route may make player 1 enter or leave the
  // boat.
  auto inBoat = [&] { return context.Hooks.Angler(1).InBoat == 1; };
  DrawMapView(context.View, x, y, inBoat());
  screen.TextLines[1] = "Here is the takeout point.";
  screen.TextLines[2] = "Make it back here before time expires.";
  screen.TextLines[3] = "Press any key to continue...";
  PrintLines(shell, 3, 7);
  WaitKey(shell);
  PrintLines(shell, 3, 0);
  for (int i = 1; i <= routeKeys; ++i) {
    // The local x and y carry the walk, but MapMove treats it as real play and takes its minutes
    // from player 1's TimeLeft.
    MapMove(context, context.View.World.TakeoutRoute[i], 1, x, y);
    DrawMapView(context.View, x, y, inBoat());
  }
  screen.MessageLine = context.Map.LastMapMessage;
  PrintAt(shell, 1, 22, 0, 0);
}

// The run number must not be 0, which MoveWithinGrid would take for a hole.
void RunRapids(MapContext& context, int rapids, int player) {
  Shell& shell = context.View.Shell;
  ScreenState& screen = shell.Screen;
  const AnglerRef angler = context.Hooks.Angler(player);
  int column = 5;
  int row = 5;
  PrintAt(shell, 1, 22, 15, 0, "Rapids!");
  NoiseBurst(shell, 470'000, 1024);
  ShowFishingMessage(context.View.Shell, Message::kRunTheRapids, 23, 7);
  WaitKey(shell);
  ShowFishingMessage(context.View.Shell, Message::kRunTheRapids, 23, 0);
  // The angler enters on the side he came from: moving up, he starts in the bottom row, 10, at the
  // middle column.
  switch (context.Map.LastMoveKey) {
    case kKeyUp: row = 10; break;
    case kKeyDown: row = 1; break;
    case kKeyLeft: column = 10; break;
    case kKeyRight: column = 1; break;
    default: break;
  }
  screen.DrawPage = 0;
  screen.OtherPage = 1;
  ClearScreen(shell);
  const CellGrid& cells = context.View.World.RapidsList[rapids].Cells;
  DrawGridView(context.View, cells, column, row, angler.InBoat == 1);
  if (screen.TwoPages) DrawGridView(context.View, cells, column, row, angler.InBoat == 1);

  MoveWithinGrid(context, rapids, player, column, row);

  const int d = context.View.World.RapidsList[rapids].Direction;
  // Directions 1 to 4 are up, down, right and left. Leaving on that side counts as through, and so
  // does being thrown out by a hazard. With direction 2, row 11 moves the angler one square down
  // the map.
  const bool through = row == kOutOfGrid || (d == 1 && row == 0) || (d == 2 && row > 10) || (d == 3 && column > 10) ||
                       (d == 4 && column == 0);
  if (through) {
    if (d == 1) --angler.Y;
    if (d == 2) ++angler.Y;
    if (d == 3) ++angler.X;
    if (d == 4) --angler.X;
    if (row != kOutOfGrid) {
      ShowFishingMessage(context.View.Shell, Message::kThroughTheRapids, 23, 7);
      WaitKey(shell);
      ShowFishingMessage(context.View.Shell, Message::kThroughTheRapids, 23, 0);
    }
  } else {
    ShowFishingMessage(context.View.Shell, Message::kChicken, 23, 7);
    RandomTone(shell, 1000, 300, 1000);
    WaitKey(shell);
    ShowFishingMessage(context.View.Shell, Message::kChicken, 23, 0);
    // Leaving by another side moves him one square that way instead.
    if (row == 0) --angler.Y;
    if (row > 10) ++angler.Y;
    if (column == 0) --angler.X;
    if (column > 10) ++angler.X;
  }
  context.Hooks.StatusLines(player, false);
  // Ends the run's mark in CurrentHole, so it is not taken for a place the angler is still at.
  context.Map.CurrentHole = 0;
}

}  // namespace trollwick
