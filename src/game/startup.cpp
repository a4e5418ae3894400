/*
 * Takes the program from start-up to its halt: settings, title screen, random seed, catalogs,
 * screensaver and main menu, in that order. The settings come first because DisplayMode, read or
 * detected there, decides which graphics steps follow. If the title screen returns false,
 * everything up to the final text mode check is skipped.
 */
#include "game/startup.h"

#include "catalog/codec.h"
#include "catalog/startup_data.h"
#include "pictures/screensaver.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"
#include "shell/settings/configuration.h"

namespace trollwick {

namespace {

// Kept coded in the program, as the game has always kept it.
const std::string kCodedBanner = CodeName("Trollwick Lakeside Games ");

}  // namespace

// Coding the coded text again must give the plain banner, so CodeName has to remain its own
// inverse.
std::string MainMenuBanner() { return CodeName(kCodedBanner); }

void ReadSettingsAtStart(Game& game) {
  Shell& shell = game.Shell;
  if (shell.Data.Open(shell.Pc, kConfigurationFile, kConfigurationBytes)) {
    ReadConfiguration(shell);
  } else {
    // Without a configuration file these three settings start switched on and the display comes
    // from the detected adapter.
    shell.Settings.SoundOn = shell.Settings.ShowRodAfterCast = shell.Settings.FishAlarmOn = 1;
    const int adapter = shell.Pc.DetectAdapter();
    const bool known = adapter == kCga || adapter == kEga || adapter == kHercules || adapter == kVga;
    shell.Screen.DisplayMode = known ? adapter : 0;
    shell.Screen.MonoColour = adapter == kHercules ? 7 : 0;
  }
  CloseDataFile(shell);
}

void SeedRandomFromClock(Game& game, const StartupOptions& options) {
  Shell& shell = game.Shell;
  const TimeOfDay now = shell.Pc.GetTime();
  // One byte for each part of the time: 13:45:30.50 gives 0x0D2D1E32. A seed in the options takes
  // its place.
  const std::uint32_t clockSeed = std::uint32_t(now.Hour) << 24 | std::uint32_t(now.Minute) << 16 |
                                  std::uint32_t(now.Second) << 8 | std::uint32_t(now.Hundredths);
  shell.Rng.Seed(options.Seed.value_or(clockSeed));
  const int discards = now.Hour + now.Minute + now.Second + now.Hundredths;
  for (int i = 0; i < discards; ++i) shell.Rng.Random(47);
}

void ShowScreensaver(Game& game) {
  Shell& shell = game.Shell;
  SceneContext scene{{shell, game.Catalog, game.FishPictures, game.FishSlots},
                     game.World,
                     game.Sessions.Map.CurrentHole,
                     game.Sessions.NightFishing};
  Screensaver(scene);
  // Hercules goes back to the monochrome text mode, the others to 80-column text.
  CloseGraphicsScreen(shell, shell.Screen.DisplayMode == kHercules ? kTextModeMono : kTextMode80);
}

[[noreturn]] void RunTrollwick(Game& game, const StartupOptions& options) {
  Shell& shell = game.Shell;
  // Noted before anything can change the mode, so that the end of the run can restore it.
  shell.Screen.StartTextMode = shell.Pc.TextMode();
  shell.Aids = options.Aids;
  // The display drivers are part of the emulated PC; there is nothing to register.
  shell.Screen.GraphicsActive = 0;
  ReadSettingsAtStart(game);
  shell.Settings.SpeedUp = 4;
  SetStartupDefaults(game.Catalog);
  if (RunTitleScreen(game)) {
    shell.Screen.GraphicsActive = shell.Screen.DisplayMode;
    shell.Screen.TwoPages = shell.Screen.DisplayMode == kEga || shell.Screen.DisplayMode == kHercules;
    SeedRandomFromClock(game, options);
    LoadSpeciesAndPictures(shell, game.Catalog);
    shell.Screen.GraphicsActive = 0;
    if (shell.Screen.DisplayMode != 0) {
      game.Sessions.Map.CurrentHole = 0;
      ShowScreensaver(game);
    }
    LoadTackleCatalog(shell, game.Catalog);
    // Runs after both catalog loads, unlike SetStartupDefaults, which runs before them.
    SetLoadedDefaults(game.Catalog);
    RunMainMenu(game);
  }
  if (shell.Pc.TextMode() != shell.Screen.StartTextMode) shell.Pc.SetTextMode(shell.Screen.StartTextMode);
  // Halt must not return, since this function is declared noreturn.
  shell.Pc.Halt(0);
}

}  // namespace trollwick
