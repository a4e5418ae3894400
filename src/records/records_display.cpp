/*
 * Runs the records menu: reads the records once, then shows the chosen screens until the player
 * leaves. Screen 2 first asks for a species, while the others go directly to ShowRecordsScreen.
 */
#include "records/records_display.h"

#include "characters/species_names.h"
#include "records/records_file.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

constexpr int kBiggestScreen = 2;
constexpr int kBackToMainMenu = 9;

void ShowMenuEntries(Shell& shell) {
  auto& lines = shell.Screen.TextLines;
  lines[1] = "1. The Top 20";
  lines[2] = "2. Biggest Of A Species";
  lines[3] = "3. Most Points";
  lines[4] = "4. Most Fish";
  lines[5] = "5. Most Of A Species";
  lines[6] = "6. IFGA Records";
  lines[7] = "7. Most Species";
  lines[8] = "8. Records You Won't Brag About";
  lines[9] = "9. Back To Main Menu";
}

void ChooseAndShowBiggest(RecordsView& view, const Catalog& catalog, const CharactersState& characters) {
  const int entry = ChooseSpecies(view.Shell, catalog, characters, kWithout32And33);
  // No species was chosen, so the menu simply comes back.
  if (entry == 0) return;
  view.UserWorlds = ReadUserWorlds(view.Shell, true);
  // The entry is a place in the list without species 32 and 33, not a species number, and has to
  // be translated.
  ShowBiggestOfSpecies(view, SpeciesOfEntry(catalog, kWithout32And33, entry));
}

}  // namespace

void ShowRecordsMenu(Shell& shell, const Catalog& catalog, const CharactersState& characters) {
  // A missing file's message goes below the main menu's entries, not after the chosen one.
  shell.Pc.GotoXY(1, 19);
  const Records records = ReadRecords(shell);
  if (shell.AbortFlag == kAborted) return;
  // The view refers to the local records, so it must not outlive this call.
  RecordsView view{shell, catalog, records, ReadUserWorlds(shell, true)};
  int choice = 1;
  // Any choice outside 1-8 ends the loop, 9 included.
  while (choice >= 1 && choice < kBackToMainMenu) {
    ClearScreen(shell);
    ShowMenuEntries(shell);
    ChooseFromMenu(shell, kBackToMainMenu, 12, 7, false, choice);
    if (choice == kBiggestScreen)
      ChooseAndShowBiggest(view, catalog, characters);
    else if (choice >= 1 && choice < kBackToMainMenu)
      ShowRecordsScreen(view, choice);
  }
}

}  // namespace trollwick
