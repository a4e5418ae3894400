/*
 * Runs the main menu: each round redraws the screen, lets the player choose a line and carries out
 * the choice, until 0 or 7 returns to the caller. The choice is kept in the Game, so the menu
 * comes back with the last one selected. AbortFlag is shared with the screens called from here and
 * is cleared before its result matters.
 */
#include "characters/character_menu.h"
#include "characters/store.h"
#include "game/startup.h"
#include "records/records_display.h"
#include "sessions/game_mode_menu.h"
#include "shell/screen/instructions.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/sound/sound.h"
#include "world/user_worlds.h"

namespace trollwick {

namespace {

void ShowMainMenu(Game& game) {
  Shell& shell = game.Shell;
  ScreenState& screen = shell.Screen;
  // A 0 left from an earlier exit would select no line, so it becomes the first one.
  if (game.MainMenuChoice == 0) game.MainMenuChoice = 1;
  ClearScreen(shell);
  screen.TextFg = 11;
  screen.TextBg = 0;
  ApplyMonoColour(shell);
  SetTextColours(shell);
  WriteAt(shell, 23, 3, MainMenuBanner());
  WriteAt(shell, 23, 4, "presents...");
  shell.Pc.TextColor(15);
  WriteAt(shell, 23, 6, "TROLLWICK Version II");
  shell.Pc.TextColor(screen.TextFg);
  screen.TextLines[1] = "1. Go Fishin'";
  screen.TextLines[2] = "2. Instructions";
  screen.TextLines[3] = "3. Visit Store";
  screen.TextLines[4] = "4. Create New Character";
  // Follows the same DisplayMode test as case 5 in RunMainMenu; the two must stay in step.
  screen.TextLines[5] = screen.DisplayMode != 0 ? "5. Back To \"Screensaver\"" : "5. Not Available";
  screen.TextLines[6] = "6. View Records";
  screen.TextLines[7] = "7. Exit";
}

// Player 1 chooses a character and shops at the store of the world it is at.
void VisitStoreFromMainMenu(Game& game) {
  Shell& shell = game.Shell;
  ClearScreen(shell);
  shell.Screen.TextFg = 14;
  ApplyMonoColour(shell);
  SetTextColours(shell);
  // Cleared so that the test after SelectCharacter sees only an abort made there.
  shell.AbortFlag = 0;
  SelectCharacter(shell, game.Characters, 1);
  // Leaves before Players[1] is dereferenced, and without releasing a player.
  if (shell.AbortFlag == kAborted) return;
  Character& character = *game.Characters.Players[1];
  // The game's world follows the character and stays changed after the visit.
  game.World.WorldNumber = character.World;
  std::string userWorldFile;
  // For a world that is not a user world the file name stays empty.
  if (IsUserWorld(character.World)) userWorldFile = UserWorldFile(ReadUserWorlds(shell, false), character.World);
  VisitStore(shell, game.Catalog, game.World, character, userWorldFile);
  // The character reference must not be used after this.
  ReleasePlayer(game.Characters, 1);
}

// The viewer needs a heap block for its lines; a machine short of memory says so.
void ViewInstructions(Shell& shell) {
  constexpr std::int64_t kBufferBytes = std::int64_t(kInstructionsBufferLines) * 81;
  if (shell.Pc.MaxAvail() >= kBufferBytes) {
    InstructionsViewer(shell);
    return;
  }
  ClearScreen(shell);
  shell.Pc.WriteLine("Not enough memory to view instructions!");
  shell.Pc.Write("Exit the program and view TROLL2.DOC");
  ErrorBeep(shell);
  WaitKey(shell);
}

}  // namespace

void RunMainMenu(Game& game) {
  Shell& shell = game.Shell;
  for (;;) {
    // An abort inside one choice must not carry over into the next round.
    shell.AbortFlag = 0;
    ShowMainMenu(game);
    ChooseFromMenu(shell, 7, 23, 10, false, game.MainMenuChoice);
    switch (game.MainMenuChoice) {
      case 0:
      case 7: return;
      case 1: {
        SessionContext session{shell, game.Catalog, game.World, game.Characters, game.Sessions};
        GameModeMenu(session);
        break;
      }
      case 2: ViewInstructions(shell); break;
      case 3: VisitStoreFromMainMenu(game); break;
      case 4: CreateCharacter(shell, game.Characters); break;
      case 5:
        if (shell.Screen.DisplayMode != 0) {
          // Switches graphics on for the screensaver; with DisplayMode 0 the choice just redraws
          // the menu.
          shell.Screen.GraphicsActive = shell.Screen.DisplayMode;
          ShowScreensaver(game);
        }
        break;
      case 6: ShowRecordsMenu(shell, game.Catalog, game.Characters); break;
      default: break;
    }
  }
}

}  // namespace trollwick
