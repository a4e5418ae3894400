#include "game/startup.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/settings/configuration.h"
#include "world/user_worlds.h"

namespace trollwick {

namespace {

// A missing sound device is told here, where sound is set; the setting itself stays.
std::string SoundLine(Shell& shell) {
  if (shell.Settings.SoundOn != 1) return "Sound: Off";
  return shell.Pc.SpeakerHeard() ? "Sound: On" : "Sound: On (no sound device found, so silent)";
}

// The first title of a run tells, on a row of its own, when the display has only plain signs.
void ShowTitle(Shell& shell, bool first) {
  FillModeNames(shell);
  ScreenState& screen = shell.Screen;
  screen.TextFg = 7;
  screen.TextBg = 0;
  shell.Pc.TextColor(15);
  shell.Pc.TextBackground(0);
  ClearScreen(shell);
  WriteAt(shell, 24, 4, "TROLLWICK VERSION 2.2");
  shell.Pc.TextColor(7);
  WriteAt(shell, 9, 7, "An exciting multi-species fishing game for 1-4 players!");
  WriteAt(shell, 10, 15, "use arrow or number keys to change, <Enter> to select");
  WriteAt(shell, 24, 19, "Text will be " + std::string(screen.TextLines[35 + screen.MonoColour]));
  WriteAt(shell, 24, 20, "Graphics: " + std::string(screen.TextLines[30 + screen.DisplayMode]));
  WriteAt(shell, 24, 21, SoundLine(shell));
  if (screen.DisplayMode != 0 && !shell.Pc.CanShowGraphics())
    WriteAt(shell, 9, 23, "This terminal plays in text mode; the graphics are kept for the window.");
  if (first && !shell.Pc.ShowsEveryCharacter())
    WriteAt(shell, 4, 24, "This terminal is not set for UTF-8: the game is drawn in ASCII and lines.");
  screen.TextLines[1] = "1. Run TROLLWICK II";
  screen.TextLines[2] = "2. Configuration Menu";
  screen.TextLines[3] = "3. Exit This Program";
}

// Where no graphics can be shown the run plays in text; the saved choice is already
// written and stays for the window.
void PlayTextWithoutGraphics(Shell& shell) {
  if (!shell.Pc.CanShowGraphics()) shell.Screen.DisplayMode = 0;
}

}  // namespace

bool RunTitleScreen(Game& game) {
  Shell& shell = game.Shell;
  for (bool first = true;; first = false) {
    ShowTitle(shell, first);
    ChooseFromMenu(shell, 3, 24, 9, false, game.TitleChoice);
    switch (game.TitleChoice) {
      case 1: PlayTextWithoutGraphics(shell); return true;
      case 2: ConfigurationMenu(shell, [&shell] { AddUserWorld(shell); }); break;
      default: shell.Screen.DisplayMode = 0; return false;
    }
  }
}

}  // namespace trollwick
