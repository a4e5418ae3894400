// The records menu of the main menu and its eight screens. Nothing is changed here.
#pragma once

#include <string>

#include "catalog/catalog.h"
#include "characters/characters_state.h"
#include "records/records.h"
#include "records/world_label.h"
#include "shell/shell.h"

namespace trollwick {

void ShowRecordsMenu(Shell& shell, const Catalog& catalog, const CharactersState& characters);

// What the screens show from.
struct RecordsView {
  trollwick::Shell& Shell;
  const trollwick::Catalog& Catalog;
  const trollwick::Records& Records;
  UserWorldList UserWorlds;
};

// Screens 1 and 3-8 of the menu; each clears the screen and ends with a key wait.
void ShowRecordsScreen(RecordsView& view, int screen);
// Screen 2 for one species (1-31, 34-44).
void ShowBiggestOfSpecies(RecordsView& view, int species);

// A weight as pounds and ounces: "  5-15".
std::string PoundsOunces(double weight);

}  // namespace trollwick
