/*
 * Takes an angler through one visit to a hole, from the map and back to it. HoleScreen checks the
 * hole number and builds a HoleVisit; Arrive settles the stock, the entry cell and the fish, and
 * the menu runs only if the angler is still in the hole afterwards. Leave follows in either case,
 * since it brings back the map's screen and marks the player as being in no hole.
 */
#include "fishing/hole_screen.h"

#include <algorithm>
#include <string>

#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "world/hazards.h"
#include "world/map_movement.h"
#include "world/map_view.h"
#include "world/messages.h"

namespace trollwick {

namespace {

constexpr int kJetMotor = 2;
constexpr int kShallowHole = 24;  // feet
constexpr int kMiddlingHole = 72;

Shell& ShellOf(HoleVisit& visit) { return visit.Context.Map.View.Shell; }

const CellGrid& HoleCells(HoleVisit& visit) { return visit.Hole.Cells; }

// On two-page displays both pages get the view.
void DrawHoleOnEveryPage(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  const ScreenState& screen = shell.Screen;
  const bool inBoat = visit.Context.Session.InBoat == 1;
  if (screen.GraphicsActive != 0 && screen.TwoPages) {
    // The hidden page is drawn first, and the active page is put back before the second drawing,
    // so later prints go to the page in DrawPage.
    shell.Pc.SetActivePage(screen.OtherPage);
    DrawGridView(visit.Context.Map.View, HoleCells(visit), visit.Column, visit.Row, inBoat);
    shell.Pc.SetActivePage(screen.DrawPage);
  }
  DrawGridView(visit.Context.Map.View, HoleCells(visit), visit.Column, visit.Row, inBoat);
}

// The stock byte of this hole, when the world's offset finds one.
std::uint8_t* StockByte(HoleVisit& visit, int hole) {
  // Null means that the table has no byte for this hole; callers must test for it.
  const int index = visit.Context.Map.View.World.HoleStockBase + hole;
  auto& stock = visit.Context.Character.HoleStock;
  return std::remove_reference_t<decltype(stock)>::Contains(index) ? &stock[index] : nullptr;
}

void ViewDepths(HoleVisit& visit) {
  Shell& shell = ShellOf(visit);
  // Arrive left this text on row 24, so it is erased before the question takes the same row.
  PrintAt(shell, 1, 24, 0, 0, "One moment...");
  ShowFishingMessage(shell, Message::kAskViewDepths, 24, 7);
  if (!AskYesNo(shell)) return;
  ShowFishingMessage(shell, Message::kAskViewDepths, 24, 0);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      PrintAt(shell, 3 * c, 2 * r, 15, 0, std::to_string(visit.Hole.ColumnDepth[c] + visit.Hole.RowDepth[r]));
  WaitKey(shell);
}

void OpenTextMenuScreen(Shell& shell) {
  if (shell.Screen.GraphicsActive != 0)
    CloseGraphicsScreen(shell, kTextMode80);
  else
    shell.Pc.SetTextMode(kTextMode80);
}

// Steps 1-11 of arriving; false when the angler is out of the hole again.
bool Arrive(HoleVisit& visit, int hole) {
  HoleContext& context = visit.Context;
  Shell& shell = ShellOf(visit);
  PlayerSession& session = context.Session;
  shell.Screen.DrawPage = 0;
  shell.Screen.OtherPage = 1;
  session.Status = std::uint8_t(hole);
  EntryCell(context.Map.Map.LastMoveKey, session.InBoat == 1, visit.Column, visit.Row);
  // A rig without bait still needs a last bait, and item 1 stands in.
  visit.LastBait = session.Rig.RigBait != 0 ? session.Rig.RigBait : 1;
  if (std::uint8_t* stock = StockByte(visit, hole)) {
    // The reduced stock is stored at once, so fish scared by a motor stay away: 12 become 6, and
    // another arrival under the same motor finds 3.
    visit.Stock = ArrivingStock(*stock, visit.Hole.MaxFish, session.Motor);
    *stock = std::uint8_t(visit.Stock);
  }
  ClearScreen(shell);
  DrawHoleOnEveryPage(visit);
  const int code = visit.Hole.Cells[visit.Column][visit.Row];
  if (session.InBoat == 0 && kTooDeepToWade.Contains(code)) {
    PrintAt(shell, 1, 23, 15, 0, "YOU STEPPED OUT INTO THE WATER!!!");
    Incident(context.Map, visit.Player);
    return false;
  }
  // The angler may walk straight out of the grid here, and then no fish are made and no menu
  // follows.
  MoveWithinGrid(context.Map, 0, visit.Player, visit.Column, visit.Row);
  if (visit.Row == kOutOfGrid) return false;
  PrintAt(shell, 1, 24, 7, 0, "One moment...");
  // Set before CreateFishes, which works with the same Pictures.
  visit.Pictures.WaterColour = HoleWaterColour(shell.Screen.DisplayMode, visit.Hole.DeepestDepth);
  HoleFish fish = visit.Fish();
  CreateFishes(fish, visit.Stock);
  if (context.Character.Inventory[kSoaLcr] > 0) ViewDepths(visit);
  OpenTextMenuScreen(shell);
  return true;
}

void Leave(HoleVisit& visit) {
  HoleContext& context = visit.Context;
  Shell& shell = ShellOf(visit);
  // Back to the play screen of the map, text or graphics.
  if (shell.Screen.GraphicsActive == 0) OpenScreen(shell, kPlayScreen);
  ClearScreen(shell);
  // Cleared before the status lines are drawn, so that they no longer find the player in a hole.
  context.Map.Map.CurrentHole = 0;
  context.Map.Hooks.StatusLines(visit.Player, false);
  context.Session.Status = 0;
  if (shell.Screen.DisplayMode != 0) FreeFishImages(visit.Pictures);
}

}  // namespace

HoleFish HoleVisit::Fish() {
  MapViewContext& view = Context.Map.View;
  return HoleFish{{view.Shell, view.Catalog, Pictures, Slots}, Hole, view.NightFishing};
}

// The hole's maximum is applied before the motor: stock 30 with a maximum of 20 gives 20 without a
// motor and 10 with one. Halving rounds down, so a single fish is lost, and a jet motor empties
// the hole.
int ArrivingStock(int stock, int maxFish, int motor) {
  int n = std::min(stock, maxFish);
  if (motor == kJetMotor) return 0;
  if (motor > 0) n /= 2;
  return n;
}

// A walker enters on the side he came from: moving up from below puts him in row 10, column 5. A
// boat starts in the middle whatever the key was.
void EntryCell(int lastMoveKey, bool inBoat, int& column, int& row) {
  column = 5;
  row = 5;
  if (inBoat) return;
  if (lastMoveKey == kKeyUp) row = 10;
  if (lastMoveKey == kKeyDown) row = 1;
  if (lastMoveKey == kKeyLeft) column = 10;
  if (lastMoveKey == kKeyRight) column = 1;
}

int HoleWaterColour(int displayMode, int deepestDepth) {
  if (displayMode == kCga) return deepestDepth < kShallowHole ? 2 : 1;
  if (displayMode == 0 || displayMode == kHercules) return 1;
  // Where neither special case applies, 23 feet gives colour 6, 24 gives 3 and 72 gives 1, as each
  // limit belongs to the deeper class.
  if (deepestDepth < kShallowHole) return 6;
  return deepestDepth < kMiddlingHole ? 3 : 1;
}

void HoleScreen(HoleContext& context, int player) {
  WorldState& world = context.Map.View.World;
  const int hole = context.Map.Map.CurrentHole;
  // Valid holes count from 1, as 0 means no hole. A bad number is reset before world.Holes is
  // indexed with it.
  if (hole < 1 || hole > world.HoleCount) {  // no hole of this world
    context.Map.Map.CurrentHole = 0;
    return;
  }
  HoleVisit visit(context, player, world.Holes[hole]);
  if (Arrive(visit, hole)) RunHoleMenu(visit);
  Leave(visit);
}

}  // namespace trollwick
