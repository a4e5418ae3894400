// The three names of every species and the one each character chooses to see.
#pragma once

#include <string_view>

#include "catalog/catalog.h"
#include "characters/characters_state.h"
#include "shell/shell.h"

namespace trollwick {

// List kinds of the species chooser beside the player numbers 1-4.
inline constexpr int kFirst31Species = 0;
inline constexpr int kMappedSlots = 47;
inline constexpr int kSpecies34To44 = 65;
inline constexpr int kWithout32And33 = 100;
inline constexpr int kAllSpecies = 255;

// The name the character chose for a species; a choice outside 1-3 shows the first name.
std::string_view ShownSpeciesName(const SpeciesTable& species, const Character& character, int s);

// The number of entries of a list kind, and the species entry i stands for (0 when a
// world's species map names none).
int SpeciesListLength(int listKind);
int SpeciesOfEntry(const Catalog& catalog, int listKind, int entry);
// The species list of a kind; the chosen entry, 0 for Esc. A player number shows that
// player's chosen names.
int ChooseSpecies(Shell& shell, const Catalog& catalog, const CharactersState& characters, int listKind);
// Lets the player pick a name per species; saves the character on leaving.
void ModifySpeciesNames(Shell& shell, const Catalog& catalog, CharactersState& characters, int player);

}  // namespace trollwick
