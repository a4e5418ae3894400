/*
 * Leads from the choice of play mode to a finished session. GameModeMenu creates the settings,
 * gets its players and their world through CharacterMenu or TournamentSetUp, and hands over to
 * SetUpAndRun, which loads the world, settles the extras, opens the play screen and runs the
 * session through to its end. The steps share their results through the context, above all
 * World.WorldNumber and Sessions.Settings, and most of them read the settings without checking
 * that they exist. A false or 0 from a step means that the player backed out or cannot go on, and
 * the visit then ends with the players released.
 */
#include "sessions/game_mode_menu.h"

#include <cmath>

#include "characters/character_file.h"
#include "characters/character_menu.h"
#include "characters/inventory.h"
#include "characters/species_names.h"
#include "characters/store.h"
#include "characters/text_format.h"
#include "characters/travel.h"
#include "pictures/rig_images.h"
#include "sessions/end_of_session.h"
#include "sessions/tournament_options.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/map_view.h"
#include "world/user_worlds.h"
#include "world/world_file.h"

namespace trollwick {

namespace {

// Numbers above this are looked up in the list of user worlds, and SetSmallMotorsOnly leaves them
// alone.
constexpr int kLastBuiltInWorld = 30;
constexpr int kGiantWorld = 22;
constexpr int kGiantSpecies = 17;

// The pointer is not checked, so the player must have been selected and not yet released.
Character& CharacterOf(SessionContext& context, int player) { return *context.Characters.Players[player]; }

// The relaxing player's menu before fishing; true when the session is to start.
bool CharacterMenu(SessionContext& context) {
  Shell& shell = context.Shell;
  ScreenState& screen = shell.Screen;
  Character& character = CharacterOf(context, 1);
  WorldState& world = context.World;
  int choice = 2;
  bool available = false;
  do {
    ClearScreen(shell);
    WriteAt(shell, 15, 7, "Player: " + character.Name.Str());
    UserWorldList userWorlds;
    // Worked out anew on each pass, because entry 4 can change the world. The list of user worlds
    // is read only for a number above the built-in ones and otherwise stays empty.
    available = world.WorldNumber <= kLastBuiltInWorld;
    if (!available) {
      userWorlds = ReadUserWorlds(shell, false);
      available = UserWorldIndex(userWorlds, world.WorldNumber) != 0;
    }
    // Asked only when there are no user worlds at all. If there are others, the menu still
    // appears, so that the player can move on with entry 4.
    if (!available && userWorlds.Count == 0) {
      WriteAt(shell, 1, 5, "You are at an unknown user-created world.  Cannot fish there now.");
      WriteAt(shell, 1, 6, "Want to return to City Park Lake? (Y/N): ");
      if (!AskYesNo(shell)) return false;
      world.WorldNumber = 1;  // fishing there waits until the menu is shown again
    }
    screen.TextLines[1] = "1. Fish at " + WorldDisplayName(context.Catalog, world.WorldNumber, userWorlds);
    screen.TextLines[2] = "2. Inventory";
    screen.TextLines[3] = "3. Visit Local Store";
    screen.TextLines[4] = "4. Move To Another World";
    screen.TextLines[5] = "5. Player Statistics";
    screen.TextLines[6] = "6. Modify Species Names";
    screen.TextLines[7] = "7. Back To Main Menu";
    ChooseFromMenu(shell, 7, 15, 10, false, choice);
    switch (choice) {
      case 2: ShowInventory(shell, context.Catalog, character); break;
      case 3: VisitStore(shell, context.Catalog, world, character, UserWorldFile(userWorlds, world.WorldNumber)); break;
      case 4:
        MoveWorld(shell, context.Catalog, world, character);
        // Saved at once, because leaving by entry 7 releases the character without a save and the
        // move would be lost.
        SaveCharacter(shell, character);
        break;
      case 5: ShowCharacterStatistics(shell, context.Catalog, character); break;
      case 6: ModifySpeciesNames(shell, context.Catalog, context.Characters, 1); break;
      default: break;
    }
  } while (choice >= 2 && choice <= 6);
  // Entry 7, or a menu left without a choice, also ends the loop but starts nothing. Entry 1 at a
  // world that is not available gives false as well.
  return choice == 1 && available;
}

// Fills player slots 1 to Players. An aborted selection or a character chosen twice gives up the
// whole set-up instead of asking again.
bool ChoosePlayers(SessionContext& context) {
  Shell& shell = context.Shell;
  SessionSettings& settings = *context.Sessions.Settings;
  for (int i = 1; i <= 4; ++i) shell.Screen.TextLines[i] = std::to_string(i) + " Player";
  WriteAt(shell, 20, 10, "Select number of players (1-4)");
  int choice = 2;
  ChooseFromMenu(shell, 4, 25, 10, false, choice);
  // Leaving the menu without a choice counts as one player, so Players is at least 1 and PayPots
  // can divide by it.
  settings.Players = choice == 0 ? 1 : choice;
  if (settings.Players == 1) {
    WriteAt(shell, 1, 16, "Gee, I wonder who the winner will be!");
    WaitKey(shell);
  }
  shell.Pc.GotoXY(1, 18);
  for (int i = 1; i <= settings.Players; ++i) {
    SelectCharacter(shell, context.Characters, i);
    if (shell.AbortFlag == kAborted) return false;
    // Each new player is compared with those before: player 3 with 1 and 2. The file path decides,
    // not the character's name.
    for (int earlier = 1; earlier < i; ++earlier) {
      if (CharacterFilePath(CharacterOf(context, earlier)) == CharacterFilePath(CharacterOf(context, i))) {
        shell.Pc.Write("You can't use the same character twice!");
        ErrorBeep(shell);
        shell.Pc.Delay(3000);
        return false;
      }
    }
  }
  return true;
}

// Each player must be at the world already or hold its ticket. Item 0 means there is no ticket for
// it, so then only being there counts.
bool EveryoneCanGo(SessionContext& context, int world) {
  const int item = TripItem(world);
  for (int i = 1; i <= context.Sessions.Settings->Players; ++i) {
    const Character& c = CharacterOf(context, i);
    if (c.World != world && (item == 0 || c.Inventory[item] == 0)) return false;
  }
  return true;
}

// A user world for the tournament, its header loaded; 0 unless everybody is there or can
// pay its price.
int ChooseTournamentUserWorld(SessionContext& context, const UserWorldList& userWorlds) {
  Shell& shell = context.Shell;
  // Choosing also loads the header, so the price below belongs to the chosen world.
  const int world = ChooseUserWorld(shell, context.Catalog, context.World, userWorlds);
  if (world == 0) return 0;
  const double price = context.World.TravelPrice;
  // A price read from a player's file may be anything; none but a real amount is charged.
  bool affordable = std::isfinite(price) && price >= 0;
  for (int i = 1; i <= context.Sessions.Settings->Players; ++i) {
    const Character& c = CharacterOf(context, i);
    // Written as "not at least the price" so that a comparison with a value that is not a number
    // counts as too little money. Nothing is charged here; TournamentSetUp does that once the
    // world is settled.
    if (c.World != world && !(c.Money >= price)) affordable = false;
  }
  if (affordable) return world;
  WriteAt(shell, 1, 20, "Each character needs to be at that world or have $" + DollarText(price));
  ErrorBeep(shell);
  WaitKey(shell);
  return 0;
}

// The tournament's world; 0 when none that everybody can reach was chosen.
int ChooseTournamentWorld(SessionContext& context) {
  Shell& shell = context.Shell;
  ScreenState& screen = shell.Screen;
  ClearScreen(shell);
  shell.Pc.GotoXY(10, 4);
  const UserWorldList userWorlds = ReadUserWorlds(shell, false);
  WriteAt(shell, 10, 4, "Tournament at which world: ");
  screen.TextLines[1] = "No Tournaments at City Park Lake";
  // Entries stand for items 197 on; the menu holds no more than the item table does.
  const int trips = std::min(context.Catalog.TackleCatalog.CategoryCount[kTripCategory], 255 - (kFirstTripTicket - 1));
  // Entry 1 is the fixed refusal line, so the tickets begin at entry 2, which is the first ticket
  // item. An entry that some player cannot reach loses its name here, and that also blocks it
  // below.
  for (int k = 2; k <= trips + 1; ++k) {
    screen.TextLines[k] = context.Catalog.TackleCatalog.Items[kFirstTripTicket - 2 + k].Name;
    if (!EveryoneCanGo(context, TournamentWorld(k))) screen.TextLines[k] = "Not Available";
  }
  // The refusal line, the tickets and the user worlds make up the menu: 10 tickets give 12
  // entries, with the user worlds last.
  const int count = trips + 2;
  screen.TextLines[count] = userWorlds.Count > 0 ? "User-Created Worlds" : "Not Available";
  int choice = 2;
  ChooseFromMenu(shell, count, 10, 8, false, choice);
  // Both the City Park line and "Not Available" begin with "No", so one test of the text turns
  // away the blocked entries. A new refusal text must begin the same way.
  if (choice == 0 || std::string_view(screen.TextLines[choice]).starts_with("No")) {
    ErrorBeep(shell);
    return 0;
  }
  if (choice < count) return TournamentWorld(choice);
  const int world = ChooseTournamentUserWorld(context, userWorlds);
  if (world == 0) ErrorBeep(shell);
  return world;
}

bool TournamentSetUp(SessionContext& context) {
  Shell& shell = context.Shell;
  shell.Pc.GotoXY(1, 6);
  shell.Pc.WriteLine("For a tournament, each player must either be at the desired world or have a");
  shell.Pc.WriteLine("ticket to the world.");
  shell.Pc.Write("Are you ready (Y/N): ");
  if (!AskYesNo(shell)) return false;
  // Mode 1 marks a tournament; PayPots, SpecialRegulations and the session loop go by it.
  context.Sessions.Settings->Mode = 1;
  if (!ChoosePlayers(context)) return false;
  const int world = ChooseTournamentWorld(context);
  if (world == 0) return false;
  context.World.WorldNumber = world;
  const int ticket = TripItem(world);
  // Tickets and money are taken only now, when the players and the world are settled, so backing
  // out earlier costs nothing. A player already at the world pays nothing.
  for (int i = 1; i <= context.Sessions.Settings->Players; ++i) {
    Character& c = CharacterOf(context, i);
    if (c.World == world) continue;
    // The counts are bytes, so the test also keeps a count of 0 from wrapping round to 255.
    if (ticket != 0 && c.Inventory[ticket] > 0) --c.Inventory[ticket];
    if (IsUserWorld(world)) c.Money -= context.World.TravelPrice;
  }
  TournamentOptions(context);
  return true;
}

// Night fishing and the second boat: offered when the world sells the item and every
// player has one; each player uses one.
int OfferItemUse(SessionContext& context, int item, int row, std::string_view question) {
  Shell& shell = context.Shell;
  shell.Pc.GotoXY(1, row);
  if (!context.World.WorldItemSet[std::size_t(item)]) return 0;
  const int players = context.Sessions.Settings->Players;
  for (int i = 1; i <= players; ++i)
    if (CharacterOf(context, i).Inventory[item] == 0) return 0;
  shell.Pc.Write(question);
  if (!AskYesNo(shell)) return 0;
  // Taken in a second loop, after every player was found to have the item and the answer was yes.
  // Otherwise some could lose theirs although the offer falls through.
  for (int i = 1; i <= players; ++i) --CharacterOf(context, i).Inventory[item];
  return 1;
}

void SpecialRegulations(SessionContext& context) {
  Shell& shell = context.Shell;
  WorldState& world = context.World;
  ClearScreen(shell);
  if (context.Sessions.Settings->Mode == 1)
    WriteAt(shell, 9, 5, "Remember to return to the weigh-in before time expires.");
  WriteAt(shell, 22, 9, "SPECIAL REGULATIONS:");
  WriteAt(shell, 17, 11, "No jet skis!");
  WriteAt(shell, 17, 12, "No trotlines, limblines, juglines, etc.");
  // Set before the test below, so that a built-in world shows its own value and not one left by
  // the world before.
  SetSmallMotorsOnly(context.Catalog, world);
  if (world.SmallMotorsOnly == 1) WriteAt(shell, 17, 13, "No jet boats.");
  std::string rule;
  if (world.WorldNumber == 8) rule = "No motors except at biggest lakes.";
  if (world.WorldNumber == 21) rule = "No \"Deliverance\" situations";
  if (world.WorldNumber == 24) rule = "No freezing!";
  // A user world brings its own text, and an empty one prints no line.
  if (IsUserWorld(world.WorldNumber)) rule = world.WorldNote.Str();
  if (!rule.empty()) WriteAt(shell, 17, 14, rule);
  WriteAt(shell, 13, 20, "Press any key to begin the fishing session...");
  WaitKey(shell);
  CloseDataFile(shell);
}

void ChooseSessionHours(SessionContext& context) {
  Shell& shell = context.Shell;
  WriteAt(shell, 1, 9, "Length of session in hours (1-4):");
  shell.Screen.TextLines[1] = "1 Hour";
  for (int h = 2; h <= 4; ++h) shell.Screen.TextLines[h] = std::to_string(h) + " Hours";
  int hours = 2;
  ChooseFromMenu(shell, 4, 1, 10, false, hours);
  // Leaving the menu without a choice gives 2 hours. The session loop turns the hours into
  // minutes, so 2 becomes 120 for each player.
  context.Sessions.SessionHours = hours == 0 ? 2 : hours;
}

void OpenPlayScreen(SessionContext& context) {
  Shell& shell = context.Shell;
  OpenScreen(shell, kPlayScreen);
  if (shell.Screen.GraphicsActive != 0) {
    // The last member is the night flag, which the session loop fills from NightFishing. This view
    // only serves to prepare the images, and the Made flags keep them from being made twice.
    MapViewContext view{shell, context.Catalog, context.World, false};
    if (!context.World.Images.Made) PrepareTileImages(view);
    if (!context.World.RigImages.Made) MakeRigImages(shell, context.Catalog, context.World.RigImages);
  } else {
    ClearScreen(shell);
  }
}

void ClosePlayScreen(Shell& shell) {
  ScreenState& screen = shell.Screen;
  // Graphics are closed before the text mode is set, and only if a graphics mode was in use. A
  // Hercules display goes back to the monochrome text mode.
  const int textMode = screen.DisplayMode == kHercules ? kTextModeMono : kTextMode80;
  if (screen.DisplayMode != 0) shell.Pc.CloseGraphics();
  screen.GraphicsActive = 0;
  shell.Pc.SetTextMode(textMode);
}

void PayPots(SessionContext& context) {
  const SessionSettings& settings = *context.Sessions.Settings;
  // The three pots are added up and split evenly: 40, 20 and 20 among 4 players cost each one 20.
  // The cast to double keeps the fractions of a dollar.
  const double share = (double(settings.WinnersPot) + settings.BigFishPot + settings.MostFishPot) / settings.Players;
  for (int i = 1; i <= settings.Players; ++i) CharacterOf(context, i).Money -= share;
}

// The coach and quick rigging keep notes of each character beyond its file.
bool AidsKeepNotes(const PlayAids& aids) { return aids.Coach != CoachSetting::kOff || aids.QuickRigging; }

// Reads the notes kept for all characters, then prepares those of each player in this session. It
// must come before RunSession, because the hole screen is handed PlayerNotes.
void StartNotes(SessionContext& context) {
  if (!AidsKeepNotes(context.Shell.Aids)) return;
  CharactersState& characters = context.Characters;
  characters.Notes = ReadAnglerNotes(context.Shell.Pc);
  for (int i = 1; i <= context.Sessions.Settings->Players; ++i)
    characters.PlayerNotes[i] = StartSessionNotes(characters.Notes, CharacterOf(context, i));
}

void EndNotes(SessionContext& context) {
  // The same test as in StartNotes, so a session with neither aid leaves the stored notes alone.
  if (!AidsKeepNotes(context.Shell.Aids)) return;
  CharactersState& characters = context.Characters;
  for (int i = 1; i <= context.Sessions.Settings->Players; ++i)
    EndSessionNotes(characters.Notes, CharacterOf(context, i), characters.PlayerNotes[i]);
  WriteAnglerNotes(context.Shell.Pc, characters.Notes);  // only notes: a failed write loses no game
}

// From the session length to the end of the session; false when the world would not load.
bool SetUpAndRun(SessionContext& context) {
  Shell& shell = context.Shell;
  SessionsState& sessions = context.Sessions;
  ClearScreen(shell);
  // The session loop records tracks for several players, so those of an earlier session must not
  // show up in this one.
  if (sessions.Settings->Players > 1) sessions.Tracks = {};
  if (sessions.Settings->Mode == 1) PayPots(context);
  ChooseSessionHours(context);
  // Cleared so that an earlier abort is not taken for one during the loading below.
  shell.AbortFlag = 0;
  std::string userFile;
  // The file name stays empty for a built-in world.
  if (IsUserWorld(context.World.WorldNumber))
    userFile = UserWorldFile(ReadUserWorlds(shell, false), context.World.WorldNumber);
  if (!LoadWorld(shell, context.Catalog, context.World, userFile) || shell.AbortFlag == kAborted) return false;
  // Both answers must be settled before RunSession, since the loop takes the night flag when it is
  // built and puts out the rented boat during its set-up.
  sessions.NightFishing = OfferItemUse(context, kNightFishingItem, 16, "Fish at night? (Y/N)");
  sessions.SecondBoat = OfferItemUse(context, kSecondBoatItem, 18, "Rent a second boat? (Y/N)");
  SpecialRegulations(context);
  OpenPlayScreen(context);
  // The giant of world 22 stays for the rest of the run.
  if (context.World.WorldNumber == kGiantWorld) context.Catalog.SpeciesTable[kGiantSpecies].SizeBounds[4] = 110;
  StartNotes(context);
  RunSession(context);
  // Must come before EndSession, which saves and releases the characters that the notes are still
  // worked out from.
  EndNotes(context);
  ClosePlayScreen(shell);
  EndSession(context);
  return true;
}

void ReleasePlayers(SessionContext& context) {
  // All four slots are gone through, whatever the number of players, so ReleasePlayer has to
  // accept a slot that holds nobody.
  for (int i = 1; i <= 4; ++i) ReleasePlayer(context.Characters, i);
}

}  // namespace

std::string WorldDisplayName(const Catalog& catalog, int world, const UserWorldList& userWorlds) {
  if (world == 1) return "City Park Lake";
  if (const int item = TripItem(world); item != 0) return catalog.TackleCatalog.Items[item].Name.Str();
  // Index 0 means that the list lacks the world; a user world then falls through to "Not Avail".
  if (const int index = UserWorldIndex(userWorlds, world); IsUserWorld(world) && index != 0)
    return userWorlds.Entries[index].Description.Str();
  if (IsUserWorld(world)) return "Not Avail";
  return "World " + std::to_string(world);
}

// Entry 8 is world 8, but entry 9 is already world 20: worlds 9 to 19 have no entry.
int TournamentWorld(int entry) { return entry <= 8 ? entry : entry + 11; }

void SetSmallMotorsOnly(const Catalog& catalog, WorldState& world) {
  // Leaving here also keeps the number of a user world from being used as an index into the
  // built-in table.
  if (world.WorldNumber > kLastBuiltInWorld) return;
  world.SmallMotorsOnly = catalog.SmallMotorWorlds[std::size_t(world.WorldNumber)] ? 1 : 0;
}

void GameModeMenu(SessionContext& context) {
  Shell& shell = context.Shell;
  ScreenState& screen = shell.Screen;
  shell.AbortFlag = 0;
  ClearScreen(shell);
  screen.TextLines[1] = "1. Play in \"Relaxing\" Mode";
  screen.TextLines[2] = "2. Play in Tournament Mode";
  screen.TextLines[3] = "3. Cancel / Back To Main";
  int mode = 1;
  ChooseFromMenu(shell, 3, 20, 2, false, mode);
  if (mode == 0 || mode == 3) return;
  // Fresh settings for each visit, so nothing chosen in an earlier one carries over. Cancelling
  // above returns before they exist.
  context.Sessions.Settings.emplace();
  bool ready = false;
  if (mode == 1) {
    shell.Pc.GotoXY(1, 18);
    SelectCharacter(shell, context.Characters, 1);
    if (shell.AbortFlag != kAborted) {
      // The relaxed player starts from where the character last was; CharacterMenu and the loading
      // go by this number.
      context.World.WorldNumber = CharacterOf(context, 1).World;
      ready = CharacterMenu(context);
    }
  } else {
    ready = TournamentSetUp(context);
  }
  // The result is not needed, because the players are released and the settings dropped either
  // way.
  if (ready) SetUpAndRun(context);
  // The end of the session has saved and released its players; a visit backed out of
  // releases them unsaved.
  ReleasePlayers(context);
  context.Sessions.Settings.reset();
}

}  // namespace trollwick
