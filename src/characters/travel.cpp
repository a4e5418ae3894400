#include "characters/travel.h"

#include <cmath>
#include <string>

#include "characters/store.h"
#include "characters/text_format.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/travel_routes.h"
#include "world/user_worlds.h"
#include "world/world_file.h"

namespace trollwick {

namespace {

constexpr std::string_view kNotAvailable = "Not Available";

void ShowTitle(Shell& shell) {
  ClearScreen(shell);
  WriteAt(shell, 15, 4, "Move to which world:");
}

// What the current world's store sells, which decides the tickets it honours. A user
// world sells no tickets; a built-in world whose file is missing offers none either.
std::bitset<256> TicketsOffered(Shell& shell, Catalog& catalog, WorldState& world) {
  if (IsUserWorld(world.WorldNumber)) return {};
  shell.AbortFlag = 0;
  if (LoadWorldHeader(shell, catalog, world)) CloseDataFile(shell);
  if (shell.AbortFlag == kAborted) {
    ShowTitle(shell);
    return {};
  }
  std::bitset<256> offered = world.WorldItemSet;
  if (world.WorldNumber == kCityParkLake) offered.set(kWorld20Ticket);
  return offered;
}

struct TravelMenu {
  int Current = 0;    // the entry of the world the character is at, 0 when it has none
  int UserEntry = 0;  // the entry after the trips
  int Preselected = 1;
};

TravelMenu FillTravelMenu(Shell& shell, const Catalog& catalog, const WorldState& world, const Character& character,
                          const std::bitset<256>& offered, const UserWorldList& list) {
  auto& lines = shell.Screen.TextLines;
  const int here = world.WorldNumber;
  const bool user = IsUserWorld(here);
  const int trips = TravelTrips(catalog);
  TravelMenu menu{CurrentTravelEntry(here), trips + 2, 1};
  lines[1] = "City Park Lake";
  for (int entry = 2; entry <= trips + 1; ++entry) {
    const int ticket = TripTicket(catalog, entry);
    const bool open =
        !user && ticket >= 1 && ticket <= 255 && character.Inventory[ticket] > 0 && offered[std::size_t(ticket)];
    lines[entry] = open ? TripName(catalog, entry) : kNotAvailable;
  }
  if (!user && menu.Current >= 1 && menu.Current <= trips + 1) {
    lines[menu.Current] = menu.Current == 1 ? std::string("Stay at City Park Lake")
                                            : "Stay at " + std::string(TripName(catalog, menu.Current));
    menu.Preselected = menu.Current;
  }
  lines[menu.UserEntry] = kNotAvailable;
  if (list.Count > 0 && here == kCityParkLake) lines[menu.UserEntry] = "User-Created Worlds";
  if (list.Count > 0 && user) {
    lines[menu.UserEntry] = "Stay at current user-created world";
    menu.Preselected = menu.UserEntry;
  }
  return menu;
}

// The chosen user world's terms; true when the character takes them. The header of the
// world is loaded.
bool AcceptsUserWorld(Shell& shell, const WorldState& world, const Character& character) {
  Platform& pc = shell.Pc;
  const std::string price = DollarText(world.TravelPrice);
  pc.GotoXY(1, 19);
  pc.WriteLine("Created by: " + world.WorldCreator.Str());
  pc.WriteLine("Price to move to that world is $" + price);
  pc.WriteLine(std::string("That world is a ") + (world.FishOnlyOnce != 0 ? "Fish Only Once" : "Base World"));
  // A price read from a player's file may be anything; none but a real amount is charged.
  if (!std::isfinite(world.TravelPrice) || world.TravelPrice < 0) {
    pc.Write("That world's file gives no valid price!");
    ErrorBeep(shell);
    WaitKey(shell);
    return false;
  }
  if (character.Money < world.TravelPrice) {
    pc.Write("You need at least $" + price + " to move there!");
    ErrorBeep(shell);
    WaitKey(shell);
    return false;
  }
  pc.Write("Want to move there? (Y/N):");
  return AskYesNo(shell);
}

void MoveToUserWorld(Shell& shell, Catalog& catalog, WorldState& world, Character& character,
                     const UserWorldList& list) {
  const int number = ChooseUserWorld(shell, catalog, world, list);
  if (number == 0 || !AcceptsUserWorld(shell, world, character)) {
    world.WorldNumber = kCityParkLake;  // the character stays where it was
    return;
  }
  character.Money -= world.TravelPrice;
  if (world.FishOnlyOnce == 0) character.World = std::uint8_t(number);
}

void MoveWithTicket(const Catalog& catalog, WorldState& world, Character& character, int entry) {
  if (const int ticket = TripTicket(catalog, entry); ticket != 0) --character.Inventory[ticket];
  world.WorldNumber = TravelEntryWorld(entry);
  world.FishOnlyOnce = IsBaseWorld(catalog, world.WorldNumber) ? 0 : 1;
  if (world.FishOnlyOnce == 0) character.World = std::uint8_t(world.WorldNumber);
}

}  // namespace

void MoveWorld(Shell& shell, Catalog& catalog, WorldState& world, Character& character) {
  ShowTitle(shell);
  const UserWorldList list = ReadUserWorlds(shell, true);
  const std::bitset<256> offered = TicketsOffered(shell, catalog, world);
  const TravelMenu menu = FillTravelMenu(shell, catalog, world, character, offered, list);
  int choice = menu.Preselected;
  ChooseFromMenu(shell, menu.UserEntry, 15, 10, false, choice);
  if (choice < 1 || choice > menu.UserEntry || choice == menu.Current) return;
  if (shell.Screen.TextLines[choice] == kNotAvailable) {
    ErrorBeep(shell);
    return;
  }
  if (choice == menu.UserEntry) {
    // User worlds are reached from City Park Lake only; staying at one changes nothing.
    if (world.WorldNumber == kCityParkLake) MoveToUserWorld(shell, catalog, world, character, list);
    return;
  }
  MoveWithTicket(catalog, world, character, choice);
}

}  // namespace trollwick
