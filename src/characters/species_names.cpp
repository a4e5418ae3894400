/*
 * Builds the species lists the player picks from and stores each character's preferred name per
 * species. A list kind fixes both the length of a list and how its entries map to species numbers;
 * a player number is itself a list kind, showing all species under that player's names.
 * ChooseSpecies returns the entry, not the species, so callers with a shortened or mapped list
 * must pass it through SpeciesOfEntry.
 */
#include "characters/species_names.h"

#include "characters/character_file.h"
#include "shell/screen/keyboard.h"
#include "shell/screen/screen.h"

namespace trollwick {

namespace {

bool IsPlayer(int listKind) { return listKind >= 1 && listKind <= kMaxPlayers; }

std::string_view EntryName(const Catalog& catalog, const CharactersState& characters, int listKind, int entry) {
  const int s = SpeciesOfEntry(catalog, listKind, entry);
  // A slot the map leaves at 0 becomes a blank entry, so the later ones keep their positions.
  if (!SpeciesTable::Contains(s)) return "";
  if (IsPlayer(listKind) && characters.Players[listKind])
    return ShownSpeciesName(catalog.SpeciesTable, *characters.Players[listKind], s);
  return catalog.SpeciesTable[s].Names[1];
}

}  // namespace

std::string_view ShownSpeciesName(const SpeciesTable& species, const Character& character, int s) {
  const int choice = character.SpeciesNameChoice[s];
  return species[s].Names[choice >= 1 && choice <= 3 ? choice : 1];
}

int SpeciesListLength(int listKind) {
  switch (listKind) {
    case kFirst31Species: return 31;
    case kMappedSlots: return 32;
    case kSpecies34To44: return 11;
    case kWithout32And33: return 42;
    // Player numbers land here as well as kAllSpecies.
    default: return kSpeciesCount;
  }
}

int SpeciesOfEntry(const Catalog& catalog, int listKind, int entry) {
  switch (listKind) {
    case kMappedSlots: return SpeciesMap::Contains(entry) ? catalog.SpeciesMap[entry] : 0;
    case kSpecies34To44: return entry + 33;
    // Entry 31 is species 31, entry 32 skips to 34, and the last entry, 42, is 44.
    case kWithout32And33: return entry <= 31 ? entry : entry + 2;
    default: return entry;
  }
}

int ChooseSpecies(Shell& shell, const Catalog& catalog, const CharactersState& characters, int listKind) {
  ClearScreen(shell);
  shell.Pc.WriteLine("Which Species (Press ESC to cancel / return to prev. menu):");
  const int count = SpeciesListLength(listKind);
  for (int i = 1; i <= count; ++i) shell.Screen.TextLines[i] = EntryName(catalog, characters, listKind, i);
  int choice = 1;
  ChooseFromMenu(shell, count, 1, 1, true, choice);
  return choice;
}

void ModifySpeciesNames(Shell& shell, const Catalog& catalog, CharactersState& characters, int player) {
  // The player must have a character loaded; the pointer is not tested.
  Character& character = *characters.Players[player];
  // In a player's list the entry equals the species number, so it can index the tables directly.
  for (int s = ChooseSpecies(shell, catalog, characters, player); s != 0;
       s = ChooseSpecies(shell, catalog, characters, player)) {
    ClearScreen(shell);
    shell.Pc.Write("Choose name for this species:");
    for (int n = 1; n <= 3; ++n) shell.Screen.TextLines[n] = catalog.SpeciesTable[s].Names[n];
    const int current = character.SpeciesNameChoice[s];
    int choice = current >= 1 && current <= 3 ? current : 1;
    ChooseFromMenu(shell, 3, 1, 2, false, choice);
    // Esc gives 0 and is stored as 1, keeping the choice within 1-3.
    character.SpeciesNameChoice[s] = std::uint8_t(choice == 0 ? 1 : choice);
  }
  SaveCharacter(shell, character);
}

}  // namespace trollwick
